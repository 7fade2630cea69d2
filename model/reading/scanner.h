#pragma once

#include "model/text/folding.h"
#include "model/text/spaces.h"

#include <cstddef>
#include <string>
#include <string_view>

// The text helpers of every reader: what separates the parts of a line, what a word is, and a
// scanner that reads a line's parts from left to right.
namespace scanning {

using spaces::isSpace;

// A letter, digit or underscore, or a byte of a character beyond ASCII.
inline bool isWordChar(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '_' ||
           u >= 0x80;
}
// One word of word characters, not empty.
bool isWord(std::string_view s);
// Without the spaces and tabs at both ends.
inline std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && isSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back()))
        s.remove_suffix(1);
    return s;
}
// A type as written by hand: trimmed, each run of spaces inside it one space.
std::string collapsed(std::string_view s);
// The line before its comment, if it has one: a quote outside a string literal starts it.
std::string_view withoutComment(std::string_view line);

// Reads a line from left to right; a step that does not match consumes nothing.
class Scanner
{
public:
    explicit Scanner(std::string_view text) : m_rest(text) {}

    // Spaces and tabs; whether there were any.
    bool spaces()
    {
        std::size_t n = 0;
        while (n < m_rest.size() && isSpace(m_rest[n]))
            ++n;
        m_rest.remove_prefix(n);
        return n > 0;
    }
    // A word in any case that no further word character follows.
    bool keyword(std::string_view word)
    {
        if (!folding::startsFolded(m_rest, word) ||
            (m_rest.size() > word.size() && isWordChar(m_rest[word.size()])))
            return false;
        m_rest.remove_prefix(word.size());
        return true;
    }
    // Words in any case, each with spaces before the next: "End Sub", "Property Get". One pass
    // over the phrase and the line: the readers try several phrases on every line, and most
    // tries fail at the first letter.
    bool phrase(std::string_view words)
    {
        if (words.empty())
            return true;
        std::size_t at = 0;
        for (const char c : words) {
            if (c == ' ') {
                // The words' break: spaces and tabs, at least one.
                if (at == m_rest.size() || !isSpace(m_rest[at]))
                    return false;
                while (at < m_rest.size() && isSpace(m_rest[at]))
                    ++at;
            } else if (at == m_rest.size() || folding::folded(m_rest[at]) != folding::folded(c)) {
                return false;
            } else {
                ++at;
            }
        }
        if (at < m_rest.size() && isWordChar(m_rest[at]))
            return false;
        m_rest.remove_prefix(at);
        return true;
    }
    // The start of a word, in any case, with more of the word after it: "get" of "getCount".
    bool wordStart(std::string_view start);
    bool symbol(std::string_view s)
    {
        if (!m_rest.starts_with(s))
            return false;
        m_rest.remove_prefix(s.size());
        return true;
    }
    // The word that the rest starts with, left in place; empty when it starts with none.
    std::string_view word() const
    {
        std::size_t n = 0;
        while (n < m_rest.size() && isWordChar(m_rest[n]))
            ++n;
        return m_rest.substr(0, n);
    }
    // A run of characters up to a space or one of stops; empty when there is none.
    std::string_view token(std::string_view stops = {});

    std::string_view rest() const { return m_rest; }
    bool atEnd() const
    {
        for (const char c : m_rest) {
            if (!isSpace(c))
                return false;
        }
        return true;
    }

private:
    std::string_view m_rest;
};

} // namespace scanning
