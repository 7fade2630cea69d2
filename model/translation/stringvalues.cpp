#include "model/translation/stringvalues.h"

#include "model/text/utf8.h"
#include "model/translation/untranslatable.h"

#include <algorithm>
#include <vector>

namespace {

constexpr char HexDigits[] = "0123456789ABCDEF";

std::string hexByte(unsigned char c)
{
    return {HexDigits[c >> 4], HexDigits[c & 0x0F]};
}

int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string styleName(const CodeStyle& style)
{
    return std::string(style.name);
}

bool isControl(unsigned char c)
{
    return c < 0x20 || c == 0x7F;
}

// U+2028 and U+2029 end a line of code wherever they stand.
bool isLineSeparator(char32_t code)
{
    return code == 0x2028 || code == 0x2029;
}

// The quote lookalike that the text has at `at`, or an empty view.
std::string_view lookalikeAt(std::string_view text, std::size_t at, const ValueSpelling& spelling)
{
    for (const std::string_view quote : spelling.quoteLookalikes) {
        if (text.substr(at).starts_with(quote))
            return quote;
    }
    return {};
}

// The escape at `at` ("\n", "\x41") added to value; the place after it.
std::size_t readEscape(std::string_view content, std::size_t at, const CodeStyle& style,
                       std::string& value)
{
    if (at + 1 >= content.size())
        throw Untranslatable("a string ends in a lone \\");
    const char letter = content[at + 1];
    if (letter == 'x') {
        const int high = at + 2 < content.size() ? hexDigitValue(content[at + 2]) : -1;
        const int low = at + 3 < content.size() ? hexDigitValue(content[at + 3]) : -1;
        if (high < 0 || low < 0)
            throw Untranslatable("\\x takes two hexadecimal digits in " + styleName(style));
        value += static_cast<char>(high * 16 + low);
        return at + 4;
    }
    for (const CharacterName& escape : style.values.escapes) {
        if (escape.name.size() == 1 && escape.name.front() == letter) {
            value += escape.value;
            return at + 2;
        }
    }
    const std::optional<utf8::Character> named = utf8::characterAt(content, at + 1);
    const std::size_t length = named ? named->bytes : 1;
    throw Untranslatable("\\" + std::string(content.substr(at + 1, length)) + " is no escape of " +
                         styleName(style));
}

std::string escapedString(std::string_view value, const CodeStyle& style)
{
    std::string text = "\"";
    const auto escapeByte = [&](unsigned char c) {
        for (const CharacterName& escape : style.values.escapes) {
            if (escape.value.size() == 1 && static_cast<unsigned char>(escape.value.front()) == c) {
                text += '\\';
                text += escape.name;
                return;
            }
        }
        text += "\\x" + hexByte(c);
    };
    for (std::size_t at = 0; at < value.size();) {
        const auto c = static_cast<unsigned char>(value[at]);
        if (c == '"' || c == '\\' || isControl(c)) {
            escapeByte(c);
            ++at;
        } else if (c < 0x80) {
            text += static_cast<char>(c);
            ++at;
        } else if (const std::optional<utf8::Character> ch = utf8::characterAt(value, at); !ch) {
            text += "\\x" + hexByte(c);
            ++at;
        } else {
            if (isLineSeparator(ch->value)) {
                for (std::size_t k = 0; k < ch->bytes; ++k)
                    text += "\\x" + hexByte(static_cast<unsigned char>(value[at + k]));
            } else {
                text += value.substr(at, ch->bytes);
            }
            at += ch->bytes;
        }
    }
    return text + '"';
}

// The call that makes the character of the code: "Chr(1)", "ChrW(&H2028)".
std::string characterCall(char32_t code, const CodeStyle& style)
{
    const CharacterCall* chosen = nullptr;
    for (const CharacterCall& call : style.values.characterCalls) {
        if (code < 0x80 && call.range == CodeRange::Ascii) {
            chosen = &call;
            break;
        }
        if (call.range == CodeRange::Unicode && !chosen)
            chosen = &call;
    }
    if (!chosen || code > 0xFFFF)
        throw Untranslatable(styleName(style) + " has no call that makes the character U+" +
                             hexByte(static_cast<unsigned char>(code >> 16)) +
                             hexByte(static_cast<unsigned char>(code >> 8)) +
                             hexByte(static_cast<unsigned char>(code)));
    const std::string argument = code < 0x80
                                     ? std::to_string(code)
                                     : "&H" + hexByte(static_cast<unsigned char>(code >> 8)) +
                                           hexByte(static_cast<unsigned char>(code));
    return std::string(style.values.qualifier) + std::string(chosen->name) + '(' + argument + ')';
}

std::string quotedString(std::string_view value, const CodeStyle& style, bool& joined)
{
    std::vector<std::string> parts;
    std::string literal;
    bool inLiteral = false;
    const auto flush = [&] {
        if (inLiteral)
            parts.push_back('"' + literal + '"');
        literal.clear();
        inLiteral = false;
    };
    // A character that the literal cannot hold: its name, or the call that makes it.
    const auto special = [&](std::size_t at, char32_t code, std::size_t length) {
        flush();
        for (const CharacterName& name : style.values.characterNames) {
            if (value.substr(at).starts_with(name.value)) {
                parts.push_back(std::string(style.values.qualifier) + std::string(name.name));
                return at + name.value.size();
            }
        }
        parts.push_back(characterCall(code, style));
        return at + length;
    };
    for (std::size_t at = 0; at < value.size();) {
        const auto c = static_cast<unsigned char>(value[at]);
        if (isControl(c)) {
            at = special(at, c, 1);
            continue;
        }
        if (c < 0x80) {
            literal += c == '"' ? std::string_view("\"\"") : std::string_view(&value[at], 1);
            inLiteral = true;
            ++at;
            continue;
        }
        const std::optional<utf8::Character> ch = utf8::characterAt(value, at);
        if (!ch)
            throw Untranslatable("it holds bytes that are not UTF-8, which " + styleName(style) +
                                 " strings cannot hold");
        if (isLineSeparator(ch->value) || !lookalikeAt(value, at, style.values).empty()) {
            at = special(at, ch->value, ch->bytes);
            continue;
        }
        literal += value.substr(at, ch->bytes);
        inLiteral = true;
        at += ch->bytes;
    }
    flush();
    joined = parts.size() > 1;
    if (parts.empty())
        return "\"\"";
    std::string text = parts.front();
    for (std::size_t i = 1; i < parts.size(); ++i)
        text += " & " + parts[i];
    return text;
}

} // namespace

