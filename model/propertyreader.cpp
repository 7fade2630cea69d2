/*
 * Turns the code lines of a property-based class into property records, and notes the lines it
 * cannot place together with a reason. A first pass sorts the lines into declarations, getters and
 * setters, Property lines and initializer defaults. Getters and setters are then paired by
 * property name, and each pair is tied to a declaration through the field it uses. Records come
 * out in declaration order, which matters because a declaration without a pair may take its prefix
 * from the record before it. The later steps hold pointers into what the first pass collected, so
 * that pass has to finish before any of them starts.
 */
#include "codestyle.h"
#include "readers.h"
#include "startinginputs.h"
#include "statements.h"

#include <optional>
#include <string>
#include <unordered_map>

// Reads the styles whose properties are procedures (VBA / VB6) or functions named by a
// Property line (Gambas), by meaning: keywords in any case, any spaces, blank lines and other
// code in between. The declarations give the list and its order, as both styles write them in
// list order; a "Private" declaration that no getter or setter uses is a property without
// either, as the generator writes one, and a "Dim" declaration is the class's own.
namespace readers {
namespace {

using statements::sameFolded;

// Names and fields as keys in any ASCII case, viewing the text: no key is copied.
struct FoldedHash
{
    // Keys that FoldedEqual treats as equal must hash alike, so the folding here has to stay in
    // step with sameFolded: "MName" and "mname" must land in the same bucket.
    std::size_t operator()(std::string_view s) const noexcept
    {
        std::size_t h = 14695981039346656037ull;
        for (const char c : s) {
            // The cast covers the whole conditional, so a byte above 127 enters as a positive
            // value and is not sign-extended. Only A to Z change; other bytes are hashed as they
            // stand.
            h ^= static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
            h *= 1099511628211ull;
        }
        return h;
    }
};

struct FoldedEqual
{
    bool operator()(std::string_view a, std::string_view b) const noexcept
    {
        return sameFolded(a, b);
    }
};

// The keys are views, so the text behind them must outlive the map and stay where it is.
template <typename Value>
using FoldedMap = std::unordered_map<std::string_view, Value, FoldedHash, FoldedEqual>;

struct Declared
{
    const CodeLine* line;
    statements::Declaration declaration;
    // Set only for a second declaration of the same field, so that the closing loop of read()
    // passes over it. Whether a getter or setter took a declaration is kept in subsOf instead.
    bool used = false;
};

// A getter or a setter, with the lines it spans from its first help line.
struct Unit
{
    bool getter = false;
    std::string_view name;
    std::string type;
    std::string_view field;
    // Whether a setter assigns only after a change test. setterBody clears it for a plain
    // assignment; for a getter it keeps this default and is not read.
    bool test = true;
    std::vector<const CodeLine*> help;
    // Zero-based indexes into m_lines, both inclusive, so skipping a unit reports its head, its
    // body and its end line too.
    std::size_t first = 0;
    std::size_t last = 0;
};

// A Gambas "Property" line with the help lines above it.
struct Announced
{
    const CodeLine* line;
    statements::PropertyLine property;
    std::vector<const CodeLine*> help;
};

// One property's getter and setter, and its Property line where the style has one.
struct Subs
{
    // Both point into m_units and may be null, but not both when primary() is called.
    const Unit* getter = nullptr;
    const Unit* setter = nullptr;
    const Announced* announced = nullptr;

    // The getter leads when there is one: its field, type and help then stand for the property.
    // With neither set this would dereference null, so read() first drops the emptied entries.
    const Unit& primary() const { return getter ? *getter : *setter; }
};

class Reader
{
public:
    Reader(const std::vector<CodeLine>& lines, CodeLayout layout)
        : m_lines(lines), m_functions(layout == CodeLayout::PropertyFunctions)
    {
    }

