// The members that one statement makes: directives, declarations, Property lines, events,
// external procedures and the module's other one-line statements; a procedure's, an enum's or a
// type's head goes on to its block.

#include "model/reading/declarations.h"
#include "model/reading/moduleparser.h"
#include "model/reading/parsereasons.h"
#include "model/text/folding.h"

#include <algorithm>

using declarations::ListRead;
using declarations::readDottedName;

ModuleParser::DirectiveWord ModuleParser::directiveWordOf(const Piece& piece) const
{
    TokenCursor cursor = cursorOf(piece);
    std::string_view word = cursor.text();
    while (!word.empty() && (word.front() == '#' || word.front() == ' ' || word.front() == '\t'))
        word.remove_prefix(1);
    // "#Region", and its "#End Region", leave conditional compilation as it is.
    const auto isOther = [&](std::string_view w) {
        return std::any_of(m_grammar.otherDirectives.begin(), m_grammar.otherDirectives.end(),
                           [&](std::string_view d) { return folding::sameFolded(w, d); });
    };
    if (isOther(word))
        return DirectiveWord::Region;
    if (folding::sameFolded(word, "End") && cursor.nextIsWord()) {
        cursor.advance();
        if (isOther(cursor.text()))
            return DirectiveWord::Region;
    }
    if (folding::sameFolded(word, "If"))
        return DirectiveWord::If;
    if (folding::sameFolded(word, "ElseIf") ||
        (folding::sameFolded(word, "Else") && cursor.nextIsWord("If")))
        return DirectiveWord::ElseIf;
    if (folding::sameFolded(word, "Else"))
        return DirectiveWord::Else;
    if (folding::sameFolded(word, "End") || folding::sameFolded(word, "EndIf"))
        return DirectiveWord::End;
    if (folding::sameFolded(word, "Const"))
        return DirectiveWord::Const;
    return DirectiveWord::Other;
}

bool ModuleParser::stepDepth(DirectiveWord word)
{
    switch (word) {
    case DirectiveWord::If:
        return m_depth++ > 0;
    case DirectiveWord::ElseIf:
    case DirectiveWord::Else:
        return m_depth > 1;
    case DirectiveWord::End:
        if (m_depth > 0)
            --m_depth;
        return m_depth > 0;
    case DirectiveWord::Const:
    case DirectiveWord::Region:
    case DirectiveWord::Other:
        break;
    }
    return m_depth > 0;
}

void ModuleParser::directive(const Piece& piece)
{
    Member& member = begin(piece, MemberKind::Directive);
    const DirectiveWord word = directiveWordOf(piece);
    if (word == DirectiveWord::Other) {
        fail(member, piece, parsereasons::UnknownDirective);
        return;
    }
    member.inConditional = stepDepth(word);
    if (word == DirectiveWord::Const) {
        TokenCursor cursor = cursorOf(piece);
        cursor.advance();
        Variable constant;
        const std::size_t start = cursor.at();
        if (declarations::readName(cursor, m_grammar, constant)) {
            if (cursor.takePunct("="))
                declarations::readInitializer(cursor, constant, false);
            constant.span = cursor.spanFrom(start);
            member.name = constant.name;
            member.nameSpan = constant.nameSpan;
            member.variables.push_back(constant);
        }
    }
    finish(member, piece);
}

