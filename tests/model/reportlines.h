#pragma once

#include "model/reading/codereader.h"

#include <string>
#include <vector>

// A reading's report as the tests write it: each entry as "line: what it says", the whole
// text's as "text: what it says", as the command line shows them after the file's name.
inline std::vector<std::string> reportLines(const CodeReading& reading)
{
    std::vector<std::string> lines;
    for (const ReportEntry& entry : reading.report)
        lines.push_back((entry.line == 0 ? std::string("text") : std::to_string(entry.line)) +
                        ": " + describe(entry));
    return lines;
}
