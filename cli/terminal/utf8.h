#pragma once

#include <QByteArrayView>

#include <optional>

struct Utf8Character
{
    char32_t value = 0;
    qsizetype bytes = 0;
};

// The character that starts at at, when the bytes there are UTF-8 in its shortest form (no
// surrogate, nothing beyond U+10FFFF).
std::optional<Utf8Character> utf8CharacterAt(QByteArrayView text, qsizetype at);

// The breaks that end a line in the window's one-line boxes: CR, LF, U+2028 and U+2029.
bool isLineBreak(char32_t c);
