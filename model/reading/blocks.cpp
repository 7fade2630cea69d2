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
    // "End Class", "End Namespace", "End Interface": the container around ends first.
    if (role.word == W::End) {
        TokenCursor after = cursor;
        after.advance();
        return containerOfEnd(after) != ContainerKind::None ||
               (!m_grammar.interfaceBlock.empty() && after.isWord(m_grammar.interfaceBlock));
    }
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
    case W::Imports:
    case W::Container:
    case W::Interface:
    case W::Delegate:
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

void ModuleParser::procedure(const Piece& piece, Member& member, TokenCursor& cursor,
                             bool operatorName)
{
    Variable name;
    if (operatorName && !cursor.atEnd() && !cursor.isWord() && !cursor.isPunct("(")) {
        // "Operator +(a As T, b As T)", "Operator <>(...)".
        name.name = cursor.text();
        name.nameSpan = cursor.tokenSpan();
        cursor.advance();
    } else if (!declarations::readName(cursor, m_grammar, name)) {
        fail(member, piece, parsereasons::ProcedureWithoutName);
        return;
    }
    member.name = name.name;
    member.nameSpan = name.nameSpan;
    typeParameters(cursor);
    if (cursor.isPunct("(") || cursor.isPunct("()"))
        declarations::readParameters(cursor, m_grammar, member.parameters);
    member.returnType = declarations::readReturnType(cursor, m_grammar, name.type);
    headClauses(member, cursor);
    member.head = statementSpan(piece);
    if (isBodiless(member)) {
        finish(member, piece);
        return;
    }
    finish(member, readBody(member, piece, {}));
}

bool ModuleParser::isBodiless(const Member& member) const
{
    return std::any_of(member.modifiers.begin(), member.modifiers.end(), [&](std::string_view m) {
        return std::any_of(m_grammar.bodilessModifiers.begin(), m_grammar.bodilessModifiers.end(),
                           [&](std::string_view b) { return folding::sameFolded(m, b); });
    });
}

Piece ModuleParser::readBody(Member& member, const Piece& head, const BodyEnds& ends)
{
    LocalNames declared;
    // The multi-line lambdas open: an "End Sub" or "End Function" closes the innermost.
    std::size_t lambdas = ends.lambda ? 1 : 0;
    Piece last = head;
    Piece next;
    while (m_stream.next(next)) {
        if (!next.isStatement()) {
            noteLine(next);
            continue;
        }
        const bool closesLambda = lambdas > 0 && isLambdaEnd(next);
        const bool ownEnd = closesLambda        ? ends.lambda && lambdas == 1
                            : ends.lambda       ? false
                            : ends.word.empty() ? isProcedureEnd(next)
                                                : isEndOf(next, ends.word);
        if (ownEnd) {
            member.end = statementSpan(next);
            m_run.open = false;
            return next;
        }
        if (!closesLambda && (endsBlock(next) || (!ends.siblings.empty() &&
                                                  (isProcedureEnd(next) ||
                                                   accessorOf(next, ends.siblings) != nullptr)))) {
            m_stream.giveBack(next);
            return last;
        }
        if (closesLambda)
            --lambdas;
        m_run.open = false;
        member.body.push_back(statementOf(next));
        addLocals(next, member, declared);
        trackDirective(next);
        if (m_grammar.multiLineLambdas && opensLambda(next))
            ++lambdas;
        last = next;
    }
    return last;
}

bool ModuleParser::isLambdaEnd(const Piece& piece) const
{
    TokenCursor cursor = cursorOf(piece);
    return cursor.takeWord("End") && (cursor.isWord("Sub") || cursor.isWord("Function"));
}

bool ModuleParser::opensLambda(const Piece& piece) const
{
    TokenCursor cursor = cursorOf(piece);
    // Whether the last lambda's head read ends the statement: "Function(x As Long) As Long".
    bool open = false;
    bool first = true;
    bool mayStartLambda = false; // not after "End", "Exit", "Declare" or a "."
    while (!cursor.atEnd()) {
        if (!first && mayStartLambda && (cursor.isWord("Sub") || cursor.isWord("Function"))) {
            cursor.advance();
            if (!cursor.isPunct("(") && !cursor.isPunct("()")) {
                open = false;
                mayStartLambda = true;
                continue;
            }
            declarations::readBracketed(cursor);
            if (cursor.takeWord("As")) {
                Variable returned;
                declarations::readType(cursor, m_grammar, returned);
            }
            open = cursor.atEnd();
            mayStartLambda = true;
            continue;
        }
        open = false;
        first = false;
        mayStartLambda = !cursor.isWord("End") && !cursor.isWord("Exit") &&
                         !cursor.isWord("Declare") && !cursor.isWord(m_grammar.delegate) &&
                         !cursor.isPunct(".");
        cursor.advance();
    }
    return open;
}

