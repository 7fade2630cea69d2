#pragma once

#include "model/styles/grammar.h"
#include "model/styles/lexicon.h"
#include "model/styles/valuespelling.h"

#include <cstddef>
#include <span>
#include <string_view>

struct TProperty;

// The dialects the property code is written in, in the order of the style table. The first is
// the default: a user who never picks a style gets its text.
enum class CodeStyleId { SubGetSet, Vba, Gambas, VbNet };

// A line that a style writes as it stands, its depth in indents.
struct FixedLine
{
    std::size_t depth = 0;
    std::string_view text{};
};

// A character of a help line that the style's comments hold only as another text ("&lt;").
struct TextEscape
{
    char character;
    std::string_view replacement;
};

// The texts a style writes around a property's own texts. The writer and the exact reader
// both take them from here. A literal that a style does not use is empty.
struct CodeLiterals
{
    std::string_view declaration{}; // before the field
    std::string_view as{};          // between a name or field and its type
    std::string_view defaultMark{}; // between a field (and its type) and its default
    std::string_view help{};        // before a help line
    std::string_view emptyHelp{};   // a help line that is empty
    std::string_view getterHead{};  // before the getter's name
    std::string_view getterType{};  // between the getter's name and its type
    std::string_view returned{};    // before the field that the getter gives back
    std::string_view endGetter{};
    std::string_view setterHead{};       // before the setter's name
    std::string_view objectSetterHead{}; // the same for an object type
    std::string_view setterType{};       // between the setter's name and its type
    std::string_view setterEnd{};        // after the setter's type
    std::string_view testHead{};         // before the field in the change test
    std::string_view testTail{};         // after the field in the change test
    std::string_view objectTestHead{};
    std::string_view objectTestTail{};
    std::string_view assignment{}; // after the field that the setter assigns
    std::string_view objectSet{};  // before an assignment of an object type
    std::string_view endIf{};
    std::string_view endSetter{};
    // The Sub that sets the defaults; without one, a default follows its declaration's type.
    std::string_view initializer{};
    std::string_view endInitializer{};
    // The lines that announce a property, with its help lines above; without them the help
    // lines stand above each getter and setter.
    std::string_view property{};      // a property with a getter and a setter
    std::string_view readProperty{};  // with only a getter
    std::string_view writeProperty{}; // with only a setter
    // What a getter gives and a setter takes for a field of a fixed-length "String * n", where
    // the language allows the length for fields only; empty where the procedures take the type.
    std::string_view fixedStringInProcedures{};
    // A property written as one block: the head, the name, "as" and the type, then the getter
    // and the setter inside it (their heads without the name: "Get", "Set(value As T)"), then
    // its end; the help lines stand above the block. Empty where a property is its procedures.
    std::string_view blockHead{};      // with a getter and a setter
    std::string_view readBlockHead{};  // with only a getter
    std::string_view writeBlockHead{}; // with only a setter
    std::string_view endBlock{};
    // Help lines as a documentation comment: these lines around them, and the characters that
    // the comment's markup keeps for itself written as their escapes.
    std::string_view helpOpen{};
    std::string_view helpClose{};
    std::span<const TextEscape> helpEscapes{};
    // Change notification, where a setter writes it: lines written once at the top of the code
    // and once after the declarations when a record notifies, and the statement that a setter
    // ends a change with, the property's name between head and tail. Empty where the language
    // has no events.
    std::span<const FixedLine> notifyTop{};
    std::span<const FixedLine> notifyMembers{};
    std::string_view raiseHead{};
    std::string_view raiseTail{};
};

// The setter's literals that name its parameter, for a property whose name or field has the
// parameter's own name (in any case): the parameter then takes another name.
struct RenamedParameter
{
    // The name that setterType, the tails and the either-kind test's middle give the parameter.
    std::string_view usualName{};
    std::string_view setterType{};
    std::string_view testTail{};
    std::string_view objectTestTail{};
    std::string_view assignment{};
    std::string_view eitherTestMiddle{};
    std::string_view eitherTestTail{};
};