std::string stringValue(std::string_view literal, const CodeStyle& style)
{
    const std::string_view content = literal.substr(1, literal.size() - 2);
    std::string value;
    value.reserve(content.size());
    for (std::size_t at = 0; at < content.size();) {
        const char c = content[at];
        if (c == '"' && style.lexicon.doubledQuotes) {
            // The lexer took it doubled: one quote.
            value += '"';
            at += 2;
        } else if (c == '\\' && style.lexicon.backslashEscapes) {
            at = readEscape(content, at, style, value);
        } else if (!lookalikeAt(content, at, style.values).empty()) {
            throw Untranslatable("a typographic quote in a string ends it in " + styleName(style));
        } else {
            value += c;
            ++at;
        }
    }
    return value;
}

std::string stringExpression(std::string_view value, const CodeStyle& style, bool& joined)
{
    joined = false;
    if (style.lexicon.backslashEscapes)
        return escapedString(value, style);
    return quotedString(value, style, joined);
}

std::string characterOfCode(std::uint64_t code, CodeRange range)
{
    switch (range) {
    case CodeRange::Ascii:
        if (code > 0x7F)
            throw Untranslatable("Chr of a code beyond ASCII, whose character the code page "
                                 "decides");
        return std::string(1, static_cast<char>(code));
    case CodeRange::Byte:
        if (code > 0xFF)
            throw Untranslatable("Chr of a code beyond a byte");
        return std::string(1, static_cast<char>(code));
    case CodeRange::Unicode:
        if (code > 0xFFFF || (code >= 0xD800 && code <= 0xDFFF))
            throw Untranslatable("a character's code that is no character of its own");
        {
            std::string encoded;
            utf8::append(encoded, static_cast<char32_t>(code));
            return encoded;
        }
    }
    return {};
}
