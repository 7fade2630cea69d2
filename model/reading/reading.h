#pragma once

#include "codestyle.h"
#include "property.h"

#include <cstddef>
#include <string_view>
#include <vector>

// A reading while readCodeText compares it with the others: the lines skipped are noted by
// their index and reason only, and only the reading taken has them written out as
// SkippedLines.
struct Skip
{
    std::size_t line = 0; // the index among the text's lines
    std::string_view reason;
};

struct Reading
{
    std::vector<TProperty> properties;
    std::vector<Skip> skipped;
    CodeStyleId style = CodeStyleId::SubGetSet;
};