// Where the parts of the text stand: the rules that are not literals.
struct CodeArrangement
{
    // The declarations at the top, the newest first; otherwise in list order.
    bool declarationsNewestFirst = false;
    // An empty line after the declarations and after each getter and setter; otherwise one
    // empty line between a property's getter and setter, whether it has them or not.
    bool emptyLineAfterEachPart = false;
    // The getter gives back its field by assigning it to the property's name, not with
    // "returned" alone: "[Set] Name = field".
    bool getterAssignsName = false;
    // A default that makes a new object of the field's own type stands in the type's place:
    // "As New T()", not "As T = New T()".
    bool newDefaultAsType = false;
};

// How a getter's or a setter's head is written by hand: modifiers in any number, one of the
// starts, the name with its affixes, and then "[()] As Type" for a getter or "([ByVal] value As
// Type)" for a setter.
struct HeadShape
{
    std::span<const std::string_view> starts; // keyword phrases: "Sub", "Property Get"
    std::string_view namePrefix{};            // "get" of "getCount"
    std::string_view nameSuffix{};            // "_Read" of "Count_Read"
    bool emptyParenthesesRequired = false;    // a getter's "()"
};

// The lines that a module saved by the language's own editor starts with, before its code:
// each starts with one of the keywords, or is a block from blockStart to blockEnd, or is one of
// the first lines. A reading passes over them without a note.
struct ModuleHeader
{
    std::span<const std::string_view> keywords{};   // "Attribute", "Option"
    std::string_view blockStart{};                  // "BEGIN"
    std::string_view blockEnd{};                    // "END"
    std::span<const std::string_view> firstLines{}; // "' Gambas class file"
};

// The names that a language takes for a property and its field, which Create and the command
// line hold its names to. Without identifiers (the default style) any name is written as given.
struct NameShape
{
    // A name is an identifier: a letter or one of otherStarts, then letters, digits and "_"; no
    // keyword of the lexicon and no other property's name, in any case. A field's name may hold
    // the lexicon's name marks too ("$" of "$sName").
    bool identifiers = false;
    bool lettersBeyondAscii = false; // a letter of any script is a letter (VBA's code pages)
    std::string_view otherStarts{};  // what a name may start with besides a letter: "_"
    bool typeRequired = false;       // every field is declared with a type
};

// What the reader by meaning takes for the style's lines besides the literals' own shapes:
// keywords in any case, any spaces between the parts, comments after the code.
struct HandShapes
{
    HeadShape getter;
    HeadShape setter;
    std::span<const std::string_view> procedures;    // any other procedure's head: "Sub"
    std::span<const std::string_view> procedureEnds; // "End Sub"
    std::span<const std::string_view> ifEnds;        // "End If"
    std::string_view initializer{};                  // "Sub Class_Initialize", "()" or not
    // The Sub whose declarations are the class's fields, where the language declares them in
    // one ("Class_Globals"); elsewhere the fields stand in the module itself.
    std::string_view fieldsProcedure{};
    ModuleHeader header{};
    // A field made into a property: the prefix it takes when it has none and the prefix box is
    // empty, so that the field never has the property's name; the character a field's name
    // may start with besides a letter ("$" of "$sText"); the type of a name without "As" of its
    // own in a list of names ("Variant" of "a" in "Dim a, b As String"), where it does not
    // take the type after it.
    std::string_view fieldPrefix = "m_";
    std::string_view fieldSigil{};
    std::string_view untypedListType{};
    // The names that the language takes, and whether a field with the property's own name
    // clashes with it (the getter would call itself).
    NameShape names{};
    bool fieldNeedsPrefix = false;
    // What a line that the language continues on the next ends in, after a space or a tab ("_"
    // in VBA, where a comment goes on too): a help line never ends so.
    std::string_view lineContinuation{};
};

