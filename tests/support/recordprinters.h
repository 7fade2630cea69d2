#pragma once

#include "model/reading/codereader.h"
#include "model/records/property.h"

#include <ostream>
#include <string>

// GoogleTest's printers for the model's records and skipped lines: a failure shows them as text.

inline void PrintTo(const TProperty& p, std::ostream* os)
{
    *os << "{name \"" << p.Description << "\", type \"" << p.AType << "\", default \""
        << p.DefaultValue << "\", prefix \"" << p.APrefix << "\", read " << p.ARead << ", write "
        << p.AWrite << ", test " << p.ATest << ", help";
    for (const std::string& h : p.Help)
        *os << " \"" << h << '"';
    *os << '}';
}

inline void PrintTo(const SkippedLine& s, std::ostream* os)
{
    *os << "{" << s.number << ", \"" << s.text << "\", " << s.reason << '}';
}
