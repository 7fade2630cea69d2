#pragma once

#include <QFont>
#include <QList>
#include <QString>

// A line that a paste could not read, as its report shows it.
struct ReportedLine
{
    QString where; // "Line 7", or "code.bas, line 7"
    QString text;  // the line as it stands
    QString reason;
};

// The report as rich text for the message box. Every line is laid out alike: its place and its
// text on one line, the text in the code pane's font and elided to width pixels, with the
// reason below; control characters in the text are shown as spaces, markup as text.
QString reportHtml(const QString& summary, const QList<ReportedLine>& lines, const QString& footer,
                   const QFont& codeFont, int width);
