#pragma once

#include "model/reading/lexer.h"
#include "model/styles/codestyle.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// A class module as its members: each with its span in the text, its comment block and the
// parts that the readers and the encapsulation decide on. The module views the text, which
// must outlive it.

// Bytes [begin, end) of the text. In 32 bits: a module holds many spans in every member and
// name, and a text read as code is far below 4 GB.
struct Span
{
    std::uint32_t begin = 0;
    std::uint32_t end = 0;

    constexpr Span() = default;
    constexpr Span(std::size_t from, std::size_t to)
        : begin(static_cast<std::uint32_t>(from)), end(static_cast<std::uint32_t>(to))
    {
    }

    bool empty() const { return begin == end; }
    std::size_t size() const { return end - begin; }
    std::string_view of(std::string_view text) const { return text.substr(begin, end - begin); }

    friend bool operator==(const Span&, const Span&) = default;
};

// A statement: its code tokens [firstToken, endToken) in Module::tokens, from its first code
// token to its last (spaces and continuations inside, no comment at its end), and their span.
struct Statement
{
    std::size_t firstToken = 0;
    std::size_t endToken = 0;
    Span span;
    std::size_t line = 1;

    friend bool operator==(const Statement&, const Statement&) = default;
};

// One name of a declaration ("a" and "b" of "Private a As Long, b() As String"), a parameter, an
// enum's item or a field of a user type.
struct Variable
{
    std::string_view name; // without escapes: "Left" of "{Left}", "$count" stays; "n" of "n%"
    Span nameSpan;         // the name as written, without a type suffix
    // After "As" and "New", as written: "String * 8", "Panel[]", "Collection". A type suffix
    // gives its type's name ("Integer" of "n%", a view of the grammar, not of the text) and
    // typeSpan the suffix. "As New Panel[8]" is "Panel" with dimensions "[8]": an array of
    // eight new Panels. A New type's arguments ("(gb.IgnoreCase)") are in span alone.
    std::string_view type;
    Span typeSpan;                // empty without "As" or a suffix
    std::string_view dimensions;  // "()" or "(1 To 5)" after the name, "[8]" of "New Panel[8]"
    std::string_view initializer; // after "=": a field's or a parameter's default, trimmed
    Span initializerSpan;
    Span span;               // from the name (or ByVal, Optional...) to its end in the list
    bool isNew = false;      // "As New T"
    bool byVal = false;      // parameters: "ByVal"
    bool byRef = false;      // "ByRef"
    bool optional = false;   // "Optional"; in Gambas every parameter after it
    bool paramArray = false; // "ParamArray", Gambas's "..." (its name)
    bool withEvents = false; // fields: "WithEvents"

    friend bool operator==(const Variable&, const Variable&) = default;
};

enum class MemberKind : std::uint8_t {
    Blank,       // blank lines and comments that stand above no member: nothing of the code
    Header,      // VBA's "VERSION 1.0 CLASS", "BEGIN" ... "END", "Attribute VB_*"; Gambas's
                 // "' Gambas class file" line
    Option,      // "Option Explicit", "Option Compare Text", ...
    Directive,   // "#If ... Then", "#ElseIf", "#Else", "#End If", "#Const"
    Field,       // one declaration of the module's variables, one or more names
    Constant,    // "Const", one or more names
    Enum,        // "Enum" ... "End Enum", Gambas's "Enum A, B = 5"; its items are its variables
    UserType,    // "Type" ... "End Type", Gambas's "Struct" ... "End Struct", a VB.NET "Structure"
                 // inside a Class or Module; its fields (those of its procedures left out)
    Event,       // "Event Name(parameters)"; VB.NET's "Event Name As T", and its Custom Event
                 // block, its AddHandler, RemoveHandler and RaiseEvent its accessors
    Implements,  // "Implements Name"
    Inherits,    // Gambas: "Inherits Name"
    Create,      // Gambas: "Create", "Create Static", "Create Private"
    Export,      // Gambas: "Export", "Export Optional"
    Declare,     // VBA: "Declare [PtrSafe] Function|Sub Name Lib ..."; Gambas: "Extern Name(...)"
    Attribute,   // VBA: an "Attribute" line among the code
    DefaultType, // VBA: "DefInt A-Z" and the like, the type of names that have none
    Procedure,   // "Sub", "Function", "Property Get|Let|Set"; Gambas's "Procedure"; VB.NET's
                 // "Operator"
    // Gambas: "Property [Read|Write] Name[, Synonym] As Type [Use $field]". VB.NET: a "Property"
    // block, its Get and Set its accessors, or an auto-implemented property on one line.
    Property,
    Imports,      // VB.NET: "Imports System.Text", "Imports Alias = Name"
    Container,    // VB.NET: the head of a Namespace, Class, Module or Structure; the members up
                  // to its ContainerEnd are the module's own, as if it were not there
    ContainerEnd, // "End Class", "End Namespace" ...
    Interface,    // VB.NET: "Interface" ... "End Interface", its declarations its body
    Delegate,     // VB.NET: "Delegate Sub|Function Name(parameters) [As T]"
    Unparsed,     // a statement that does not parse: its place and why; parsing goes on after it
};

