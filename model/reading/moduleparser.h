#pragma once

#include "model/reading/module.h"
#include "model/reading/statementstream.h"
#include "model/reading/statementwords.h"
#include "model/reading/tokencursor.h"
#include "model/styles/grammar.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// The module parser's state, shared by its parts: the module's frame of members with their spans
// and comments (parser.cpp), the members of one statement (memberstatements.cpp) and the
// members that hold statements of their own: procedures, enums, types and the header
// (blocks.cpp), the blocks made of accessors (accessorblocks.cpp), and the containers and
// declarations of VB.NET's frame (containers.cpp).
class ModuleParser
{
public:
    explicit ModuleParser(Module& module);
    void run();

private:
    // The comment lines read since the last statement or empty line: the comment block of the
    // member that a statement starting the next line begins.
    struct CommentRun
    {
        bool open = false;
        std::size_t lineToken = 0;
        std::size_t firstComment = 0;
        std::size_t lastComment = 0;
    };

    enum class DirectiveWord : std::uint8_t { If, ElseIf, Else, End, Const, Region, Other };
    struct LocalNames;

    // How a body ends: with its own end statement, which it takes as the member's end, or with
    // a statement that ends it without one, which it gives back.
    struct BodyEnds
    {
        // "End <word>" is its own end; empty: any procedure's end ("End Sub", "End Property").
        std::string_view word{};
        // The body of a multi-line lambda: the "End Sub" or "End Function" that closes it.
        bool lambda = false;
        // An accessor's: the head of another part of its block, or any end of a procedure (its
        // block's among them), ends it too.
        std::span<const AccessorWord> siblings{};
    };

    // The frame.
    void takeLine(const Piece& piece);
    void takeStatement(const Piece& piece);
    void noteLine(const Piece& piece);
    // The next statement, the lines before it noted; false at the text's end.
    bool nextStatement(Piece& next);
    bool isHeaderLine(const Piece& piece) const;
    // A member that starts with the piece: an empty one before it for what no member holds
    // between, its span's start, its comment block.
    Member& begin(const Piece& piece, MemberKind kind);
    // Its span's end after its last piece, its code's end at a token, its trailing comment. The
    // member is the module's last, from begin on.
    void finish(Member& member, const Piece& last, std::size_t codeEnd);
    void finish(Member& member, const Piece& last) { finish(member, last, last.end); }
    // The member that began is Unparsed, for the reason.
    void fail(Member& member, const Piece& piece, std::string_view reason);
    // The member's name read into name and the member made one of that kind; false, the member
    // failed for the reason, where no name stands.
    bool named(const Piece& piece, Member& member, TokenCursor& cursor, MemberKind kind,
               std::string_view reason, Variable& name);
    void addBlank(std::size_t firstToken, std::size_t endToken);

    // One statement's members.
    DirectiveWord directiveWordOf(const Piece& piece) const;
    // Takes the directive into the depth of "#If"; whether it stands inside a conditional.
    bool stepDepth(DirectiveWord word);
    void directive(const Piece& piece);
    void declarationOrHead(const Piece& piece);
    // The role of a statement's word after its attribute blocks, access words and modifiers,
    // the cursor on it; whether a modifier says its head has no body.
    WordRole leadingRole(TokenCursor& cursor, bool& bodiless) const;
    // "(Of T, U)" after a name.
    void typeParameters(TokenCursor& cursor) const;
    // The "Implements" and "Handles" clauses after a head.
    void headClauses(Member& member, TokenCursor& cursor) const;
    void fields(const Piece& piece, Member& member, TokenCursor& cursor, MemberKind kind);
    // Whether a statement ends in a mark that would carry it over its line had code followed:
    // cut short by an empty line or the text's end.
    bool endsOpen(const Piece& piece) const;
    void propertyLine(const Piece& piece, Member& member, TokenCursor& cursor);
    void event(const Piece& piece, Member& member, TokenCursor& cursor);
    void external(const Piece& piece, Member& member, TokenCursor& cursor);
    // The statements that take no access word or modifier: "Implements", "Option", "End" ...
    void plainStatement(const Piece& piece, Member& member, TokenCursor& cursor,
                        const WordRole& role);
    void endOutsideBlock(const Piece& piece, Member& member, TokenCursor& cursor);

