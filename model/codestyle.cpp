#include "codestyle.h"
#include "codestyletable.h"
#include "statements.h"

#include <algorithm>
#include <array>

namespace {

using statements::trimmed;

// The language's own value types, which VBA assigns without "Set".
constexpr std::string_view vbaValueTypes[] = {
    "Boolean", "Byte",     "Integer", "Long",    "LongLong", "LongPtr", "Single",
    "Double",  "Currency", "Date",    "Decimal", "String",   "Variant"};

bool sameInAnyCase(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

// "String * n": a text of n characters, a value like any String.
bool isFixedString(std::string_view type)
{
    constexpr std::string_view string = "String";
    if (type.size() <= string.size() || !sameInAnyCase(type.substr(0, string.size()), string))
        return false;
    const std::string_view rest = trimmed(type.substr(string.size()));
    return rest.size() > 1 && rest.front() == '*' && !trimmed(rest.substr(1)).empty();
}

} // namespace

std::span<const CodeStyle> codeStyles()
{
    return codestyles::codeStyleTable;
}

const CodeStyle& codeStyle(CodeStyleId id)
{
    return codestyles::codeStyleTable[static_cast<std::size_t>(id)];
}

const CodeStyle& defaultCodeStyle()
{
    return codestyles::codeStyleTable.front();
}

const CodeStyle* findCodeStyle(std::string_view commandName)
{
    for (const CodeStyle& style : codestyles::codeStyleTable) {
        if (style.commandName == commandName)
            return &style;
    }
    return nullptr;
}

bool isObjectType(const CodeStyle& style, std::string_view type)
{
    if (style.layout != CodeLayout::PropertyProcedures)
        return false;
    const std::string_view t = trimmed(type);
    return std::none_of(std::begin(vbaValueTypes), std::end(vbaValueTypes),
                        [&](std::string_view value) { return sameInAnyCase(t, value); }) &&
           !isFixedString(t);
}
