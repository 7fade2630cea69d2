#pragma once

#include <string>
#include <string_view>

// The text helpers of every reader: what separates the parts of a line, what a word is, and a
// scanner that reads a line's parts from left to right.
namespace scanning {

// A space or a tab: what separates the parts of a line.
bool isSpace(char c);
// A letter, digit or underscore, or a byte of a character beyond ASCII.
bool isWordChar(char c);
// One word of word characters, not empty.
bool isWord(std::string_view s);
// Without the spaces and tabs at both ends.
std::string_view trimmed(std::string_view s);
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
    bool spaces();
    // A word in any case that no further word character follows.
    bool keyword(std::string_view word);
    // Words in any case, each with spaces before the next: "End Sub", "Property Get".
    bool phrase(std::string_view words);
    // The start of a word, in any case, with more of the word after it: "get" of "getCount".
    bool wordStart(std::string_view start);
    bool symbol(std::string_view s);
    // A run of characters up to a space or one of stops; empty when there is none.
    std::string_view token(std::string_view stops = {});

    std::string_view rest() const { return m_rest; }
    bool atEnd() const;

private:
    std::string_view m_rest;
};

} // namespace scanning
