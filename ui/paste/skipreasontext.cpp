#include "ui/paste/skipreasontext.h"

#include "model/reading/parsereasons.h"
#include "model/reading/reportreasons.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// The readers' and the module parser's reasons, each beside its text for lupdate. The model
// names them in English; the check below keeps the two the same, so that a reason reworded
// there is seen here.
struct Reason
{
    std::string_view model;
    const char* text;
};

// clang-format off
constexpr Reason Reasons[] = {
    {reportreasons::GetComputes, QT_TRANSLATE_NOOP("SkipReason", "its Get computes its value")},
    {reportreasons::GetterComputes, QT_TRANSLATE_NOOP("SkipReason", "its getter computes its value")},
    {reportreasons::SetterDoesMore, QT_TRANSLATE_NOOP("SkipReason", "its setter does more than store the value")},
    {reportreasons::LetDoesMore, QT_TRANSLATE_NOOP("SkipReason", "its Let does more than store the value")},
    {reportreasons::SetDoesMore, QT_TRANSLATE_NOOP("SkipReason", "its Set does more than store the value")},
    {reportreasons::GetTakesParameters, QT_TRANSLATE_NOOP("SkipReason", "its Get takes parameters")},
    {reportreasons::GetterHasNoField, QT_TRANSLATE_NOOP("SkipReason", "its getter uses no field of the class")},
    {reportreasons::CreatesOnFirstUse, QT_TRANSLATE_NOOP("SkipReason", "its getter creates its object on first use")},
    {reportreasons::ImplementsInterface, QT_TRANSLATE_NOOP("SkipReason", "it implements a member of an interface")},
    {reportreasons::SetterTakesMore, QT_TRANSLATE_NOOP("SkipReason", "its setter takes more than the value")},
    {reportreasons::FieldNotDeclared, QT_TRANSLATE_NOOP("SkipReason", "its field is not declared in the class")},
    {reportreasons::FieldNotPrefixAndName, QT_TRANSLATE_NOOP("SkipReason", "its field's name is not a prefix and its name")},
    {reportreasons::FieldsDiffer, QT_TRANSLATE_NOOP("SkipReason", "its getter and setter use different fields")},
    {reportreasons::TypesDiffer, QT_TRANSLATE_NOOP("SkipReason", "its getter and setter have different types")},
    {reportreasons::FieldTypeDiffers, QT_TRANSLATE_NOOP("SkipReason", "its field's type is not its type")},
    {reportreasons::FieldIsArray, QT_TRANSLATE_NOOP("SkipReason", "its field is an array")},
    {reportreasons::FieldShared, QT_TRANSLATE_NOOP("SkipReason", "its field is another property's too")},
    {reportreasons::LetAndSet, QT_TRANSLATE_NOOP("SkipReason", "it has both a Let and a Set, as only a Variant has")},
    {reportreasons::SecondAccessor, QT_TRANSLATE_NOOP("SkipReason", "it has a second getter or setter")},
    {reportreasons::NameNotOneWord, QT_TRANSLATE_NOOP("SkipReason", "its name is not one word")},
    {reportreasons::TypeNotOneWord, QT_TRANSLATE_NOOP("SkipReason", "its type is not one word")},
    {reportreasons::ReadFunctionMissing, QT_TRANSLATE_NOOP("SkipReason", "its Property line names a _Read function that the class does not have")},
    {reportreasons::WriteProcedureMissing, QT_TRANSLATE_NOOP("SkipReason", "its Property line names a _Write procedure that the class does not have")},
    {reportreasons::NoPropertyLine, QT_TRANSLATE_NOOP("SkipReason", "its _Read or _Write procedure has no Property line")},
    {reportreasons::Conditional, QT_TRANSLATE_NOOP("SkipReason", "it stands inside #If")},
    {reportreasons::Array, QT_TRANSLATE_NOOP("SkipReason", "a property does not hold an array")},
    {reportreasons::SecondDeclaration, QT_TRANSLATE_NOOP("SkipReason", "a second declaration of the same name")},
    {reportreasons::Constant, QT_TRANSLATE_NOOP("SkipReason", "a constant has no setter")},
    {reportreasons::NoType, QT_TRANSLATE_NOOP("SkipReason", "it has no type")},
    {reportreasons::WithEvents, QT_TRANSLATE_NOOP("SkipReason", "a WithEvents field: the property's field would not raise its events")},
    {reportreasons::StaticField, QT_TRANSLATE_NOOP("SkipReason", "a Static field: the property's field would not be shared")},
    {reportreasons::ConditionalField, QT_TRANSLATE_NOOP("SkipReason", "declared inside #If: the code written would stand outside it")},
    {reportreasons::PrivateUserType, QT_TRANSLATE_NOOP("SkipReason", "a field of a Private Type, which a public property cannot take")},
    {reportreasons::UsedByProperty, QT_TRANSLATE_NOOP("SkipReason", "a property of the class already uses it")},
    {reportreasons::NameTaken, QT_TRANSLATE_NOOP("SkipReason", "the class already has a member of that name")},
    {reportreasons::NameIsKeyword, QT_TRANSLATE_NOOP("SkipReason", "its property would be named by a word of the language")},
    {reportreasons::FieldNameIsKeyword, QT_TRANSLATE_NOOP("SkipReason", "its backing field would be named by a word of the language")},
    {reportreasons::WrittenAsPublic, QT_TRANSLATE_NOOP("SkipReason", "written back as Public")},
    {reportreasons::StaticProperty, QT_TRANSLATE_NOOP("SkipReason", "written back as not Static")},
    {reportreasons::ShortForm, QT_TRANSLATE_NOOP("SkipReason", "written back in full, without Use")},
    {reportreasons::AttributeNotKept, QT_TRANSLATE_NOOP("SkipReason", "an attribute that the code written back leaves out")},
    {reportreasons::PropertyTakesParameters, QT_TRANSLATE_NOOP("SkipReason", "it takes parameters")},
    {reportreasons::NewDefaultNotReadBack, QT_TRANSLATE_NOOP("SkipReason", "its default, a new object of its type, would not read back where the code writes it")},
    {reportreasons::ReservedName, QT_TRANSLATE_NOOP("SkipReason", "its name is a reserved word, which the code written back would not escape")},
    {reportreasons::NoBody, QT_TRANSLATE_NOOP("SkipReason", "it has no body: it is MustOverride")},
    {reportreasons::AutoFieldDeclared, QT_TRANSLATE_NOOP("SkipReason", "the class declares the field that the language makes for its auto-implemented form")},
    {reportreasons::SharedProperty, QT_TRANSLATE_NOOP("SkipReason", "written back as not Shared")},
    {reportreasons::WithoutModifiers, QT_TRANSLATE_NOOP("SkipReason", "written back without its modifiers (Overridable, Overrides...)")},
    {reportreasons::AutoImplemented, QT_TRANSLATE_NOOP("SkipReason", "written back in full, with its field, Get and Set")},
    {reportreasons::DocTagsNotKept, QT_TRANSLATE_NOOP("SkipReason", "documentation beside its summary, which the code written back leaves out")},
    {parsereasons::OutsideProcedure, QT_TRANSLATE_NOOP("SkipReason", "a statement outside any procedure")},
    {parsereasons::DeclarationWithoutName, QT_TRANSLATE_NOOP("SkipReason", "a declaration without a name")},
    {parsereasons::DeclarationDoesNotParse, QT_TRANSLATE_NOOP("SkipReason", "a declaration that does not read as names with their types")},
    {parsereasons::ModifiersWithoutStatement, QT_TRANSLATE_NOOP("SkipReason", "an access word or modifier before a statement that takes none")},
    {parsereasons::ProcedureWithoutName, QT_TRANSLATE_NOOP("SkipReason", "a procedure's head without a name")},
    {parsereasons::PropertyWithoutAccessor, QT_TRANSLATE_NOOP("SkipReason", "a Property without Get, Let or Set")},
    {parsereasons::PropertyLineWithoutName, QT_TRANSLATE_NOOP("SkipReason", "a Property line without a name")},
    {parsereasons::PropertyLineDoesNotParse, QT_TRANSLATE_NOOP("SkipReason", "a Property line that does not read as [Read|Write] Name[, Synonym] As Type [Use $field]")},
    {parsereasons::EnumWithoutName, QT_TRANSLATE_NOOP("SkipReason", "an Enum without a name")},
    {parsereasons::TypeWithoutName, QT_TRANSLATE_NOOP("SkipReason", "a user type without a name")},
    {parsereasons::EventWithoutName, QT_TRANSLATE_NOOP("SkipReason", "an Event without a name")},
    {parsereasons::DeclareWithoutName, QT_TRANSLATE_NOOP("SkipReason", "an external procedure without a name")},
    {parsereasons::ClassNameMissing, QT_TRANSLATE_NOOP("SkipReason", "an Implements or Inherits without a class")},
    {parsereasons::OptionWithoutWord, QT_TRANSLATE_NOOP("SkipReason", "an Option without its word")},
    {parsereasons::AttributeWithoutName, QT_TRANSLATE_NOOP("SkipReason", "an Attribute without a name")},
    {parsereasons::UnknownDirective, QT_TRANSLATE_NOOP("SkipReason", "a directive that is not #If, #ElseIf, #Else, #End If or #Const")},
    {parsereasons::EndSubWithoutSub, QT_TRANSLATE_NOOP("SkipReason", "an End Sub without its Sub")},
    {parsereasons::EndFunctionWithoutFunction, QT_TRANSLATE_NOOP("SkipReason", "an End Function without its Function")},
    {parsereasons::EndPropertyWithoutProperty, QT_TRANSLATE_NOOP("SkipReason", "an End Property without its Property")},
    {parsereasons::EndProcedureWithoutProcedure, QT_TRANSLATE_NOOP("SkipReason", "an End Procedure without its Procedure")},
    {parsereasons::EndWithoutProcedure, QT_TRANSLATE_NOOP("SkipReason", "an End without its procedure")},
    {parsereasons::EndEnumWithoutEnum, QT_TRANSLATE_NOOP("SkipReason", "an End Enum without its Enum")},
    {parsereasons::EndTypeWithoutType, QT_TRANSLATE_NOOP("SkipReason", "an End of a user type without its head")},
    {parsereasons::EndInterfaceWithoutInterface, QT_TRANSLATE_NOOP("SkipReason", "an End Interface without its Interface")},
    {parsereasons::EndEventWithoutEvent, QT_TRANSLATE_NOOP("SkipReason", "an End Event without its Custom Event")},
    {parsereasons::EndOperatorWithoutOperator, QT_TRANSLATE_NOOP("SkipReason", "an End Operator without its Operator")},
    {parsereasons::ContainerWithoutName, QT_TRANSLATE_NOOP("SkipReason", "a Namespace, Class, Module, Structure or Interface without a name")},
    {parsereasons::ImportsWithoutName, QT_TRANSLATE_NOOP("SkipReason", "an Imports without a namespace")},
    {parsereasons::DelegateWithoutName, QT_TRANSLATE_NOOP("SkipReason", "a Delegate without Sub or Function and a name")},
    {parsereasons::PropertyWithoutName, QT_TRANSLATE_NOOP("SkipReason", "a Property without a name")},
    {parsereasons::PropertyDoesNotParse, QT_TRANSLATE_NOOP("SkipReason", "a Property that does not read as Name[(parameters)] [As Type] [= value] [Implements ...]")},
};
// clang-format on

static_assert(std::ranges::all_of(Reasons, [](const Reason& r) { return r.model == r.text; }),
              "a reason's text differs from the model's");

} // namespace

QString skipReasonText(std::string_view reason)
{
    const auto* known = std::ranges::find(Reasons, reason, &Reason::model);
    if (known != std::end(Reasons))
        return QCoreApplication::translate("SkipReason", known->text);
    // A reason this table does not know yet, in the model's words.
    return QString::fromUtf8(reason.data(), qsizetype(reason.size()));
}
