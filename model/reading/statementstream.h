#pragma once

#include "model/reading/lexer.h"
#include "model/styles/grammar.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// A text's tokens as the module parser takes them, one piece at a time: a statement, or a line
// that holds no code. The stream only moves forward; a token is looked at twice at most (the
// separators after a statement, to see whether code follows them on its line; the spaces that
// start a line, to see whether the statement before goes on over its line break).

inline constexpr std::size_t noToken = static_cast<std::size_t>(-1);

struct Piece
{
    enum class Kind : std::uint8_t { Statement, CommentLine, BlankLine };
    Kind kind = Kind::BlankLine;
    // A statement's code tokens [first, end), from its first to its last; where the grammar
    // continues it over line breaks, these breaks and the comments before them are among them.
    std::size_t first = 0;
    std::size_t end = 0;
    std::size_t lineToken = 0; // the first token of its line
    bool startsLine = true;    // no code before it on its line
    bool endsLine = true;      // no code after it on its line
    // The comment at the end of its line when it ends the line; a comment line's comment.
    std::size_t comment = noToken;
    // The first token after it: after the ":" that parts it from the next statement on its line,
    // or after its line's break.
    std::size_t next = 0;

    bool isStatement() const { return kind == Kind::Statement; }
};

class StatementStream
{
public:
    // A Colon token parts two statements of a line (the lexer makes one only where the language
    // does); a single-line "If ... Then ..." is one statement to its line's end, ":" or not. A
    // statement goes on over a line break where the grammar's implicit continuation says so.
    StatementStream(std::string_view text, const std::vector<Token>& tokens,
                    const Grammar& grammar);

    // The next piece; false at the text's end.
    bool next(Piece& piece);
    // Makes the next call return the piece again: a block that a statement ends leaves it to
    // the member it starts.
    void giveBack(const Piece& piece);

private:
    bool passedOverBeforeCode(const Token& token) const;
    bool isWord(std::size_t at, std::string_view word) const;
    bool isOneOf(const Token& token, std::span<const std::string_view> marks) const;
    // Where a statement whose last code token is at last goes on after the line break or comment
    // at: the first token of the next line, or noToken where the statement ends there.
    std::size_t continuation(std::size_t last, std::size_t at) const;

    std::string_view m_text;
    const std::vector<Token>& m_tokens;
    const Grammar& m_grammar;
    std::size_t m_at = 0;
    std::size_t m_lineToken = 0;
    bool m_atLineStart = true;
    bool m_hasGivenBack = false;
    Piece m_givenBack;
};
