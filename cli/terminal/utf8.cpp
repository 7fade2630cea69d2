#include "cli/terminal/utf8.h"

#include "model/text/utf8.h"

std::optional<Utf8Character> utf8CharacterAt(QByteArrayView text, qsizetype at)
{
    const std::optional<utf8::Character> c =
        utf8::characterAt(std::string_view(text.data(), std::size_t(text.size())), std::size_t(at));
    if (!c)
        return std::nullopt;
    return Utf8Character{c->value, qsizetype(c->bytes)};
}

bool isLineBreak(char32_t c)
{
    return c == '\r' || c == '\n' || c == 0x2028 || c == 0x2029;
}
