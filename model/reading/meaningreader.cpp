#include "model/reading/meaningreader.h"

#include "model/reading/guesses.h"
#include "model/reading/scanner.h"
#include "model/reading/skipreasons.h"
#include "model/reading/statements.h"
#include "model/text/folding.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace meaningreading {
namespace {

using folding::sameFolded;
namespace reasons = skipreasons;

struct Declared
{
    const CodeLine* line;
    statements::Declaration declaration;
    bool used = false;      // by a property, or reported
    bool disagrees = false; // with the getter or setter that uses its field
};

// A getter or a setter, with the lines it spans from its first help line.
struct Unit
{
    bool getter = false;
    std::string_view name;
    std::string type;
    std::string_view field;
    bool test = true; // a setter's change test
    LineRun help;
    std::size_t first = 0;
    std::size_t head = 0;
    std::size_t start = 0; // which of the style's starts the head has: "Property Let" or "Set"
    std::size_t last = 0;
    // "Attribute Name.VB_Description = ..." lines, read, by their indices.
    std::vector<std::pair<std::size_t, statements::ProcedureAttribute>> attributes;
};

// A line that announces a property, with the help lines above it.
struct Announced
{
    const CodeLine* line;
    statements::PropertyLine property;
    LineRun help;
};

// One property's getter and setter, and its announcement where the style has them.
struct Subs
{
    const Unit* getter = nullptr;
    const Unit* setter = nullptr;
    // The setter of the other kind, where a type that holds an object or a value has both.
    const Unit* otherSetter = nullptr;
    const Announced* announced = nullptr;

    bool empty() const { return !getter && !setter; }
    // The unit that names the property and carries its help lines.
    const Unit& primary() const { return getter ? *getter : *setter; }
};

class Reader
{
public:
    Reader(const std::vector<CodeLine>& lines, const LineCodes& codes, const CodeStyle& style)
        : m_lines(lines), m_codes(codes), m_style(style),
          m_declarationsGiveTheList(!style.arrangement.declarationsNewestFirst),
          m_writtenAccess(writtenAccess(style))
    {
    }

    Reading read()
    {
        scan();
        const folding::Map<std::size_t> byField = indexDeclarations();
        std::vector<std::optional<Subs>> subsOf(m_declarations.size());
        std::vector<std::size_t> order; // declarations in the order of their first Sub
        for (Subs& subs : gatherByName()) {
            dropDisagreeingSetter(subs);
            if (subs.empty())
                continue;
            if (const std::optional<std::size_t> d = declarationOf(subs, byField, subsOf)) {
                subsOf[*d] = subs;
                order.push_back(*d);
            }
        }
        const folding::Map<std::string_view> defaults = readDefaults(byField);
        if (!m_declarationsGiveTheList) {
            for (const std::size_t d : order)
                add(d, subsOf[d], defaults);
        }
        for (std::size_t d = 0; d < m_declarations.size(); ++d) {
            Declared& declared = m_declarations[d];
            if (m_declarationsGiveTheList && !declared.used &&
                (subsOf[d] || !declared.declaration.dim))
                add(d, subsOf[d], defaults);
            else if (!declared.used && !subsOf[d])
                skip(*declared.line,
                     declared.disagrees ? reasons::Disagrees : reasons::UnusedDeclaration);
        }
        return std::move(m_reading);
    }

private:
    void skip(std::size_t i, std::string_view reason) { m_reading.skipped.add(i, reason); }
    void note(std::size_t i, std::string_view reason) { m_reading.noted.add(i, reason); }
    void skip(const CodeLine& line, std::string_view reason)
    {
        skip(static_cast<std::size_t>(&line - m_lines.data()), reason);
    }
    void skip(LineRun run, std::string_view reason) { m_reading.skipped.add(run, reason); }
    void skip(const Unit& unit, std::string_view reason)
    {
        skip(LineRun{unit.first, unit.last + 1}, reason);
    }
    void skip(const Subs& subs, std::string_view reason)
    {
        if (subs.announced) {
            skip(subs.announced->help, reason);
            skip(*subs.announced->line, reason);
        }
        for (const Unit* unit : {subs.getter, subs.setter, subs.otherSetter}) {
            if (unit)
                skip(*unit, reason);
        }
    }

    std::string_view text(std::size_t i) const { return m_lines[i].text; }

