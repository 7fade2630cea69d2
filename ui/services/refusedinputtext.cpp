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
    const QString styleName = fromModel(style.name);
    const QString text = fromModel(refused.text);
    switch (refused.rule) {
    case RefusedPart::Rule::Start:
        return refused.part == RefusedPart::Part::Name
                   ? QCoreApplication::translate(
                         "RefusedInput",
                         "In the %1 style a property's name cannot start with \"%2\".")
                         .arg(styleName, text)
                   : QCoreApplication::translate(
                         "RefusedInput", "In the %1 style a prefix cannot start with \"%2\".")
                         .arg(styleName, text);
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
