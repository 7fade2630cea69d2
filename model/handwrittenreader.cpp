/*
 * Recognises getter and setter Subs written by hand, with the declarations of the fields they use,
 * and turns them into properties. A Reader walks the lines once, collecting declarations and Subs
 * of the right shape, and holds comment lines until it sees whether such a Sub follows them. Only
 * after the walk are getters and setters paired by name and matched to their field, so a
 * declaration may stand below the Subs that use it. Lines that fit nothing, other than blank ones,
 * go to skipLine with a reason. Within a line a Scanner does the matching, one step after another,
 * and a required step that fails rejects the line.
 */
#include "shapereaders.h"
#include "startinginputs.h"

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>

namespace shapereaders {
namespace {

// Given for the setter's lines alone: the getter still becomes a property, one without a setter.
constexpr std::string_view SetterDisagrees =
    "a setter that does not agree with its property's getter";

bool isSpace(char c)
{
    return c == ' ' || c == '\t';
}

bool isWordChar(char c)
{
    // Through unsigned char, because a plain char may be negative and would then fail the 0x80
    // test. Bytes from 0x80 up count as letters, so a word with non-ASCII letters in UTF-8 is not
    // cut in the middle.
    const auto u = static_cast<unsigned char>(c);
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '_' ||
           u >= 0x80;
}

char folded(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Names, keywords and types compare without regard to ASCII case, as the language does.
bool sameFolded(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return folded(x) == folded(y);
           });
}

// Equal keys mean the same as sameFolded, so names that differ only in ASCII case meet in one map
// entry.
std::string foldedKey(std::string_view s)
{
    std::string key(s);
    std::transform(key.begin(), key.end(), key.begin(), folded);
    return key;
}

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && isSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

// A type as written by hand: trimmed, each run of spaces inside it one space.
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

// The line before its comment: a quote outside a string literal starts one. A doubled quote
// inside a literal toggles twice, so it needs no case of its own.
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
        // The character after the word is checked too, so "As" does not match the start of
        // "Assembly". The end of the line also ends a word.
        if (m_rest.size() < word.size() || !sameFolded(m_rest.substr(0, word.size()), word) ||
            (m_rest.size() > word.size() && isWordChar(m_rest[word.size()])))
            return false;
        m_rest.remove_prefix(word.size());
        return true;
    }

    // The start of a word, in any case: "get" of "getCount".
    bool wordStart(std::string_view start)
    {
        // At least one character must follow, but it may be a space or a parenthesis; readUnit
        // therefore still checks that the name it takes next is not empty.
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
        // The stop character itself stays in the rest: token("(") on "Count() As Integer" takes
        // "Count" and leaves "() As Integer" for the next step.
        std::size_t n = 0;
        while (n < m_rest.size() && !isSpace(m_rest[n]) &&
               stops.find(m_rest[n]) == std::string_view::npos)
            ++n;
        const std::string_view t = m_rest.substr(0, n);
        m_rest.remove_prefix(n);
        return t;
    }

    std::string_view rest() const { return m_rest; }
    // The constructor has already cut the comment off, so a line with only a comment left counts
    // as ended.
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

bool isBlank(std::string_view line)
{
    return trimmed(line).empty();
}

std::optional<std::string_view> helpText(std::string_view line)
{
    // Only the spaces before the apostrophe go; what follows it is kept as it stands, so "  '
    // Total" gives " Total". A lone apostrophe gives an empty text, which is still a help line and
    // differs from no value.
    while (!line.empty() && isSpace(line.front()))
        line.remove_prefix(1);
    if (!line.starts_with('\''))
        return std::nullopt;
    return line.substr(1);
}

struct Declaration
{
    // Points into the Reader's lines, as field views their text, so both hold only while those
    // lines do.
    const CodeLine* line;
    std::string_view field;
    std::string type;
    std::string defaultValue;
    // Set when a property takes the declaration, or when it is a repeated one that pair() has
    // already reported. Either way read() leaves it out of its final report.
    bool used = false;
    // Chooses the reason in read() when no property took the declaration in the end.
    bool disagrees = false;
};

// "Private field As Type" or "Dim ...", with "= default" after it or not.
std::optional<Declaration> declaration(const CodeLine& line)
{
    Scanner s(line.text);
    s.spaces();
    if (!(s.keyword("Private") || s.keyword("Dim")) || !s.spaces())
        return std::nullopt;
    const std::string_view field = s.token();
    if (field.empty() || !s.spaces() || !s.keyword("As") || !s.spaces())
        return std::nullopt;
    // "Private mCount As Integer = 5 ' start" leaves "Integer = 5 " here, which splits at the
    // first equals sign into the type "Integer" and the default "5". Without an equals sign, find
    // gives npos and substr takes everything as the type.
    const std::string_view typeAndDefault = s.rest();
    const std::size_t equals = typeAndDefault.find('=');
    Declaration d{&line, field, collapsed(typeAndDefault.substr(0, equals)), {}};
    if (equals != std::string_view::npos) {
        d.defaultValue = trimmed(typeAndDefault.substr(equals + 1));
        // An equals sign with nothing after it makes the line no declaration at all, and read()
        // then reports it as other code.
        if (d.defaultValue.empty())
            return std::nullopt;
    }
    if (d.type.empty())
        return std::nullopt;
    return d;
}

