#include "model/reading/statements.h"

#include "model/reading/scanner.h"
#include "model/text/folding.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace statements {
namespace {

using folding::sameFolded;
using scanning::collapsed;
using scanning::isSpace;
using scanning::Scanner;
using scanning::trimmed;
using scanning::withoutComment;

// A line's code, before its comment.
Scanner code(std::string_view line)
{
    Scanner s(withoutComment(line));
    s.spaces();
    return s;
}

// Any number of modifiers, each with its spaces. The line's first word is taken once and
// compared with each: most lines start with none.
void modifiers(Scanner& s)
{
    static constexpr std::string_view words[] = {"Public", "Private", "Friend", "Static"};
    for (;;) {
        const std::string_view word = s.word();
        if (std::none_of(std::begin(words), std::end(words),
                         [&](std::string_view modifier) { return sameFolded(word, modifier); }))
            return;
        Scanner next = s;
        next.keyword(word);
        if (!next.spaces())
            return;
        s = next;
    }
}

// One of the phrases, then spaces or the end of the line: the phrase's index.
std::optional<std::size_t> startIndex(Scanner& s, std::span<const std::string_view> phrases)
{
    for (std::size_t i = 0; i < phrases.size(); ++i) {
        Scanner next = s;
        if (next.phrase(phrases[i]) && (next.spaces() || next.atEnd())) {
            s = next;
            return i;
        }
    }
    return std::nullopt;
}

bool start(Scanner& s, std::span<const std::string_view> phrases)
{
    return startIndex(s, phrases).has_value();
}

// The name of a head with the shape's affixes, in any case: what is left between them.
std::string_view name(Scanner& s, const HeadShape& shape)
{
    if (!shape.namePrefix.empty() && !s.wordStart(shape.namePrefix))
        return {};
    std::string_view n = s.token("(");
    if (shape.nameSuffix.empty())
        return n;
    if (n.size() <= shape.nameSuffix.size() ||
        !sameFolded(n.substr(n.size() - shape.nameSuffix.size()), shape.nameSuffix))
        return {};
    return n.substr(0, n.size() - shape.nameSuffix.size());
}

// From after the name: "[()] As Type" to the end of the line.
bool getterRest(Scanner& s, SubHead& head, bool parenthesesRequired)
{
    s.spaces();
    if (s.symbol("(")) {
        s.spaces();
        if (!s.symbol(")"))
            return false;
        s.spaces();
    } else if (parenthesesRequired) {
        return false;
    }
    if (!s.keyword("As") || !s.spaces())
        return false;
    head.type = trimmed(s.rest());
    return !head.type.empty();
}

// From after the name: "([ByVal] value As Type)" to the end of the line; "ByRef" is taken too,
// as the setter does nothing with its value but copy it.
bool setterRest(Scanner& s, SubHead& head)
{
    s.spaces();
    if (!s.symbol("("))
        return false;
    s.spaces();
    if ((s.keyword("ByVal") || s.keyword("ByRef")) && !s.spaces())
        return false;
    head.parameter = s.token("()");
    if (head.parameter.empty() || !s.spaces() || !s.keyword("As") || !s.spaces())
        return false;
    const std::string_view typeAndParen = trimmed(s.rest());
    if (!typeAndParen.ends_with(')'))
        return false;
    head.type = trimmed(typeAndParen.substr(0, typeAndParen.size() - 1));
    return !head.type.empty();
}

// A getter's or setter's head in the shape.
std::optional<SubHead> procedureHead(Scanner s, const HeadShape& shape, SubHead::Kind kind)
{
    const std::optional<std::size_t> starts = startIndex(s, shape.starts);
    if (!starts)
        return std::nullopt;
    SubHead head;
    head.kind = kind;
    head.start = *starts;
    head.name = name(s, shape);
    if (head.name.empty())
        return std::nullopt;
    const bool read = kind == SubHead::Kind::Getter
                          ? getterRest(s, head, shape.emptyParenthesesRequired)
                          : setterRest(s, head);
    return read ? std::optional(head) : std::nullopt;
}

} // namespace

bool isBlank(std::string_view line)
{
    return trimmed(line).empty();
}

std::optional<std::string_view> helpText(std::string_view line)
{
    while (!line.empty() && isSpace(line.front()))
        line.remove_prefix(1);
    if (!line.starts_with('\''))
        return std::nullopt;
    return line.substr(1);
}

std::optional<std::string_view> helpText(std::string_view line, const CodeStyle& style)
{
    std::optional<std::string_view> text = helpText(line);
    const std::string_view mark = style.literals.help;
    const bool doubled = mark.size() >= 2 && mark[0] == '\'' && mark[1] == '\'';
    if (text && doubled && text->starts_with('\'')) {
        text->remove_prefix(1);
        if (text->starts_with(' '))
            text->remove_prefix(1);
    }
    return text;
}

LineCode lineCode(std::string_view line)
{
    Scanner s = code(line);
    LineCode c;
    c.code = s.rest();
    modifiers(s);
    c.afterModifiers = s.rest();
    return c;
}

