#include "codelines.h"

#include <bit>
#include <cstdint>
#include <cstring>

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
    // Every break starts with LF, CR or the lead byte of the two separators. They are looked for
    // eight bytes at a time: a word with none of them is passed over whole, as the test for a
    // byte of a given value in a word tells without looking at each byte.
    constexpr std::uint64_t ones = 0x0101010101010101u;
    constexpr std::uint64_t highs = 0x8080808080808080u;
    const auto hasByte = [](std::uint64_t word, unsigned char value) {
        const std::uint64_t x = word ^ (ones * value);
        return (x - ones) & ~x & highs;
    };
    const auto isLead = [](char c) { return c == '\n' || c == '\r' || c == '\xE2'; };
    const auto nextLeadFrom = [&](std::size_t at) {
        for (; at + sizeof(std::uint64_t) <= text.size(); at += sizeof(std::uint64_t)) {
            std::uint64_t word = 0;
            std::memcpy(&word, text.data() + at, sizeof word);
            const std::uint64_t leads =
                hasByte(word, '\n') | hasByte(word, '\r') | hasByte(word, 0xE2);
            if (leads == 0)
                continue;
            // The lowest mark is always a true one; on a little-endian machine it is the first
            // byte in the text.
            if constexpr (std::endian::native == std::endian::little)
                return at + static_cast<std::size_t>(std::countr_zero(leads)) / 8;
            break;
        }
        while (at < text.size() && !isLead(text[at]))
            ++at;
        return at;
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