    // Can be called once per Reader, since it fills the members and moves the result out at the
    // end.
    CodeReading read()
    {
        scan();
        FoldedMap<std::size_t> byField;
        byField.reserve(m_declarations.size());
        for (std::size_t d = 0; d < m_declarations.size(); ++d) {
            // The first declaration of a field wins. The map stores an index, which also addresses
            // subsOf, the list kept parallel to m_declarations.
            if (!byField.emplace(m_declarations[d].declaration.field, d).second) {
                m_declarations[d].used = true;
                skip(*m_declarations[d].line, SecondDeclaration);
            }
        }
        std::vector<std::optional<Subs>> subsOf(m_declarations.size());
        // The pairs are copied into subsOf because the returned vector lives only as long as this
        // loop. The pointers inside stay good, as m_units and m_announced no longer change after
        // scan().
        for (Subs& subs : gatherByName()) {
            dropDisagreeingSetter(subs);
            if (!subs.getter && !subs.setter)
                continue;
            const auto found = byField.find(subs.primary().field);
            if (found == byField.end()) {
                skip(subs, UndeclaredField);
                continue;
            }
            Declared& declared = m_declarations[found->second];
            // Two differently named properties can use one field; the first in the order of the
            // code keeps it and the later one is skipped.
            if (subsOf[found->second]) {
                skip(subs, SecondSub);
                continue;
            }
            // After a disagreement the slot in subsOf stays empty, so the declaration is handled
            // below as one that no getter or setter uses.
            if (!agrees(declared.declaration, subs)) {
                skip(subs, Disagrees);
                continue;
            }
            subsOf[found->second] = subs;
        }
        const FoldedMap<std::string_view> defaults = readDefaults(byField);
        for (std::size_t d = 0; d < m_declarations.size(); ++d) {
            const Declared& declared = m_declarations[d];
            if (declared.used)
                continue;
            // A field of the class's own, declared with "Dim" and used by no property.
            if (!subsOf[d] && declared.declaration.dim) {
                skip(*declared.line, UnusedDeclaration);
                continue;
            }
            // bare() looks at the last record already in m_reading, so each record must be
            // appended before the next one is built.
            TProperty p =
                subsOf[d] ? record(declared.declaration, *subsOf[d]) : bare(declared.declaration);
            // Only the procedure style has an initializer; in the function style the default came
            // with the declaration and is already in the record.
            if (!m_functions) {
                const auto value = defaults.find(declared.declaration.field);
                if (value != defaults.end())
                    p.DefaultValue = value->second;
            }
            m_reading.properties.push_back(std::move(p));
        }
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
    void skip(const Subs& subs, std::string_view reason)
    {
        // The Property line and its help stand apart from the functions, outside the span of
        // either unit, so they are reported separately.
        if (subs.announced) {
            for (const CodeLine* line : subs.announced->help)
                skip(*line, reason);
            skip(*subs.announced->line, reason);
        }
        for (const Unit* unit : {subs.getter, subs.setter}) {
            if (unit)
                skip(*unit, reason);
        }
    }

    std::string_view text(std::size_t i) const { return m_lines[i].text; }

    std::optional<std::string_view> helpText(std::string_view line) const
    {
        return m_functions ? statements::docText(line) : statements::helpText(line);
    }

    std::optional<statements::SubHead> head(std::string_view line) const
    {
        return m_functions ? statements::propertyFunctionHead(line)
                           : statements::propertyProcedureHead(line);
    }

    // Tries the kinds of line in a fixed order, holding help lines back until the next line shows
    // whose they are. A unit or initializer that is recognised is consumed whole; otherwise only
    // its head is skipped and the following lines are each judged on their own.
    void scan()
    {
        std::vector<const CodeLine*> help;
        const auto dropHelp = [&] {
            for (const CodeLine* line : help)
                skip(*line, LooseHelp);
            help.clear();
        };
        for (std::size_t i = 0; i < m_lines.size(); ++i) {
            const std::string_view line = text(i);
            if (helpText(line)) {
                help.push_back(&m_lines[i]);
                continue;
            }
            // Help belongs to what stands directly below it, so a blank line cuts it off. This
            // also keeps the held help lines adjacent to the line that takes them.
            if (statements::isBlank(line)) {
                dropHelp();
                continue;
            }
            if (std::optional<statements::Declaration> d = statements::declaration(line)) {
                dropHelp();
                // The procedure style sets defaults in its initializer, never in a declaration.
                if (!m_functions && !d->defaultValue.empty())
                    skip(i, OtherCode);
                else
                    m_declarations.push_back({&m_lines[i], std::move(*d)});
                continue;
            }
            if (m_functions) {
                if (std::optional<statements::PropertyLine> p = statements::propertyLine(line)) {
                    m_announced.push_back({&m_lines[i], std::move(*p), std::move(help)});
                    // A moved-from vector has no guaranteed content, so it is cleared before the
                    // next help line is collected.
                    help.clear();
                    continue;
                }
            } else if (statements::isInitializerHead(line)) {
                dropHelp();
                if (const std::optional<std::size_t> end = initializer(i)) {
                    // Moves to the "End Sub" line; the loop's own increment then steps past it.
                    i = *end;
                    continue;
                }
                skip(i, OtherSub);
                continue;
            }
            std::optional<statements::SubHead> h = head(line);
            if (!h) {
                dropHelp();
                skip(i, OtherCode);
                continue;
            }
            if (std::optional<Unit> unit = readUnit(i, std::move(*h))) {
                if (m_functions) {
                    dropHelp(); // a function's help stands on its Property line
                    unit->first = i;
                } else {
                    unit->first = help.empty() ? i : help.front()->number - 1;
                    unit->help = std::move(help);
                    help.clear();
                }
                i = unit->last;
                m_units.push_back(std::move(*unit));
                continue;
            }
            dropHelp();
            skip(i, OtherSub);
        }
        dropHelp();
    }

    // The initializer from its head at index at: "[Set] field = default" lines up to "End Sub".
    std::optional<std::size_t> initializer(std::size_t at)
    {
        // The end is looked for before any statement is recorded, so an initializer that is never
        // closed leaves no defaults behind and returns nothing.
        std::size_t end = at + 1;
        while (end < m_lines.size() && !statements::isEndOf(text(end), "Sub"))
            ++end;
        if (end == m_lines.size())
            return std::nullopt;
        for (std::size_t k = at + 1; k < end; ++k) {
            if (statements::isBlank(text(k)))
                continue;
            if (std::optional<statements::LetStatement> let = statements::letStatement(text(k)))
                m_defaults.push_back({&m_lines[k], *let});
            else
                skip(k, OtherCode);
        }
        return end;
    }

    // The index of the first line at or after i that is not blank, or nothing at the end of the
    // text. The body readers step with it, which is what lets blank lines stand anywhere inside a
    // unit.
    std::optional<std::size_t> nextLine(std::size_t i) const
    {
        while (i < m_lines.size() && statements::isBlank(text(i)))
            ++i;
        return i < m_lines.size() ? std::optional(i) : std::nullopt;
    }

    // The function style accepts a bare end as well as one naming Sub or Function, whichever kind
    // of head opened the unit.
    bool isUnitEnd(std::string_view line) const
    {
        return m_functions ? statements::isEnd(line) || statements::isEndOf(line, "Sub") ||
                                 statements::isEndOf(line, "Function")
                           : statements::isEndOf(line, "Property");
    }

    // Accepts a unit only if its body has exactly the expected shape and the end line follows at
    // once. Any extra statement makes it return nothing, so handwritten logic is not mistaken for
    // a plain property. It changes no member, which lets scan() carry on from the head after a
    // failure.
    std::optional<Unit> readUnit(std::size_t at, statements::SubHead head) const
    {
        using Kind = statements::SubHead::Kind;
        if (head.kind == Kind::Other)
            return std::nullopt;
        Unit unit;
        unit.getter = head.kind == Kind::Getter;
        unit.name = head.name;
        unit.type = std::move(head.type);
        // The body readers return the index just after the last line they used, which may be one
        // past the end of the text; nextLine copes with that.
        const std::optional<std::size_t> end =
            unit.getter ? getterBody(at + 1, unit) : setterBody(at + 1, head.parameter, unit);
        if (!end)
            return std::nullopt;
        const std::optional<std::size_t> last = nextLine(*end);
        if (!last || !isUnitEnd(text(*last)))
            return std::nullopt;
        unit.last = *last;
        return unit;
    }

    // "Return field" in the function style, "[Set] Name = field" in the procedure style.
    std::optional<std::size_t> getterBody(std::size_t from, Unit& unit) const
    {
        const std::optional<std::size_t> at = nextLine(from);
        if (!at)
            return std::nullopt;
        if (m_functions) {
            const std::optional<std::string_view> field = statements::returnedField(text(*at));
            if (!field)
                return std::nullopt;
            unit.field = *field;
        } else {
            const std::optional<statements::LetStatement> let = statements::letStatement(text(*at));
            // The assignment must be to the property's own name, and its value a single word. For
            // a property Name, "Name = mName" gives the field mName, while "Name = mName & x" is
            // an expression and is refused.
            if (!let || !sameFolded(let->target, unit.name) ||
                let->value.find_first_of(" \t") != std::string_view::npos)
                return std::nullopt;
            unit.field = let->value;
        }
        return *at + 1;
    }

    // "[Set] field = value" as a whole line.
    static std::optional<std::string_view> assigned(std::string_view line,
                                                    std::string_view parameter)
    {
        const std::optional<statements::LetStatement> let = statements::letStatement(line);
        if (!let || !sameFolded(let->value, parameter))
            return std::nullopt;
        return let->target;
    }

    // Knows two shapes: a lone assignment of the parameter to the field, or the same assignment
    // between a change test and its end. The plain one is tried first, and the shape found decides
    // unit.test.
    std::optional<std::size_t> setterBody(std::size_t from, std::string_view parameter,
                                          Unit& unit) const
    {
        std::optional<std::size_t> at = nextLine(from);
        if (!at)
            return std::nullopt;
        if (const std::optional<std::string_view> field = assigned(text(*at), parameter)) {
            unit.field = *field;
            unit.test = false;
            return *at + 1;
        }
        // The object form of the test is tried only in the procedure style, and only when the
        // ordinary test does not match.
        std::optional<std::string_view> tested = statements::changeTest(text(*at), parameter);
        if (!tested && !m_functions)
            tested = statements::objectChangeTest(text(*at), parameter);
        if (!tested)
            return std::nullopt;
        unit.field = *tested;
        at = nextLine(*at + 1);
        if (!at)
            return std::nullopt;
        // The field tested and the field assigned must be the same; otherwise the setter does
        // something that a record cannot express.
        const std::optional<std::string_view> field = assigned(text(*at), parameter);
        if (!field || !sameFolded(*field, unit.field))
            return std::nullopt;
        at = nextLine(*at + 1);
        if (!at || !statements::isEndIf(text(*at)))
            return std::nullopt;
        return *at + 1;
    }

    // The Subs by the property's name, and in the function style with their Property line.
    std::vector<Subs> gatherByName()
    {
        std::vector<Subs> properties;
        FoldedMap<std::size_t> byName;
        byName.reserve(m_units.size());
        for (const Unit& unit : m_units) {
            // The value offered is the index that a new entry is about to get. Indexes are used
            // because properties may reallocate as it grows, which would leave pointers dangling.
            const auto [at, added] = byName.emplace(unit.name, properties.size());
            if (added)
                properties.emplace_back();
            // A reference to the pointer itself, so filling the slot changes the entry. The first
            // getter and the first setter of a name stay, and later ones are skipped.
            const Unit*& slot =
                unit.getter ? properties[at->second].getter : properties[at->second].setter;
            if (slot)
                skip(unit, SecondSub);
            else
                slot = &unit;
        }
        if (!m_functions)
            return properties;

        for (const Announced& announced : m_announced) {
            const auto found = byName.find(announced.property.name);
            Subs* subs = found == byName.end() ? nullptr : &properties[found->second];
            // A Property line needs every function it promises, and a name can be announced once.
            // A line refused here leaves its entry as it was, so functions that no other line
            // claims are skipped in the next loop.
            if (!subs || subs->announced || (announced.property.read && !subs->getter) ||
                (announced.property.write && !subs->setter)) {
                for (const CodeLine* line : announced.help)
                    skip(*line, PropertyWithoutFunctions);
                skip(*announced.line, PropertyWithoutFunctions);
                continue;
            }
            subs->announced = &announced;
        }
        for (Subs& subs : properties) {
            if (!subs.announced) {
                skip(subs, FunctionsWithoutProperty);
                // The entry is emptied, not erased, and read() passes over it.
                subs = {};
                continue;
            }
            // A function that the Property line does not name is not the property's.
            if (!subs.announced->property.read && subs.getter) {
                skip(*subs.getter, FunctionsWithoutProperty);
                subs.getter = nullptr;
            }
            if (!subs.announced->property.write && subs.setter) {
                skip(*subs.setter, FunctionsWithoutProperty);
                subs.setter = nullptr;
            }
        }
        return properties;
    }

    // Getter and setter must share one field and one type. If they do not, the getter stays and
    // continues alone in the procedure style.
    void dropDisagreeingSetter(Subs& subs)
    {
        if (subs.getter && subs.setter &&
            (!sameFolded(subs.getter->field, subs.setter->field) ||
             !sameFolded(subs.getter->type, subs.setter->type))) {
            skip(*subs.setter, SetterDisagrees);
            // Cleared before the whole property is skipped below, so the setter's lines are not
            // reported twice.
            subs.setter = nullptr;
            if (subs.announced && subs.announced->property.write) {
                // The Property line promised a setter: the whole property goes.
                skip(subs, SetterDisagrees);
                subs = {};
            }
        }
    }

    // The field has to be some prefix followed by the property's name, and the types must match,
    // all in any case. For mstrName and Name the last 4 of 8 characters are compared, leaving mstr
    // as the prefix. The length check comes first because a shorter field would make the
    // subtraction wrap round.
    static bool agrees(const statements::Declaration& d, const Subs& subs)
    {
        const Unit& primary = subs.primary();
        const std::string_view field = d.field;
        return field.size() >= primary.name.size() &&
               sameFolded(field.substr(field.size() - primary.name.size()), primary.name) &&
               sameFolded(d.type, primary.type) &&
               (!subs.announced || sameFolded(subs.announced->property.type, primary.type));
    }

    // The defaults that the initializer sets, by field; a default for no declared field, or a
    // second one, is skipped.
    FoldedMap<std::string_view> readDefaults(const FoldedMap<std::size_t>& byField)
    {
        FoldedMap<std::string_view> defaults;
        defaults.reserve(m_defaults.size());
        for (const auto& [line, let] : m_defaults) {
            if (!byField.contains(let.target))
                skip(*line, UndeclaredDefault);
            else if (!defaults.emplace(let.target, let.value).second)
                skip(*line, SecondDefault);
        }
        return defaults;
    }

    // Expects a pair that agrees() has accepted, since cutting the prefix relies on the field
    // ending with the name.
    TProperty record(const statements::Declaration& d, const Subs& subs)
    {
        const Unit& primary = subs.primary();
        TProperty p;
        // The name as the Property line declares it, where the style has one.
        p.Description = subs.announced ? subs.announced->property.name : primary.name;
        p.AType = d.type;
        p.DefaultValue = d.defaultValue;
        // The Property line's name and the function's name differ at most in case, so either has
        // the right length for the cut.
        p.APrefix = d.field.substr(0, d.field.size() - p.Description.size());
        p.ARead = subs.getter != nullptr;
        p.AWrite = subs.setter != nullptr;
        // Read once, at the first record, and kept for the rest of the program's run. Without a
        // setter the code does not show whether a change test is wanted, so the starting value
        // stands in.
        static const bool startingTest = startingInputs().ATest;
        p.ATest = subs.setter ? subs.setter->test : startingTest;
        if (subs.announced) {
            p.Help = helpOf(subs.announced->help);
        } else {
            p.Help = helpOf(primary.help);
            // The getter's help wins. Setter help that differs is reported, even when the getter
            // has none, so the text does not vanish unnoticed; identical help is accepted
            // silently.
            if (subs.getter && subs.setter && !subs.setter->help.empty() &&
                p.Help != helpOf(subs.setter->help)) {
                for (const CodeLine* line : subs.setter->help)
                    skip(*line, SetterHelpDiffers);
            }
        }
        return p;
    }

    // A declaration alone: the prefix is the previous property's, or the window's starting
    // prefix, when the field starts with it, and otherwise empty.
    TProperty bare(const statements::Declaration& d) const
    {
        TProperty p;
        p.AType = d.type;
        p.DefaultValue = d.defaultValue;
        static const TProperty starting = startingInputs();
        p.ATest = starting.ATest;
        const std::string_view previous =
            m_reading.properties.empty() ? std::string_view() : m_reading.properties.back().APrefix;
        // The previous record's prefix is tried before the starting one, and here the case must
        // match. With m_ before it, m_Count gives the prefix m_ and the description Count; if
        // neither prefix fits, the description is the whole field.
        for (const std::string_view prefix : {previous, std::string_view(starting.APrefix)}) {
            if (!prefix.empty() && d.field.starts_with(prefix)) {
                p.APrefix = prefix;
                break;
            }
        }
        p.Description = d.field.substr(p.APrefix.size());
        return p;
    }

    // The lines must be ones that scan() recognised as help: the result of helpText is
    // dereferenced without a check, and it tests them by the same style as before.
    std::vector<std::string> helpOf(const std::vector<const CodeLine*>& lines) const
    {
        std::vector<std::string> help;
        for (const CodeLine* line : lines)
            help.emplace_back(*helpText(line->text));
        return help;
    }

    // A reference, not a copy. The collected entries point into this vector, so it must outlive
    // the Reader and not change meanwhile.
    const std::vector<CodeLine>& m_lines;
    // True for the function style; any other layout is read as the procedure style.
    bool m_functions;
    std::vector<Declared> m_declarations;
    std::vector<Unit> m_units;
    std::vector<Announced> m_announced;
    // Filled by initializer() in line order, so the first default for a field is the one that
    // readDefaults keeps.
    std::vector<std::pair<const CodeLine*, statements::LetStatement>> m_defaults;
    CodeReading m_reading;
};

} // namespace

// Builds a fresh Reader for each call, so no lines or records carry over from one reading to the
// next.
CodeReading readProperties(const std::vector<CodeLine>& lines, CodeLayout layout)
{
    return Reader(lines, layout).read();
}

} // namespace readers
