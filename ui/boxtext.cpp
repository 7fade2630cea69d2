#include "boxtext.h"

#include <QPlainTextEdit>
#include <QTextDocument>

QString boxText(const QPlainTextEdit* box)
{
    // toRawText, unlike toPlainText, keeps non-breaking spaces as typed.
    QString text = box->document()->toRawText();
    const QString crLf = QStringLiteral("\r\n");
    text.replace(QChar::ParagraphSeparator, crLf);
    text.replace(QChar::LineSeparator, crLf);
    return text;
}

void setBoxLines(QPlainTextEdit* box, const std::vector<std::string>& lines)
{
    QString text;
    for (const std::string& line : lines) {
        text += toQString(line);
        text += QLatin1Char('\n');
    }
    box->setPlainText(text);
}
