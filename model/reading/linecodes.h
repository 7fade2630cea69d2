#pragma once

#include "codelines.h"
#include "statements.h"

#include <cstddef>
#include <optional>
#include <vector>

// The code of each line of a text (statements::lineCode), worked out at its first use and kept
// for the other readings of the same text: each style's reading by meaning, and the look at the
// lines that one reading skipped for another style's own.
class LineCodes
{
public:
    explicit LineCodes(const std::vector<CodeLine>& lines) : m_lines(lines), m_codes(lines.size())
    {
    }

    const statements::LineCode& operator[](std::size_t i) const
    {
        std::optional<statements::LineCode>& code = m_codes[i];
        if (!code)
            code = statements::lineCode(m_lines[i].text);
        return *code;
    }

private:
    const std::vector<CodeLine>& m_lines;
    mutable std::vector<std::optional<statements::LineCode>> m_codes;
};
