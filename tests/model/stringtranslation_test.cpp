// Random strings of any characters written as each style's literal, translated to every other
// style and back: the value is the same each way, read by this test's own reading of the
// languages' strings, and each translation is one string literal, or literals and characters'
// names and calls joined with "&", and nothing else.

#include "model/reading/lexer.h"
#include "model/styles/codestyle.h"
#include "model/translation/defaulttranslation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

using namespace std::literals;

namespace {

constexpr char Hex[] = "0123456789ABCDEF";

std::string shown(std::string_view text)
{
    std::string s;
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b >= 0x7F)
            s += "\\x"s + Hex[b >> 4] + Hex[b & 15];
        else
            s += c;
    }
    return s;
}

// The length of the UTF-8 character at `at`, 0 where the bytes are none; only what the pieces
// below hold.
std::size_t characterLength(std::string_view s, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(s[at]);
    const std::size_t length = lead < 0x80    ? 1
                               : lead >= 0xF0 ? 4
                               : lead >= 0xE0 ? 3
                               : lead >= 0xC2 ? 2
                                              : 0;
    if (length == 0 || at + length > s.size())
        return 0;
    // A surrogate's code is no character.
    if (lead == 0xED && static_cast<unsigned char>(s[at + 1]) >= 0xA0)
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(s[at + k]) & 0xC0) != 0x80)
            return 0;
    }
    return length;
}

std::uint32_t codeOf(std::string_view c)
{
    const auto b = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(c[i]));
    };
    switch (c.size()) {
    case 1:
        return b(0);
    case 2:
        return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    case 3:
        return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    default:
        return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
    }
}

std::string encoded(std::uint32_t code)
{
    std::string s;
    if (code < 0x80) {
        s += static_cast<char>(code);
    } else if (code < 0x800) {
        s += static_cast<char>(0xC0 | (code >> 6));
        s += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (code >> 12));
        s += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (code & 0x3F));
    }
    return s;
}

bool isLineSeparator(std::uint32_t code)
{
    return code == 0x2028 || code == 0x2029;
}

bool isTypographicQuote(std::uint32_t code)
{
    return code == 0x201C || code == 0x201D;
}

// The value as a literal of the style, written as its programmers would: Gambas escapes, or
// runs in doubled quotes and Chr/ChrW calls for what a run cannot hold, joined with "&".
std::string literalOf(std::string_view value, CodeStyleId style)
{
    if (style == CodeStyleId::Gambas) {
        std::string s = "\"";
        for (std::size_t at = 0; at < value.size();) {
            const auto b = static_cast<unsigned char>(value[at]);
            const std::size_t length = characterLength(value, at);
            const bool separator = length == 3 && isLineSeparator(codeOf(value.substr(at, 3)));
            if (b == '"' || b == '\\') {
                s += '\\';
                s += static_cast<char>(b);
                ++at;
            } else if (b < 0x20 || b == 0x7F || length == 0 || separator) {
                for (std::size_t k = 0; k < std::max<std::size_t>(length, 1); ++k) {
                    const auto byte = static_cast<unsigned char>(value[at + k]);
                    s += "\\x"s + Hex[byte >> 4] + Hex[byte & 15];
                }
                at += std::max<std::size_t>(length, 1);
            } else {
                s += value.substr(at, length);
                at += length;
            }
        }
        return s + '"';
    }
    std::vector<std::string> parts;
    std::string run;
    bool inRun = false;
    for (std::size_t at = 0; at < value.size();) {
        const std::size_t length = characterLength(value, at);
        const std::uint32_t code = codeOf(value.substr(at, length));
        const bool special = code < 0x20 || code == 0x7F || isLineSeparator(code) ||
                             (style == CodeStyleId::VbNet && isTypographicQuote(code));
        if (special) {
            if (inRun)
                parts.push_back('"' + run + '"');
            run.clear();
            inRun = false;
            const bool ascii = code < 0x80 && style != CodeStyleId::VbNet;
            parts.push_back((ascii || style == CodeStyleId::SubGetSet ? "Chr("s : "ChrW("s) +
                            std::to_string(code) + ')');
        } else {
            run += code == '"' ? "\"\""s : std::string(value.substr(at, length));
            inRun = true;
        }
        at += length;
    }
    if (inRun)
        parts.push_back('"' + run + '"');
    if (parts.empty())
        return "\"\"";
    std::string s = parts.front();
    for (std::size_t i = 1; i < parts.size(); ++i)
        s += " & " + parts[i];
    return s;
}

