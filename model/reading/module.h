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

// Bytes [begin, end) of the text.
struct Span
{
    std::size_t begin = 0;
    std::size_t end = 0;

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

enum class Access : std::uint8_t { None, Public, Private, Friend, Global, Dim, Protected };

// One name of a declaration ("a" and "b" of "Private a As Long, b() As String"), a parameter, an
// enum's item or a field of a user type.
struct Variable
{
    std::string_view name;        // without escapes: "Left" of "{Left}", "$count" stays
    Span nameSpan;                // the name as written
    std::string_view type;        // after "As" and "New", as written: "String * 8", "Panel[]"
    Span typeSpan;                // empty without "As"
    bool isNew = false;           // "As New T"
    std::string_view dimensions;  // "()" or "(1 To 5)" after the name, "[8]" of "New Panel[8]"
    std::string_view initializer; // after "=": a field's or a parameter's default, trimmed
    Span initializerSpan;
    Span span;               // from the name (or ByVal, Optional...) to its end in the list
    bool byVal = false;      // parameters: "ByVal"
    bool byRef = false;      // "ByRef"
    bool optional = false;   // "Optional"
    bool paramArray = false; // "ParamArray"
    bool withEvents = false; // fields: "WithEvents"

    friend bool operator==(const Variable&, const Variable&) = default;
};

enum class MemberKind : std::uint8_t {
    Blank,      // blank lines and comments that stand above no member: nothing of the code
    Header,     // VBA's "VERSION 1.0 CLASS", "BEGIN" ... "END", "Attribute VB_*"; Gambas's
                // "' Gambas class file" line
    Option,     // "Option Explicit", "Option Compare Text", ...
    Directive,  // "#If ... Then", "#ElseIf", "#Else", "#End If", "#Const"
    Field,      // one declaration of the module's variables, one or more names
    Constant,   // "Const", one or more names
    Enum,       // "Enum" ... "End Enum"; its items are its variables
    UserType,   // "Type" ... "End Type", Gambas's "Struct" ... "End Struct"; its fields
    Event,      // "Event Name(parameters)"
    Implements, // "Implements Name"
    Inherits,   // Gambas: "Inherits Name"
    Create,     // Gambas: "Create", "Create Static", "Create Private"
    Export,     // Gambas: "Export", "Export Optional"
    Declare,    // VBA: "Declare [PtrSafe] Function|Sub Name Lib ..."
    Attribute,  // VBA: an "Attribute" line among the code
    Procedure,  // "Sub", "Function", "Property Get|Let|Set"; Gambas's "Procedure"
    Property,   // Gambas: "Property [Read|Write] Name[, Synonym] As Type [Use $field]"
    Unparsed,   // a statement that does not parse: its place and why; parsing goes on after it
};

enum class ProcedureKind : std::uint8_t { Sub, Function, PropertyGet, PropertyLet, PropertySet };

struct Member
{
    MemberKind kind = MemberKind::Blank;
    // Whole lines as a rule: from the start of its comment block (or its first line) to after
    // the line break of its last line. The members' spans cover the text exactly once, in order
    // (two members that ":" joins on one line part it after the ":").
    Span span;
    Span comments; // the comment lines right above its code, with no blank line between
    Span code;     // from its first code token to its last, ends and trailing comment excluded
    Span trailingComment;       // a comment after the code on its last line
    std::size_t line = 1;       // the line of its first code token
    std::size_t firstToken = 0; // its tokens in Module::tokens, [firstToken, endToken)
    std::size_t endToken = 0;

    Access access = Access::None;
    bool isStatic = false;      // "Static"
    bool inConditional = false; // inside "#If" ... "#End If"
    std::string_view name;      // of a procedure, property, enum, type, event, implemented
                                // or inherited class; empty otherwise
    Span nameSpan;
    std::vector<Variable> variables; // a field's or constant's names, an enum's items, a type's
                                     // fields

    // A procedure.
    ProcedureKind procedure = ProcedureKind::Sub;
    std::vector<Variable> parameters;
    std::string_view returnType;  // a Function's or Property Get's "As T"
    Span head;                    // the statement that starts it
    std::vector<Statement> body;  // the statements between its head and its end
    std::vector<Variable> locals; // declared in the body (Dim, Static, Const): its own, not fields
    Span end;                     // the statement that ends it; empty when it has none

    // A Gambas Property line.
    bool readOnly = false;  // "Property Read"
    bool writeOnly = false; // "Property Write"
    std::vector<std::string_view> synonyms;
    std::string_view type;     // "As T"
    std::string_view useField; // "Use $field"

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
