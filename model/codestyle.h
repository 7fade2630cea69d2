#pragma once

#include <span>
#include <string_view>

// The dialects the property code is written in. The first is the default: a user who never
// picks a style gets its text.
enum class CodeStyleId { SubGetSet, Vba, Gambas };

// How the lines of a style stand; the few rules that are not literals.
enum class CodeLayout {
    // Declarations newest first with "=default", then per property its getter, an empty line
    // and its setter.
    SubsAfterDeclarations,
    // Declarations in list order, the defaults set in the class's initializer, then each
    // getter and setter followed by an empty line; object types assigned with "Set".
    PropertyProcedures,
    // "Property" lines with the help above them, declarations with " = default", then each
    // reading function and writing Sub followed by an empty line.
    PropertyFunctions,
};

// The texts a style writes around a property's own texts. The writer and the exact reader
// both take them from here. A literal that a style does not use is empty.
struct CodeLiterals
{
    std::string_view declaration{}; // before the field
    std::string_view as{};          // between a name or field and its type
    std::string_view defaultMark{}; // between a declaration's type and its default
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
    std::string_view initializer{}; // the head of the Sub that sets the defaults
    std::string_view endInitializer{};
    std::string_view property{};      // a property with a getter and a setter
    std::string_view readProperty{};  // with only a getter
    std::string_view writeProperty{}; // with only a setter
};

struct CodeStyle
{
    CodeStyleId id;
    std::string_view name;                   // as the window shows it
    std::string_view commandName;            // as the command line takes it
    std::string_view lineBreak;              // after every line
    std::string_view indent;                 // one level of a body
    std::span<const std::string_view> types; // the type box's list
    CodeLayout layout;
    CodeLiterals literals;
};

// Every style, the default first.
std::span<const CodeStyle> codeStyles();
const CodeStyle& codeStyle(CodeStyleId id);
const CodeStyle& defaultCodeStyle();
// The style of a command-line name, or null.
const CodeStyle* findCodeStyle(std::string_view commandName);

// Whether a style assigns values of the type with "Set": any type but the language's own
// values (in any case) and a fixed-length "String * n". An enum or a user type is taken for
// an object too; only styles with property procedures tell objects apart.
bool isObjectType(const CodeStyle& style, std::string_view type);