    // Sorts the lines into declarations, announcements, the initializer's defaults and getters
    // and setters; help lines go with what stands right below them.
    void scan()
    {
        // The help lines right above line i: always a run that ends there.
        LineRun help;
        const auto dropHelp = [&] {
            skip(help, reasons::LooseHelp);
            help = {};
        };
        const bool helpAbove = !m_style.hasPropertyLines();
        for (std::size_t i = 0; i < m_lines.size(); ++i) {
            if (const std::size_t end = m_codes.commentRunEnd(i); end > i) {
                if (help.empty())
                    help.first = i;
                help.end = end;
                i = end - 1;
                continue;
            }
            const std::string_view line = text(i);
            if (statements::isBlank(line)) {
                dropHelp();
                continue;
            }
            const statements::LineCode code = m_codes[i];
            if (std::optional<statements::Declaration> d = statements::declaration(code)) {
                dropHelp();
                // A style with an initializer sets defaults there, never in a declaration.
                if (m_style.hasInitializer() && !d->defaultValue.empty())
                    skip(i, reasons::OtherCode);
                else
                    m_declarations.push_back({&m_lines[i], std::move(*d)});
                continue;
            }
            if (std::optional<statements::PropertyLine> p =
                    statements::propertyLine(code, m_style)) {
                m_announced.push_back({&m_lines[i], std::move(*p), help});
                help = {};
                continue;
            }
            if (statements::isInitializerHead(code, m_style)) {
                dropHelp();
                if (const std::optional<std::size_t> end = initializer(i)) {
                    i = *end;
                    continue;
                }
                skip(i, reasons::OtherSub);
                continue;
            }
            std::optional<statements::SubHead> head = statements::head(code, m_style);
            if (!head) {
                dropHelp();
                skip(i, reasons::OtherCode);
                continue;
            }
            if (std::optional<Unit> unit = readUnit(i, std::move(*head))) {
                if (helpAbove) {
                    unit->first = help.empty() ? i : help.first;
                    unit->help = help;
                    help = {};
                } else {
                    dropHelp(); // its help stands on its announcement
                    unit->first = i;
                }
                i = unit->last;
                m_units.push_back(std::move(*unit));
                continue;
            }
            // Another procedure: its head is reported here and its lines one by one, so that
            // declarations inside it (as in a Sub that holds the class's globals) are read.
            dropHelp();
            skip(i, reasons::OtherSub);
        }
        dropHelp();
    }

    // The initializer from its head at index at: "[Set] field = default" lines up to its end.
    // Where a head finds no end, no later head can: the search is not made again.
    std::optional<std::size_t> initializer(std::size_t at)
    {
        if (at >= m_noInitializerEndFrom)
            return std::nullopt;
        std::size_t end = at + 1;
        const std::string_view endLiteral = m_style.literals.endInitializer;
        const std::string_view ends[] = {endLiteral};
        while (end < m_lines.size() && !statements::isOneOf(m_codes[end], ends))
            ++end;
        if (end == m_lines.size()) {
            m_noInitializerEndFrom = at;
            return std::nullopt;
        }
        for (std::size_t k = at + 1; k < end; ++k) {
            if (statements::isBlank(text(k)))
                continue;
            if (std::optional<statements::LetStatement> let = statements::letStatement(m_codes[k]))
                m_defaults.push_back({&m_lines[k], *let});
            else
                skip(k, reasons::OtherCode);
        }
        return end;
    }

    // The next line that is not blank, from i on.
    std::optional<std::size_t> nextLine(std::size_t i) const
    {
        while (i < m_lines.size() && statements::isBlank(text(i)))
            ++i;
        return i < m_lines.size() ? std::optional(i) : std::nullopt;
    }

    // A getter or a setter from its head at index at, down to its end.
    std::optional<Unit> readUnit(std::size_t at, statements::SubHead head) const
    {
        using Kind = statements::SubHead::Kind;
        if (head.kind == Kind::Other)
            return std::nullopt;
        Unit unit;
        unit.getter = head.kind == Kind::Getter;
        unit.name = head.name;
        unit.head = at;
        unit.start = head.start;
        const std::size_t body = attributes(at + 1, unit);
        const std::optional<std::size_t> end =
            unit.getter ? getterBody(body, unit) : setterBody(body, head.parameter, unit);
        if (!end)
            return std::nullopt;
        const std::optional<std::size_t> last = nextLine(*end);
        if (!last || !statements::isOneOf(m_codes[*last], m_style.hand.procedureEnds))
            return std::nullopt;
        unit.last = *last;
        unit.type = scanning::collapsed(head.type);
        return unit;
    }