// "Sub", after "Public" or "Private" or not; the scanner stands after it.
bool subHead(Scanner& s)
{
    s.spaces();
    // The modifier may be absent, but once it is read a space must follow. A keyword that does not
    // match consumes nothing, so the next one is tried from the same place.
    if ((s.keyword("Public") || s.keyword("Private")) && !s.spaces())
        return false;
    return s.keyword("Sub") && s.spaces();
}

bool endOf(std::string_view line, std::string_view block)
{
    Scanner s(line);
    s.spaces();
    return s.keyword("End") && s.spaces() && s.keyword(block) && s.atEnd();
}

// A getter or a setter, with the lines it spans from its first help line.
struct Unit
{
    bool getter = false;
    std::string_view name;
    std::string type;
    std::string_view field;
    bool test = true;
    std::vector<const CodeLine*> help;
    std::size_t first = 0; // index of the first line: the first help line, or the head
    std::size_t last = 0;  // index of "End Sub"
};

class Reader
{
public:
    explicit Reader(const std::vector<CodeLine>& lines) : m_lines(lines) {}

    CodeReading read()
    {
        std::vector<Declaration> declarations;
        std::vector<Unit> units;
        std::size_t helpStart = 0;
        std::size_t helpCount = 0;
        // Reports the held comment lines as belonging to no Sub. It must run before any line that
        // is not part of a getter or setter is handled, or the help would be attached to a later
        // Sub.
        const auto dropHelp = [&] {
            for (std::size_t k = 0; k < helpCount; ++k)
                skip(helpStart + k, LooseHelp);
            helpCount = 0;
        };

        for (std::size_t i = 0; i < m_lines.size(); ++i) {
            const std::string_view text = m_lines[i].text;
            if (helpText(text)) {
                if (helpCount == 0)
                    helpStart = i;
                ++helpCount;
                continue;
            }
            if (isBlank(text)) {
                dropHelp();
                continue;
            }
            // Tried before the Sub head, though both may start with "Private": in "Private Sub
            // setCount(...)" the word after "Sub" is not "As", so it fails here and goes on to
            // subHead.
            if (std::optional<Declaration> d = declaration(m_lines[i])) {
                dropHelp();
                declarations.push_back(std::move(*d));
                continue;
            }
            Scanner head(text);
            if (!subHead(head)) {
                dropHelp();
                skip(i, OtherCode);
                continue;
            }
            if (std::optional<Unit> unit = readUnit(head, i)) {
                // The span starts at the help, so that skipping the unit later reports its comment
                // lines along with its code.
                unit->first = helpCount ? helpStart : i;
                for (std::size_t k = 0; k < helpCount; ++k)
                    unit->help.push_back(&m_lines[helpStart + k]);
                helpCount = 0;
                // Moves to "End Sub", and the loop's own step then goes past it: with the head at
                // index 4 and "End Sub" at 6, reading goes on at 7.
                i = unit->last;
                units.push_back(std::move(*unit));
                continue;
            }
            // Another Sub: its head is reported here and its lines one by one, so that
            // declarations inside it (as in a Sub that holds the class's globals) are read.
            dropHelp();
            skip(i, OtherSub);
        }
        dropHelp();

        // Has to come before the loop below, since it sets the used and disagrees marks that the
        // loop reads.
        pair(declarations, units);
        for (const Declaration& d : declarations) {
            if (!d.used)
                skip(*d.line, d.disagrees ? Disagrees : UnusedDeclaration);
        }
        // Gives the result away, so a Reader serves for one read.
        return std::move(m_reading);
    }

private:
    void skip(const CodeLine& line, std::string_view reason) { skipLine(m_reading, line, reason); }
    void skip(std::size_t i, std::string_view reason) { skip(m_lines[i], reason); }

    void skip(const Unit& unit, std::string_view reason)
    {
        for (std::size_t k = unit.first; k <= unit.last; ++k)
            skip(k, reason);
    }

