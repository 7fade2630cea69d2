#include "model/reading/statementstream.h"

#include "model/text/folding.h"

StatementStream::StatementStream(std::string_view text, const std::vector<Token>& tokens,
                                 const Grammar& grammar)
    : m_text(text), m_tokens(tokens), m_grammar(grammar)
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

bool StatementStream::isOneOf(const Token& token, std::span<const std::string_view> marks) const
{
    const std::string_view text = token.text(m_text);
    for (const std::string_view mark : marks) {
        if (token.kind == TokenKind::Word ? folding::sameFolded(text, mark)
                                          : token.kind == TokenKind::Punctuation && text == mark)
            return true;
    }
    return false;
}

std::size_t StatementStream::continuation(std::size_t last, std::size_t at) const
{
    const std::size_t n = m_tokens.size();
    if (m_tokens[at].kind == TokenKind::Comment)
        ++at;
    if (at >= n || m_tokens[at].kind != TokenKind::LineBreak)
        return noToken;
    if (m_grammar.continuesAfter.empty() && m_grammar.continuesBefore.empty())
        return noToken;
    // The next line holds code: an empty line or a comment line ends the statement.
    const std::size_t nextLine = at + 1;
    std::size_t k = nextLine;
    while (k < n && m_tokens[k].kind == TokenKind::Space)
        ++k;
    if (k >= n || m_tokens[k].kind == TokenKind::LineBreak ||
        m_tokens[k].kind == TokenKind::Comment)
        return noToken;
    return isOneOf(m_tokens[last], m_grammar.continuesAfter) ||
                   isOneOf(m_tokens[k], m_grammar.continuesBefore)
               ? nextLine
               : noToken;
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
    // Inside the attribute blocks that start a statement ("<Assembly: A>"), or the XML
    // namespace of an Imports, ":" parts nothing either.
    bool mayOpenAngle = m_grammar.attributeBlocks;
    bool inAngle = false;
    int brackets = 0;
    std::size_t last = i;
    std::size_t j = i;
    for (; j < n; ++j) {
        const Token& token = m_tokens[j];
        if (token.kind == TokenKind::LineBreak || token.kind == TokenKind::Comment) {
            const std::size_t on = continuation(last, j);
            if (on == noToken)
                break;
            j = on - 1;
            continue;
        }
        if (token.kind == TokenKind::Colon && !pastThen && !inAngle)
            break;
        if (token.kind == TokenKind::Punctuation) {
            const std::string_view mark = token.text(m_text);
            if (mark == "<" && mayOpenAngle && !inAngle) {
                inAngle = true;
                brackets = 0;
            } else if (inAngle && mark == ">" && brackets == 0) {
                inAngle = false;
            } else if (inAngle) {
                brackets += mark == "(" ? 1 : mark == ")" ? -1 : 0;
            } else {
                mayOpenAngle = false;
            }
        } else if (!token.isTrivia() && token.kind != TokenKind::Colon && !inAngle) {
            mayOpenAngle = m_grammar.imports && j == i && isWord(j, "Imports");
        }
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
