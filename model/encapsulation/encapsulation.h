#pragma once

#include "model/editing/textedits.h"
#include "model/styles/codestyle.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Encapsulating fields in place: a whole class module given back with the chosen fields made
// properties and every other byte as it was. The class is read once as a module (lexer.h,
// module.h), the change is a list of span replacements over it, applied once, and the class
// written is parsed again to check that it has the same members and the new properties.

// Where the new properties stand.
enum class PropertyPlace {
    AfterDeclarations, // right after the class's declarations, before its first procedure
    End,               // at the end of the class
};

struct EncapsulationRequest
{
    // The fields to take, by name in any case; with none (and no read-only one), every public
    // field of the class.
    std::vector<std::string> fields{};
    // Fields to take with a getter alone; each is taken whether or not fields names it.
    std::vector<std::string> readOnly{};
    // A property's name of the user's in place of the field's own: (field, property) pairs, the
    // field in any case and taken whether or not fields names it. The backing field takes the
    // name behind the field's prefix (the style's for a public field).
    std::vector<std::pair<std::string, std::string>> names{};
    PropertyPlace place = PropertyPlace::AfterDeclarations;
    // VBA: the fields held in one "Private Type T<Class>", as "Private this As T<Class>", the
    // properties over "this.Name".
    bool wrapInType = false;
    // Gambas: each field's declaration made "Property Name As Type Use $field".
    bool useField = false;
    // VB.NET: the setters raise PropertyChanged, the class implementing the interface of it.
    bool notify = false;
    // The class's name for wrapInType where no "Attribute VB_Name" line gives it (the file's).
    std::string className{};
};

// Why nothing was written: the place (the line from 1, 0 for the whole class) and the reason,
// in English.
struct EncapsulationRefusal
{
    std::size_t line = 0;
    std::string message;

    friend bool operator==(const EncapsulationRefusal&, const EncapsulationRefusal&) = default;
};

struct Encapsulation
{
    // With no refusal: the whole class written, in the bytes' own code page, and the edits over
    // the bytes that make it. With refusals: nothing.
    std::string text;
    std::vector<TextEdit> edits;
    std::vector<EncapsulationRefusal> refusals; // in line order
    // Written or not: the public fields that no name asked for and that no property can hold
    // as they are declared, left public fields, in line order.
    std::vector<EncapsulationRefusal> leftAsTheyAre;
    // The class read whole (no statement that does not parse, no block without its end), but the
    // class written did not parse again as the class with its new properties: a fault of the
    // rewriting, not of the class; refusals then holds one entry that says so.
    bool failedCheck = false;
    CodeStyleId style = CodeStyleId::SubGetSet; // the style the class was read in
    // The properties made, in the class's order, their names in UTF-8.
    std::vector<std::string> properties;

    bool written() const { return refusals.empty(); }
};

// The style a class is read in, as readCodeText chooses it: the style in use where the class
// reads as well in another.
CodeStyleId encapsulationStyle(std::string_view bytes, CodeStyleId inUse);

// The class's bytes (UTF-8, or Windows-1252 when they are not UTF-8) encapsulated as asked. The
// style is given, or else chosen as readCodeText chooses it (codereader.h). Refused, with every
// reason at its place: a field that is not there, or stands inside "#If", is an array, a
// constant, Static or WithEvents; a field given two names, a name that is no name of the
// language or is reserved; a property's name that the class already has (in any case),
// a backing field's name that a member, a local or a parameter already has; a request that the
// style does not take. Linear in the class's size.
Encapsulation encapsulate(std::string_view bytes, std::optional<CodeStyleId> style,
                          const EncapsulationRequest& request);