    // The procedure's attribute lines from index from, as its editor saves them right below
    // its head; gives the index after them.
    std::size_t attributes(std::size_t from, Unit& unit) const
    {
        for (std::optional<std::size_t> at = nextLine(from); at; at = nextLine(*at + 1)) {
            const std::optional<statements::ProcedureAttribute> attribute =
                statements::procedureAttribute(m_codes[*at]);
            if (!attribute || !sameFolded(attribute->procedure, unit.name))
                return *at;
            unit.attributes.emplace_back(*at, *attribute);
        }
        return m_lines.size();
    }

    std::optional<std::size_t> getterBody(std::size_t from, Unit& unit) const
    {
        const std::optional<std::size_t> at = nextLine(from);
        if (!at)
            return std::nullopt;
        const std::optional<std::string_view> field =
            statements::returnedField(m_codes[*at], m_style, unit.name);
        if (!field)
            return kindTestingGetterBody(*at, unit);
        unit.field = *field;
        return *at + 1;
    }

    // "If IsObject(field) Then", the field given back with "Set", "Else", given back without,
    // "End If": a getter of a type that holds an object or a value, in a style that copies an
    // object only with "Set".
    std::optional<std::size_t> kindTestingGetterBody(std::size_t at, Unit& unit) const
    {
        if (m_style.either.isObjectHead.empty())
            return std::nullopt;
        const std::optional<std::string_view> tested = statements::objectTest(m_codes[at]);
        if (!tested)
            return std::nullopt;
        std::optional<std::size_t> next = at;
        for (int branch = 0; branch < 2; ++branch) {
            next = nextLine(*next + 1);
            if (!next)
                return std::nullopt;
            const std::optional<std::string_view> field =
                statements::returnedField(m_codes[*next], m_style, unit.name);
            if (!field || !sameFolded(*field, *tested))
                return std::nullopt;
            if (branch == 0) {
                next = nextLine(*next + 1);
                const std::string_view otherwise[] = {m_style.either.otherwise};
                if (!next || !statements::isOneOf(m_codes[*next], otherwise))
                    return std::nullopt;
            }
        }
        next = nextLine(*next + 1);
        if (!next || !statements::isOneOf(m_codes[*next], m_style.hand.ifEnds))
            return std::nullopt;
        unit.field = *tested;
        return *next + 1;
    }

    // The assignment, inside a change test or not; gives the index after it.
    std::optional<std::size_t> setterBody(std::size_t from, std::string_view parameter,
                                          Unit& unit) const
    {
        std::optional<std::size_t> at = nextLine(from);
        if (!at)
            return std::nullopt;
        if (const std::optional<std::string_view> field =
                statements::assignment(m_codes[*at], parameter)) {
            unit.field = *field;
            unit.test = false;
            return *at + 1;
        }
        const std::optional<std::string_view> tested =
            statements::changeTest(m_codes[*at], parameter);
        if (!tested)
            return std::nullopt;
        unit.field = *tested;
        at = nextLine(*at + 1);
        if (!at)
            return std::nullopt;
        const std::optional<std::string_view> field =
            statements::assignment(m_codes[*at], parameter);
        if (!field || !sameFolded(*field, unit.field))
            return std::nullopt;
        at = nextLine(*at + 1);
        if (!at || !statements::isOneOf(m_codes[*at], m_style.hand.ifEnds))
            return std::nullopt;
        return *at + 1;
    }

    // The declarations by field; a field declared again is reported here, not as unused.
    folding::Map<std::size_t> indexDeclarations()
    {
        folding::Map<std::size_t> byField;
        byField.reserve(m_declarations.size());
        for (std::size_t d = 0; d < m_declarations.size(); ++d) {
            if (!byField.emplace(m_declarations[d].declaration.field, d).second) {
                m_declarations[d].used = true;
                skip(*m_declarations[d].line, reasons::SecondDeclaration);
            }
        }
        return byField;
    }

