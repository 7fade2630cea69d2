#include "reporttext.h"

#include <QFontInfo>
#include <QFontMetrics>

namespace {

// A tab or a stray control character would move the rest of the line about.
QString oneLine(QString text)
{
    for (QChar& c : text) {
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    }
    return text;
}

QString paragraph(const QString& html, const QString& style = {})
{
    return QStringLiteral("<p style=\"margin:0;%1\">%2</p>").arg(style, html);
}

} // namespace

QString reportHtml(const QString& summary, const QList<ReportedLine>& lines, const QString& footer,
                   const QFont& codeFont, int width)
{
    const QFontMetrics metrics(codeFont);
    const QString codeStyle = QStringLiteral("font-family:'%1'; font-size:%2px; white-space:pre")
                                  .arg(codeFont.family().toHtmlEscaped())
                                  .arg(QFontInfo(codeFont).pixelSize());
    QString html = paragraph(summary.toHtmlEscaped());
    for (const ReportedLine& line : lines) {
        const QString text = metrics.elidedText(oneLine(line.text), Qt::ElideRight, width);
        html += paragraph(QStringLiteral("%1: <span style=\"%2\">%3</span>")
                              .arg(line.where.toHtmlEscaped(), codeStyle, text.toHtmlEscaped()),
                          QStringLiteral(" margin-top:8px; white-space:pre"));
        html += paragraph(line.reason.toHtmlEscaped(), QStringLiteral(" margin-left:16px"));
    }
    if (!footer.isEmpty())
        html += paragraph(footer.toHtmlEscaped(), QStringLiteral(" margin-top:8px"));
    return html;
}
