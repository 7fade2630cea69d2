// The members that hold statements of their own: a procedure with its body and locals, an
// enumeration's items, a user type's fields, and the header that an exported module starts
// with. Each reads on from its head until its end, or gives the statement that ends it without
// one back to the frame.

#include "model/reading/declarations.h"
#include "model/reading/moduleparser.h"
#include "model/reading/parsereasons.h"
#include "model/text/folding.h"

#include <algorithm>

using declarations::ListRead;

// The names that a procedure's parameters and locals declare, gathered at its first "ReDim",
// which declares only a name that is not declared yet.
struct ModuleParser::LocalNames
{
    bool gathered = false;
    folding::Map<bool> names;
};

bool ModuleParser::isEndOf(const Piece& piece, std::string_view word) const
{
    TokenCursor cursor = cursorOf(piece);
    return cursor.takeWord("End") && cursor.isWord(word);
}

bool ModuleParser::isProcedureEnd(const Piece& piece) const
{
    TokenCursor cursor = cursorOf(piece);
    if (!cursor.takeWord("End"))
        return false;
    if (cursor.atEnd())
        return m_grammar.bareEndEndsProcedure;
    return cursor.isWordIn(m_grammar.procedureEnds);
}

bool ModuleParser::endsBlock(const Piece& piece) const
{
    using W = StatementWord;
    TokenCursor cursor = cursorOf(piece);
    bool isStatic = false;
    WordRole role;
    for (;; cursor.advance()) {
        role = m_words.roleOf(cursor);
        if (role.word == W::Static)
            isStatic = true;
        else if ((role.word == W::Access && role.access != Access::Dim) || role.word == W::Modifier)
            return true;
        else
            break;
    }
    if (role.word == W::Procedure || role.word == W::Property)
        return true;
    // "Static n As Long" declares a local; "Type = 3" assigns a variable where the language
    // leaves the word to names: a module's statement names something after its word.
    if (isStatic || !cursor.nextIsWord())
        return false;
    switch (role.word) {
    case W::Enum:
    case W::UserType:
    case W::Event:
    case W::Declare:
    case W::Implements:
    case W::Inherits:
    case W::Option:
        return true;
    default:
        return false;
    }
}

void ModuleParser::trackDirective(const Piece& piece)
{
    if (m_tokens[piece.first].kind == TokenKind::Directive)
        stepDepth(directiveWordOf(piece));
}

void ModuleParser::addLocals(const Piece& piece, Member& member, LocalNames& declared)
{
    TokenCursor cursor = cursorOf(piece);
    if (cursor.takeWord("Dim") || cursor.takeWord("Static") || cursor.takeWord("Const")) {
        const std::size_t before = member.locals.size();
        declarations::readVariables(cursor, m_grammar, false, member.locals);
        if (declared.gathered) {
            for (std::size_t i = before; i < member.locals.size(); ++i)
                declared.names.emplace(member.locals[i].name, true);
        }
        return;
    }
    if (!m_grammar.reDim || !cursor.takeWord("ReDim"))
        return;
    cursor.takeWord("Preserve");
    if (!declared.gathered) {
        for (const Variable& parameter : member.parameters)
            declared.names.emplace(parameter.name, true);
        for (const Variable& local : member.locals)
            declared.names.emplace(local.name, true);
        declared.gathered = true;
    }
    std::vector<Variable> redimensioned;
    declarations::readVariables(cursor, m_grammar, false, redimensioned);
    for (const Variable& variable : redimensioned) {
        if (declared.names.emplace(variable.name, true).second)
            member.locals.push_back(variable);
    }
}

void ModuleParser::procedure(const Piece& piece, Member& member, TokenCursor& cursor)
{
    Variable name;
    if (!declarations::readName(cursor, m_grammar, name)) {
        fail(member, piece, parsereasons::ProcedureWithoutName);
        return;
    }
    member.name = name.name;
    member.nameSpan = name.nameSpan;
    if (cursor.isPunct("(") || cursor.isPunct("()"))
        declarations::readParameters(cursor, m_grammar, member.parameters);
    member.returnType = declarations::readReturnType(cursor, m_grammar, name.type);
    member.head = statementSpan(piece);

    LocalNames declared;
    Piece last = piece;
    Piece next;
    while (m_stream.next(next)) {
        if (!next.isStatement()) {
            noteLine(next);
            continue;
        }
        if (isProcedureEnd(next)) {
            member.end = statementSpan(next);
            m_run.open = false;
            last = next;
            break;
        }
        if (endsBlock(next)) {
            m_stream.giveBack(next);
            break;
        }
        m_run.open = false;
        member.body.push_back(statementOf(next));
        addLocals(next, member, declared);
        trackDirective(next);
        last = next;
    }
    finish(member, last);
}

