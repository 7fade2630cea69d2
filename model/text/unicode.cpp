#include "model/text/unicode.h"

#include "model/text/unicodetables.h"

#include <algorithm>

namespace unicode {

namespace {

// The last entry that starts at or before c, or null.
template <typename Entry>
const Entry* entryAtOrBefore(std::span<const Entry> table, char32_t c)
{
    const auto after =
        std::upper_bound(table.begin(), table.end(), c,
                         [](char32_t value, const Entry& e) { return value < e.first; });
    return after == table.begin() ? nullptr : &*(after - 1);
}

} // namespace

bool isLetter(char32_t c)
{
    if (c < 0x80)
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    const tables::LetterRange* range = entryAtOrBefore(tables::letterRanges, c);
    return range && c <= range->last;
}

char32_t folded(char32_t c)
{
    if (c < 0x80)
        return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
    const tables::FoldRun* run = entryAtOrBefore(tables::foldRuns, c);
    if (!run || c > run->last || (c - run->first) % char32_t(run->step) != 0)
        return c;
    return char32_t(int(c) + run->delta);
}

} // namespace unicode
