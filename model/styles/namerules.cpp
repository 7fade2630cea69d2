#include "model/styles/namerules.h"

#include "model/text/unicode.h"
#include "model/text/utf8.h"

namespace {

using Part = RefusedPart::Part;
using Rule = RefusedPart::Rule;

bool isAsciiDigit(char32_t c)
{
    return c >= '0' && c <= '9';
}

bool isLetter(const NameShape& names, char32_t c)
{
    return (c < 0x80 || names.lettersBeyondAscii) && unicode::isLetter(c);
}

bool isOneOf(std::string_view marks, char32_t c)
{
    return c < 0x80 && marks.find(static_cast<char>(c)) != std::string_view::npos;
}

// The first character of text that does not belong where it stands in a name, or in a field's
// name when inField (which holds the lexicon's name marks too): a refused first character
// refuses the whole text, as no name can start with it. Nothing when every character belongs.
std::optional<RefusedPart> refusedCharacter(const CodeStyle& style, Part part,
                                            std::string_view text, bool inField)
{
    const NameShape& names = style.hand.names;
    const std::string_view marks = inField ? style.lexicon.nameMarks : std::string_view();
    const std::string_view startMarks = inField ? style.lexicon.nameStartMarks : std::string_view();
    std::size_t at = 0;
    while (at < text.size()) {
        const std::optional<utf8::Character> c = utf8::characterAt(text, at);
        const char32_t value = c ? c->value : 0;
        const std::size_t bytes = c ? c->bytes : 1;
        const bool taken =
            c && (isLetter(names, value) ||
                  (at == 0 ? isOneOf(names.otherStarts, value) || isOneOf(startMarks, value)
                           : isAsciiDigit(value) || value == '_' || isOneOf(marks, value)));
        if (!taken)
            return at == 0
                       ? RefusedPart{part, Rule::Start, 0, text.substr(0, bytes), 0, text.size()}
                       : RefusedPart{part, Rule::Character, 0, text.substr(at, bytes), at, bytes};
        at += bytes;
    }
    return std::nullopt;
}

// The name as the style's language tells names apart: folded to one case where names are its
// identifiers, as UTF-8; a byte that is not UTF-8 stays as it is.
std::string nameKey(const CodeStyle& style, std::string_view name)
{
    if (!style.hand.names.identifiers)
        return std::string(name);
    std::string key;
    key.reserve(name.size());
    std::size_t at = 0;
    while (at < name.size()) {
        const std::optional<utf8::Character> c = utf8::characterAt(name, at);
        if (!c) {
            key += name[at++];
            continue;
        }
        at += c->bytes;
        utf8::append(key, unicode::folded(c->value));
    }
    return key;
}

// The next character of text from at, folded; at moves past it. A byte that is not UTF-8 stands
// for itself, apart from every character.
char32_t nextFolded(std::string_view text, std::size_t& at)
{
    const std::optional<utf8::Character> c = utf8::characterAt(text, at);
    if (!c)
        return static_cast<unsigned char>(text[at++]) | 0x110000u;
    at += c->bytes;
    return unicode::folded(c->value);
}

// The record's refused part; findTaken gives the list's property that has a name, if one has it.
template <typename FindTaken>
std::optional<RefusedPart> firstRefused(const CodeStyle& style, const TProperty& p,
                                        const FindTaken& findTaken)
{
    const NameShape& names = style.hand.names;
    const std::string_view name = p.Description;
    if (names.identifiers) {
        if (name.empty())
            return RefusedPart{Part::Name, Rule::Missing};
        if (auto refused = refusedCharacter(style, Part::Name, name, false))
            return refused;
        if (isKeyword(style.lexicon, name))
            return RefusedPart{Part::Name, Rule::Keyword, 0, name, 0, name.size()};
        if (const std::optional<ListNames::Entry> other = findTaken(name))
            return RefusedPart{Part::Name, Rule::Taken, 0,           other->name,
                               0,          name.size(), other->index};
    }
    if (names.typeRequired && p.AType.find_first_not_of(" \t") == std::string::npos)
        return RefusedPart{Part::Type, Rule::Missing, 0, {}, 0, p.AType.size()};
    // The prefix starts the field's name, which the property's name ends.
    if (names.identifiers) {
        if (auto refused = refusedCharacter(style, Part::Prefix, p.APrefix, true))
            return refused;
    }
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

} // namespace

ListNames::ListNames(const CodeStyle& style, std::span<const TProperty> list) : m_style(&style)
{
    for (const TProperty& p : list)
        add(p.Description);
}

void ListNames::add(std::string_view name)
{
    m_first.try_emplace(nameKey(*m_style, name), m_count++, std::string(name));
}

std::optional<ListNames::Entry> ListNames::find(std::string_view name) const
{
    const auto found = m_first.find(nameKey(*m_style, name));
    if (found == m_first.end())
        return std::nullopt;
    return Entry{found->second.first, found->second.second};
}

bool sameName(const CodeStyle& style, std::string_view a, std::string_view b)
{
    if (!style.hand.names.identifiers)
        return a == b;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (nextFolded(a, i) != nextFolded(b, j))
            return false;
    }
    return i == a.size() && j == b.size();
}

std::optional<RefusedPart> refusedPart(const CodeStyle& style, const TProperty& p,
                                       const ListNames& list)
{
    return firstRefused(style, p, [&](std::string_view name) { return list.find(name); });
}

std::optional<RefusedPart> refusedPart(const CodeStyle& style, const TProperty& p,
                                       std::span<const TProperty> list)
{
    // One look at each row: the window checks one record against its list at a time.
    return firstRefused(style, p, [&](std::string_view name) -> std::optional<ListNames::Entry> {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (sameName(style, list[i].Description, name))
                return ListNames::Entry{i, list[i].Description};
        }
        return std::nullopt;
    });
}
