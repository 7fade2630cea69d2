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

    // The end of the run of comment lines that starts at line i: i itself when line i is no
    // comment. Found for the whole text at the first question, so that every reading passes
    // over a run of comments in one step.
    std::size_t commentRunEnd(std::size_t i) const
    {
        if (m_commentRunEnds.empty()) {
            m_commentRunEnds.resize(m_lines.size());
            for (std::size_t k = m_lines.size(); k-- > 0;) {
                const bool comment = statements::helpText(m_lines[k].text).has_value();
                m_commentRunEnds[k] = !comment                 ? k
                                      : k + 1 < m_lines.size() ? m_commentRunEnds[k + 1]
                                                               : k + 1;
            }
        }
        return m_commentRunEnds[i];
    }

private:
    const std::vector<CodeLine>& m_lines;
    mutable std::vector<std::optional<statements::LineCode>> m_codes;
    mutable std::vector<std::size_t> m_commentRunEnds;
};
