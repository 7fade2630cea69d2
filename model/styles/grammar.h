#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// Who may reach a member: the word before it, or none.
enum class Access : std::uint8_t { None, Public, Private, Friend, Global, Dim, Protected };

// What a procedure's head declares.
enum class ProcedureKind : std::uint8_t { Sub, Function, PropertyGet, PropertyLet, PropertySet };

struct AccessWord
{
    std::string_view word;
    Access access = Access::None;
};

struct ProcedureWord
{
    std::string_view word; // "Sub", "Function", "Procedure"
    ProcedureKind kind = ProcedureKind::Sub;
};

// A character that ends a name as its type: "%" of "n%" is an Integer.
struct TypeSuffix
{
    char suffix = 0;
    std::string_view type;
};

// A statement that gives the names starting with some letters a type: "DefInt A-Z".
struct DefaultTypeWord
{
    std::string_view word; // "DefInt"
    std::string_view type; // "Integer"
};

// What a container's word starts. VB.NET's Namespace, Class, Module and Structure hold the
// module's members between their head and their "End"; an Interface holds declarations of its
// own.
enum class ContainerKind : std::uint8_t { None, Namespace, Class, Module, Structure, Interface };

struct ContainerWord
{
    std::string_view word; // "Class"
    ContainerKind kind = ContainerKind::None;
};

// A part of a block that a member is made of: VB.NET's "Get" and "Set" of a Property, the
// "AddHandler", "RemoveHandler" and "RaiseEvent" of a Custom Event.
struct AccessorWord
{
    std::string_view word;
    ProcedureKind kind = ProcedureKind::Sub;
};

// How a style writes an enumeration.
enum class EnumForm : std::uint8_t {
    None,
    Block, // "Enum Name", one item a line, "End Enum"
    Line,  // "Enum A, B = 5, C" on one line, without a name
};

// The statements of a style's language that its module parser tells apart beyond the shared ones
// (comments, "Const", "Dim" in a body, directives where the lexer reads them): the parser is one
// for every style, and each style is a Grammar of data. Words compare in any case.
struct Grammar
{
    // The words that start a procedure's head after its modifiers, and what each declares;
    // "Property Get|Let|Set" where propertyProcedures is set.
    std::span<const ProcedureWord> procedures{};
    bool propertyProcedures = false; // "Property Get", "Property Let", "Property Set"
    // The words after "End" that end a procedure ("End Sub"); any of them ends any procedure,
    // so that a head and an end that do not match still make one procedure.
    std::span<const std::string_view> procedureEnds{};
    bool bareEndEndsProcedure = false; // "End" alone ends a procedure; otherwise a statement
    // Access words before a declaration or a head, and the words besides "Static" that may
    // stand among them ("Fast", "Unsafe").
    std::span<const AccessWord> access{};
    std::span<const std::string_view> modifiers{};
    bool propertyLines = false; // "Property [Read|Write] Name[, Synonym] As Type [Use $field]"
    bool optionalCarriesOver = false; // "Optional" makes every parameter after it optional

    EnumForm enums = EnumForm::None;
    std::string_view userType{}; // "Type" ... "End Type", "Struct" ... "End Struct"
    bool events = false;         // "Event Name(parameters)"
    bool withEvents = false;     // "Private WithEvents x As T"
    bool implements = false;     // "Implements Name"
    bool inherits = false;       // "Inherits Name"
    bool create = false;         // "Create [Static|Private]"
    bool exports = false;        // "Export [Optional]"
    bool options = false;        // "Option Explicit", ...
    bool attributes = false;     // "Attribute Name = value"
    bool reDim = false;          // "ReDim" declares a name in a body that it meets first
    // An external procedure: "Declare [PtrSafe] Sub|Function Name Lib ..." or "Extern Name(...)
    // In ...": the word, the words that may follow it, and whether "Sub" or "Function" follows.
    std::string_view declare{};
    std::span<const std::string_view> declareModifiers{};
    bool declareNamesKind = false;
    std::span<const std::string_view> declareTail{}; // where its head ends: "Lib", "In"
    std::span<const DefaultTypeWord> defaultTypes{};
    std::span<const TypeSuffix> typeSuffixes{};

    // The lines that a module saved by the language's editor starts with: a first line as it
    // stands, or a version line, a block from blockStart to blockEnd and attributes whose names
    // start with headerAttributes.
    std::span<const std::string_view> headerFirstLines{};
    std::string_view headerVersion{};    // "VERSION"
    std::string_view headerBlockStart{}; // "BEGIN"
    std::string_view headerBlockEnd{};   // "END"
    std::string_view headerAttributes{}; // "VB_"

    // VB.NET's shapes.
    // Containers: the words that start one ("Class", "Namespace"...); "Structure" is the
    // userType inside a Class, Module or Structure, a container elsewhere. The interface's word
    // starts a block whose declarations are its own, not the module's.
    std::span<const ContainerWord> containers{};
    std::string_view interfaceBlock{}; // "Interface" ... "End Interface"
    bool imports = false;              // "Imports Name", "Imports Alias = Name"
    std::string_view delegate{};       // "Delegate Sub|Function Name(parameters) [As T]"
    // Modifiers with a meaning for the members they stand before: "Shared" (the class's, not
    // each object's, as Gambas's "Static"), "ReadOnly", "WriteOnly", and those whose head has no
    // body ("MustOverride").
    std::string_view sharedWord{};
    std::string_view readOnlyWord{};
    std::string_view writeOnlyWord{};
    std::span<const std::string_view> bodilessModifiers{};
    // A Property is a block of these parts, "End Property" ending it, or one line (an
    // auto-implemented property) where no part follows its head.
    std::span<const AccessorWord> propertyAccessors{};
    // "Custom Event Name As T", a block of these parts up to "End Event".
    std::string_view customEvent{};
    std::span<const AccessorWord> eventAccessors{};
    std::string_view operatorProcedure{}; // "Operator +(...)": a procedure named by its operator
    // The clauses after a head: "Implements I.Member, J.Member", "Handles x.Tick".
    std::string_view implementsClause{};
    std::string_view handlesClause{};
    bool attributeBlocks = false;    // "<Serializable>" before a member's words or a parameter
    bool typeParameters = false;     // "(Of T)" after a name
    std::string_view nullableMark{}; // "?" after a type: "Integer?"
    // The words after a New type's arguments that a braced list follows: "With {.A = 1}",
    // "From {1, 2}".
    std::span<const std::string_view> newInitializers{};
    // "Sub(...)" or "Function(...) [As T]" at a statement's end starts a lambda of statements,
    // ended by its "End Sub" or "End Function", which ends no procedure.
    bool multiLineLambdas = false;
    // Implicit line continuation: a statement goes on over its line break after one of these
    // marks or words (a comment between), or before a line that starts with one of those.
    std::span<const std::string_view> continuesAfter{};
    std::span<const std::string_view> continuesBefore{};
    // Directives that leave conditional compilation as it is: "#Region", "#End Region".
    std::span<const std::string_view> otherDirectives{};
};
