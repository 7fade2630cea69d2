#pragma once

#include <QList>
#include <QString>

// One entry of a paste's report: a property left out, a declaration not read, a field of
// which no property was made, or something about the whole text.
struct ReportedEntry
{
    QString where;  // "Line 7", "code.bas, line 7", or the file's name for the whole text
    QString what;   // "Property RequestFormat", "Field m_Items"; empty for the whole text
    QString reason; // "left out: its Let does more than store the value"
};

// What a paste reports: how many properties it added, the rest of the class in counts, and an
// entry for each property or field that it did not take.
struct PasteReport
{
    QString summary;
    QList<ReportedEntry> entries;

    // The report as plain text, as Copy puts it on the clipboard: the summary, a blank line,
    // then each entry on a line: its place, what it is about and why.
    QString plainText() const;
};
