#pragma once

#include "model/records/property.h"

#include <ostream>
#include <string>

// GoogleTest's printer for the model's records: a failure shows them as text.

inline void PrintTo(const TProperty& p, std::ostream* os)
{
    *os << "{name \"" << p.Description << "\", type \"" << p.AType << "\", default \""
        << p.DefaultValue << "\", prefix \"" << p.APrefix << "\", read " << p.ARead << ", write "
        << p.AWrite << ", test " << p.ATest << ", help";
    for (const std::string& h : p.Help)
        *os << " \"" << h << '"';
    *os << '}';
}
