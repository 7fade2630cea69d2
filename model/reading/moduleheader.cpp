#include "model/reading/moduleheader.h"

#include "model/reading/scanner.h"
#include "model/styles/codestyle.h"

#include <algorithm>

namespace {

using scanning::Scanner;
using scanning::trimmed;

// A line that starts with the keyword as a whole word, in any case.
bool startsWithKeyword(std::string_view line, std::string_view keyword)
{
    Scanner s(line);
    return s.keyword(keyword) && (s.spaces() || s.atEnd());
}

bool isHeaderLine(std::string_view line, const ModuleHeader& header)
{
    return std::any_of(header.keywords.begin(), header.keywords.end(),
                       [&](std::string_view keyword) { return startsWithKeyword(line, keyword); });
}

} // namespace

std::size_t moduleHeaderLines(const std::vector<CodeLine>& lines)
{
    std::size_t end = 0;
    bool found = false;
    const auto text = [&](std::size_t i) { return trimmed(lines[i].text); };
    for (std::size_t i = 0; i < lines.size();) {
        if (text(i).empty()) {
            ++i;
            continue;
        }
        bool taken = false;
        for (const CodeStyle& style : codeStyles()) {
            const ModuleHeader& header = style.hand.header;
            if (i == 0 && std::find(header.firstLines.begin(), header.firstLines.end(), text(i)) !=
                              header.firstLines.end()) {
                ++i;
            } else if (!header.blockStart.empty() && text(i) == header.blockStart) {
                // A block runs to its end line; without one it is no header.
                std::size_t k = i + 1;
                while (k < lines.size() && text(k) != header.blockEnd)
                    ++k;
                if (k == lines.size())
                    continue;
                i = k + 1;
            } else if (isHeaderLine(text(i), header)) {
                ++i;
            } else {
                continue;
            }
            taken = true;
            break;
        }
        if (!taken)
            break;
        found = true;
        end = i;
    }
    if (!found)
        return 0;
    // The empty lines after it too.
    while (end < lines.size() && trimmed(lines[end].text).empty())
        ++end;
    return end;
}
