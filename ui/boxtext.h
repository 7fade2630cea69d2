#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

class QPlainTextEdit;

// A multi-line box's whole text with CR LF between its lines, as the user sees them. The
// box itself keeps its own paragraph separators; both hard breaks and the soft line breaks
// that Shift+Enter types count as line breaks here.
QString boxText(const QPlainTextEdit* box);

// Empties the box, then puts in each line followed by a line break.
void setBoxLines(QPlainTextEdit* box, const std::vector<std::string>& lines);

inline QString toQString(const std::string& s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

inline std::string toStdString(const QString& s)
{
    return s.toStdString();
}
