// The module's frame: every piece of the text goes to a member, in order, and each member gets
// its span (whole lines, with its comment block), its code and its trailing comment. What lies
// between two members' spans is a Blank member, so the spans cover the text exactly once.

#include "model/reading/moduleparser.h"

#include "model/reading/declarations.h"
#include "model/text/folding.h"

#include <utility>

Module parseModule(std::string_view text, const CodeStyle& style)
{
    return parseModule(text, style, Module{});
}

Module parseModule(std::string_view text, const CodeStyle& style, Module spare)
{
    Module module = std::move(spare);
    module.text = text;
    module.style = &style;
    module.members.clear();
    lex(text, style.lexicon, module.tokens);
    ModuleParser(module).run();
    return module;
}

ModuleParser::ModuleParser(Module& module)
    : m_module(module), m_text(module.text), m_tokens(module.tokens),
      m_grammar(module.style->grammar), m_words(StatementWords::of(module.style->id)),
      m_stream(m_text, m_tokens, m_grammar)
{
}

void ModuleParser::run()
{
    // Room for a member a line: more than code as people write it needs, and pages that no
    // member is written to cost nothing; a text of one-line members grows the vector no more.
    std::size_t lines = 1;
    for (const Token& token : m_tokens)
        lines += token.kind == TokenKind::LineBreak ? 1 : 0;
    m_module.members.reserve(lines);

    Piece piece;
    while (m_stream.next(piece)) {
        if (piece.isStatement())
            takeStatement(piece);
        else
            takeLine(piece);
    }
    if (m_cursorToken < m_tokens.size())
        addBlank(m_cursorToken, m_tokens.size());
}

void ModuleParser::noteLine(const Piece& piece)
{
    if (piece.kind == Piece::Kind::BlankLine) {
        m_run.open = false;
    } else if (!m_run.open) {
        m_run = {true, piece.lineToken, piece.comment, piece.comment};
    } else {
        m_run.lastComment = piece.comment;
    }
}

bool ModuleParser::nextStatement(Piece& next)
{
    bool any = m_stream.next(next);
    while (any && !next.isStatement()) {
        noteLine(next);
        any = m_stream.next(next);
    }
    return any;
}

void ModuleParser::takeLine(const Piece& piece)
{
    if (piece.kind == Piece::Kind::CommentLine && m_headerAllowed && !m_run.open &&
        isHeaderLine(piece)) {
        Member& member = begin(piece, MemberKind::Header);
        finish(member, piece, piece.comment + 1);
        return;
    }
    noteLine(piece);
}

bool ModuleParser::isHeaderLine(const Piece& piece) const
{
    std::string_view comment = m_tokens[piece.comment].text(m_text);
    while (!comment.empty() && (comment.back() == ' ' || comment.back() == '\t'))
        comment.remove_suffix(1);
    for (const std::string_view line : m_grammar.headerFirstLines) {
        if (folding::sameFolded(comment, line))
            return true;
    }
    return false;
}

void ModuleParser::takeStatement(const Piece& piece)
{
    if (m_tokens[piece.first].kind == TokenKind::Directive) {
        directive(piece);
    } else if (m_headerAllowed && isHeaderStatement(piece)) {
        header(piece);
    } else {
        declarationOrHead(piece);
    }
}

Member& ModuleParser::begin(const Piece& piece, MemberKind kind)
{
    std::size_t first = m_cursorToken;
    if (piece.startsLine)
        first = m_run.open ? m_run.lineToken : piece.lineToken;
    if (first > m_cursorToken)
        addBlank(m_cursorToken, first);

    // Made in its place: no other member comes until it is finished.
    Member& member = m_module.members.emplace_back();
    member.kind = kind;
    member.firstToken = first;
    member.span.begin = byteAt(first);
    if (piece.startsLine && m_run.open)
        member.comments = {m_tokens[m_run.firstComment].begin, m_tokens[m_run.lastComment].end};
    m_run.open = false;
    const std::size_t code = piece.isStatement() ? piece.first : piece.comment;
    member.code.begin = m_tokens[code].begin;
    member.line = m_tokens[code].line;
    member.inConditional = m_depth > 0;
    m_headerAllowed = false;
    return member;
}

void ModuleParser::finish(Member& member, const Piece& last, std::size_t codeEnd)
{
    member.endToken = last.next;
    member.span.end = byteAt(last.next);
    member.code.end = m_tokens[codeEnd - 1].end;
    if (last.isStatement() && last.endsLine && last.comment != noToken)
        member.trailingComment = {m_tokens[last.comment].begin, m_tokens[last.comment].end};
    m_cursorToken = last.next;
}

void ModuleParser::fail(Member& member, const Piece& piece, std::string_view reason)
{
    // What was read of it before it failed is no member's part.
    Member failed;
    failed.kind = MemberKind::Unparsed;
    failed.span.begin = member.span.begin;
    failed.comments = member.comments;
    failed.code.begin = member.code.begin;
    failed.line = member.line;
    failed.firstToken = member.firstToken;
    failed.inConditional = member.inConditional;
    failed.reason = reason;
    member = std::move(failed);
    finish(member, piece);
}

bool ModuleParser::named(const Piece& piece, Member& member, TokenCursor& cursor, MemberKind kind,
                         std::string_view reason, Variable& name)
{
    if (!declarations::readName(cursor, m_grammar, name)) {
        fail(member, piece, reason);
        return false;
    }
    member.kind = kind;
    member.name = name.name;
    member.nameSpan = name.nameSpan;
    return true;
}

void ModuleParser::addBlank(std::size_t firstToken, std::size_t endToken)
{
    Member& member = m_module.members.emplace_back();
    member.kind = MemberKind::Blank;
    member.firstToken = firstToken;
    member.endToken = endToken;
    member.span = {byteAt(firstToken), byteAt(endToken)};
    member.code = {member.span.begin, member.span.begin};
    member.line = m_tokens[firstToken].line;
    member.inConditional = m_depth > 0;
    m_cursorToken = endToken;
}
