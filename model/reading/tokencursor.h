#pragma once

#include "model/reading/lexer.h"
#include "model/reading/module.h"
#include "model/text/folding.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

// The code tokens of one statement, read forward: spaces and continuations are passed over, and
// the comments and line breaks inside a statement that goes on over its lines.
class TokenCursor
{
public:
    TokenCursor(std::string_view text, const std::vector<Token>& tokens, std::size_t first,
                std::size_t end)
        : m_text(text), m_tokens(tokens), m_at(first), m_end(end), m_last(first)
    {
        skipTrivia();
    }

    bool atEnd() const { return m_at >= m_end; }
    std::size_t at() const { return m_at; }
    const Token& token() const { return m_tokens[m_at]; }
    std::string_view text() const { return atEnd() ? std::string_view{} : token().text(m_text); }
    TokenKind kind() const { return atEnd() ? TokenKind::LineBreak : token().kind; }

    bool isWord() const { return kind() == TokenKind::Word; }
    bool isWord(std::string_view word) const
    {
        return isWord() && folding::sameFolded(text(), word);
    }
    bool isWordIn(std::span<const std::string_view> words) const
    {
        return isWord() && std::any_of(words.begin(), words.end(), [&](std::string_view w) {
                   return folding::sameFolded(text(), w);
               });
    }
    bool isPunct(std::string_view mark) const
    {
        return kind() == TokenKind::Punctuation && text() == mark;
    }
    // The word of the next code token after this one, in any case.
    bool nextIsWord(std::string_view word) const
    {
        const std::size_t after = codeAfter(m_at);
        return after < m_end && m_tokens[after].kind == TokenKind::Word &&
               folding::sameFolded(m_tokens[after].text(m_text), word);
    }
    bool nextIsWord() const
    {
        const std::size_t after = codeAfter(m_at);
        return after < m_end && m_tokens[after].kind == TokenKind::Word;
    }
    bool nextIsEnd() const { return codeAfter(m_at) >= m_end; }
    bool nextIsPunct(std::string_view mark) const
    {
        const std::size_t after = codeAfter(m_at);
        return after < m_end && m_tokens[after].kind == TokenKind::Punctuation &&
               m_tokens[after].text(m_text) == mark;
    }

    // How many of the punctuation mark stand from here to the statement's end outside brackets:
    // the names a list has left.
    std::size_t countAhead(std::string_view mark) const
    {
        std::size_t count = 0;
        std::size_t depth = 0;
        for (std::size_t i = m_at; i < m_end; ++i) {
            if (m_tokens[i].kind != TokenKind::Punctuation)
                continue;
            const std::string_view text = m_tokens[i].text(m_text);
            if (text == "(" || text == "[" || text == "{")
                ++depth;
            else if ((text == ")" || text == "]" || text == "}") && depth > 0)
                --depth;
            else if (depth == 0 && text == mark)
                ++count;
        }
        return count;
    }

    void advance()
    {
        if (atEnd())
            return;
        m_last = m_at;
        ++m_at;
        skipTrivia();
    }
    bool takeWord(std::string_view word)
    {
        if (!isWord(word))
            return false;
        advance();
        return true;
    }
    bool takePunct(std::string_view mark)
    {
        if (!isPunct(mark))
            return false;
        advance();
        return true;
    }

    // The last token taken, and the span from a token's start to that token's end.
    std::size_t last() const { return m_last; }
    Span spanFrom(std::size_t firstToken) const
    {
        return {m_tokens[firstToken].begin,
                std::max(m_tokens[firstToken].begin, m_tokens[m_last].end)};
    }
    std::string_view textFrom(std::size_t firstToken) const
    {
        return spanFrom(firstToken).of(m_text);
    }
    Span tokenSpan() const { return {token().begin, token().end}; }

    std::string_view source() const { return m_text; }
    const std::vector<Token>& tokens() const { return m_tokens; }

private:
    bool passedOver(std::size_t at) const
    {
        return m_tokens[at].isTrivia() || m_tokens[at].kind == TokenKind::LineBreak;
    }
    std::size_t codeAfter(std::size_t at) const
    {
        std::size_t i = at + 1;
        while (i < m_end && passedOver(i))
            ++i;
        return i;
    }
    void skipTrivia()
    {
        while (m_at < m_end && passedOver(m_at))
            ++m_at;
    }

    std::string_view m_text;
    const std::vector<Token>& m_tokens;
    std::size_t m_at;
    std::size_t m_end;
    std::size_t m_last;
};
