// VB.NET's frame: the containers whose members are the module's own (Namespace, Class, Module,
// a Structure outside them) with their ends, Imports, Delegates, and the parts of a head that
// its language adds: type parameters, Implements and Handles clauses.

#include "model/reading/declarations.h"
#include "model/reading/moduleparser.h"
#include "model/reading/parsereasons.h"
#include "model/text/folding.h"

#include <algorithm>

void ModuleParser::typeParameters(TokenCursor& cursor) const
{
    if (m_grammar.typeParameters && cursor.isPunct("(") && cursor.nextIsWord("Of"))
        declarations::readBracketed(cursor);
}

void ModuleParser::headClauses(Member& member, TokenCursor& cursor) const
{
    const auto isClauseWord = [&](const TokenCursor& c) {
        return (!m_grammar.implementsClause.empty() && c.isWord(m_grammar.implementsClause)) ||
               (!m_grammar.handlesClause.empty() && c.isWord(m_grammar.handlesClause));
    };
    while (isClauseWord(cursor)) {
        std::string_view& clause = cursor.isWord(m_grammar.implementsClause)
                                       ? member.implementsClause
                                       : member.handlesClause;
        cursor.advance();
        const std::size_t start = cursor.at();
        bool any = false;
        for (; !cursor.atEnd() && !isClauseWord(cursor); cursor.advance())
            any = true;
        if (any)
            clause = cursor.textFrom(start);
    }
}

bool ModuleParser::structureIsContainer() const
{
    const bool hasStructure =
        std::any_of(m_grammar.containers.begin(), m_grammar.containers.end(),
                    [](const ContainerWord& c) { return c.kind == ContainerKind::Structure; });
    return hasStructure &&
           std::none_of(m_containers.begin(), m_containers.end(),
                        [](ContainerKind k) { return k != ContainerKind::Namespace; });
}

ContainerKind ModuleParser::containerOfEnd(const TokenCursor& afterEnd) const
{
    for (const ContainerWord& c : m_grammar.containers) {
        if (!afterEnd.isWord(c.word))
            continue;
        // "End Structure" ends a container only where one is open; else a user type's end.
        if (c.kind == ContainerKind::Structure &&
            std::find(m_containers.begin(), m_containers.end(), ContainerKind::Structure) ==
                m_containers.end())
            return ContainerKind::None;
        return c.kind;
    }
    return ContainerKind::None;
}

void ModuleParser::container(const Piece& piece, Member& member, TokenCursor& cursor,
                             ContainerKind kind)
{
    cursor.advance(); // its word
    if (!declarations::readDottedName(cursor, member.name, member.nameSpan)) {
        fail(member, piece, parsereasons::ContainerWithoutName);
        return;
    }
    member.kind = MemberKind::Container;
    member.container = kind;
    m_containers.push_back(kind);
    finish(member, piece);
}

void ModuleParser::containerEnd(const Piece& piece, Member& member, ContainerKind kind)
{
    member.kind = MemberKind::ContainerEnd;
    member.container = kind;
    // The innermost open container of its kind ends, and those inside it that had no end.
    const auto open = std::find(m_containers.rbegin(), m_containers.rend(), kind);
    if (open != m_containers.rend())
        m_containers.erase(std::next(open).base(), m_containers.end());
    finish(member, piece);
}

void ModuleParser::imports(const Piece& piece, Member& member, TokenCursor& cursor)
{
    cursor.advance(); // "Imports"
    member.kind = MemberKind::Imports;
    // An XML namespace: "Imports <xmlns:a="...">".
    if (cursor.isPunct("<")) {
        finish(member, piece);
        return;
    }
    if (!declarations::readDottedName(cursor, member.name, member.nameSpan)) {
        fail(member, piece, parsereasons::ImportsWithoutName);
        return;
    }
    // "Imports Alias = Name": the namespace is the name.
    if (cursor.takePunct("=") &&
        !declarations::readDottedName(cursor, member.name, member.nameSpan)) {
        fail(member, piece, parsereasons::ImportsWithoutName);
        return;
    }
    finish(member, piece);
}

void ModuleParser::delegate(const Piece& piece, Member& member, TokenCursor& cursor)
{
    cursor.advance(); // "Delegate"
    if (cursor.takeWord("Function"))
        member.procedure = ProcedureKind::Function;
    else if (!cursor.takeWord("Sub")) {
        fail(member, piece, parsereasons::DelegateWithoutName);
        return;
    }
    Variable name;
    if (!named(piece, member, cursor, MemberKind::Delegate, parsereasons::DelegateWithoutName,
               name))
        return;
    typeParameters(cursor);
    if (cursor.isPunct("(") || cursor.isPunct("()"))
        declarations::readParameters(cursor, m_grammar, member.parameters);
    member.returnType = declarations::readReturnType(cursor, m_grammar, name.type);
    finish(member, piece);
}
