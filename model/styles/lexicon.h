#pragma once

#include "model/styles/keywordset.h"
#include "model/text/folding.h"

#include <cstddef>
#include <span>
#include <string_view>

// The words and marks of a style's language that its lexer tells apart: the lexer is one for
// every style, and each style is a Lexicon of data.
struct Lexicon
{
    // The language's reserved words, in any case: a word among them is a keyword, never a name.
    KeywordSet keywords{};
    // The operators of more than one character, each one token: "<>", ":=", "+=", "&/=".
    std::span<const std::string_view> operators{};
    // The characters that may end a name as its type ("%&!#@$" of "Count%", "Left$").
    std::string_view typeSuffixes{};
    // The same for a number ("1&", "2.5#", "&HFF&").
    std::string_view numberSuffixes{};
    // The letters that start a number's exponent: "Ee" of "1E-3", "Dd" of "1.5D2".
    std::string_view exponentLetters = "Ee";
    // The letters after "&" that give a number's base: H hexadecimal, O octal, X or B binary.
    std::string_view radixLetters{};
    // Characters a name may hold besides letters, digits and "_" ("$?" of "Left$", "Null?"),
    // and those it may also start with ("$" of "$count").
    std::string_view nameMarks{};
    std::string_view nameStartMarks{};
    bool bracketNames = false;        // "[Some Name]" is one name (VBA)
    bool braceNames = false;          // "{Left}" is one name (Gambas)
    bool bareHexNumbers = false;      // "&FF" without a letter is hexadecimal (Gambas)
    bool leadingDotNumbers = false;   // ".5" is a number
    bool doubledQuotes = false;       // "" inside a string is one quote; else it ends the string
    bool backslashEscapes = false;    // "\"" and "\n" inside strings (Gambas)
    bool dateLiterals = false;        // "#1/2/2003#" (VBA)
    bool lineContinuation = false;    // " _" at a line's end goes on with the next line
    bool commentContinuation = false; // a comment that ends in " _" holds the next line (VBA)
    bool remComments = false;         // "Rem" at a statement's start comments out the rest
    bool directives = false;          // "#If", "#Else", "#End If", "#Const" at a line's start
    bool colonSeparates = false;      // ":" separates two statements of a line
    // The words after which a "#" is a file's number and never starts a date: "Print #1, d".
    std::span<const std::string_view> fileNumberWords{};
};

// Whether the word is one of the lexicon's keywords, in any case (ASCII letters only fold).
bool isKeyword(const Lexicon& lexicon, std::string_view word);

// Whether words are in ascending order without regard to case and none comes twice: a keyword
// list is kept so, to be read and checked by eye, and checked where each list is written.
constexpr bool sortedFolded(std::span<const std::string_view> words)
{
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (folding::compareFolded(words[i - 1], words[i]) >= 0)
            return false;
    }
    return true;
}
