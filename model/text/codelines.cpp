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
    // Room for lines of a usual length at once: far fewer copies and fresh pages than a vector
    // grown from empty, and no pass over the text to count them first.
    std::vector<CodeLine> lines;
    lines.reserve(text.size() / 24 + 16);
    std::size_t start = 0;
    // A byte that may start a break: LF, CR or the lead byte of the two separators, which is
    // part of its line when another character follows it. A candidate inside a break already
    // taken (the LF of CR LF) is passed over.
    const auto candidate = [&](std::size_t at) {
        if (at < start)
            return;
        const std::size_t length = lineBreakAt(text.substr(at));
        if (length == 0)
            return;
        lines.push_back({text.substr(start, at - start)});
        start = at + length;
    };

    // The candidates are looked for eight bytes at a time: a word with none is passed over
    // whole, as the test for a byte of a given value in a word tells without looking at each
    // byte, and each candidate in a word is visited through its bit, so that short lines cost
    // no more than long ones.
    constexpr std::uint64_t ones = 0x0101010101010101u;
    constexpr std::uint64_t highs = 0x8080808080808080u;
    const auto hasByte = [](std::uint64_t word, unsigned char value) {
        const std::uint64_t x = word ^ (ones * value);
        return (x - ones) & ~x & highs;
    };
    std::size_t at = 0;
    if constexpr (std::endian::native == std::endian::little) {
        for (; at + sizeof(std::uint64_t) <= text.size(); at += sizeof(std::uint64_t)) {
            std::uint64_t word = 0;
            std::memcpy(&word, text.data() + at, sizeof word);
            // A mark may also stand above a true one; each is checked against its byte.
            std::uint64_t marks = hasByte(word, '\n') | hasByte(word, '\r') | hasByte(word, 0xE2);
            for (; marks != 0; marks &= marks - 1)
                candidate(at + static_cast<std::size_t>(std::countr_zero(marks)) / 8);
        }
    }
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '\n' || c == '\r' || c == '\xE2')
            candidate(at);
    }
    if (start < text.size())
        lines.push_back({text.substr(start)});
    return lines;
}
