#include "guesses.h"

#include "folding.h"
#include "startinginputs.h"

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

std::size_t fieldPrefixLength(std::string_view field, std::string_view boxPrefix)
{
    const auto startsWith = [field](std::string_view prefix) {
        return !prefix.empty() && field.size() > prefix.size() &&
               folding::startsFolded(field, prefix);
    };
    if (startsWith(boxPrefix))
        return boxPrefix.size();
    for (const std::string_view prefix : {"m_", "_"}) {
        if (startsWith(prefix))
            return prefix.size();
    }
    if (field.size() > 1 && field[0] == 'm' && field[1] >= 'A' && field[1] <= 'Z')
        return 1;
    return 0;
}

} // namespace guesses