// What a style writes for a type whose value may be an object or not (a Variant).
struct EitherKindLiterals
{
    std::span<const std::string_view> types{}; // "Variant"
    // Where the language copies an object only with "Set": the getter asks what the field holds
    // and gives it back with "Set" or without, and the type has a setter of each kind.
    std::string_view isObjectHead{}; // "If IsObject(", before the field
    std::string_view isObjectTail{}; // ") Then"
    std::string_view otherwise{};    // "Else"
    bool bothSetters = false;
    // The change test that holds for values of every kind, the field written twice: head,
    // field, middle, field, tail. Empty where the language has none in one line: the setters
    // then always assign, whatever the change test box says.
    std::string_view testHead{};   // "If TypeOf("
    std::string_view testMiddle{}; // ") <> TypeOf(Value) Or If "
    std::string_view testTail{};   // " <> Value Then"
};

struct CodeStyle
{
    CodeStyleId id;
    std::string_view name;                   // as the window shows it
    std::string_view commandName;            // as the command line takes it
    std::string_view lineBreak;              // after every line
    std::string_view indent;                 // one level of a body
    std::span<const std::string_view> types; // the type box's list
    // The types assigned without "Set"; a style without any does not tell objects apart.
    std::span<const std::string_view> valueTypes;
    CodeLiterals literals;
    RenamedParameter renamedParameter;
    CodeArrangement arrangement;
    HandShapes hand;
    EitherKindLiterals either;
    Lexicon lexicon;      // the words and marks that the lexer tells apart
    Grammar grammar;      // the statements that the module parser tells apart
    ValueSpelling values; // how a default's values are written, for its translation

    bool hasPropertyLines() const { return !literals.property.empty(); }
    bool hasPropertyBlocks() const { return !literals.blockHead.empty(); }
    bool hasInitializer() const { return !literals.initializer.empty(); }
    bool hasEvents() const { return !literals.raiseHead.empty(); }
};

// Every style, the default first.
std::span<const CodeStyle> codeStyles();
const CodeStyle& codeStyle(CodeStyleId id);
const CodeStyle& defaultCodeStyle();
// The style of a command-line name, or null.
const CodeStyle* findCodeStyle(std::string_view commandName);

// Whether a style assigns values of the type with "Set": any type but its value types (in any
// case) and a fixed-length "String * n". An enum or a user type is taken for an object too.
bool isObjectType(const CodeStyle& style, std::string_view type);

// Whether the setter's parameter takes its other name: where the property's name, or its field
// (the prefix and the name), is the usual name in any case.
bool renamesParameter(const CodeStyle& style, std::string_view prefix, std::string_view name);

// Whether a field of the type may hold an object or a value (a Variant): the style's getter,
// setters and change test then hold for both.
bool holdsEitherKind(const CodeStyle& style, std::string_view type);

// Whether the style's setter of the type shows the change test when it has one: not for a type
// of either kind where the style writes no change test for it.
bool showsChangeTest(const CodeStyle& style, std::string_view type);

// Whether a style assigns a value of the type with "Set": an object type's, or one that makes a
// new object ("New Collection"), which a Variant field holds as an object.
bool setsWithSet(const CodeStyle& style, std::string_view type, std::string_view value);

// Whether a value makes a new object of the type itself: "New T", "New T(1)", "New T With ...",
// in any case; not "New T(Of U)" of a type "T", which is another type.
bool makesNewOfType(std::string_view type, std::string_view value);

// Whether the style's setter of the record tells of each change: it notifies, has a setter,
// and the style's language has events.
bool notifiesChanges(const CodeStyle& style, const TProperty& p);

// Whether a help line would carry its comment over the next line of code.
bool continuesComment(const CodeStyle& style, std::string_view helpLine);

// The type that a style's getter gives and its setter takes for a field of the type.
std::string_view procedureType(const CodeStyle& style, std::string_view type);
