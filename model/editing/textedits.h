#pragma once

#include "model/reading/module.h"

#include <string>
#include <string_view>
#include <vector>

// A change to a text as a list of span replacements over the original, applied once: nothing
// outside the spans is touched. An empty span is an insertion before its byte.
struct TextEdit
{
    Span span;
    std::string text;

    friend bool operator==(const TextEdit&, const TextEdit&) = default;
};

// Puts the edits in text order, keeping the order of insertions at one place as given.
void sortEdits(std::vector<TextEdit>& edits);

// Whether sorted edits lie inside a text of the size and none overlaps another: an insertion may
// stand at a replacement's start or end, not inside it.
bool editsFit(const std::vector<TextEdit>& edits, std::size_t textSize);

// The text with sorted, fitting edits applied; every byte outside their spans as it was.
std::string applyEdits(std::string_view text, const std::vector<TextEdit>& edits);