void ModuleParser::declarationOrHead(const Piece& piece)
{
    using W = StatementWord;
    Member& member = begin(piece, MemberKind::Unparsed);
    TokenCursor cursor = cursorOf(piece);
    member.attributes = declarations::readAttributeBlocks(cursor, m_grammar);
    if (!member.attributes.empty() && cursor.atEnd()) {
        // Attributes alone: "<Assembly: ComVisible(False)>".
        member.kind = MemberKind::Attribute;
        finish(member, piece);
        return;
    }
    bool modified = false;
    WordRole role;
    for (;; cursor.advance(), modified = true) {
        role = m_words.roleOf(cursor);
        if (role.word == W::Access)
            member.access = role.access;
        else if (role.word == W::Static)
            member.isStatic = true;
        else if (role.word == W::Modifier) {
            member.modifiers.push_back(cursor.text());
            member.readOnly = member.readOnly || cursor.isWord(m_grammar.readOnlyWord);
            member.writeOnly = member.writeOnly || cursor.isWord(m_grammar.writeOnlyWord);
        } else
            break;
    }
    if (cursor.atEnd()) {
        fail(member, piece, parsereasons::DeclarationWithoutName);
        return;
    }
    switch (role.word) {
    case W::Procedure: {
        member.kind = MemberKind::Procedure;
        member.procedure = role.procedure;
        const bool operatorName =
            !m_grammar.operatorProcedure.empty() && cursor.isWord(m_grammar.operatorProcedure);
        cursor.advance();
        procedure(piece, member, cursor, operatorName);
        return;
    }
    case W::Property:
        if (m_grammar.propertyLines) {
            propertyLine(piece, member, cursor);
            return;
        }
        if (!m_grammar.propertyAccessors.empty()) {
            property(piece, member, cursor);
            return;
        }
        cursor.advance();
        if (cursor.isWord("Get"))
            member.procedure = ProcedureKind::PropertyGet;
        else if (cursor.isWord("Let"))
            member.procedure = ProcedureKind::PropertyLet;
        else if (cursor.isWord("Set"))
            member.procedure = ProcedureKind::PropertySet;
        else {
            fail(member, piece, parsereasons::PropertyWithoutAccessor);
            return;
        }
        member.kind = MemberKind::Procedure;
        cursor.advance();
        procedure(piece, member, cursor);
        return;
    case W::Const:
        cursor.advance();
        fields(piece, member, cursor, MemberKind::Constant);
        return;
    case W::Enum:
        cursor.advance();
        enumBlock(piece, member, cursor);
        return;
    case W::UserType:
        if (structureIsContainer()) {
            container(piece, member, cursor, ContainerKind::Structure);
            return;
        }
        cursor.advance();
        typeBlock(piece, member, cursor);
        return;
    case W::Container:
        container(piece, member, cursor, role.container);
        return;
    case W::Interface:
        interfaceBlock(piece, member, cursor);
        return;
    case W::Delegate:
        delegate(piece, member, cursor);
        return;
    case W::Event:
        cursor.advance();
        event(piece, member, cursor);
        return;
    case W::Declare:
        cursor.advance();
        external(piece, member, cursor);
        return;
    case W::Implements:
    case W::Inherits:
    case W::Imports:
    case W::Create:
    case W::Export:
    case W::Option:
    case W::Attribute:
    case W::DefaultType:
    case W::End:
        if (modified)
            fail(member, piece, parsereasons::ModifiersWithoutStatement);
        else
            plainStatement(piece, member, cursor, role);
        return;
    case W::None:
    case W::WithEvents:
    case W::Access:
    case W::Static:
    case W::Modifier:
        break;
    }
    if (modified)
        fields(piece, member, cursor, MemberKind::Field);
    else
        fail(member, piece, parsereasons::OutsideProcedure);
}

void ModuleParser::fields(const Piece& piece, Member& member, TokenCursor& cursor, MemberKind kind)
{
    const bool withEvents = kind == MemberKind::Field && m_grammar.withEvents;
    const ListRead read =
        declarations::readVariables(cursor, m_grammar, withEvents, member.variables);
    if (read == ListRead::NoName && member.variables.empty()) {
        fail(member, piece, parsereasons::DeclarationWithoutName);
    } else if (read != ListRead::Read || endsOpen(piece)) {
        fail(member, piece, parsereasons::DeclarationDoesNotParse);
    } else {
        member.kind = kind;
        lambdaBody(piece, member);
    }
}

bool ModuleParser::endsOpen(const Piece& piece) const
{
    if (m_grammar.continuesAfter.empty())
        return false;
    const Token& last = m_tokens[piece.end - 1];
    const std::string_view text = last.text(m_text);
    // " _" at the text's end, without the line break that would make it a continuation.
    if (last.kind == TokenKind::Word && text == "_" && piece.end - 1 > piece.first &&
        m_tokens[piece.end - 2].kind == TokenKind::Space)
        return true;
    return std::any_of(m_grammar.continuesAfter.begin(), m_grammar.continuesAfter.end(),
                       [&](std::string_view mark) {
                           return last.kind == TokenKind::Word
                                      ? folding::sameFolded(text, mark)
                                      : last.kind == TokenKind::Punctuation && text == mark;
                       });
}