// What the languages call the characters, as their references list them.
struct Named
{
    std::string_view name;
    std::string_view value;
};
const Named VbaNames[] = {{"vbCr", "\r"},       {"vbLf", "\n"},         {"vbCrLf", "\r\n"},
                          {"vbTab", "\t"},      {"vbNullChar", "\0"sv}, {"vbBack", "\b"},
                          {"vbFormFeed", "\f"}, {"vbVerticalTab", "\v"}};

std::optional<std::uint32_t> numberValue(std::string_view text)
{
    std::uint32_t value = 0;
    const bool hex = text.starts_with("&H");
    for (const char c : text.substr(hex ? 2 : 0)) {
        const std::string_view digits = "0123456789ABCDEF";
        const std::size_t d = digits.find(c);
        if (d == std::string_view::npos || d >= (hex ? 16u : 10u))
            return std::nullopt;
        value = value * (hex ? 16 : 10) + static_cast<std::uint32_t>(d);
    }
    return value;
}

// A literal's value as the language reads it.
std::optional<std::string> literalValue(std::string_view literal, CodeStyleId style)
{
    const std::string_view body = literal.substr(1, literal.size() - 2);
    std::string value;
    for (std::size_t at = 0; at < body.size(); ++at) {
        const char c = body[at];
        if (style != CodeStyleId::Gambas) {
            value += c;
            at += c == '"'; // the second of a doubled quote
            continue;
        }
        if (c != '\\') {
            value += c;
            continue;
        }
        const char e = body[++at];
        const std::string_view letters = "nrt0\"\\bvfe'";
        const std::string_view values = "\n\r\t\0\"\\\b\v\f\x1b'"sv;
        if (e == 'x') {
            value += static_cast<char>(std::stoi(std::string(body.substr(at + 1, 2)), nullptr, 16));
            at += 2;
        } else if (const std::size_t k = letters.find(e); k != std::string_view::npos) {
            value += values[k];
        } else {
            return std::nullopt;
        }
    }
    return value;
}

// The value of a string expression of the style, and how many literals it has; none for any
// other text than literals (side by side in Gambas), the names of characters and Chr or ChrW
// of a number, joined with "&".
std::optional<std::string> expressionValue(std::string_view text, CodeStyleId style, int& literals)
{
    const std::vector<Token> tokens = lex(text, codeStyle(style).lexicon);
    // VB.NET's names with their namespace, as code without Imports needs them, or without.
    const std::string_view qualifier = "Microsoft.VisualBasic.";
    std::string value;
    literals = 0;
    bool expectValue = true;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        const std::string_view s = t.text(text);
        if (t.kind == TokenKind::Space)
            continue;
        if (!expectValue) {
            if (t.kind == TokenKind::Punctuation && s == "&") {
                expectValue = true;
                continue;
            }
            if (!(style == CodeStyleId::Gambas && t.kind == TokenKind::String))
                return std::nullopt;
        }
        expectValue = false;
        if (t.kind == TokenKind::String) {
            if (t.unterminated)
                return std::nullopt;
            const std::optional<std::string> v = literalValue(s, style);
            if (!v)
                return std::nullopt;
            value += *v;
            ++literals;
            continue;
        }
        if (t.kind != TokenKind::Word)
            return std::nullopt;
        // A dotted name, then a call's "(", number and ")" or nothing.
        std::string name(s);
        while (i + 2 < tokens.size() && tokens[i + 1].text(text) == "." &&
               tokens[i + 2].kind == TokenKind::Word) {
            name += '.';
            name += tokens[i + 2].text(text);
            i += 2;
        }
        if (style == CodeStyleId::VbNet && name.starts_with(qualifier))
            name.erase(0, qualifier.size());
        if (style == CodeStyleId::Vba || style == CodeStyleId::VbNet) {
            bool found = false;
            for (const Named& n : VbaNames) {
                if (name == n.name) {
                    value += n.value;
                    found = true;
                }
            }
            if (found)
                continue;
        }
        if (i + 3 >= tokens.size() || tokens[i + 1].text(text) != "(" ||
            tokens[i + 2].kind != TokenKind::Number || tokens[i + 3].text(text) != ")")
            return std::nullopt;
        const std::optional<std::uint32_t> code = numberValue(tokens[i + 2].text(text));
        if (!code)
            return std::nullopt;
        if (name == "Chr" && *code < 0x80)
            value += static_cast<char>(*code);
        else if (name == (style == CodeStyleId::SubGetSet ? "Chr" : "ChrW"))
            value += encoded(*code);
        else
            return std::nullopt;
        i += 3;
    }
    if (expectValue)
        return std::nullopt;
    return value;
}

