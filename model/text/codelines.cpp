#include "model/text/codelines.h"

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
        std::size_t length = 1;
        if (text[at] != '\n' && (length = lineBreakAt(text.substr(at))) == 0)
            return;
        lines.push_back({text.substr(start, at - start)});
        start = at + length;
    };

    // The candidates are looked for sixteen bytes at a time where the processor compares so
    // many at once (every x86-64 does), else eight at a time in a word; a block with none is
    // passed over whole, and each candidate in a block is visited through its bit, so that
    // short lines cost no more than long ones.
    std::size_t at = 0;
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lead = _mm_set1_epi8('\xE2');
    for (; at + 16 <= text.size(); at += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at));
        const __m128i found =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(block, lf), _mm_cmpeq_epi8(block, cr)),
                         _mm_cmpeq_epi8(block, lead));
        for (auto marks = static_cast<unsigned>(_mm_movemask_epi8(found)); marks != 0;
             marks &= marks - 1)
            candidate(at + static_cast<std::size_t>(std::countr_zero(marks)));
    }
#else
    constexpr std::uint64_t ones = 0x0101010101010101u;
    constexpr std::uint64_t highs = 0x8080808080808080u;
    const auto hasByte = [](std::uint64_t word, unsigned char value) {
        const std::uint64_t x = word ^ (ones * value);
        return (x - ones) & ~x & highs;
    };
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
#endif
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '\n' || c == '\r' || c == '\xE2')
            candidate(at);
    }
    if (start < text.size())
        lines.push_back({text.substr(start)});
    return lines;
}
