#pragma once

#include "model/reading/statements.h"
#include "model/text/codelines.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

// The code of each line of a text (statements::lineCode), worked out at its first use and kept
// for the other readings of the same text: each style's reading by meaning, and the look at the
// lines that one reading skipped for another style's own.
class LineCodes
{
public:
    explicit LineCodes(const std::vector<CodeLine>& lines)
        : m_lines(lines),
          // Zeroed memory fresh from the system is not touched until a line's code is kept:
          // a text of many short comment lines, whose code no reading asks, costs no pages.
          m_codes(static_cast<Kept*>(std::calloc(lines.size() + 1, sizeof(Kept))))
    {
        if (!m_codes)
            throw std::bad_alloc();
    }

    statements::LineCode operator[](std::size_t i) const
    {
        const std::string_view text = m_lines[i].text;
        Kept& kept = m_codes.get()[i];
        if (kept.codeEnd == 0) {
            const statements::LineCode code = statements::lineCode(text);
            // Lines longer than an offset holds are worked out again at each use.
            if (text.size() >= UINT32_MAX)
                return code;
            kept.codeFrom = static_cast<std::uint32_t>(code.code.data() - text.data());
            kept.afterFrom = static_cast<std::uint32_t>(code.afterModifiers.data() - text.data());
            kept.codeEnd = static_cast<std::uint32_t>(kept.codeFrom + code.code.size() + 1);
        }
        const std::size_t end = kept.codeEnd - 1;
        return {text.substr(kept.codeFrom, end - kept.codeFrom),
                text.substr(kept.afterFrom, end - kept.afterFrom)};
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
    // A line's code as offsets into the line; codeEnd is one past the code's end plus one, so
    // that zero says "not yet worked out".
    struct Kept
    {
        std::uint32_t codeFrom;
        std::uint32_t afterFrom;
        std::uint32_t codeEnd;
    };
    struct Free
    {
        void operator()(Kept* p) const { std::free(p); }
    };

    const std::vector<CodeLine>& m_lines;
    std::unique_ptr<Kept[], Free> m_codes;
    mutable std::vector<std::size_t> m_commentRunEnds;
};