// Characters of every kind that a string's value may hold.
constexpr std::string_view Pieces[] = {"a",
                                       "Z",
                                       "0",
                                       " ",
                                       "\"",
                                       "\"\"",
                                       "\\",
                                       "\\n",
                                       "'",
                                       "&",
                                       "#",
                                       "_",
                                       "\r",
                                       "\n",
                                       "\r\n",
                                       "\t",
                                       "\0"sv,
                                       "\x01",
                                       "\x1b",
                                       "\x7f",
                                       "\xC3\xA9",
                                       "\xE2\x82\xAC",
                                       "\xE2\x80\x9C",
                                       "\xE2\x80\x9D",
                                       "\xE2\x80\xA8",
                                       "\xE2\x80\xA9",
                                       "\xF0\x9F\x98\x80",
                                       "\xEF\xBB\xBF",
                                       "vbLf"};
// Bytes that are no UTF-8, which only a Gambas string holds.
constexpr std::string_view RawBytes[] = {"\xFF", "\x80", "\xC3", "\xED\xA0\x80"};

std::string randomValue(std::mt19937& random, bool rawBytes)
{
    std::uniform_int_distribution<int> count(0, 10);
    std::uniform_int_distribution<std::size_t> piece(0, std::size(Pieces) - 1);
    std::uniform_int_distribution<std::size_t> raw(0, std::size(RawBytes) - 1);
    std::string value;
    for (int n = count(random); n > 0; --n)
        value += Pieces[piece(random)];
    if (rawBytes) {
        std::uniform_int_distribution<std::size_t> place(0, value.size());
        value.insert(place(random), RawBytes[raw(random)]);
    }
    return value;
}

TEST(StringTranslation, KeepsTheValueOfRandomStringsBetweenEveryTwoStyles)
{
    std::mt19937 random(20261218);
    for (const CodeStyle& from : codeStyles()) {
        for (const CodeStyle& to : codeStyles()) {
            if (from.id == to.id)
                continue;
            for (int n = 0; n < 300; ++n) {
                const std::string value = randomValue(random, false);
                const std::string literal = literalOf(value, from.id);
                SCOPED_TRACE(std::string(from.name) + " to " + std::string(to.name) + ": " +
                             shown(literal));
                int literals = 0;
                ASSERT_EQ(expressionValue(literal, from.id, literals), value);

                const TranslatedDefault there = translateDefault(literal, "String", from, to);
                ASSERT_TRUE(there.exact) << there.note;
                EXPECT_EQ(expressionValue(there.text, to.id, literals), value) << shown(there.text);
                if (to.id == CodeStyleId::Gambas) {
                    EXPECT_EQ(literals, 1) << shown(there.text);
                }

                const TranslatedDefault back = translateDefault(there.text, "String", to, from);
                ASSERT_TRUE(back.exact) << back.note;
                EXPECT_EQ(expressionValue(back.text, from.id, literals), value) << shown(back.text);
            }
        }
    }
}

TEST(StringTranslation, BytesThatAreNotUtf8StayAsTheyStandOutsideGambas)
{
    std::mt19937 random(20261219);
    const CodeStyle& gambas = codeStyle(CodeStyleId::Gambas);
    for (const CodeStyle& to : codeStyles()) {
        if (to.id == CodeStyleId::Gambas)
            continue;
        for (int n = 0; n < 100; ++n) {
            const std::string literal = literalOf(randomValue(random, true), CodeStyleId::Gambas);
            SCOPED_TRACE(std::string(to.name) + ": " + shown(literal));
            const TranslatedDefault kept = translateDefault(literal, "String", gambas, to);
            EXPECT_FALSE(kept.exact);
            EXPECT_EQ(kept.text, literal);
            EXPECT_EQ(kept.note, "it holds bytes that are not UTF-8, which " +
                                     std::string(to.name) + " strings cannot hold");
        }
    }
}

} // namespace
