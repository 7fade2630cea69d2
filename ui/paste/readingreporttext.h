#pragma once

#include "model/reading/codereader.h"
#include "ui/paste/pastereport.h"

#include <QString>

#include <vector>

// One text of a paste as it was read: where it came from (a file's name, or empty for text
// that came as text) and the reading's report.
struct ReadPaste
{
    QString source;
    std::vector<ReportEntry> report;
    OtherCode rest;
};

// A paste's report in the window's language: how many properties it added, the rest of the
// classes in counts, then the entries of every text in its order.
PasteReport pasteReport(std::size_t added, const std::vector<ReadPaste>& texts);

// Whether a paste's report has anything that the summary alone does not say.
bool hasEntries(const std::vector<ReadPaste>& texts);
