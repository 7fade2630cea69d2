#include "cli/terminal/utf8.h"

std::optional<Utf8Character> utf8CharacterAt(QByteArrayView text, qsizetype at)
{
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return Utf8Character{lead, 1};
    qsizetype bytes = 0;
    char32_t least = 0;
    char32_t value = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        bytes = 2;
        least = 0x80;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        bytes = 3;
        least = 0x800;
        value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        bytes = 4;
        least = 0x10000;
        value = lead & 0x07;
    } else {
        return std::nullopt;
    }
    if (at + bytes > text.size())
        return std::nullopt;
    for (qsizetype i = 1; i < bytes; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return std::nullopt;
        value = (value << 6) | (byte(i) & 0x3F);
    }
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return std::nullopt;
    return Utf8Character{value, bytes};
}

bool isLineBreak(char32_t c)
{
    return c == '\r' || c == '\n' || c == 0x2028 || c == 0x2029;
}