    // The next line that is not blank, from i on.
    std::optional<std::size_t> nextLine(std::size_t i) const
    {
        // Comment lines are not blank, so a comment on a line of its own inside a getter or setter
        // makes readUnit reject the Sub.
        while (i < m_lines.size() && isBlank(m_lines[i].text))
            ++i;
        return i < m_lines.size() ? std::optional(i) : std::nullopt;
    }

    // "getName [()] As Type", then "Return field", then "End Sub"; or
    // "setName(value As Type)", then the assignment, inside a change test or not, then "End Sub".
    std::optional<Unit> readUnit(Scanner& s, std::size_t headIndex) const
    {
        Unit unit;
        std::string_view parameter;
        if (s.wordStart("get")) {
            unit.getter = true;
            unit.name = s.token("(");
            s.spaces();
            // The parentheses of a getter may be left out, but when opened they must close with
            // nothing between them.
            if (s.symbol("(")) {
                s.spaces();
                if (!s.symbol(")"))
                    return std::nullopt;
                s.spaces();
            }
            if (unit.name.empty() || !s.keyword("As") || !s.spaces())
                return std::nullopt;
            unit.type = collapsed(s.rest());
        } else if (s.wordStart("set")) {
            unit.name = s.token("(");
            s.spaces();
            if (unit.name.empty() || !s.symbol("("))
                return std::nullopt;
            s.spaces();
            if (s.keyword("ByVal") && !s.spaces())
                return std::nullopt;
            // Stopping at parentheses leaves "value()" with a "(" where a space is required, so an
            // array parameter is rejected.
            parameter = s.token("()");
            if (parameter.empty() || !s.spaces() || !s.keyword("As") || !s.spaces())
                return std::nullopt;
            // The type runs to the closing parenthesis at the line's end: "Integer) " is trimmed
            // to "Integer)" and gives "Integer".
            const std::string_view typeAndParen = trimmed(s.rest());
            if (!typeAndParen.ends_with(')'))
                return std::nullopt;
            unit.type = collapsed(typeAndParen.substr(0, typeAndParen.size() - 1));
        } else {
            return std::nullopt;
        }
        if (unit.type.empty())
            return std::nullopt;

        std::optional<std::size_t> at = nextLine(headIndex + 1);
        if (!at)
            return std::nullopt;
        if (unit.getter) {
            Scanner body(m_lines[*at].text);
            body.spaces();
            if (!body.keyword("Return") || !body.spaces())
                return std::nullopt;
            // The field must be a single token with nothing after it, so "Return mCount + 1" is
            // not a getter.
            unit.field = body.token();
            if (unit.field.empty() || !body.atEnd())
                return std::nullopt;
        } else if (std::optional<std::string_view> tested =
                       changeTest(m_lines[*at].text, parameter)) {
            unit.field = *tested;
            at = nextLine(*at + 1);
            if (!at)
                return std::nullopt;
            const std::optional<std::string_view> assigned =
                assignment(m_lines[*at].text, parameter);
            // The field tested and the field assigned must be the same; otherwise the Sub does
            // more than a plain setter and is rejected.
            if (!assigned || !sameFolded(*assigned, unit.field))
                return std::nullopt;
            at = nextLine(*at + 1);
            if (!at || !endOf(m_lines[*at].text, "If"))
                return std::nullopt;
        } else if (std::optional<std::string_view> assigned =
                       assignment(m_lines[*at].text, parameter)) {
            unit.field = *assigned;
            unit.test = false;
        } else {
            return std::nullopt;
        }
        // Common to all three shapes: at stands on the last line of the body, and the next line
        // that is not blank must be "End Sub". One more statement rejects the Sub.
        at = nextLine(*at + 1);
        if (!at || !endOf(m_lines[*at].text, "Sub"))
            return std::nullopt;
        unit.last = *at;
        return unit;
    }