// The statements of an enumeration or a user type up to its "End" word; another "End", or a
// statement that only a module holds, ends it without one.
template <typename ReadItem>
void ModuleParser::block(const Piece& piece, Member& member, std::string_view endWord,
                         ReadItem readItem)
{
    member.head = statementSpan(piece);
    Piece last = piece;
    Piece next;
    while (m_stream.next(next)) {
        if (!next.isStatement()) {
            noteLine(next);
            continue;
        }
        if (isEndOf(next, endWord)) {
            member.end = statementSpan(next);
            m_run.open = false;
            last = next;
            break;
        }
        TokenCursor cursor = cursorOf(next);
        if (cursor.isWord("End") || endsBlock(next)) {
            m_stream.giveBack(next);
            break;
        }
        m_run.open = false;
        member.body.push_back(statementOf(next));
        readItem(cursor);
        trackDirective(next);
        last = next;
    }
    finish(member, last);
}

void ModuleParser::enumBlock(const Piece& piece, Member& member, TokenCursor& cursor)
{
    if (m_grammar.enums == EnumForm::Line) {
        const ListRead read =
            declarations::readVariables(cursor, m_grammar, false, member.variables);
        if (read == ListRead::Read) {
            member.kind = MemberKind::Enum;
            finish(member, piece);
        } else {
            fail(member, piece,
                 read == ListRead::NoName && member.variables.empty()
                     ? parsereasons::DeclarationWithoutName
                     : parsereasons::DeclarationDoesNotParse);
        }
        return;
    }
    Variable name;
    if (!declarations::readName(cursor, m_grammar, name)) {
        fail(member, piece, parsereasons::EnumWithoutName);
        return;
    }
    member.kind = MemberKind::Enum;
    member.name = name.name;
    member.nameSpan = name.nameSpan;
    block(piece, member, "Enum", [&](TokenCursor& item) {
        Variable variable;
        const std::size_t start = item.at();
        if (!declarations::readName(item, m_grammar, variable))
            return;
        if (item.takePunct("="))
            declarations::readInitializer(item, variable, false);
        if (item.atEnd()) {
            variable.span = item.spanFrom(start);
            member.variables.push_back(variable);
        }
    });
}

void ModuleParser::typeBlock(const Piece& piece, Member& member, TokenCursor& cursor)
{
    Variable name;
    if (!declarations::readName(cursor, m_grammar, name)) {
        fail(member, piece, parsereasons::TypeWithoutName);
        return;
    }
    member.kind = MemberKind::UserType;
    member.name = name.name;
    member.nameSpan = name.nameSpan;
    block(piece, member, m_grammar.userType, [&](TokenCursor& item) {
        std::vector<Variable> fields;
        if (declarations::readVariables(item, m_grammar, false, fields) == ListRead::Read)
            member.variables.insert(member.variables.end(), fields.begin(), fields.end());
    });
}

bool ModuleParser::isHeaderStatement(const Piece& piece)
{
    TokenCursor cursor = cursorOf(piece);
    if (!m_grammar.headerVersion.empty() && cursor.isWord(m_grammar.headerVersion))
        return true;
    if (!m_grammar.headerAttributes.empty() && cursor.takeWord("Attribute"))
        return cursor.isWord() && folding::startsFolded(cursor.text(), m_grammar.headerAttributes);
    return !m_grammar.headerBlockStart.empty() && cursor.isWord(m_grammar.headerBlockStart) &&
           findHeaderBlockEnd(piece);
}

// Looks ahead, once for each block, for the line that ends the block that the piece starts:
// without one it is no header.
bool ModuleParser::findHeaderBlockEnd(const Piece& piece)
{
    std::size_t depth = 1;
    const std::size_t n = m_tokens.size();
    for (std::size_t i = piece.next; i < n;) {
        while (i < n && m_tokens[i].kind == TokenKind::Space)
            ++i;
        TokenCursor line(m_text, m_tokens, i, n);
        if (line.isWord(m_grammar.headerBlockStart)) {
            ++depth;
        } else if (line.isWord(m_grammar.headerBlockEnd)) {
            std::size_t after = i + 1;
            while (after < n && m_tokens[after].kind == TokenKind::Space)
                ++after;
            if ((after == n || m_tokens[after].kind == TokenKind::LineBreak ||
                 m_tokens[after].kind == TokenKind::Comment) &&
                --depth == 0) {
                m_headerEnd = i;
                return true;
            }
        }
        while (i < n && m_tokens[i].kind != TokenKind::LineBreak)
            ++i;
        ++i;
    }
    return false;
}

void ModuleParser::header(const Piece& piece)
{
    Member& member = begin(piece, MemberKind::Header);
    Piece last = piece;
    Piece next = piece;
    for (;;) {
        if (folding::sameFolded(m_tokens[next.first].text(m_text), m_grammar.headerBlockStart)) {
            const std::size_t blockEnd = m_headerEnd;
            while (next.first < blockEnd && m_stream.next(next)) {
                if (!next.isStatement())
                    noteLine(next);
                else
                    m_run.open = false;
            }
        }
        last = next;
        if (!m_stream.next(next))
            break;
        if (!next.isStatement() || !isHeaderStatement(next)) {
            m_stream.giveBack(next);
            break;
        }
        m_run.open = false;
    }
    finish(member, last);
}