struct Member
{
    // The one-byte fields and the spans first, next to each other: a member is made for every
    // statement, and its size is what reading a long text touches.
    MemberKind kind = MemberKind::Blank;
    Access access = Access::None;
    bool isStatic = false; // "Static"; VB.NET's "Shared"
    // Inside "#If" ... "#End If", nested or not; the directives of the outermost "#If" itself
    // are not, the empty lines and comments between its directives are.
    bool inConditional = false;
    // A procedure's kind: see parameters below.
    ProcedureKind procedure = ProcedureKind::Sub;
    // A Gambas Property line; a VB.NET Property, field or event.
    bool readOnly = false;  // "Property Read"; "ReadOnly" (VB.NET)
    bool writeOnly = false; // "Property Write"; "WriteOnly" (VB.NET)
    // A Container's or ContainerEnd's word; an Interface's is Interface.
    ContainerKind container = ContainerKind::None;
    bool optional = false; // Gambas: "Export Optional"
    // Whole lines as a rule: from the start of its comment block (or its first line) to after
    // the line break of its last line. The members' spans cover the text exactly once, in order
    // (two members that ":" joins on one line part it after the ":").
    Span span;
    // The comment lines right above its code, with no blank line between: from the first comment
    // to the end of the last, without its line break. Only a member that starts its line has one.
    Span comments;
    // From its first code token to its last: a block's from its head to its end statement (or
    // its last statement without one); the line break and the trailing comment excluded.
    Span code;
    Span trailingComment; // a comment after the code on its last line
    // VB.NET: the attribute blocks before its words, "<Serializable>" or "<A, B(1)> <C>", with
    // the line breaks between them and the words; empty without.
    Span attributes;
    std::size_t line = 1; // the line of its first code token (a Blank member's first line)
    // The tokens of its span in Module::tokens, [firstToken, endToken): the members' tokens
    // cover the tokens exactly once, as their spans cover the text.
    std::size_t firstToken = 0;
    std::size_t endToken = 0;

    // The modifier words before its word, as written, in their order: "Overrides", "ReadOnly",
    // "Partial", "Fast" (the access words and "Static" aside).
    std::vector<std::string_view> modifiers;
    // Of a procedure, property, enum, type, event, external procedure, implemented or inherited
    // class, "#Const"; the word after "Option" ("Explicit"); an attribute's name as written
    // ("Value.VB_UserMemId"); the word of a DefaultType ("DefInt"); empty otherwise.
    std::string_view name;
    Span nameSpan;
    // A field's or constant's names, an enum's items, a type's fields; a "#Const" or an
    // attribute as one variable with its value as initializer.
    std::vector<Variable> variables;

    // A procedure, and an Event's or an external procedure's head. "Procedure" is a Sub; a
    // Gambas Sub with "As T" gives a value as a Function does: its returnType says so. Its
    // kind is with the one-byte fields above.
    std::vector<Variable> parameters;
    std::string_view returnType; // "As T" after the parameters; a type suffix's type name
    // A procedure, Enum or Type: the statement that starts it, those between (an enum's items,
    // a type's fields) and the one that ends it. A VB.NET field or auto-implemented property
    // whose initializer ends in a multi-line lambda ("= Function(x)") holds the lambda's
    // statements as its body, and its "End Function" as its end, without a head. A block without
    // its end (the next procedure's head, a statement that only a module holds, the text's end came
    // first) ends after its last statement, its end empty: the comments and empty lines after that
    // are not its own.
    Span head;
    Span end;
    std::vector<Statement> body;
    std::vector<Variable> locals; // declared in the body (Dim, Static, Const, a first ReDim): its
                                  // own, not fields

    std::vector<std::string_view> synonyms;
    // "As T"; the type of a DefaultType ("Integer" of "DefInt"); a VB.NET event's delegate type
    // ("Event Changed As EventHandler").
    std::string_view type;
    std::string_view useField; // "Use $field"

    // VB.NET: the clauses after a head, as written: "IFoo.Name, IBar.Name" of "Implements
    // IFoo.Name, IBar.Name", "_timer.Tick" of "Handles _timer.Tick".
    std::string_view implementsClause;
    std::string_view handlesClause;
    // VB.NET. A Property is a member of kind Property: its name as its one variable (with its
    // type, "As New" and initializer: "Property Name As String = "x""), its parameters, ReadOnly
    // or WriteOnly. As a block, its head is the Property statement, its end "End Property", and
    // its accessors are its Get and Set: each a member of kind Procedure (PropertyGet or
    // PropertySet) with its own span (its comment block, its lines), head ("Private Set(value As
    // T)"), body, locals and end ("End Get"), named by the property, the Get's returnType the
    // property's type. A Set without parameters takes its value as "Value", and has none here.
    // The block's body holds the statements that stand in no accessor. Without an accessor after
    // its head it is one line, an auto-implemented property, with neither head nor accessors.
    // A Custom Event's AddHandler, RemoveHandler and RaiseEvent are its accessors (Subs) too.
    // An accessor's spans lie in its block's span, in order, and cover no byte twice.
    std::vector<Member> accessors;

    // An Unparsed member: why, as the report says it.
    std::string_view reason;
};

struct Module
{
    std::string_view text;
    const CodeStyle* style = nullptr; // whose lexicon and grammar read it
    std::vector<Token> tokens;
    std::vector<Member> members; // in text order; their spans cover the text exactly once
};

// Parses a text as a class module of the style. Never fails: what does not parse becomes an
// Unparsed member with its place. Linear in the text's length.
Module parseModule(std::string_view text, const CodeStyle& style);
// The same in the room of a module that is done with: its tokens' and members' storage is used
// again, already mapped, when a text is parsed in one style after another.
Module parseModule(std::string_view text, const CodeStyle& style, Module spare);
