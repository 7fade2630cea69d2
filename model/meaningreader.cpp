#include "readers.h"
#include "startinginputs.h"
#include "statements.h"

#include <optional>
#include <string>
#include <unordered_map>

namespace readers {
namespace {

using statements::foldedKey;
using statements::sameFolded;

// A declaration, and what pairing made of it.
struct Declared
{
    const CodeLine* line;
    statements::Declaration declaration;
    bool used = false;
    bool disagrees = false;
};

// A getter or a setter, with the lines it spans from its first help line.
struct Unit
{
    bool getter = false;
    std::string_view name;
    std::string type;
    std::string_view field;
    bool test = true; // a setter's change test
    std::vector<const CodeLine*> help;
    std::size_t first = 0; // index of the first line: the first help line, or the head
    std::size_t last = 0;  // index of "End Sub"
};

// One property's Subs, gathered by name.
struct Subs
{
    const Unit* getter = nullptr;
    const Unit* setter = nullptr;

    // The Sub that names the property and carries its help lines.
    const Unit& primary() const { return getter ? *getter : *setter; }
};

using FieldIndex = std::unordered_map<std::string, std::size_t>;

class Reader
{
public:
    explicit Reader(const std::vector<CodeLine>& lines) : m_lines(lines) {}

    // Each property is its getter and setter, by name, in the order of its first Sub, with the
    // declaration of the field they use.
    CodeReading read()
    {
        scan();
        const FieldIndex byField = indexDeclarations();
        for (Subs& subs : gatherByName()) {
            dropDisagreeingSetter(subs);
            if (Declared* declared = declarationOf(subs, byField)) {
                declared->used = true;
                m_reading.properties.push_back(record(declared->declaration, subs));
            }
        }
        for (const Declared& d : m_declarations) {
            if (!d.used)
                skip(*d.line, d.disagrees ? Disagrees : UnusedDeclaration);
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
        for (const Unit* unit : {subs.getter, subs.setter}) {
            if (unit)
                skip(*unit, reason);
        }
    }

    std::string_view text(std::size_t i) const { return m_lines[i].text; }

    // Sorts the lines into declarations and Subs; help lines go with the Sub right below them.
    void scan()
    {
        std::size_t helpStart = 0;
        std::size_t helpCount = 0;
        const auto dropHelp = [&] {
            for (std::size_t k = 0; k < helpCount; ++k)
                skip(helpStart + k, LooseHelp);
            helpCount = 0;
        };

        for (std::size_t i = 0; i < m_lines.size(); ++i) {
            if (statements::helpText(text(i))) {
                if (helpCount == 0)
                    helpStart = i;
                ++helpCount;
                continue;
            }
            if (statements::isBlank(text(i))) {
                dropHelp();
                continue;
            }
            if (std::optional<statements::Declaration> d = statements::declaration(text(i))) {
                dropHelp();
                m_declarations.push_back({&m_lines[i], std::move(*d)});
                continue;
            }
            std::optional<statements::SubHead> head = statements::subHead(text(i));
            if (!head) {
                dropHelp();
                skip(i, OtherCode);
                continue;
            }
            if (std::optional<Unit> unit = readUnit(i, std::move(*head))) {
                unit->first = helpCount ? helpStart : i;
                for (std::size_t k = 0; k < helpCount; ++k)
                    unit->help.push_back(&m_lines[helpStart + k]);
                helpCount = 0;
                i = unit->last;
                m_units.push_back(std::move(*unit));
                continue;
            }
            // Another Sub: its head is reported here and its lines one by one, so that
            // declarations inside it (as in a Sub that holds the class's globals) are read.
            dropHelp();
            skip(i, OtherSub);
        }
        dropHelp();
    }

    // The next line that is not blank, from i on.
    std::optional<std::size_t> nextLine(std::size_t i) const
    {
        while (i < m_lines.size() && statements::isBlank(text(i)))
            ++i;
        return i < m_lines.size() ? std::optional(i) : std::nullopt;
    }

    // A getter or a setter from its head, at index at, down to "End Sub".
    std::optional<Unit> readUnit(std::size_t at, statements::SubHead head) const
    {
        using Kind = statements::SubHead::Kind;
        if (head.kind == Kind::Other)
            return std::nullopt;
        Unit unit;
        unit.getter = head.kind == Kind::Getter;
        unit.name = head.name;
        unit.type = std::move(head.type);
        const std::optional<std::size_t> end =
            unit.getter ? getterBody(at + 1, unit) : setterBody(at + 1, head.parameter, unit);
        if (!end)
            return std::nullopt;
        const std::optional<std::size_t> last = nextLine(*end);
        if (!last || !statements::isEndOf(text(*last), "Sub"))
            return std::nullopt;
        unit.last = *last;
        return unit;
    }

    // "Return field"; gives the index after it.
    std::optional<std::size_t> getterBody(std::size_t from, Unit& unit) const
    {
        const std::optional<std::size_t> at = nextLine(from);
        if (!at)
            return std::nullopt;
        const std::optional<std::string_view> field = statements::returnedField(text(*at));
        if (!field)
            return std::nullopt;
        unit.field = *field;
        return *at + 1;
    }

    // The assignment, inside a change test or not; gives the index after it.
    std::optional<std::size_t> setterBody(std::size_t from, std::string_view parameter,
                                          Unit& unit) const
    {
        std::optional<std::size_t> at = nextLine(from);
        if (!at)
            return std::nullopt;
        if (const std::optional<std::string_view> assigned =
                statements::assignment(text(*at), parameter)) {
            unit.field = *assigned;
            unit.test = false;
            return *at + 1;
        }
        const std::optional<std::string_view> tested = statements::changeTest(text(*at), parameter);
        if (!tested)
            return std::nullopt;
        unit.field = *tested;
        at = nextLine(*at + 1);
        if (!at)
            return std::nullopt;
        const std::optional<std::string_view> assigned =
            statements::assignment(text(*at), parameter);
        if (!assigned || !sameFolded(*assigned, unit.field))
            return std::nullopt;
        at = nextLine(*at + 1);
        if (!at || !statements::isEndOf(text(*at), "If"))
            return std::nullopt;
        return *at + 1;
    }

    // The declarations by field; a field declared again is reported here, not as unused.
    FieldIndex indexDeclarations()
    {
        FieldIndex byField;
        for (std::size_t d = 0; d < m_declarations.size(); ++d) {
            Declared& declared = m_declarations[d];
            if (!byField.emplace(foldedKey(declared.declaration.field), d).second) {
                declared.used = true;
                skip(*declared.line, SecondDeclaration);
            }
        }
        return byField;
    }

    // The Subs by the property's name, in the order of each property's first Sub.
    std::vector<Subs> gatherByName()
    {
        std::vector<Subs> properties;
        std::unordered_map<std::string, std::size_t> byName;
        for (const Unit& unit : m_units) {
            const auto [at, added] = byName.emplace(foldedKey(unit.name), properties.size());
            if (added)
                properties.emplace_back();
            const Unit*& slot =
                unit.getter ? properties[at->second].getter : properties[at->second].setter;
            if (slot)
                skip(unit, SecondSub);
            else
                slot = &unit;
        }
        return properties;
    }

    // A setter of another field or type than its getter's is not the same property's.
    void dropDisagreeingSetter(Subs& subs)
    {
        if (subs.getter && subs.setter &&
            (!sameFolded(subs.getter->field, subs.setter->field) ||
             !sameFolded(subs.getter->type, subs.setter->type))) {
            skip(*subs.setter, SetterDisagrees);
            subs.setter = nullptr;
        }
    }

    // The declaration of the field the Subs use, when it is free and agrees with them; the Subs
    // are reported otherwise.
    Declared* declarationOf(const Subs& subs, const FieldIndex& byField)
    {
        const Unit& primary = subs.primary();
        const auto found = byField.find(foldedKey(primary.field));
        if (found == byField.end()) {
            skip(subs, UndeclaredField);
            return nullptr;
        }
        Declared& declared = m_declarations[found->second];
        if (declared.used) {
            skip(subs, SecondSub);
            return nullptr;
        }
        const std::string_view field = declared.declaration.field;
        if (field.size() < primary.name.size() ||
            !sameFolded(field.substr(field.size() - primary.name.size()), primary.name) ||
            !sameFolded(declared.declaration.type, primary.type)) {
            declared.disagrees = true;
            skip(subs, Disagrees);
            return nullptr;
        }
        return &declared;
    }

    TProperty record(const statements::Declaration& d, const Subs& subs)
    {
        const Unit& primary = subs.primary();
        TProperty p;
        p.Description = primary.name;
        p.AType = d.type;
        p.DefaultValue = d.defaultValue;
        p.APrefix = d.field.substr(0, d.field.size() - primary.name.size());
        p.ARead = subs.getter != nullptr;
        p.AWrite = subs.setter != nullptr;
        // Without a setter the text does not show the change test: it stays as the window starts.
        static const bool startingTest = startingInputs().ATest;
        p.ATest = subs.setter ? subs.setter->test : startingTest;
        p.Help = helpOf(primary);
        if (subs.getter && subs.setter && !subs.setter->help.empty() &&
            p.Help != helpOf(*subs.setter)) {
            for (const CodeLine* line : subs.setter->help)
                skip(*line, SetterHelpDiffers);
        }
        return p;
    }

    static std::vector<std::string> helpOf(const Unit& unit)
    {
        std::vector<std::string> help;
        for (const CodeLine* line : unit.help)
            help.emplace_back(*statements::helpText(line->text));
        return help;
    }

    const std::vector<CodeLine>& m_lines;
    std::vector<Declared> m_declarations;
    std::vector<Unit> m_units;
    CodeReading m_reading;
};

} // namespace

CodeReading readByMeaning(const std::vector<CodeLine>& lines)
{
    return Reader(lines).read();
}

} // namespace readers