std::optional<Declaration> declaration(const LineCode& line)
{
    Scanner s(line.code);
    bool dim = false;
    if (!s.keyword("Private")) {
        if (!s.keyword("Dim"))
            return std::nullopt;
        dim = true;
    }
    if (!s.spaces())
        return std::nullopt;
    const std::string_view field = s.token();
    if (field.empty() || !s.spaces() || !s.keyword("As") || !s.spaces())
        return std::nullopt;
    const std::string_view typeAndDefault = s.rest();
    const std::size_t equals = typeAndDefault.find('=');
    Declaration d{field, collapsed(typeAndDefault.substr(0, equals)), {}, dim};
    if (equals != std::string_view::npos) {
        d.defaultValue = trimmed(typeAndDefault.substr(equals + 1));
        if (d.defaultValue.empty())
            return std::nullopt;
    }
    if (d.type.empty())
        return std::nullopt;
    return d;
}

std::optional<SubHead> head(const LineCode& line, const CodeStyle& style)
{
    Scanner s(line.afterModifiers);
    if (std::optional<SubHead> h = procedureHead(s, style.hand.getter, SubHead::Kind::Getter))
        return h;
    if (std::optional<SubHead> h = procedureHead(s, style.hand.setter, SubHead::Kind::Setter))
        return h;
    if (start(s, style.hand.procedures))
        return SubHead{};
    return std::nullopt;
}

std::optional<PropertyLine> propertyLine(const LineCode& line, const CodeStyle& style)
{
    if (!style.hasPropertyLines())
        return std::nullopt;
    const CodeLiterals& l = style.literals;
    Scanner s(line.afterModifiers);
    PropertyLine p;
    // The longer phrases first: "Property Read" before "Property".
    if (s.phrase(trimmed(l.readProperty)) && s.spaces())
        p.write = false;
    else if (s.phrase(trimmed(l.writeProperty)) && s.spaces())
        p.read = false;
    else if (!s.phrase(trimmed(l.property)) || !s.spaces())
        return std::nullopt;
    p.name = s.token();
    if (p.name.empty() || !s.spaces() || !s.keyword("As") || !s.spaces())
        return std::nullopt;
    p.type = collapsed(s.rest());
    if (p.type.empty())
        return std::nullopt;
    return p;
}

bool isInitializerHead(const LineCode& line, const CodeStyle& style)
{
    if (style.hand.initializer.empty())
        return false;
    Scanner s(line.afterModifiers);
    if (!s.phrase(style.hand.initializer))
        return false;
    s.spaces();
    if (s.symbol("(")) {
        s.spaces();
        if (!s.symbol(")"))
            return false;
    }
    return s.atEnd();
}

std::optional<std::string_view> returnedField(const LineCode& line, const CodeStyle& style,
                                              std::string_view name)
{
    if (style.arrangement.getterAssignsName) {
        const std::optional<LetStatement> let = letStatement(line);
        if (!let || !sameFolded(let->target, name) ||
            let->value.find_first_of(" \t") != std::string_view::npos)
            return std::nullopt;
        return let->value;
    }
    Scanner s(line.code);
    if (!s.keyword("Return") || !s.spaces())
        return std::nullopt;
    const std::string_view field = s.token();
    if (field.empty() || !s.atEnd())
        return std::nullopt;
    return field;
}

std::optional<LetStatement> letStatement(const LineCode& line)
{
    Scanner s(line.code);
    if (s.keyword("Set") && !s.spaces())
        return std::nullopt;
    LetStatement let;
    let.target = s.token("=");
    s.spaces();
    if (let.target.empty() || !s.symbol("="))
        return std::nullopt;
    let.value = trimmed(s.rest());
    if (let.value.empty())
        return std::nullopt;
    return let;
}

std::optional<std::string_view> assignment(const LineCode& line, std::string_view parameter)
{
    const std::optional<LetStatement> let = letStatement(line);
    if (!let || !sameFolded(let->value, parameter))
        return std::nullopt;
    return let->target;
}

namespace {

// "Function(word)" with any spaces: the word.
std::optional<std::string_view> calledWith(Scanner& s, std::string_view function)
{
    if (!s.keyword(function))
        return std::nullopt;
    s.spaces();
    if (!s.symbol("("))
        return std::nullopt;
    s.spaces();
    const std::string_view word = s.token("()");
    s.spaces();
    if (word.empty() || !s.symbol(")"))
        return std::nullopt;
    return word;
}

} // namespace

std::optional<std::string_view> objectTest(const LineCode& line)
{
    Scanner s(line.code);
    if (!s.keyword("If") || !s.spaces())
        return std::nullopt;
    const std::optional<std::string_view> field = calledWith(s, "IsObject");
    if (!field || !s.spaces() || !s.keyword("Then") || !s.atEnd())
        return std::nullopt;
    return field;
}

