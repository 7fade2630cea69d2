#pragma once

#include "model/encapsulation/classnames.h"
#include "model/encapsulation/encapsulation.h"
#include "model/encapsulation/fieldstatements.h"

#include <cstddef>
#include <string>
#include <vector>

// A field that becomes a property: where it is declared, and the names and type that the
// property and its backing field take.
struct TakenField
{
    const FieldStatement* statement = nullptr;
    std::size_t index = 0; // in statement->variables
    const Variable* variable = nullptr;
    std::size_t line = 1;  // of its name
    std::string property;  // a public field's own name; a private field's without its prefix
    std::string prefix;    // the backing field is prefix + property
    bool renamed = false;  // the backing field's name is not the field's
    bool readOnly = false; // a getter alone
    std::string type;      // the property's type: its own, the untyped list's, or lent
    bool movesNew = false; // VBA: "As New T" becomes "Set field = New T" in Class_Initialize
    std::vector<std::string> help; // the declaration's comment

    std::string field() const { return prefix + property; }
};

// "this" of "this.Name", and the type's name before the class's: the fields of a class wrapped
// in one value of a type of its own.
namespace wrapping {
inline constexpr std::string_view Holder = "this";
inline constexpr std::string_view TypePrefix = "T";
} // namespace wrapping

struct FieldChoice
{
    std::vector<TakenField> taken; // in text order
    std::vector<EncapsulationRefusal> refusals;
    // Public fields that no name asked for and that no property can hold as declared (Static,
    // an array, WithEvents, inside "#If"…): they stay public fields, each with why.
    std::vector<EncapsulationRefusal> leftAsTheyAre;
};

// The fields that the request takes, named and typed, each refused where its property could
// not stand in the class: not there, not a field that a property can hold, a name that the class
// or another new property already has. Of every public field, taken where none is named, those
// that no property can hold are left as they are rather than refused.
FieldChoice chooseFields(const Module& module, const std::vector<FieldStatement>& statements,
                         const ClassNames& names, const EncapsulationRequest& request);
