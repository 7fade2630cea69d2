#pragma once

#include <string_view>

// Why a reading left a property out, could not read a declaration, or made no property of a
// field, as the report says it in English after the property's or field's name: "property
// RequestFormat left out: its Let does more than store the value". The window shows each in
// its language (ui/paste/skipreasontext.cpp keeps the same texts).
namespace reportreasons {

// A property left out: the record cannot hold what its procedures do.
inline constexpr std::string_view GetComputes = "its Get computes its value";
inline constexpr std::string_view GetterComputes = "its getter computes its value";
inline constexpr std::string_view SetterDoesMore = "its setter does more than store the value";
inline constexpr std::string_view LetDoesMore = "its Let does more than store the value";
inline constexpr std::string_view SetDoesMore = "its Set does more than store the value";
inline constexpr std::string_view GetTakesParameters = "its Get takes parameters";
inline constexpr std::string_view GetterHasNoField = "its getter uses no field of the class";
inline constexpr std::string_view CreatesOnFirstUse = "its getter creates its object on first use";
inline constexpr std::string_view ImplementsInterface = "it implements a member of an interface";
inline constexpr std::string_view SetterTakesMore = "its setter takes more than the value";
inline constexpr std::string_view FieldNotDeclared = "its field is not declared in the class";
inline constexpr std::string_view FieldNotPrefixAndName =
    "its field's name is not a prefix and its name";
inline constexpr std::string_view FieldsDiffer = "its getter and setter use different fields";
inline constexpr std::string_view TypesDiffer = "its getter and setter have different types";
inline constexpr std::string_view FieldTypeDiffers = "its field's type is not its type";
inline constexpr std::string_view FieldIsArray = "its field is an array";
inline constexpr std::string_view FieldShared = "its field is another property's too";
inline constexpr std::string_view LetAndSet = "it has both a Let and a Set, as only a Variant has";
inline constexpr std::string_view SecondAccessor = "it has a second getter or setter";
inline constexpr std::string_view NameNotOneWord = "its name is not one word";
inline constexpr std::string_view TypeNotOneWord = "its type is not one word";
inline constexpr std::string_view ReadFunctionMissing =
    "its Property line names a _Read function that the class does not have";
inline constexpr std::string_view WriteProcedureMissing =
    "its Property line names a _Write procedure that the class does not have";
inline constexpr std::string_view NoPropertyLine =
    "its _Read or _Write procedure has no Property line";
inline constexpr std::string_view Conditional = "it stands inside #If";
inline constexpr std::string_view PropertyTakesParameters = "it takes parameters";
inline constexpr std::string_view NewDefaultNotReadBack =
    "its default, a new object of its type, would not read back where the code writes it";
inline constexpr std::string_view ReservedName =
    "its name is a reserved word, which the code written back would not escape";
inline constexpr std::string_view NoBody = "it has no body: it is MustOverride";
inline constexpr std::string_view AutoFieldDeclared =
    "the class declares the field that the language makes for its auto-implemented form";

// A declaration or a Property line that could not be read, or a field that cannot be a
// property's.
inline constexpr std::string_view Array = "a property does not hold an array";
inline constexpr std::string_view SecondDeclaration = "a second declaration of the same name";
inline constexpr std::string_view Constant = "a constant has no setter";
inline constexpr std::string_view NoType = "it has no type";
inline constexpr std::string_view WithEvents =
    "a WithEvents field: the property's field would not raise its events";
inline constexpr std::string_view StaticField =
    "a Static field: the property's field would not be shared";
inline constexpr std::string_view ConditionalField =
    "declared inside #If: the code written would stand outside it";
inline constexpr std::string_view PrivateUserType =
    "a field of a Private Type, which a public property cannot take";

// A field of which Paste Fields as Properties makes no property.
inline constexpr std::string_view UsedByProperty = "a property of the class already uses it";
inline constexpr std::string_view NameTaken = "the class already has a member of that name";
inline constexpr std::string_view NameIsKeyword =
    "its property would be named by a word of the language";
inline constexpr std::string_view FieldNameIsKeyword =
    "its backing field would be named by a word of the language";

// Read into a property, with something that the record does not keep.
inline constexpr std::string_view WrittenAsPublic = "written back as Public";
inline constexpr std::string_view StaticProperty = "written back as not Static";
inline constexpr std::string_view ShortForm = "written back in full, without Use";
inline constexpr std::string_view AttributeNotKept =
    "an attribute that the code written back leaves out";
inline constexpr std::string_view SharedProperty = "written back as not Shared";
inline constexpr std::string_view WithoutModifiers =
    "written back without its modifiers (Overridable, Overrides...)";
inline constexpr std::string_view AutoImplemented =
    "written back in full, with its field, Get and Set";
inline constexpr std::string_view DocTagsNotKept =
    "documentation beside its summary, which the code written back leaves out";

} // namespace reportreasons