void ModuleParser::propertyLine(const Piece& piece, Member& member, TokenCursor& cursor)
{
    cursor.advance(); // "Property"
    // "Read" and "Write" are the property's name where a name or "As" does not follow.
    const auto isAccessWord = [&](std::string_view word) {
        return cursor.isWord(word) && !cursor.nextIsWord("As") && !cursor.nextIsPunct(",") &&
               !cursor.nextIsEnd();
    };
    if (isAccessWord("Read")) {
        member.readOnly = true;
        cursor.advance();
    } else if (isAccessWord("Write")) {
        member.writeOnly = true;
        cursor.advance();
    }
    Variable name;
    if (!named(piece, member, cursor, MemberKind::Property, parsereasons::PropertyLineWithoutName,
               name))
        return;
    while (cursor.takePunct(",")) {
        Variable synonym;
        if (!declarations::readName(cursor, m_grammar, synonym))
            break;
        member.synonyms.push_back(synonym.name);
    }
    member.type = declarations::readReturnType(cursor, m_grammar, {});
    if (cursor.takeWord("Use") && cursor.isWord()) {
        member.useField = wordName(cursor.text());
        cursor.advance();
    }
    if (!cursor.atEnd()) {
        fail(member, piece, parsereasons::PropertyLineDoesNotParse);
        return;
    }
    finish(member, piece);
}

void ModuleParser::event(const Piece& piece, Member& member, TokenCursor& cursor)
{
    Variable name;
    if (!named(piece, member, cursor, MemberKind::Event, parsereasons::EventWithoutName, name))
        return;
    if (cursor.isPunct("(") || cursor.isPunct("()"))
        declarations::readParameters(cursor, m_grammar, member.parameters);
    // VB.NET: "Event Changed As EventHandler [Implements I.Changed]".
    if (cursor.isWord("As"))
        member.type = declarations::readReturnType(cursor, m_grammar, {});
    headClauses(member, cursor);
    const bool custom =
        !m_grammar.customEvent.empty() &&
        std::any_of(member.modifiers.begin(), member.modifiers.end(), [&](std::string_view m) {
            return folding::sameFolded(m, m_grammar.customEvent);
        });
    if (!custom) {
        finish(member, piece);
        return;
    }
    Piece next;
    const bool any = nextStatement(next);
    if (!any) {
        member.head = statementSpan(piece);
        finish(member, piece);
        return;
    }
    accessorBlock(piece, member, "Event", m_grammar.eventAccessors, next);
}

void ModuleParser::external(const Piece& piece, Member& member, TokenCursor& cursor)
{
    while (cursor.isWordIn(m_grammar.declareModifiers))
        cursor.advance();
    if (m_grammar.declareNamesKind) {
        if (cursor.takeWord("Function"))
            member.procedure = ProcedureKind::Function;
        else if (!cursor.takeWord("Sub")) {
            fail(member, piece, parsereasons::DeclareWithoutName);
            return;
        }
    }
    Variable name;
    if (!named(piece, member, cursor, MemberKind::Declare, parsereasons::DeclareWithoutName, name))
        return;
    // "Lib "user32" Alias "X"" before the parameters, "In "libc:6" Exec "x"" after the type.
    const auto skipTail = [&] {
        while (cursor.isWordIn(m_grammar.declareTail)) {
            cursor.advance();
            if (cursor.kind() == TokenKind::String || cursor.isWord())
                cursor.advance();
        }
    };
    skipTail();
    if (cursor.isPunct("(") || cursor.isPunct("()"))
        declarations::readParameters(cursor, m_grammar, member.parameters);
    member.returnType = declarations::readReturnType(cursor, m_grammar, name.type);
    skipTail();
    if (!m_grammar.declareNamesKind && !member.returnType.empty())
        member.procedure = ProcedureKind::Function;
    finish(member, piece);
}

