#pragma once

#include <span>
#include <string_view>

// The words and marks of a style's language that its lexer tells apart: the lexer is one for
// every style, and each style is a Lexicon of data.
struct Lexicon
{
    // The language's reserved words, in any case: a word among them is a keyword, never a name.
    std::span<const std::string_view> keywords{};
    // The characters that may end a name or a number as its type ("%&!#@$" of "Count%", "1&").
    std::string_view typeSuffixes{};
    bool bracketNames = false;     // "[Some Name]" is one name (VBA)
    bool braceNames = false;       // "{Left}" is one name (Gambas)
    bool dollarNames = false;      // "$count" is one name (Gambas)
    bool backslashEscapes = false; // "\"" and "\n" inside strings (Gambas)
    bool dateLiterals = false;     // "#1/2/2003#" (VBA)
    bool lineContinuation = false; // " _" at a line's end goes on with the next line (VBA)
    bool remComments = false;      // "Rem" at a statement's start comments out the rest
    bool directives = false;       // "#If", "#Else", "#End If", "#Const" at a line's start
};
