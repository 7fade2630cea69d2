#include "printable.h"

#include <optional>

namespace {

struct Decoded
{
    char32_t character;
    qsizetype bytes;
};

// The character that starts at at, when the bytes there are UTF-8 in its shortest form.
std::optional<Decoded> decodedAt(QByteArrayView text, qsizetype at)
{
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return Decoded{lead, 1};
    qsizetype bytes = 0;
    char32_t least = 0;
    char32_t character = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        bytes = 2;
        least = 0x80;
        character = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        bytes = 3;
        least = 0x800;
        character = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        bytes = 4;
        least = 0x10000;
        character = lead & 0x07;
    } else {
        return std::nullopt;
    }
    if (at + bytes > text.size())
        return std::nullopt;
    for (qsizetype i = 1; i < bytes; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return std::nullopt;
        character = (character << 6) | (byte(i) & 0x3F);
    }
    if (character < least || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF))
        return std::nullopt;
    return Decoded{character, bytes};
}

bool isControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// Separators that may break the line, and the marks, embeddings, overrides and isolates that
// change the order in which a terminal shows the text around them.
bool movesText(char32_t c)
{
    return c == 0x2028 || c == 0x2029 || c == 0x061C || c == 0x200E || c == 0x200F ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

QByteArray hex(char32_t value, int digits)
{
    return QByteArray::number(static_cast<uint>(value), 16).rightJustified(digits, '0');
}

} // namespace

QByteArray printable(QByteArrayView text)
{
    QByteArray shown;
    shown.reserve(text.size());
    qsizetype at = 0;
    while (at < text.size()) {
        const std::optional<Decoded> decoded = decodedAt(text, at);
        if (!decoded) {
            shown += "\\x" + hex(static_cast<unsigned char>(text[at]), 2);
            ++at;
            continue;
        }
        const char32_t c = decoded->character;
        if (c == '\t')
            shown += "\\t";
        else if (c == '\r')
            shown += "\\r";
        else if (c == '\n')
            shown += "\\n";
        else if (c < 0x80 && isControl(c))
            shown += "\\x" + hex(c, 2);
        else if (isControl(c) || movesText(c))
            shown += "\\u{" + hex(c, 1) + "}";
        else
            shown += text.sliced(at, decoded->bytes);
        at += decoded->bytes;
    }
    return shown;
}
