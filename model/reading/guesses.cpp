#include "model/reading/guesses.h"

#include "model/records/startinginputs.h"
#include "model/text/folding.h"

#include <string>

namespace guesses {
namespace {

const TProperty& starting()
{
    static const TProperty inputs = startingInputs();
    return inputs;
}

} // namespace

bool changeTest()
{
    return starting().ATest;
}

std::string_view declaredPrefix(std::string_view field, std::string_view previousPrefix)
{
    for (const std::string_view prefix : {previousPrefix, std::string_view(starting().APrefix)}) {
        if (!prefix.empty() && field.starts_with(prefix))
            return prefix;
    }
    return {};
}

std::size_t fieldPrefixLength(std::string_view field, std::string_view boxPrefix,
                              std::string_view sigil)
{
    const auto startsWith = [field](std::string_view prefix) {
        return !prefix.empty() && field.size() > prefix.size() &&
               folding::startsFolded(field, prefix);
    };
    // A small letter that a capital follows, as of "mName" or "sText".
    const auto typeLetterAt = [field](std::size_t at) {
        return field.size() > at + 1 && field[at] >= 'a' && field[at] <= 'z' &&
               field[at + 1] >= 'A' && field[at + 1] <= 'Z';
    };
    if (startsWith(boxPrefix))
        return boxPrefix.size();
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

} // namespace guesses
