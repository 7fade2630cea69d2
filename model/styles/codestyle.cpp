#include "model/styles/codestyle.h"

#include "model/records/property.h"
#include "model/styles/styletable.h"
#include "model/text/folding.h"
#include "model/text/spaces.h"

#include <algorithm>

namespace {

using spaces::isSpace;

// The type without its leading spaces, and whether what follows its first word is only spaces:
// read forward, never from the end, as a reader asks this of every split of a long line.
bool isWordAlone(std::string_view rest)
{
    return std::all_of(rest.begin(), rest.end(), isSpace);
}

using spaces::leftTrimmed;

// "String * n": a text of n characters, a value like any String.
bool isFixedString(std::string_view type)
{
    constexpr std::string_view string = "String";
    if (!folding::startsFolded(type, string))
        return false;
    const std::string_view rest = leftTrimmed(type.substr(string.size()));
    return rest.starts_with('*') && !isWordAlone(rest.substr(1));
}

// Whether the type is one of the names, in any case, with nothing after it but spaces.
bool isOneOf(std::span<const std::string_view> names, std::string_view type)
{
    const std::string_view t = leftTrimmed(type);
    return std::any_of(names.begin(), names.end(), [&](std::string_view name) {
        return folding::startsFolded(t, name) && isWordAlone(t.substr(name.size()));
    });
}

} // namespace

std::span<const CodeStyle> codeStyles()
{
    return codestyles::codeStyleTable;
}

const CodeStyle& codeStyle(CodeStyleId id)
{
    return codestyles::codeStyleTable.at(static_cast<std::size_t>(id));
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
    if (style.valueTypes.empty())
        return false;
    return !isOneOf(style.valueTypes, type) && !isFixedString(leftTrimmed(type));
}

bool renamesParameter(const CodeStyle& style, std::string_view prefix, std::string_view name)
{
    const std::string_view usual = style.renamedParameter.usualName;
    return !usual.empty() &&
           (folding::sameFolded(name, usual) ||
            (prefix.size() + name.size() == usual.size() && folding::startsFolded(usual, prefix) &&
             folding::sameFolded(usual.substr(prefix.size()), name)));
}

bool holdsEitherKind(const CodeStyle& style, std::string_view type)
{
    return isOneOf(style.either.types, type);
}

bool showsChangeTest(const CodeStyle& style, std::string_view type)
{
    return !style.either.testHead.empty() || !holdsEitherKind(style, type);
}

std::string_view procedureType(const CodeStyle& style, std::string_view type)
{
    const std::string_view plain = style.literals.fixedStringInProcedures;
    return !plain.empty() && isFixedString(leftTrimmed(type)) ? plain : type;
}

bool continuesComment(const CodeStyle& style, std::string_view helpLine)
{
    const std::string_view mark = style.hand.lineContinuation;
    // The mark continues the line with spaces after it too.
    while (!helpLine.empty() && isSpace(helpLine.back()))
        helpLine.remove_suffix(1);
    if (mark.empty() || !helpLine.ends_with(mark) || helpLine.size() == mark.size())
        return false;
    const char before = helpLine[helpLine.size() - mark.size() - 1];
    return before == ' ' || before == '\t';
}

bool setsWithSet(const CodeStyle& style, std::string_view type, std::string_view value)
{
    if (style.literals.objectSet.empty())
        return false;
    if (isObjectType(style, type))
        return true;
    constexpr std::string_view made = "New";
    return folding::startsFolded(value, made) && value.size() > made.size() &&
           (value[made.size()] == ' ' || value[made.size()] == '\t');
}

namespace {

// What may follow "New T" or "New T(...)" in a declaration "As New T": nothing, or an object's
// or a collection's initializer ("With {...}", "From {...}"). Anything else ("= x") is an
// expression, not a new object alone.
bool endsTheNew(std::string_view rest)
{
    rest = leftTrimmed(rest);
    if (rest.empty())
        return true;
    for (const std::string_view word : {std::string_view("With"), std::string_view("From")}) {
        if (folding::startsFolded(rest, word) &&
            (rest.size() == word.size() || isSpace(rest[word.size()]) || rest[word.size()] == '{'))
            return true;
    }
    return false;
}

} // namespace

bool makesNewOfType(std::string_view type, std::string_view value)
{
    constexpr std::string_view made = "New";
    if (type.empty() || !folding::startsFolded(value, made) || value.size() == made.size() ||
        !isSpace(value[made.size()]))
        return false;
    const std::string_view rest = leftTrimmed(value.substr(made.size()));
    if (!folding::startsFolded(rest, type))
        return false;
    const std::string_view after = rest.substr(type.size());
    if (after.empty() || isSpace(after.front()))
        return endsTheNew(after);
    if (after.front() != '(')
        return false;
    // "(Of" gives the type arguments of another type.
    const std::string_view inside = leftTrimmed(after.substr(1));
    constexpr std::string_view of = "Of";
    if (folding::startsFolded(inside, of) &&
        (inside.size() == of.size() || isSpace(inside[of.size()])))
        return false;
    // The arguments end at their closing parenthesis, strings passed over.
    int depth = 0;
    bool quoted = false;
    for (std::size_t at = 0; at < after.size(); ++at) {
        const char c = after[at];
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && c == '(')
            ++depth;
        else if (!quoted && c == ')' && --depth == 0)
            return endsTheNew(after.substr(at + 1));
    }
    return false;
}

bool notifiesChanges(const CodeStyle& style, const TProperty& p)
{
    return p.ANotify && p.AWrite && style.hasEvents();
}
