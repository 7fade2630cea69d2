#include "model/styles/namerules.h"

std::optional<RefusedPart> refusedPart(const CodeStyle& style, const TProperty& p)
{
    using Part = RefusedPart::Part;
    using Rule = RefusedPart::Rule;
    const auto start = [](const std::string& text) { return std::string_view(text).substr(0, 1); };
    if (refusesNameStart(style, p.Description))
        return RefusedPart{Part::Name, Rule::Start, 0, start(p.Description)};
    if (refusesNameStart(style, p.APrefix))
        return RefusedPart{Part::Prefix, Rule::Start, 0, start(p.APrefix)};
    if (style.hand.fieldNeedsPrefix && p.APrefix.empty())
        return RefusedPart{Part::Prefix, Rule::NoPrefix};
    for (std::size_t i = 0; i < p.Help.size(); ++i) {
        if (continuesComment(style, p.Help[i])) {
            const std::string_view line = p.Help[i];
            return RefusedPart{Part::HelpLine, Rule::Continues, i,
                               line.substr(line.size() - style.hand.lineContinuation.size())};
        }
    }
    return std::nullopt;
}