void ModuleParser::lambdaBody(const Piece& piece, Member& member)
{
    if (!m_grammar.multiLineLambdas || !opensLambda(piece)) {
        finish(member, piece);
        return;
    }
    finish(member, readBody(member, piece, {.lambda = true}));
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
    if (!named(piece, member, cursor, MemberKind::Enum, parsereasons::EnumWithoutName, name))
        return;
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
    if (!named(piece, member, cursor, MemberKind::UserType, parsereasons::TypeWithoutName, name))
        return;
    const auto readFields = [&](TokenCursor& item) {
        std::vector<Variable> fields;
        if (declarations::readVariables(item, m_grammar, false, fields) == ListRead::Read)
            member.variables.insert(member.variables.end(), fields.begin(), fields.end());
    };
    if (!holdsMembers()) {
        block(piece, member, m_grammar.userType, readFields);
        return;
    }
    // A VB.NET Structure's fields stand after their access words: "Public X As Integer".
    typeParameters(cursor);
    enclosedBlock(piece, member, m_grammar.userType, [&](TokenCursor& item) {
        bool bodiless = false;
        const std::size_t start = item.at();
        const StatementWord word = leadingRole(item, bodiless).word;
        if (item.at() != start &&
            (word == StatementWord::None || word == StatementWord::WithEvents))
            readFields(item);
    });
}

void ModuleParser::interfaceBlock(const Piece& piece, Member& member, TokenCursor& cursor)
{
    cursor.advance(); // "Interface"
    Variable name;
    if (!named(piece, member, cursor, MemberKind::Interface, parsereasons::ContainerWithoutName,
               name))
        return;
    member.container = ContainerKind::Interface;
    typeParameters(cursor);
    enclosedBlock(piece, member, m_grammar.interfaceBlock, [](TokenCursor&) {});
}

WordRole ModuleParser::leadingRole(TokenCursor& cursor, bool& bodiless) const
{
    using W = StatementWord;
    declarations::readAttributeBlocks(cursor, m_grammar);
    for (;; cursor.advance()) {
        const WordRole role = m_words.roleOf(cursor);
        if (role.word == W::Modifier)
            bodiless = bodiless || cursor.isWordIn(m_grammar.bodilessModifiers);
        else if (role.word != W::Access && role.word != W::Static)
            return role;
    }
}

// Its statements up to its own "End <word>", those of blocks of its word inside it included; a
// container's end ends it without its own. The procedures and accessors inside it are counted
// open and closed, so that their declarations are no items of its own.
template <typename ReadItem>
void ModuleParser::enclosedBlock(const Piece& piece, Member& member, std::string_view endWord,
                                 ReadItem readItem)
{
    using W = StatementWord;
    member.head = statementSpan(piece);
    Piece last = piece;
    Piece next;
    std::size_t nested = 0;
    std::size_t procedures = 0;
    const auto isPartEnd = [&](const TokenCursor& afterEnd) {
        for (const auto* words : {&m_grammar.propertyAccessors, &m_grammar.eventAccessors}) {
            for (const AccessorWord& w : *words) {
                if (afterEnd.isWord(w.word))
                    return true;
            }
        }
        return false;
    };
    while (m_stream.next(next)) {
        if (!next.isStatement()) {
            noteLine(next);
            continue;
        }
        TokenCursor cursor = cursorOf(next);
        if (isEndOf(next, endWord)) {
            if (nested == 0) {
                member.end = statementSpan(next);
                m_run.open = false;
                last = next;
                break;
            }
            --nested;
        } else if (cursor.isWord("End")) {
            TokenCursor after = cursor;
            after.advance();
            if (containerOfEnd(after) != ContainerKind::None) {
                m_stream.giveBack(next);
                break;
            }
            if ((isProcedureEnd(next) || isPartEnd(after)) && procedures > 0)
                --procedures;
        } else {
            bool bodiless = false;
            TokenCursor word = cursor;
            const WordRole role = leadingRole(word, bodiless);
            if (role.word == W::UserType && folding::sameFolded(word.text(), endWord))
                ++nested;
            else if (role.word == W::Interface && folding::sameFolded(word.text(), endWord))
                ++nested;
            else if ((role.word == W::Procedure && !bodiless) ||
                     accessorOf(next, m_grammar.propertyAccessors) ||
                     accessorOf(next, m_grammar.eventAccessors))
                ++procedures;
            else if (procedures == 0 && nested == 0)
                readItem(cursor);
        }
        m_run.open = false;
        member.body.push_back(statementOf(next));
        trackDirective(next);
        last = next;
    }
    finish(member, last);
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
        // The line's first token alone: a cursor over the rest of the text would pass over an
        // empty line or a comment line to the next line's word.
        TokenCursor line(m_text, m_tokens, i, std::min(i + 1, n));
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
