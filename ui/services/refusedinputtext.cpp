#include "ui/services/refusedinputtext.h"

#include <QCoreApplication>

namespace {

QString fromModel(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

QString refusedInputText(const CodeStyle& style, const RefusedPart& refused)
{
    const bool name = refused.part == RefusedPart::Part::Name;
    const QString styleName = fromModel(style.name);
    const QString text = fromModel(refused.text);
    switch (refused.rule) {
    case RefusedPart::Rule::Start:
        return (name ? QCoreApplication::translate(
                           "RefusedInput",
                           "In the %1 style a property's name cannot start with \"%2\".")
                     : QCoreApplication::translate(
                           "RefusedInput", "In the %1 style a prefix cannot start with \"%2\"."))
            .arg(styleName, text);
    case RefusedPart::Rule::Character:
        return (name ? QCoreApplication::translate(
                           "RefusedInput",
                           "In the %1 style a property's name cannot hold \"%2\": a name holds "
                           "only letters, digits and _.")
                     : QCoreApplication::translate(
                           "RefusedInput",
                           "In the %1 style a prefix cannot hold \"%2\": it is the start of the "
                           "field's name."))
            .arg(styleName, text);
    case RefusedPart::Rule::Keyword:
        return QCoreApplication::translate(
                   "RefusedInput",
                   "In the %1 style \"%2\" is a reserved word, which cannot be a property's name.")
            .arg(styleName, text);
    case RefusedPart::Rule::Taken:
        return QCoreApplication::translate(
                   "RefusedInput",
                   "The list has a property named \"%2\" already: in the %1 style, names that "
                   "differ only in case are the same.")
            .arg(styleName, text);
    case RefusedPart::Rule::Missing:
        return (name ? QCoreApplication::translate("RefusedInput",
                                                   "In the %1 style a property needs a name.")
                     : QCoreApplication::translate("RefusedInput",
                                                   "In the %1 style a property needs a type."))
            .arg(styleName);
    case RefusedPart::Rule::NoPrefix:
        return QCoreApplication::translate(
                   "RefusedInput",
                   "The %1 style needs a prefix: without one, the field would have the "
                   "property's name.")
            .arg(styleName);
    case RefusedPart::Rule::Continues:
        return QCoreApplication::translate(
                   "RefusedInput",
                   "In the %1 style a help line cannot end in \"%2\": the comment would go on over "
                   "the next line of code.")
            .arg(styleName, text);
    }
    return {};
}