    // The members that hold statements.
    bool isHeaderStatement(const Piece& piece);
    bool findHeaderBlockEnd(const Piece& piece);
    void header(const Piece& piece);
    void procedure(const Piece& piece, Member& member, TokenCursor& cursor,
                   bool operatorName = false);
    bool isBodiless(const Member& member) const;
    // Reads statements into the member's body and locals up to its end; the last piece taken.
    Piece readBody(Member& member, const Piece& head, const BodyEnds& ends);
    // A multi-line lambda that the piece's statement ends with, and a statement that closes one.
    bool opensLambda(const Piece& piece) const;
    bool isLambdaEnd(const Piece& piece) const;
    // A field's or property's initializer that ends in a multi-line lambda: its statements.
    void lambdaBody(const Piece& piece, Member& member);
    template <typename ReadItem>
    void block(const Piece& piece, Member& member, std::string_view endWord, ReadItem readItem);
    void enumBlock(const Piece& piece, Member& member, TokenCursor& cursor);
    void typeBlock(const Piece& piece, Member& member, TokenCursor& cursor);
    // A block that holds declarations of its own up to "End <word>": an Interface, a VB.NET
    // Structure; readItem takes those that do not stand in its procedures.
    template <typename ReadItem>
    void enclosedBlock(const Piece& piece, Member& member, std::string_view endWord,
                       ReadItem readItem);

    // The blocks made of accessors: a VB.NET Property (or its one line), a Custom Event.
    void property(const Piece& piece, Member& member, TokenCursor& cursor);
    void accessorBlock(const Piece& head, Member& member, std::string_view endWord,
                       std::span<const AccessorWord> words, Piece next);
    const AccessorWord* accessorOf(const Piece& piece, std::span<const AccessorWord> words) const;
    // Reads one accessor from its head; the last piece it took.
    Piece accessor(const Piece& head, Member& part, const Member& block, const AccessorWord& word,
                   std::span<const AccessorWord> words, std::size_t from);

    // VB.NET's frame: containers, imports, delegates.
    bool holdsMembers() const { return !m_grammar.containers.empty(); }
    ContainerKind containerOfEnd(const TokenCursor& afterEnd) const;
    bool structureIsContainer() const;
    void container(const Piece& piece, Member& member, TokenCursor& cursor, ContainerKind kind);
    void containerEnd(const Piece& piece, Member& member, ContainerKind kind);
    void interfaceBlock(const Piece& piece, Member& member, TokenCursor& cursor);
    void imports(const Piece& piece, Member& member, TokenCursor& cursor);
    void delegate(const Piece& piece, Member& member, TokenCursor& cursor);
    // A statement that only a module holds, which ends a block that has no end of its own.
    bool endsBlock(const Piece& piece) const;
    bool isProcedureEnd(const Piece& piece) const;
    bool isEndOf(const Piece& piece, std::string_view word) const;
    void addLocals(const Piece& piece, Member& member, LocalNames& declared);
    void trackDirective(const Piece& piece);

    TokenCursor cursorOf(const Piece& piece) const
    {
        return TokenCursor(m_text, m_tokens, piece.first, piece.end);
    }
    std::size_t byteAt(std::size_t token) const
    {
        return token < m_tokens.size() ? m_tokens[token].begin : m_text.size();
    }
    Span statementSpan(const Piece& piece) const
    {
        return {m_tokens[piece.first].begin, m_tokens[piece.end - 1].end};
    }
    Statement statementOf(const Piece& piece) const
    {
        return {piece.first, piece.end, statementSpan(piece), m_tokens[piece.first].line};
    }

    Module& m_module;
    std::string_view m_text;
    const std::vector<Token>& m_tokens;
    const Grammar& m_grammar;
    const StatementWords& m_words;
    StatementStream m_stream;
    std::size_t m_cursorToken = 0; // the first token that no member holds yet
    CommentRun m_run;
    std::size_t m_depth = 0;                 // of "#If" ... "#End If"
    bool m_headerAllowed = true;             // no member but empty lines before
    std::size_t m_headerEnd = 0;             // the "END" of the header's block, once found
    std::vector<ContainerKind> m_containers; // the containers open, the innermost last
};
