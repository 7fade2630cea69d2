#pragma once

#include <QList>
#include <QString>

// A line that a paste could not read, as its report gives it.
struct ReportedLine
{
    QString where; // "Line 7", or "code.bas, line 7"
    QString text;  // the line as it stands
    QString reason;
};

// What a paste reports: how many properties it added and every line it could not read.
struct PasteReport
{
    QString summary;
    QList<ReportedLine> lines;

    // The report as plain text, as Copy puts it on the clipboard: the summary, a blank line,
    // then each line's place and text with its reason indented below. The text is whole and as
    // it stands, tabs included, so that it can be looked for in the code.
    QString plainText() const;
};
