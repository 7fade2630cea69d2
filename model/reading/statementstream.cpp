#include "model/reading/statementstream.h"

#include "model/text/folding.h"

StatementStream::StatementStream(std::string_view text, const std::vector<Token>& tokens)
    : m_text(text), m_tokens(tokens)
{
}

bool StatementStream::passedOverBeforeCode(const Token& token) const
{
    return token.kind == TokenKind::Space || token.kind == TokenKind::Continuation ||
           token.kind == TokenKind::Colon;
}

bool StatementStream::isWord(std::size_t at, std::string_view word) const
{
    const Token& token = m_tokens[at];
    return token.kind == TokenKind::Word && folding::sameFolded(token.text(m_text), word);
}

void StatementStream::giveBack(const Piece& piece)
{
    m_givenBack = piece;
    m_hasGivenBack = true;
}

bool StatementStream::next(Piece& piece)
{
    if (m_hasGivenBack) {
        piece = m_givenBack;
        m_hasGivenBack = false;
        return true;
    }
    const std::size_t n = m_tokens.size();
    if (m_at >= n)
        return false;
    if (m_atLineStart)
        m_lineToken = m_at;
    std::size_t i = m_at;
    while (i < n && passedOverBeforeCode(m_tokens[i]))
        ++i;

    piece = Piece{};
    piece.lineToken = m_lineToken;
    piece.startsLine = m_atLineStart;

    // A line without code: only a statement's end leaves the stream in the middle of a line,
    // and then with code ahead on it.
    if (i == n || m_tokens[i].kind == TokenKind::LineBreak ||
        m_tokens[i].kind == TokenKind::Comment) {
        if (i < n && m_tokens[i].kind == TokenKind::Comment) {
            piece.comment = i;
            ++i;
        }
        while (i < n && m_tokens[i].kind != TokenKind::LineBreak)
            ++i;
        if (i < n)
            ++i;
        piece.kind = piece.comment == noToken ? Piece::Kind::BlankLine : Piece::Kind::CommentLine;
        piece.next = i;
        m_at = i;
        m_atLineStart = true;
        return true;
    }

    piece.kind = Piece::Kind::Statement;
    piece.first = i;
    // Past the "Then" of an "If", ":" parts nothing: "If a Then b: c" runs both when a holds.
    const bool startsWithIf = isWord(i, "If");
    bool pastThen = false;
    std::size_t last = i;
    std::size_t j = i;
    for (; j < n; ++j) {
        const Token& token = m_tokens[j];
        if (token.kind == TokenKind::LineBreak || token.kind == TokenKind::Comment)
            break;
        if (token.kind == TokenKind::Colon && !pastThen)
            break;
        if (token.isTrivia() || token.kind == TokenKind::Colon)
            continue;
        last = j;
        if (startsWithIf && !pastThen && isWord(j, "Then"))
            pastThen = true;
    }
    piece.end = last + 1;

    if (j < n && m_tokens[j].kind == TokenKind::Colon) {
        std::size_t k = j + 1;
        while (k < n && passedOverBeforeCode(m_tokens[k]))
            ++k;
        if (k < n && m_tokens[k].kind != TokenKind::LineBreak &&
            m_tokens[k].kind != TokenKind::Comment) {
            piece.endsLine = false;
            piece.next = j + 1;
            m_at = j + 1;
            m_atLineStart = false;
            return true;
        }
        j = k;
    }
    if (j < n && m_tokens[j].kind == TokenKind::Comment) {
        piece.comment = j;
        ++j;
    }
    while (j < n && m_tokens[j].kind != TokenKind::LineBreak)
        ++j;
    if (j < n)
        ++j;
    piece.next = j;
    m_at = j;
    m_atLineStart = true;
    return true;
}
