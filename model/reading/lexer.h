#pragma once

#include "model/styles/lexicon.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// What a token of a BASIC-family text is. Every byte of a text belongs to exactly one token,
// spaces, comments and line breaks included, so the tokens give the text back byte for byte.
enum class TokenKind : std::uint8_t {
    Space,        // a run of spaces and tabs (and of U+FEFF, which an editor may start a text with)
    LineBreak,    // CR LF, LF, a CR alone, U+2028 or U+2029: whatever an editor shows as a new line
    Continuation, // "_" after a space or tab at a line's end, with the spaces after it and the
                  // line break: the line goes on
    Comment,      // "'" or "Rem" to the line's end, without its line break (a comment that the
                  // language continues, " _" in VBA, holds the next line too)
    Word,         // a name or a keyword, "[escaped]", "{escaped}" and "$name" included
    Number,       // "12", "1.5E3", "&HFF", "&O17", with its type suffix
    String,       // a string literal with its quotes
    Date,         // "#1/2/2003#"
    Directive,    // "#" and the word after it at a line's start: "#If", "#Else", "#End", "#Const"
    Colon,        // ":" between two statements of a line, where the language has them
    Punctuation,  // an operator or a bracket: "(", ",", ".", "=", "<>", ">=", "&", "[", ...
    Unknown,      // a character (or a byte that is no UTF-8) that nothing above takes
};

struct Token
{
    TokenKind kind = TokenKind::Unknown;
    bool keyword = false;      // a Word that is one of the lexicon's keywords, in any case
    bool unterminated = false; // a String, Date or escaped name that its line ended
    // Offsets of 32 bits, so that a token takes 16 bytes and the tokens of a text are read and
    // written in half the memory: a text holds less than 4 GiB (lex() says how it keeps to it).
    std::uint32_t begin = 0; // byte offset of its first byte
    std::uint32_t end = 0;   // byte offset after its last byte
    std::uint32_t line = 1;  // the line it starts on, from 1

    std::string_view text(std::string_view source) const
    {
        return source.substr(begin, end - begin);
    }
    // Spaces, line continuations and comments: what a statement's code passes over.
    bool isTrivia() const
    {
        return kind == TokenKind::Space || kind == TokenKind::Continuation ||
               kind == TokenKind::Comment;
    }

    friend bool operator==(const Token&, const Token&) = default;
};

// The tokens of a text in text order. Never fails: any bytes lex, and the tokens cover the
// text exactly once, without gaps (a text of 4 GiB or more, which no window holds and no class
// is, throws std::length_error). Linear in the text's length. A keyword is told by the
// lexicon alone: "End" of "x.End" is a keyword too, and the parser knows it names a member.
std::vector<Token> lex(std::string_view text, const Lexicon& lexicon);
// The same into tokens, which it clears first: the room that they hold is used again, already
// mapped, when one text is read in one style after another.
void lex(std::string_view text, const Lexicon& lexicon, std::vector<Token>& tokens);

// The name a Word token stands for: its text without "[" "]" or "{" "}" (a "$" stays part of
// the name).
std::string_view wordName(std::string_view tokenText);
