#include "ui/paste/skipreasontext.h"

#include "model/reading/skipreasons.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// The readers' reasons, each beside its text for lupdate. The model names them in English; the
// check below keeps the two the same, so that a reason reworded there is seen here.
struct Reason
{
    std::string_view model;
    const char* text;
};

constexpr Reason Reasons[] = {
    {skipreasons::StrayLine,
     QT_TRANSLATE_NOOP("SkipReason",
                       "expected a property's Subs: help lines, \"Sub get\" or an empty line")},
    {skipreasons::OtherCode,
     QT_TRANSLATE_NOOP("SkipReason", "not a property's declaration, Sub or help line")},
    {skipreasons::OtherSub,
     QT_TRANSLATE_NOOP("SkipReason", "a Sub that is not a property's getter or setter")},
    {skipreasons::LooseHelp,
     QT_TRANSLATE_NOOP("SkipReason", "a comment with no property's Sub below it")},
    {skipreasons::SetterHelpDiffers,
     QT_TRANSLATE_NOOP("SkipReason", "help lines of a setter that differ from its getter's")},
    {skipreasons::SecondSub,
     QT_TRANSLATE_NOOP("SkipReason", "a second getter or setter for the same property")},
    {skipreasons::SecondDeclaration,
     QT_TRANSLATE_NOOP("SkipReason", "a second declaration of the same field")},
    {skipreasons::NoSubs,
     QT_TRANSLATE_NOOP("SkipReason", "a declaration with no Subs below for its property")},
    {skipreasons::NoDeclaration,
     QT_TRANSLATE_NOOP("SkipReason", "a property's Subs with no declaration above")},
    {skipreasons::UnusedDeclaration,
     QT_TRANSLATE_NOOP("SkipReason", "a declaration that no getter or setter uses")},
    {skipreasons::UndeclaredField,
     QT_TRANSLATE_NOOP("SkipReason", "a getter or setter whose field has no declaration")},
    {skipreasons::Disagrees,
     QT_TRANSLATE_NOOP("SkipReason", "the declaration does not agree with its property's Subs")},
    {skipreasons::SetterDisagrees,
     QT_TRANSLATE_NOOP("SkipReason", "a setter that does not agree with its property's getter")},
    {skipreasons::PropertyWithoutFunctions,
     QT_TRANSLATE_NOOP("SkipReason", "a Property line without the functions it names")},
    {skipreasons::FunctionsWithoutProperty,
     QT_TRANSLATE_NOOP("SkipReason", "a property's function that no Property line names")},
    {skipreasons::UndeclaredDefault,
     QT_TRANSLATE_NOOP("SkipReason", "a default for a field that is not declared")},
    {skipreasons::SecondDefault,
     QT_TRANSLATE_NOOP("SkipReason", "a second default for the same field")},
    {skipreasons::Array,
     QT_TRANSLATE_NOOP("SkipReason", "an array, which a property does not hold")},
    {skipreasons::Constant, QT_TRANSLATE_NOOP("SkipReason", "a constant, which has no setter")},
    {skipreasons::NoType,
     QT_TRANSLATE_NOOP("SkipReason", "a declaration without \"As\" and a type")},
    {skipreasons::NotOneWord,
     QT_TRANSLATE_NOOP("SkipReason", "a field's name that is not one word")},
    {skipreasons::WrittenAsPublic,
     QT_TRANSLATE_NOOP("SkipReason", "read, but written back as Public")},
    {skipreasons::WrittenAsPrivate,
     QT_TRANSLATE_NOOP("SkipReason", "read, but written back as Private")},
    {skipreasons::AttributeNotKept,
     QT_TRANSLATE_NOOP("SkipReason", "an attribute that the code written back leaves out")},
};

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
