#include "model/reading/fieldprefix.h"

#include "model/text/folding.h"

std::size_t fieldPrefixLength(std::string_view field, std::string_view given,
                              std::string_view sigil)
{
    // A name starts with no digit: "f5" is no prefix f and a name 5.
    const auto startsWith = [field](std::string_view prefix) {
        return !prefix.empty() && field.size() > prefix.size() &&
               folding::startsFolded(field, prefix) &&
               !(field[prefix.size()] >= '0' && field[prefix.size()] <= '9');
    };
    // A small letter that a capital follows, as of "mName" or "sText".
    const auto typeLetterAt = [field](std::size_t at) {
        return field.size() > at + 1 && field[at] >= 'a' && field[at] <= 'z' &&
               field[at + 1] >= 'A' && field[at + 1] <= 'Z';
    };
    if (startsWith(given))
        return given.size();
    if (startsWith(sigil))
        return sigil.size() + (typeLetterAt(sigil.size()) ? 1 : 0);
    for (const std::string_view prefix : {"m_", "_"}) {
        if (startsWith(prefix))
            return prefix.size();
    }
    if (field.starts_with('m') && typeLetterAt(0))
        return 1;
    return 0;
}
