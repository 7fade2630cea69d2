#pragma once

#include "model/text/folding.h"

// The radix that the letter after "&" gives a number literal in every style ("&H1F", "&O17",
// "&B101", Gambas's "&X101"), or 0 for another letter. The lexer and the translation of
// numbers read the same letters.
inline int radixOfLetter(char letter)
{
    switch (folding::folded(letter)) {
    case 'h':
        return 16;
    case 'o':
        return 8;
    case 'x':
    case 'b':
        return 2;
    default:
        return 0;
    }
}
