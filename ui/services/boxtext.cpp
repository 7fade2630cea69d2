#include "ui/services/boxtext.h"

#include <QPlainTextEdit>
#include <QTextDocument>

QString boxText(const QPlainTextEdit* box, const QString& lineBreak)
{
    // toRawText, unlike toPlainText, keeps non-breaking spaces as typed.
    QString text = box->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, lineBreak);
    text.replace(QChar::LineSeparator, lineBreak);
    return text;
}

QString boxLines(const std::vector<std::string>& lines)
{
    QString text;
    for (const std::string& line : lines) {
        text += toQString(line);
        text += QLatin1Char('\n');
    }
    return text;
}

void setBoxLines(QPlainTextEdit* box, const std::vector<std::string>& lines)
{
    box->setPlainText(boxLines(lines));
}
