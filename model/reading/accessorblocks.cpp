// The members made of accessors: a VB.NET Property block with its Get and Set (or the one line
// of an auto-implemented property), a Custom Event with its AddHandler, RemoveHandler and
// RaiseEvent. Each accessor is a member of its own inside its block, with its span, comment
// block, head, body and end.

#include "model/reading/declarations.h"
#include "model/reading/moduleparser.h"
#include "model/reading/parsereasons.h"

void ModuleParser::property(const Piece& piece, Member& member, TokenCursor& cursor)
{
    cursor.advance(); // "Property"
    Variable name;
    const std::size_t start = cursor.at();
    // A keyword names no property: "Property Get Name()" is another language's.
    if (cursor.isWord() && cursor.token().keyword) {
        fail(member, piece, parsereasons::PropertyWithoutName);
        return;
    }
    if (!named(piece, member, cursor, MemberKind::Property, parsereasons::PropertyWithoutName,
               name))
        return;
    if (cursor.isPunct("(") || cursor.isPunct("()"))
        declarations::readParameters(cursor, m_grammar, member.parameters);
    if (cursor.takeWord("As"))
        declarations::readType(cursor, m_grammar, name);
    if (cursor.takePunct("="))
        declarations::readInitializer(cursor, name, false);
    name.span = cursor.spanFrom(start);
    member.type = name.type;
    member.variables.push_back(name);
    headClauses(member, cursor);
    if (!cursor.atEnd() || endsOpen(piece)) {
        fail(member, piece, parsereasons::PropertyDoesNotParse);
        return;
    }

    // An initializer, or a head without a body, makes it one line; else the statement after it
    // tells: one of its parts starts the block.
    if (isBodiless(member) || !name.initializer.empty() || name.isNew) {
        lambdaBody(piece, member);
        return;
    }
    Piece next;
    const bool any = nextStatement(next);
    if (!any || accessorOf(next, m_grammar.propertyAccessors) == nullptr) {
        if (any)
            m_stream.giveBack(next);
        finish(member, piece);
        return;
    }
    accessorBlock(piece, member, "Property", m_grammar.propertyAccessors, next);
}

const AccessorWord* ModuleParser::accessorOf(const Piece& piece,
                                             std::span<const AccessorWord> words) const
{
    if (words.empty())
        return nullptr;
    TokenCursor cursor = cursorOf(piece);
    declarations::readAttributeBlocks(cursor, m_grammar);
    while (m_words.roleOf(cursor).word == StatementWord::Access)
        cursor.advance();
    // "Set(value As T)", "Get", "RaiseEvent(sender As Object, e As EventArgs)": never the
    // statement "RaiseEvent Changed()", whose name follows the word.
    if (!cursor.nextIsEnd() && !cursor.nextIsPunct("(") && !cursor.nextIsPunct("()"))
        return nullptr;
    for (const AccessorWord& w : words) {
        if (cursor.isWord(w.word))
            return &w;
    }
    return nullptr;
}

// From the statement after its head, which the caller has read (next), to "End <endWord>", or
// any procedure's end; a statement that only a module holds ends it without one.
void ModuleParser::accessorBlock(const Piece& head, Member& member, std::string_view endWord,
                                 std::span<const AccessorWord> words, Piece next)
{
    member.head = statementSpan(head);
    Piece last = head;
    for (bool pending = true; pending || m_stream.next(next); pending = false) {
        if (!next.isStatement()) {
            noteLine(next);
            continue;
        }
        if (isEndOf(next, endWord) || isProcedureEnd(next)) {
            member.end = statementSpan(next);
            m_run.open = false;
            last = next;
            break;
        }
        if (const AccessorWord* word = accessorOf(next, words)) {
            Member& part = member.accessors.emplace_back();
            last = accessor(next, part, member, *word, words, last.next);
            continue;
        }
        if (endsBlock(next)) {
            m_stream.giveBack(next);
            break;
        }
        m_run.open = false;
        member.body.push_back(statementOf(next));
        trackDirective(next);
        last = next;
    }
    finish(member, last);
}

Piece ModuleParser::accessor(const Piece& head, Member& part, const Member& block,
                             const AccessorWord& word, std::span<const AccessorWord> words,
                             std::size_t from)
{
    part.kind = MemberKind::Procedure;
    part.procedure = word.kind;
    // Its span as a member's: its comment block and whole lines, or from the ":" before it.
    std::size_t first = from;
    if (head.startsLine)
        first = m_run.open ? m_run.lineToken : head.lineToken;
    part.firstToken = first;
    part.span.begin = byteAt(first);
    if (head.startsLine && m_run.open)
        part.comments = {m_tokens[m_run.firstComment].begin, m_tokens[m_run.lastComment].end};
    m_run.open = false;
    part.code.begin = m_tokens[head.first].begin;
    part.line = m_tokens[head.first].line;
    part.inConditional = m_depth > 0;

    TokenCursor cursor = cursorOf(head);
    part.attributes = declarations::readAttributeBlocks(cursor, m_grammar);
    for (WordRole role = m_words.roleOf(cursor); role.word == StatementWord::Access;
         role = m_words.roleOf(cursor)) {
        part.access = role.access;
        cursor.advance();
    }
    cursor.advance(); // its word
    part.name = block.name;
    if (cursor.isPunct("(") || cursor.isPunct("()"))
        declarations::readParameters(cursor, m_grammar, part.parameters);
    if (word.kind == ProcedureKind::PropertyGet)
        part.returnType = block.type;
    part.head = statementSpan(head);

    const Piece last = readBody(part, head, {.word = word.word, .siblings = words});
    part.endToken = last.next;
    part.span.end = byteAt(last.next);
    part.code.end = m_tokens[last.end - 1].end;
    if (last.isStatement() && last.endsLine && last.comment != noToken)
        part.trailingComment = {m_tokens[last.comment].begin, m_tokens[last.comment].end};
    return last;
}
