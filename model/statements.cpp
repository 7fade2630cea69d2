#include "statements.h"

#include <algorithm>

namespace statements {
namespace {

char folded(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

bool isSpace(char c)
{
    return c == ' ' || c == '\t';
}

bool isWordChar(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '_' ||
           u >= 0x80;
}

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && isSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

std::string collapsed(std::string_view s)
{
    std::string out;
    for (const char c : trimmed(s)) {
        if (isSpace(c)) {
            if (!out.ends_with(' '))
                out += ' ';
        } else {
            out += c;
        }
    }
    return out;
}

bool isWord(std::string_view s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), isWordChar);
}

// A quote outside a string literal starts the comment. A doubled quote inside a literal
// toggles twice, so it needs no case of its own.
std::string_view withoutComment(std::string_view line)
{
    bool inLiteral = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"')
            inLiteral = !inLiteral;
        else if (line[i] == '\'' && !inLiteral)
            return line.substr(0, i);
    }
    return line;
}

namespace {

// Reads a line from left to right; a step that does not match consumes nothing.
class Scanner
{
public:
    explicit Scanner(std::string_view line) : m_rest(withoutComment(line)) {}

    bool spaces()
    {
        const std::size_t n = spaceCount();
        m_rest.remove_prefix(n);
        return n > 0;
    }

    // A word in any case that no further letter or digit follows.
    bool keyword(std::string_view word)
    {
        if (m_rest.size() < word.size() || !sameFolded(m_rest.substr(0, word.size()), word) ||
            (m_rest.size() > word.size() && isWordChar(m_rest[word.size()])))
            return false;
        m_rest.remove_prefix(word.size());
        return true;
    }

    // The start of a word, in any case: "get" of "getCount".
    bool wordStart(std::string_view start)
    {
        if (m_rest.size() <= start.size() || !sameFolded(m_rest.substr(0, start.size()), start))
            return false;
        m_rest.remove_prefix(start.size());
        return true;
    }

    bool symbol(std::string_view s)
    {
        if (!m_rest.starts_with(s))
            return false;
        m_rest.remove_prefix(s.size());
        return true;
    }

    // A run of characters up to a space or one of stops; empty when there is none.
    std::string_view token(std::string_view stops = {})
    {
        std::size_t n = 0;
        while (n < m_rest.size() && !isSpace(m_rest[n]) &&
               stops.find(m_rest[n]) == std::string_view::npos)
            ++n;
        const std::string_view t = m_rest.substr(0, n);
        m_rest.remove_prefix(n);
        return t;
    }

    std::string_view rest() const { return m_rest; }
    bool atEnd() const { return spaceCount() == m_rest.size(); }

private:
    std::size_t spaceCount() const
    {
        std::size_t n = 0;
        while (n < m_rest.size() && isSpace(m_rest[n]))
            ++n;
        return n;
    }

