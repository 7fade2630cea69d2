#pragma once

#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <string>
#include <string_view>
#include <vector>

class QPlainTextEdit;

// A multi-line box's whole text with lineBreak between its lines, as the user sees them. The
// box itself keeps its own paragraph separators; both hard breaks and the soft line breaks
// that Shift+Enter types count as line breaks here.
QString boxText(const QPlainTextEdit* box, const QString& lineBreak = QStringLiteral("\r\n"));

// Each line followed by a line break, as a box shows a record's lines.
QString boxLines(const std::vector<std::string>& lines);
// Empties the box, then puts in each line followed by a line break.
void setBoxLines(QPlainTextEdit* box, const std::vector<std::string>& lines);

// A record's text for the window. A leading U+FEFF is a character of the text, which
// QString::fromUtf8 would drop as a byte order mark.
inline QString toQString(std::string_view s)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return utf8.decode(QByteArrayView(s.data(), static_cast<qsizetype>(s.size())));
}

inline std::string toStdString(const QString& s)
{
    return s.toStdString();
}
