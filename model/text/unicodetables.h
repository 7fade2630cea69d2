#pragma once

#include <span>

// The Unicode Character Database's letters and their case, as sorted tables that
// model/text/unicode.h looks up; written by scripts/unicode-tables.py.
namespace unicode::tables {

// The code points first to last, each of the general category L (Lu, Ll, Lt, Lm, Lo).
struct LetterRange
{
    char32_t first;
    char32_t last;
};

// Letters from first to last, step apart, each of which folds to the code point delta away; the
// letters between them fold to themselves.
struct FoldRun
{
    char32_t first;
    char32_t last;
    int delta;
    int step;
};

extern const std::span<const LetterRange> letterRanges;
extern const std::span<const FoldRun> foldRuns;

} // namespace unicode::tables
