#include "codelines.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

// U+2028 and U+2029 in UTF-8.
constexpr std::string_view LineSeparator = "\xE2\x80\xA8";
constexpr std::string_view ParagraphSeparator = "\xE2\x80\xA9";

} // namespace

std::size_t lineBreakAt(std::string_view text)
{
    if (text.starts_with("\r\n"))
        return 2;
    if (text.starts_with('\n') || text.starts_with('\r'))
        return 1;
    if (text.starts_with(LineSeparator) || text.starts_with(ParagraphSeparator))
        return 3;
    return 0;
}

std::vector<CodeLine> splitCodeLines(std::string_view text)
{
    // Every break starts with LF, CR or the lead byte of the two separators. In a long line each
    // is found with memchr, far faster than a loop over the bytes, and each search goes on from
    // where the last of its kind ended, so that no byte is searched twice.
    constexpr char leads[] = {'\n', '\r', '\xE2'};
    std::size_t next[std::size(leads)] = {};
    bool known[std::size(leads)] = {};
    const auto nextBreakFrom = [&](std::size_t from) {
        std::size_t nearest = text.size();
        for (std::size_t k = 0; k < std::size(leads); ++k) {
            if (!known[k] || next[k] < from) {
                const void* found = std::memchr(text.data() + from, leads[k], text.size() - from);
                next[k] =
                    found ? static_cast<std::size_t>(static_cast<const char*>(found) - text.data())
                          : text.size();
                known[k] = true;
            }
            nearest = std::min(nearest, next[k]);
        }
        return nearest;
    };

    // Short lines, most of any text, are scanned byte by byte up to their break: memchr's cost
    // for each call outweighs its speed there. A long line's rest is searched with memchr.
    constexpr std::size_t shortLine = 64;
    const auto nextLeadFrom = [&](std::size_t from) {
        const std::size_t near = std::min(text.size(), from + shortLine);
        for (std::size_t at = from; at < near; ++at) {
            const char c = text[at];
            if (c == '\n' || c == '\r' || c == '\xE2')
                return at;
        }
        return near < text.size() ? nextBreakFrom(near) : text.size();
    };

    // Room for lines of a usual length at once: far fewer copies and fresh pages than a vector
    // grown from empty, and no pass over the text to count them first.
    std::vector<CodeLine> lines;
    lines.reserve(text.size() / 24 + 16);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = nextLeadFrom(start);
        std::size_t breakLength = 0;
        // A lead byte of another character is part of its line.
        while (end < text.size() && (breakLength = lineBreakAt(text.substr(end))) == 0)
            end = nextLeadFrom(end + 1);
        lines.push_back({text.substr(start, end - start)});
        start = end + breakLength;
    }
    return lines;
}
