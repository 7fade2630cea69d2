#include "codelines.h"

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
    std::vector<CodeLine> lines;
    std::size_t start = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        // Every break starts with CR, LF or the lead byte of the two separators.
        const char c = text[at];
        const std::size_t width =
            c == '\r' || c == '\n' || c == '\xE2' ? lineBreakAt(text.substr(at)) : 0;
        if (width == 0) {
            ++at;
            continue;
        }
        lines.push_back({lines.size() + 1, text.substr(start, at - start)});
        at += width;
        start = at;
    }
    if (start < text.size())
        lines.push_back({lines.size() + 1, text.substr(start)});
    return lines;
}