    // The getters and setters by the property's name, in the order of each property's first,
    // with their announcement where the style has them.
    std::vector<Subs> gatherByName()
    {
        std::vector<Subs> properties;
        folding::Map<std::size_t> byName;
        byName.reserve(m_units.size());
        for (const Unit& unit : m_units) {
            const auto [at, added] = byName.emplace(unit.name, properties.size());
            if (added)
                properties.emplace_back();
            Subs& subs = properties[at->second];
            const Unit*& slot = unit.getter ? subs.getter : subs.setter;
            if (!slot)
                slot = &unit;
            else if (!unit.getter && m_style.either.bothSetters && !subs.otherSetter &&
                     slot->start != unit.start)
                subs.otherSetter = &unit;
            else
                skip(unit, reasons::SecondSub);
        }
        if (!m_style.hasPropertyLines())
            return properties;

        for (const Announced& announced : m_announced) {
            const auto found = byName.find(announced.property.name);
            Subs* subs = found == byName.end() ? nullptr : &properties[found->second];
            if (!subs || subs->announced || (announced.property.read && !subs->getter) ||
                (announced.property.write && !subs->setter)) {
                skip(announced.help, reasons::PropertyWithoutFunctions);
                skip(*announced.line, reasons::PropertyWithoutFunctions);
                continue;
            }
            subs->announced = &announced;
        }
        for (Subs& subs : properties) {
            if (!subs.announced) {
                skip(subs, reasons::FunctionsWithoutProperty);
                subs = {};
                continue;
            }
            // A function that the announcement does not name is not the property's.
            if (!subs.announced->property.read && subs.getter) {
                skip(*subs.getter, reasons::FunctionsWithoutProperty);
                subs.getter = nullptr;
            }
            if (!subs.announced->property.write && subs.setter) {
                skip(*subs.setter, reasons::FunctionsWithoutProperty);
                subs.setter = nullptr;
            }
        }
        return properties;
    }

    // Whether a getter or setter of the type fits a field of the declared type: the same, or
    // the plain String that a fixed-length String's procedures take.
    bool takesType(std::string_view declared, std::string_view procedures) const
    {
        return sameFolded(declared, procedures) ||
               sameFolded(procedureType(m_style, declared), procedures);
    }

    // A setter of another field or type than its getter's is not the same property's.
    void dropDisagreeingSetter(Subs& subs)
    {
        // Both setters only for a type that holds an object or a value, and alike.
        if (subs.otherSetter && (!subs.setter || !holdsEitherKind(m_style, subs.setter->type) ||
                                 !sameFolded(subs.setter->field, subs.otherSetter->field) ||
                                 !sameFolded(subs.setter->type, subs.otherSetter->type))) {
            skip(*subs.otherSetter, reasons::SecondSub);
            subs.otherSetter = nullptr;
        }
        if (!subs.getter || !subs.setter ||
            (sameFolded(subs.getter->field, subs.setter->field) &&
             sameFolded(subs.getter->type, subs.setter->type)))
            return;
        skip(*subs.setter, reasons::SetterDisagrees);
        subs.setter = nullptr;
        if (subs.otherSetter) {
            skip(*subs.otherSetter, reasons::SetterDisagrees);
            subs.otherSetter = nullptr;
        }
        if (subs.announced && subs.announced->property.write) {
            // The announcement promised a setter: the whole property goes.
            skip(subs, reasons::SetterDisagrees);
            subs = {};
        }
    }

    // The declaration of the field the Subs use, when it is free and agrees with them; the Subs
    // are reported otherwise.
    std::optional<std::size_t> declarationOf(const Subs& subs,
                                             const folding::Map<std::size_t>& byField,
                                             const std::vector<std::optional<Subs>>& subsOf)
    {
        const Unit& primary = subs.primary();
        const auto found = byField.find(primary.field);
        if (found == byField.end()) {
            skip(subs, reasons::UndeclaredField);
            return std::nullopt;
        }
        Declared& declared = m_declarations[found->second];
        if (declared.used || subsOf[found->second]) {
            skip(subs, reasons::SecondSub);
            return std::nullopt;
        }
        const std::string_view field = declared.declaration.field;
        const std::string_view name = subs.announced ? subs.announced->property.name : primary.name;
        if (field.size() < name.size() ||
            !sameFolded(field.substr(field.size() - name.size()), name) ||
            !takesType(declared.declaration.type, primary.type) ||
            (subs.announced && !sameFolded(subs.announced->property.type, primary.type))) {
            declared.disagrees = true;
            skip(subs, reasons::Disagrees);
            return std::nullopt;
        }
        return found->second;
    }

    // The defaults that the initializer sets, by field; a default for no declared field, or a
    // second one, is skipped.
    folding::Map<std::string_view> readDefaults(const folding::Map<std::size_t>& byField)
    {
        folding::Map<std::string_view> defaults;
        defaults.reserve(m_defaults.size());
        for (const auto& [line, let] : m_defaults) {
            if (!byField.contains(let.target))
                skip(*line, reasons::UndeclaredDefault);
            else if (!defaults.emplace(let.target, let.value).second)
                skip(*line, reasons::SecondDefault);
        }
        return defaults;
    }

    void add(std::size_t d, const std::optional<Subs>& subs,
             const folding::Map<std::string_view>& defaults)
    {
        Declared& declared = m_declarations[d];
        declared.used = true;
        TProperty p = subs ? record(declared.declaration, *subs) : bare(declared.declaration);
        if (m_style.hasInitializer()) {
            const auto value = defaults.find(declared.declaration.field);
            if (value != defaults.end())
                p.DefaultValue = value->second;
        }
        m_reading.properties.push_back(std::move(p));
    }