    // "If field <> value Then": the field.
    static std::optional<std::string_view> changeTest(std::string_view line,
                                                      std::string_view parameter)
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
        // The token runs up to a space, so "value+1" is compared whole and fails. Nothing may
        // follow "Then", which leaves an If written on one line unrecognised.
        if (!sameFolded(s.token(), parameter) || !s.spaces() || !s.keyword("Then") || !s.atEnd())
            return std::nullopt;
        return field;
    }

    // "field = value": the field.
    static std::optional<std::string_view> assignment(std::string_view line,
                                                      std::string_view parameter)
    {
        Scanner s(line);
        s.spaces();
        // Stopping at the equals sign lets "mCount=value" read the same as "mCount = value".
        const std::string_view field = s.token("=");
        s.spaces();
        if (field.empty() || !s.symbol("="))
            return std::nullopt;
        s.spaces();
        if (!sameFolded(s.token(), parameter) || !s.atEnd())
            return std::nullopt;
        return field;
    }

    // Each property is its getter and setter, by name, in the order of its first Sub, with the
    // declaration of the field they use.
    void pair(std::vector<Declaration>& declarations, const std::vector<Unit>& units)
    {
        std::unordered_map<std::string, std::size_t> byField;
        for (std::size_t d = 0; d < declarations.size(); ++d) {
            // The first declaration of a field stays in the map; emplace fails for a later one
            // with the same folded name.
            if (!byField.emplace(foldedKey(declarations[d].field), d).second) {
                declarations[d].used = true; // reported here, not as unused
                skip(*declarations[d].line, SecondDeclaration);
            }
        }

        struct Property
        {
            const Unit* getter = nullptr;
            const Unit* setter = nullptr;
        };
        std::vector<Property> properties;
        std::unordered_map<std::string, std::size_t> byName;
        for (const Unit& unit : units) {
            // The current size is the index a new property will get. For a known name emplace adds
            // nothing and at leads to the existing entry.
            const auto [at, added] = byName.emplace(foldedKey(unit.name), properties.size());
            if (added)
                properties.emplace_back();
            // A reference to the pointer, so that filling slot below fills the property. The first
            // getter and the first setter of a name win, and later ones are skipped whole.
            const Unit*& slot =
                unit.getter ? properties[at->second].getter : properties[at->second].setter;
            if (slot)
                skip(unit, SecondSub);
            else
                slot = &unit;
        }

        for (Property& p : properties) {
            if (p.getter && p.setter &&
                (!sameFolded(p.getter->field, p.setter->field) ||
                 !sameFolded(p.getter->type, p.setter->type))) {
                // When getter and setter use different fields or types, the getter wins. With one
                // returning mA and the other assigning mB, the property keeps mA and loses its
                // setter.
                skip(*p.setter, SetterDisagrees);
                p.setter = nullptr;
            }
            // One of the two is set, because an entry is made only for a unit that then fills it.
            const Unit& primary = p.getter ? *p.getter : *p.setter;
            const auto found = byField.find(foldedKey(primary.field));
            const auto skipSubs = [&](std::string_view reason) {
                for (const Unit* unit : {p.getter, p.setter}) {
                    if (unit)
                        skip(*unit, reason);
                }
            };
            if (found == byField.end()) {
                skipSubs(UndeclaredField);
                continue;
            }
            Declaration& d = declarations[found->second];
            // Repeated declarations never enter byField, so a used one found here was taken by an
            // earlier property with another name.
            if (d.used) {
                skipSubs(SecondSub);
                continue;
            }
            const std::string_view field = d.field;
            // The field must end with the property's name, in any case: mCount fits "Count" and
            // leaves "m" as the prefix, while a field equal to the name leaves an empty one. The
            // size test comes first, as the subtraction would wrap around for a shorter field.
            if (field.size() < primary.name.size() ||
                !sameFolded(field.substr(field.size() - primary.name.size()), primary.name) ||
                !sameFolded(d.type, primary.type)) {
                d.disagrees = true;
                skipSubs(Disagrees);
                continue;
            }
            d.used = true;
            m_reading.properties.push_back(record(d, p.getter, p.setter));
        }
    }

    TProperty record(const Declaration& d, const Unit* getter, const Unit* setter)
    {
        const Unit& primary = getter ? *getter : *setter;
        TProperty p;
        p.Description = primary.name;
        p.AType = d.type;
        p.DefaultValue = d.defaultValue;
        // The length of the name decides the cut, so the prefix keeps the declaration's spelling
        // while the description keeps that of the Sub.
        p.APrefix = d.field.substr(0, d.field.size() - primary.name.size());
        p.ARead = getter != nullptr;
        p.AWrite = setter != nullptr;
        p.ATest = setter ? setter->test : startingInputs().ATest; // not shown without a setter
        p.Help = helpOf(primary);
        // The getter's help is the one kept. A setter without help, or with the same lines, passes
        // silently; differing lines are reported, yet the setter itself is still used.
        if (getter && setter && !setter->help.empty() && p.Help != helpOf(*setter)) {
            for (const CodeLine* line : setter->help)
                skip(*line, SetterHelpDiffers);
        }
        return p;
    }

    static std::vector<std::string> helpOf(const Unit& unit)
    {
        std::vector<std::string> help;
        // Each of these lines passed helpText in read() before it was added, so there is a value
        // to dereference.
        for (const CodeLine* line : unit.help)
            help.emplace_back(*helpText(line->text));
        return help;
    }

    // Held by reference, not copied: the declarations and units point into it throughout read().
    const std::vector<CodeLine>& m_lines;
    CodeReading m_reading;
};

} // namespace

CodeReading readHandWritten(const std::vector<CodeLine>& lines)
{
    return Reader(lines).read();
}

} // namespace shapereaders