std::optional<std::string_view> changeTest(const LineCode& line, std::string_view parameter)
{
    Scanner s(line.code);
    if (!s.keyword("If") || !s.spaces())
        return std::nullopt;
    // "If TypeOf(field) <> TypeOf(parameter) Or If field <> parameter Then", as a value of
    // either kind is compared where "Or If" goes no further once the first test holds.
    std::string_view kindTested;
    if (Scanner kinds = s; const std::optional<std::string_view> f = calledWith(kinds, "TypeOf")) {
        kinds.spaces();
        if (kinds.symbol("<>")) {
            kinds.spaces();
            const std::optional<std::string_view> p = calledWith(kinds, "TypeOf");
            if (p && sameFolded(*p, parameter) && kinds.spaces() && kinds.keyword("Or") &&
                kinds.spaces() && kinds.keyword("If") && kinds.spaces()) {
                kindTested = *f;
                s = kinds;
            }
        }
    }
    std::string_view field;
    if (Scanner object = s; object.keyword("Not") && object.spaces()) {
        // "If Not field Is value Then", as an object is compared.
        field = object.token();
        if (!field.empty() && object.spaces() && object.keyword("Is") && object.spaces())
            s = object;
        else
            field = {};
    }
    if (field.empty()) {
        field = s.token("<");
        s.spaces();
        if (field.empty() || !s.symbol("<>"))
            return std::nullopt;
        s.spaces();
    }
    if (!sameFolded(s.token(), parameter) || !s.spaces() || !s.keyword("Then") || !s.atEnd())
        return std::nullopt;
    if (!kindTested.empty() && !sameFolded(kindTested, field))
        return std::nullopt;
    return field;
}

std::optional<ProcedureAttribute> procedureAttribute(const LineCode& line)
{
    Scanner s(line.code);
    if (!s.keyword("Attribute") || !s.spaces())
        return std::nullopt;
    ProcedureAttribute a;
    a.procedure = s.token(".");
    if (a.procedure.empty() || !s.symbol("."))
        return std::nullopt;
    a.name = s.token("=");
    s.spaces();
    if (a.name.empty() || !s.symbol("="))
        return std::nullopt;
    a.value = trimmed(s.rest());
    return a;
}

std::optional<std::string> stringLiteral(std::string_view text)
{
    if (text.size() < 2 || text.front() != '"' || text.back() != '"')
        return std::nullopt;
    std::string value;
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        if (text[i] == '"') {
            // A quote inside the string is doubled.
            if (i + 2 >= text.size() || text[i + 1] != '"')
                return std::nullopt;
            ++i;
        }
        value += text[i];
    }
    return value;
}

std::string_view modifiersOf(const LineCode& line)
{
    return trimmed(line.code.substr(0, line.code.size() - line.afterModifiers.size()));
}

bool isOneOf(const LineCode& line, std::span<const std::string_view> phrases)
{
    const Scanner s(line.code);
    for (const std::string_view phrase : phrases) {
        Scanner next = s;
        if (next.phrase(phrase) && next.atEnd())
            return true;
    }
    return false;
}

bool declaresOtherThanAField(std::string_view line)
{
    Scanner s = code(line);
    if (s.keyword("Dim") && !s.spaces())
        return false;
    modifiers(s);
    for (const CodeStyle& style : codeStyles()) {
        if (start(s, style.hand.procedures) || start(s, style.hand.getter.starts) ||
            start(s, style.hand.setter.starts))
            return true;
    }
    for (const std::string_view word : {"Event", "Type", "Enum", "Declare", "Class"}) {
        if (Scanner next = s; next.keyword(word))
            return true;
    }
    return false;
}

namespace {

// A line's first letter as a bit of a set of letters: two letters may share a bit, which makes
// a line tried that could have been passed over, and nothing worse.
std::uint64_t letterBit(char c)
{
    return std::uint64_t{1} << (static_cast<unsigned char>(folding::folded(c)) % 64);
}

std::uint64_t firstLetters(std::span<const std::string_view> phrases)
{
    std::uint64_t letters = 0;
    for (const std::string_view phrase : phrases)
        letters |= phrase.empty() ? 0 : letterBit(phrase.front());
    return letters;
}

std::uint64_t firstLetters(std::string_view phrase)
{
    return firstLetters(std::span(&phrase, 1));
}

} // namespace

OwnLines::OwnLines(const CodeStyle& style)
    : m_style(style), m_initializer(firstLetters(style.hand.initializer)),
      m_property(style.hasPropertyLines() ? firstLetters(trimmed(style.literals.property)) : 0),
      m_getter(firstLetters(style.hand.getter.starts)),
      m_setter(firstLetters(style.hand.setter.starts))
{
}

bool OwnLines::operator()(const LineCode& line) const
{
    const std::string_view rest = line.afterModifiers;
    if (rest.empty())
        return false;
    const std::uint64_t first = letterBit(rest.front());
    if ((first & (m_initializer | m_property | m_getter | m_setter)) == 0)
        return false;
    if (((first & m_initializer) && isInitializerHead(line, m_style)) ||
        ((first & m_property) && propertyLine(line, m_style)))
        return true;
    // A getter's or setter's head; another procedure's is not the style's own.
    const Scanner s(rest);
    return ((first & m_getter) && procedureHead(s, m_style.hand.getter, SubHead::Kind::Getter)) ||
           ((first & m_setter) && procedureHead(s, m_style.hand.setter, SubHead::Kind::Setter));
}

} // namespace statements