    std::string_view m_rest;
};

// "Sub", after "Public" or "Private" or not; the scanner stands after it and its spaces.
bool sub(Scanner& s)
{
    s.spaces();
    if ((s.keyword("Public") || s.keyword("Private")) && !s.spaces())
        return false;
    return s.keyword("Sub") && s.spaces();
}

// From after "Sub ": "getName [()] As Type".
std::optional<SubHead> getter(Scanner s)
{
    if (!s.wordStart("get"))
        return std::nullopt;
    SubHead head;
    head.kind = SubHead::Kind::Getter;
    head.name = s.token("(");
    s.spaces();
    if (s.symbol("(")) {
        s.spaces();
        if (!s.symbol(")"))
            return std::nullopt;
        s.spaces();
    }
    if (head.name.empty() || !s.keyword("As") || !s.spaces())
        return std::nullopt;
    head.type = collapsed(s.rest());
    if (head.type.empty())
        return std::nullopt;
    return head;
}

// From after "Sub ": "setName([ByVal] value As Type)".
std::optional<SubHead> setter(Scanner s)
{
    if (!s.wordStart("set"))
        return std::nullopt;
    SubHead head;
    head.kind = SubHead::Kind::Setter;
    head.name = s.token("(");
    s.spaces();
    if (head.name.empty() || !s.symbol("("))
        return std::nullopt;
    s.spaces();
    if (s.keyword("ByVal") && !s.spaces())
        return std::nullopt;
    head.parameter = s.token("()");
    if (head.parameter.empty() || !s.spaces() || !s.keyword("As") || !s.spaces())
        return std::nullopt;
    const std::string_view typeAndParen = trimmed(s.rest());
    if (!typeAndParen.ends_with(')'))
        return std::nullopt;
    head.type = collapsed(typeAndParen.substr(0, typeAndParen.size() - 1));
    if (head.type.empty())
        return std::nullopt;
    return head;
}

// Any number of modifiers, each with its spaces.
void modifiers(Scanner& s)
{
    s.spaces();
    for (bool more = true; more;) {
        more = false;
        for (const std::string_view word : {"Public", "Private", "Friend", "Static"}) {
            Scanner next = s;
            if (next.keyword(word) && next.spaces()) {
                s = next;
                more = true;
            }
        }
    }
}

// From "(": "([ByVal] value As Type)" to the end of the line.
bool valueParameter(Scanner& s, SubHead& head)
{
    s.spaces();
    if (!s.symbol("("))
        return false;
    s.spaces();
    if (s.keyword("ByVal") && !s.spaces())
        return false;
    head.parameter = s.token("()");
    if (head.parameter.empty() || !s.spaces() || !s.keyword("As") || !s.spaces())
        return false;
    const std::string_view typeAndParen = trimmed(s.rest());
    if (!typeAndParen.ends_with(')'))
        return false;
    head.type = collapsed(typeAndParen.substr(0, typeAndParen.size() - 1));
    return !head.type.empty();
}

// From after the name: "[()] As Type" to the end of the line.
bool emptyParameters(Scanner& s, SubHead& head, bool required)
{
    s.spaces();
    if (s.symbol("(")) {
        s.spaces();
        if (!s.symbol(")"))
            return false;
        s.spaces();
    } else if (required) {
        return false;
    }
    if (!s.keyword("As") || !s.spaces())
        return false;
    head.type = collapsed(s.rest());
    return !head.type.empty();
}

// A name that ends with suffix in any case: the name before it.
std::string_view before(std::string_view name, std::string_view suffix)
{
    if (name.size() <= suffix.size() ||
        !sameFolded(name.substr(name.size() - suffix.size()), suffix))
        return {};
    return name.substr(0, name.size() - suffix.size());
}

} // namespace

bool sameFolded(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return folded(x) == folded(y);
           });
}

std::string foldedKey(std::string_view s)
{
    std::string key(s);
    std::transform(key.begin(), key.end(), key.begin(), folded);
    return key;
}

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

std::optional<Declaration> declaration(std::string_view line)
{
    Scanner s(line);
    s.spaces();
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

std::optional<SubHead> subHead(std::string_view line)
{
    Scanner s(line);
    if (!sub(s))
        return std::nullopt;
    if (std::optional<SubHead> head = getter(s))
        return head;
    if (std::optional<SubHead> head = setter(s))
        return head;
    return SubHead{};
}

std::optional<std::string_view> returnedField(std::string_view line)
{
    Scanner s(line);
    s.spaces();
    if (!s.keyword("Return") || !s.spaces())
        return std::nullopt;
    const std::string_view field = s.token();
    if (field.empty() || !s.atEnd())
        return std::nullopt;
    return field;
}

std::optional<std::string_view> changeTest(std::string_view line, std::string_view parameter)
{
    Scanner s(line);
    s.spaces();
    if (!s.keyword("If") || !s.spaces())
        return std::nullopt;
    const std::string_view field = s.token("<");
    s.spaces();
    if (field.empty() || !s.symbol("<>"))
        return std::nullopt;
    s.spaces();
    if (!sameFolded(s.token(), parameter) || !s.spaces() || !s.keyword("Then") || !s.atEnd())
        return std::nullopt;
    return field;
}

std::optional<std::string_view> assignment(std::string_view line, std::string_view parameter)
{
    Scanner s(line);
    s.spaces();
    const std::string_view field = s.token("=");
    s.spaces();
    if (field.empty() || !s.symbol("="))
        return std::nullopt;
    s.spaces();
    if (!sameFolded(s.token(), parameter) || !s.atEnd())
        return std::nullopt;
    return field;
}

bool isEndOf(std::string_view line, std::string_view block)
{
    Scanner s(line);
    s.spaces();
    return s.keyword("End") && s.spaces() && s.keyword(block) && s.atEnd();
}

} // namespace statements