void ModuleParser::plainStatement(const Piece& piece, Member& member, TokenCursor& cursor,
                                  const WordRole& role)
{
    using W = StatementWord;
    switch (role.word) {
    case W::Imports:
        imports(piece, member, cursor);
        return;
    case W::Implements:
    case W::Inherits:
        member.kind = role.word == W::Implements ? MemberKind::Implements : MemberKind::Inherits;
        cursor.advance();
        if (!readDottedName(cursor, member.name, member.nameSpan)) {
            fail(member, piece, parsereasons::ClassNameMissing);
            return;
        }
        break;
    case W::Create:
        cursor.advance();
        member.kind = MemberKind::Create;
        if (cursor.takeWord("Static"))
            member.isStatic = true;
        else if (cursor.takeWord("Private"))
            member.access = Access::Private;
        break;
    case W::Export:
        cursor.advance();
        member.kind = MemberKind::Export;
        member.optional = cursor.takeWord("Optional");
        break;
    case W::Option:
        cursor.advance();
        if (!cursor.isWord()) {
            fail(member, piece, parsereasons::OptionWithoutWord);
            return;
        }
        member.kind = MemberKind::Option;
        member.name = cursor.text();
        member.nameSpan = cursor.tokenSpan();
        break;
    case W::Attribute: {
        cursor.advance();
        Variable attribute;
        const std::size_t start = cursor.at();
        if (!readDottedName(cursor, attribute.name, attribute.nameSpan)) {
            fail(member, piece, parsereasons::AttributeWithoutName);
            return;
        }
        if (cursor.takePunct("="))
            declarations::readInitializer(cursor, attribute, false);
        attribute.span = cursor.spanFrom(start);
        member.kind = MemberKind::Attribute;
        member.name = attribute.name;
        member.nameSpan = attribute.nameSpan;
        member.variables.push_back(attribute);
        break;
    }
    case W::DefaultType:
        member.kind = MemberKind::DefaultType;
        member.name = cursor.text();
        member.nameSpan = cursor.tokenSpan();
        member.type = role.type;
        break;
    default:
        endOutsideBlock(piece, member, cursor);
        return;
    }
    finish(member, piece);
}

void ModuleParser::endOutsideBlock(const Piece& piece, Member& member, TokenCursor& cursor)
{
    struct EndReason
    {
        std::string_view word;
        std::string_view reason;
    };
    static constexpr EndReason reasons[] = {
        {"Sub", parsereasons::EndSubWithoutSub},
        {"Function", parsereasons::EndFunctionWithoutFunction},
        {"Property", parsereasons::EndPropertyWithoutProperty},
        {"Procedure", parsereasons::EndProcedureWithoutProcedure},
        {"Operator", parsereasons::EndOperatorWithoutOperator},
    };
    cursor.advance(); // "End"
    const ContainerKind ended = containerOfEnd(cursor);
    if (ended != ContainerKind::None) {
        containerEnd(piece, member, ended);
        return;
    }
    std::string_view reason = parsereasons::OutsideProcedure;
    if (cursor.atEnd() && m_grammar.bareEndEndsProcedure)
        reason = parsereasons::EndWithoutProcedure;
    else if (cursor.isWordIn(m_grammar.procedureEnds)) {
        for (const EndReason& end : reasons) {
            if (cursor.isWord(end.word))
                reason = end.reason;
        }
    } else if (m_grammar.enums == EnumForm::Block && cursor.isWord("Enum"))
        reason = parsereasons::EndEnumWithoutEnum;
    else if (!m_grammar.userType.empty() && cursor.isWord(m_grammar.userType))
        reason = parsereasons::EndTypeWithoutType;
    else if (!m_grammar.interfaceBlock.empty() && cursor.isWord(m_grammar.interfaceBlock))
        reason = parsereasons::EndInterfaceWithoutInterface;
    else if (!m_grammar.propertyAccessors.empty() && cursor.isWord("Event"))
        reason = parsereasons::EndEventWithoutEvent;
    fail(member, piece, reason);
}
