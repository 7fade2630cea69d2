#pragma once

// What the Unicode Character Database says of a character, for the languages whose names take
// letters beyond ASCII and compare them in any case.
namespace unicode {

// Of the general category L: an upper-case, lower-case, title-case, modifier or other letter.
// Digits, marks, symbols (emoji among them) and punctuation are not.
bool isLetter(char32_t c);

// The character's simple case folding (one character for one): "a" for "A", "é" for "É"; the
// character itself when it has none.
char32_t folded(char32_t c);

} // namespace unicode
