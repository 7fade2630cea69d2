#include "model/styles/namerules.h"

std::optional<RefusedPart> refusedPart(const CodeStyle& style, const TProperty& p)
{
    using Part = RefusedPart::Part;
    using Rule = RefusedPart::Rule;
    if (refusesNameStart(style, p.Description))
        return RefusedPart{Part::Name, Rule::Start};
    if (refusesNameStart(style, p.APrefix))
        return RefusedPart{Part::Prefix, Rule::Start};
    if (style.hand.fieldNeedsPrefix && p.APrefix.empty())
        return RefusedPart{Part::Prefix, Rule::NoPrefix};
    for (std::size_t i = 0; i < p.Help.size(); ++i) {
        if (continuesComment(style, p.Help[i]))
            return RefusedPart{Part::HelpLine, Rule::Continues, i};
    }
    return std::nullopt;
}
