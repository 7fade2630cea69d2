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
};
