#include "cli/terminal/printable.h"

#include "cli/terminal/utf8.h"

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
    // Characters shown as they are go in runs, each appended once.
    qsizetype plainFrom = 0;
    qsizetype at = 0;
    const auto show = [&](const QByteArray& escaped, qsizetype bytes) {
        shown += text.sliced(plainFrom, at - plainFrom);
        shown += escaped;
        at += bytes;
        plainFrom = at;
    };
    while (at < text.size()) {
        const std::optional<Utf8Character> decoded = utf8CharacterAt(text, at);
        if (!decoded) {
            show("\\x" + hex(static_cast<unsigned char>(text[at]), 2), 1);
            continue;
        }
        const char32_t c = decoded->value;
        if (c == '\t')
            show("\\t", 1);
        else if (c == '\r')
            show("\\r", 1);
        else if (c == '\n')
            show("\\n", 1);
        else if (c < 0x80 && isControl(c))
            show("\\x" + hex(c, 2), 1);
        else if (isControl(c) || movesText(c))
            show("\\u{" + hex(c, 1) + "}", decoded->bytes);
        else
            at += decoded->bytes;
    }
    shown += text.sliced(plainFrom, at - plainFrom);
    return shown;
}
