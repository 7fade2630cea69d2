#include "printable.h"

#include "utf8.h"

namespace {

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
        const std::optional<Utf8Character> decoded = utf8CharacterAt(text, at);
        if (!decoded) {
            shown += "\\x" + hex(static_cast<unsigned char>(text[at]), 2);
            ++at;
            continue;
        }
        const char32_t c = decoded->value;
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