namespace statements {

std::optional<SubHead> propertyProcedureHead(std::string_view line)
{
    Scanner s(line);
    modifiers(s);
    if (s.keyword("Sub") || s.keyword("Function"))
        return s.atEnd() || s.spaces() ? std::optional(SubHead{}) : std::nullopt;
    if (!s.keyword("Property") || !s.spaces())
        return std::nullopt;
    SubHead head;
    if (s.keyword("Get") && s.spaces()) {
        head.kind = SubHead::Kind::Getter;
        head.name = s.token("(");
        if (head.name.empty() || !emptyParameters(s, head, false))
            return SubHead{};
        return head;
    }
    if ((s.keyword("Let") || s.keyword("Set")) && s.spaces()) {
        head.kind = SubHead::Kind::Setter;
        head.name = s.token("(");
        if (head.name.empty() || !valueParameter(s, head))
            return SubHead{};
        return head;
    }
    return SubHead{};
}

std::optional<SubHead> propertyFunctionHead(std::string_view line)
{
    Scanner s(line);
    modifiers(s);
    SubHead head;
    if (s.keyword("Function") && s.spaces()) {
        head.kind = SubHead::Kind::Getter;
        head.name = before(s.token("("), "_Read");
        if (head.name.empty() || !emptyParameters(s, head, true))
            return SubHead{};
        return head;
    }
    if ((s.keyword("Sub") || s.keyword("Procedure")) && s.spaces()) {
        head.kind = SubHead::Kind::Setter;
        head.name = before(s.token("("), "_Write");
        if (head.name.empty() || !valueParameter(s, head))
            return SubHead{};
        return head;
    }
    return std::nullopt;
}

std::optional<PropertyLine> propertyLine(std::string_view line)
{
    Scanner s(line);
    modifiers(s);
    if (!s.keyword("Property") || !s.spaces())
        return std::nullopt;
    PropertyLine p;
    if (s.keyword("Read") && s.spaces())
        p.write = false;
    else if (s.keyword("Write") && s.spaces())
        p.read = false;
    p.name = s.token();
    if (p.name.empty() || !s.spaces() || !s.keyword("As") || !s.spaces())
        return std::nullopt;
    p.type = collapsed(s.rest());
    if (p.type.empty())
        return std::nullopt;
    return p;
}

bool isInitializerHead(std::string_view line)
{
    Scanner s(line);
    modifiers(s);
    if (!s.keyword("Sub") || !s.spaces() || !s.keyword("Class_Initialize"))
        return false;
    s.spaces();
    if (s.symbol("(")) {
        s.spaces();
        if (!s.symbol(")"))
            return false;
    }
    return s.atEnd();
}

std::optional<LetStatement> letStatement(std::string_view line)
{
    Scanner s(line);
    s.spaces();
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

std::optional<std::string_view> objectChangeTest(std::string_view line, std::string_view parameter)
{
    Scanner s(line);
    s.spaces();
    if (!s.keyword("If") || !s.spaces() || !s.keyword("Not") || !s.spaces())
        return std::nullopt;
    const std::string_view field = s.token();
    if (field.empty() || !s.spaces() || !s.keyword("Is") || !s.spaces() ||
        !sameFolded(s.token(), parameter) || !s.spaces() || !s.keyword("Then") || !s.atEnd())
        return std::nullopt;
    return field;
}

bool isEndIf(std::string_view line)
{
    Scanner s(line);
    s.spaces();
    return isEndOf(line, "If") || (s.keyword("Endif") && s.atEnd());
}

bool isEnd(std::string_view line)
{
    Scanner s(line);
    s.spaces();
    return s.keyword("End") && s.atEnd();
}

std::optional<std::string_view> docText(std::string_view line)
{
    std::optional<std::string_view> text = helpText(line);
    if (text && text->starts_with('\'')) {
        text->remove_prefix(1);
        if (text->starts_with(' '))
            text->remove_prefix(1);
    }
    return text;
}

} // namespace statements