    TProperty record(const statements::Declaration& d, const Subs& subs)
    {
        const Unit& primary = subs.primary();
        TProperty p;
        // The name as the announcement gives it, where the style has one.
        p.Description = subs.announced ? subs.announced->property.name : primary.name;
        p.AType = d.type;
        p.DefaultValue = d.defaultValue;
        p.APrefix = d.field.substr(0, d.field.size() - p.Description.size());
        p.ARead = subs.getter != nullptr;
        p.AWrite = subs.setter != nullptr;
        // Without a setter the text does not show the change test.
        // Nor where the style writes no change test for the type (a Variant in VBA).
        p.ATest = subs.setter && showsChangeTest(m_style, p.AType) ? subs.setter->test
                                                                   : guesses::changeTest();
        p.Help = helpOf(subs.announced ? subs.announced->help : primary.help);
        for (const Unit* unit :
             {&primary, subs.getter && subs.setter ? subs.setter : nullptr, subs.otherSetter}) {
            if (unit)
                noteLosses(*unit, p);
        }
        for (const Unit* unit : {subs.getter ? subs.setter : nullptr, subs.otherSetter}) {
            if (!subs.announced && unit && !unit->help.empty() && p.Help != helpOf(unit->help))
                skip(unit->help, reasons::SetterHelpDiffers);
        }
        return p;
    }

    // What the record cannot keep of a getter's or setter's lines is noted: an access other
    // than the one the style writes, and attributes; a description becomes the help where the
    // property has none, and says nothing new where it is the help.
    void noteLosses(const Unit& unit, TProperty& p)
    {
        const std::string_view modifiers = statements::modifiersOf(m_codes[unit.head]);
        if (!modifiers.empty() && !sameFolded(modifiers, m_writtenAccess))
            note(unit.head, sameFolded(m_writtenAccess, "Private") ? reasons::WrittenAsPrivate
                                                                   : reasons::WrittenAsPublic);
        for (const auto& [at, attribute] : unit.attributes) {
            if (sameFolded(attribute.name, "VB_Description")) {
                const std::optional<std::string> description =
                    statements::stringLiteral(attribute.value);
                if (description && p.Help.empty())
                    p.Help = {*description};
                if (description && (description->empty() || p.Help == std::vector{*description}))
                    continue;
            }
            note(at, reasons::AttributeNotKept);
        }
    }

    // The access that the style writes its getters and setters with: the head's first word
    // where it is one, and otherwise the language's own default for a procedure.
    static std::string_view writtenAccess(const CodeStyle& style)
    {
        const std::string_view head = style.literals.getterHead;
        for (const std::string_view access : {"Public", "Private", "Friend"}) {
            if (folding::startsFolded(head, access) && head.size() > access.size() &&
                head[access.size()] == ' ')
                return access;
        }
        return "Public";
    }

    // A declaration alone, as the style writes a property with neither getter nor setter.
    TProperty bare(const statements::Declaration& d) const
    {
        TProperty p;
        p.AType = d.type;
        p.DefaultValue = d.defaultValue;
        p.ATest = guesses::changeTest();
        const std::string_view previous =
            m_reading.properties.empty() ? std::string_view() : m_reading.properties.back().APrefix;
        p.APrefix = guesses::declaredPrefix(d.field, previous);
        p.Description = d.field.substr(p.APrefix.size());
        return p;
    }

    std::vector<std::string> helpOf(LineRun run) const
    {
        std::vector<std::string> help;
        help.reserve(run.size());
        for (std::size_t k = run.first; k < run.end; ++k)
            help.emplace_back(*statements::helpText(text(k), m_style));
        return help;
    }

    const std::vector<CodeLine>& m_lines;
    const LineCodes& m_codes;
    const CodeStyle& m_style;
    const bool m_declarationsGiveTheList;
    const std::string_view m_writtenAccess;
    std::vector<Declared> m_declarations;
    std::vector<Unit> m_units;
    std::vector<Announced> m_announced;
    std::vector<std::pair<const CodeLine*, statements::LetStatement>> m_defaults;
    std::size_t m_noInitializerEndFrom = static_cast<std::size_t>(-1);
    Reading m_reading;
};

} // namespace

Reading read(const std::vector<CodeLine>& lines, const LineCodes& codes, const CodeStyle& style)
{
    return Reader(lines, codes, style).read();
}

} // namespace meaningreading
