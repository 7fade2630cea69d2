#include "model/reading/exactreader.h"

#include "model/reading/exactparts.h"
#include "model/reading/guesses.h"
#include "model/reading/skipreasons.h"
#include "model/text/texthashes.h"
#include "model/writing/codewriter.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

namespace exactreading {
namespace {

// The lines of one property as their places give them.
struct PropertyLines
{
    const Declaration* declaration = nullptr;
    const Unit* getter = nullptr;
    const Unit* setter = nullptr;
    const Unit* objectSetter = nullptr; // after the setter, for a type of either kind
    const Announcement* announcement = nullptr;
    std::optional<string_view> initializerLine; // the next default's line, if any is left
};

// What the slots of a property hold: views of the text.
struct Slots
{
    string_view field, name, type, defaultValue;
    bool tookInitializerLine = false;
};

// Pairs the parts into properties, solves each and makes its record.
class Reader : private TextParts
{
public:
    Reader(const std::vector<CodeLine>& lines, const TextHashes& hashes, const CodeStyle& style,
           bool whole)
        : TextParts(lines, style, whole), m_hashes(hashes)
    {
    }

    // Whole: nothing when any line does not fit, or when own lines are asked for and none is.
    std::optional<std::vector<TProperty>> readWhole(bool onlyWithOwnLines)
    {
        if (m_lines.empty())
            return std::vector<TProperty>();
        if (!parts())
            return std::nullopt;
        // Lines of its own are a getter, a setter or a default in the initializer: a text of
        // declarations alone is not solved to find none.
        if (onlyWithOwnLines && m_units.empty() && m_initializerLines.empty())
            return std::nullopt;
        if (!properties(true))
            return std::nullopt;
        if (onlyWithOwnLines && !m_ownLines)
            return std::nullopt;
        if (!writesTheLines())
            return std::nullopt;
        return std::move(m_reading.properties);
    }

    // In part: the lines that fit no property skipped. A text whose copy lost its end is
    // completed only when nothing is skipped even so.
    Reading readInPart()
    {
        parts();
        m_reading.skipped = std::move(m_strayLines);
        const Reading structure = m_reading;
        properties(true);
        if (!m_reading.skipped.empty() && m_completed) {
            m_reading = structure;
            m_ownLines = false;
            m_previousPrefix = {};
            properties(false);
        }
        return std::move(m_reading);
    }

private:
    // Notes a line that fits nowhere; whole, the reading ends there.
    bool skip(std::size_t i, string_view reason)
    {
        if (!m_whole)
            m_reading.skipped.add(i, reason);
        return !m_whole;
    }

    // --- The properties and their lines ---

    // Pairs the declarations with the units and solves each property; complete lets the
    // properties at the end have the empty lines that a copy lost. False where a line does not
    // fit, when the reading is whole.
    bool properties(bool complete)
    {
        return m_style.arrangement.emptyLineAfterEachPart ? propertiesByFit()
                                                          : propertiesInBlocks(complete);
    }

    const Declaration& declarationOf(std::size_t k) const
    {
        return m_style.arrangement.declarationsNewestFirst
                   ? m_declarations[m_declarations.size() - 1 - k]
                   : m_declarations[k];
    }

    const Unit* unitOf(std::size_t item, bool getter) const
    {
        if (item >= m_items.size() || m_items[item].unit == NoUnit)
            return nullptr;
        const Unit& unit = m_units[m_items[item].unit];
        return unit.getter == getter ? &unit : nullptr;
    }
    bool isEmptyLine(std::size_t item) const
    {
        return item < m_items.size() && m_items[item].unit == NoUnit;
    }

    // Each property's block: its getter, its empty line, its setter; the k-th block is the k-th
    // property's, by the place of its declaration.
    bool propertiesInBlocks(bool complete)
    {
        struct Block
        {
            const Unit* getter = nullptr;
            const Unit* setter = nullptr;
            std::size_t firstLine = 0;
        };
        std::vector<Block> blocks;
        m_completed = false;
        m_reading.properties.reserve(m_declarations.size());
        const auto skipUnit = [&](const Unit& unit) {
            for (std::size_t k = unit.first; k <= unit.last; ++k) {
                if (!skip(k, skipreasons::StrayLine))
                    return false;
            }
            return true;
        };
        for (std::size_t at = 0; at < m_items.size();) {
            Block block;
            block.firstLine = m_items[at].line;
            if (const Unit* getter = unitOf(at, true)) {
                block.getter = getter;
                ++at;
                if (isEmptyLine(at)) {
                    ++at;
                } else if (at == m_items.size() && complete) {
                    m_completed = true; // the empty line that a copy lost
                } else {
                    if (!skipUnit(*getter))
                        return false;
                    continue;
                }
            } else if (isEmptyLine(at)) {
                ++at;
            } else {
                if (!skipUnit(m_units[m_items[at++].unit]))
                    return false;
                continue;
            }
            if (const Unit* setter = unitOf(at, false)) {
                block.setter = setter;
                ++at;
            }
            blocks.push_back(block);
        }
        if (complete && blocks.size() < m_declarations.size()) {
            blocks.resize(m_declarations.size()); // properties with neither, at the end
            m_completed = true;
        }
        const std::size_t paired = std::min(m_declarations.size(), blocks.size());
        for (std::size_t k = paired; k < m_declarations.size(); ++k) {
            if (!skip(declarationOf(k).line, skipreasons::NoSubs))
                return false;
        }
        // A text completed where a line is skipped even so is read again without completing
        // (readInPart): it is not solved for nothing first.
        if (m_completed && !m_reading.skipped.empty())
            return true;
        for (std::size_t k = 0; k < blocks.size(); ++k) {
            if (k >= paired) {
                if (!skip(blocks[k].firstLine, skipreasons::NoDeclaration))
                    return false;
                continue;
            }
            PropertyLines lines;
            lines.declaration = &declarationOf(k);
            lines.getter = blocks[k].getter;
            lines.setter = blocks[k].setter;
            const std::optional<Slots> slots = solve(lines);
            if (!slots) {
                if (!skip(lines.declaration->line, skipreasons::Disagrees))
                    return false;
                continue;
            }
            solved(lines, *slots);
        }
        return true;
    }

    // Each property takes the getter and the setter that stand next when they fit it, and its
    // announcement and its default's line in their order too.
    bool propertiesByFit()
    {
        std::size_t next = 0;
        std::size_t announced = 0;
        std::size_t initialized = 0;
        m_reading.properties.reserve(m_declarations.size());
        for (std::size_t k = 0; k < m_declarations.size(); ++k) {
            const Unit* getter = unitOf(next, true);
            const Unit* setter = unitOf(getter ? next + 1 : next, false);
            // A type of either kind has a setter for objects after the one for values.
            const Unit* objectSetter = setter && !setter->objectHead
                                           ? unitOf(getter ? next + 2 : next + 1, false)
                                           : nullptr;
            if (objectSetter && !objectSetter->objectHead)
                objectSetter = nullptr;
            // The most lines first; a property with neither is the last choice.
            const Choice choices[] = {{getter, setter, objectSetter},
                                      {getter, setter, nullptr},
                                      {getter, nullptr, nullptr},
                                      {nullptr, getter ? nullptr : setter, objectSetter},
                                      {nullptr, getter ? nullptr : setter, nullptr}};
            PropertyLines lines;
            lines.declaration = &declarationOf(k);
            if (initialized < m_initializerLines.size())
                lines.initializerLine = m_initializerLines[initialized];
            std::optional<Slots> slots;
            for (const auto& [g, s, o] : choices) {
                if (!g && !s)
                    continue;
                if (m_style.hasPropertyLines() && announced == m_announcements.size())
                    break;
                lines.getter = g;
                lines.setter = s;
                lines.objectSetter = s ? o : nullptr;
                lines.announcement =
                    m_style.hasPropertyLines() ? &m_announcements[announced] : nullptr;
                if ((slots = solve(lines))) {
                    next += (g ? 1 : 0) + (s ? 1 : 0) + (lines.objectSetter ? 1 : 0);
                    announced += lines.announcement ? 1 : 0;
                    break;
                }
            }
            if (!slots) {
                lines.getter = lines.setter = lines.objectSetter = nullptr;
                lines.announcement = nullptr;
                slots = solve(lines);
            }
            if (!slots)
                return false;
            initialized += slots->tookInitializerLine ? 1 : 0;
            solved(lines, *slots);
        }
        return next == m_items.size() && announced == m_announcements.size() &&
               initialized == m_initializerLines.size();
    }

    struct Choice
    {
        const Unit* getter;
        const Unit* setter;
        const Unit* objectSetter;
    };

    // --- Solving one property ---

    // Short pieces, as names and types are, compare byte by byte; long ones by hash, so that
    // trying many splits of a long line costs no more than the line.
    bool same(string_view a, string_view b, bool exactly) const
    {
        if (a.size() != b.size())
            return false;
        if (a.data() == b.data())
            return true; // a piece of a line against itself, as a split's first part often is
        if (exactly || a.size() <= DirectLength)
            return a == b;
        m_hashed = true;
        return m_hashes.same(a, b);
    }

    // Every place where a literal stands in a line, found once, when a property with the line
    // is first solved: the splits of a line are tried from these, never by searching the line
    // again. The places of every line share one vector; it grows only before a property is
    // solved, so that the views of it that solving takes stay valid.
    void find(Places& places, string_view literal, string_view line) const
    {
        if (places.found)
            return;
        places = {m_places.size(), 0, true};
        if (literal.empty())
            return;
        for (std::size_t at = line.find(literal); at != string_view::npos;
             at = line.find(literal, at + 1))
            m_places.push_back(at);
        places.count = m_places.size() - places.first;
    }

    void findPlaces(const PropertyLines& lines) const
    {
        if (const Declaration* d = lines.declaration) {
            find(d->asPlaces, m_l.as, d->declared);
            find(d->defaultPlaces, m_l.defaultMark, d->declared);
        }
        for (const Unit* unit : {lines.getter, lines.setter}) {
            if (unit)
                find(unit->separators, separatorOf(*unit), unit->head);
        }
    }

    std::span<const std::size_t> places(Places p) const
    {
        return std::span<const std::size_t>(m_places).subspan(p.first, p.count);
    }

    std::span<const std::size_t> asPlaces(const Declaration& d) const { return places(d.asPlaces); }

    std::span<const std::size_t> defaultPlaces(const Declaration& d) const
    {
        return places(d.defaultPlaces);
    }

    string_view separatorOf(const Unit& unit) const
    {
        return unit.getter ? m_l.getterType : parameter(unit.renamed).setterType;
    }

    std::span<const std::size_t> separators(const Unit& unit) const
    {
        return places(unit.separators);
    }

    // The announcement's keyword, by the property's getter and setter.
    string_view keyword(const PropertyLines& lines) const
    {
        return lines.getter ? (lines.setter ? m_l.property : m_l.readProperty) : m_l.writeProperty;
    }

    // The length of name + type that each head gives; nothing when they differ.
    std::optional<std::size_t> nameAndType(const PropertyLines& lines) const
    {
        std::optional<std::size_t> sum;
        const auto add = [&](string_view rest, std::size_t literals) {
            if (rest.size() < literals)
                return false;
            const std::size_t s = rest.size() - literals;
            if (sum && *sum != s)
                return false;
            sum = s;
            return true;
        };
        if (lines.getter && !add(lines.getter->head, m_l.getterType.size()))
            return std::nullopt;
        if (lines.setter &&
            !add(lines.setter->head, separatorOf(*lines.setter).size() + m_l.setterEnd.size()))
            return std::nullopt;
        if (lines.announcement) {
            const string_view kw = keyword(lines);
            if (!startsWith(lines.announcement->line, kw) ||
                !add(lines.announcement->line.substr(kw.size()), m_l.as.size()))
                return std::nullopt;
        }
        return sum;
    }

    // Whether every line of the property agrees with a name of n bytes and a type of t bytes,
    // the field being given; the slots are filled in.
    bool fits(const PropertyLines& lines, string_view field, std::size_t n, std::size_t t,
              bool exactly, Slots& slots, bool initializerLineNeeded = false) const
    {
        const string_view declared = lines.declaration->declared;
        const std::size_t f = field.size();
        if (n > f || declared.size() < f + m_l.as.size() + t ||
            !same(declared.substr(0, f), field, exactly) ||
            declared.substr(f, m_l.as.size()) != m_l.as)
            return false;
        const string_view typeAndDefault = declared.substr(f + m_l.as.size());
        const string_view name = field.substr(f - n);
        const string_view type = typeAndDefault.substr(0, t);
        string_view defaultValue;
        if (t < typeAndDefault.size()) {
            // Only where the default follows the type; an empty default writes no mark.
            const string_view rest = typeAndDefault.substr(t);
            if (m_style.hasInitializer() || rest.size() <= m_l.defaultMark.size() ||
                !startsWith(rest, m_l.defaultMark))
                return false;
            defaultValue = rest.substr(m_l.defaultMark.size());
        }
        const auto spells = [&](string_view line, std::initializer_list<string_view> parts,
                                std::initializer_list<bool> slots) {
            auto slot = slots.begin();
            for (const string_view part : parts) {
                if (line.size() < part.size())
                    return false;
                const string_view here = line.substr(0, part.size());
                if (*slot++ ? !same(here, part, exactly) : here != part)
                    return false;
                line.remove_prefix(part.size());
            }
            return line.empty();
        };
        const bool object = isObjectType(m_style, type);
        const bool either = holdsEitherKind(m_style, type);
        const string_view headType = procedureType(m_style, type);
        if (const Unit* g = lines.getter) {
            if (!spells(g->head, {name, m_l.getterType, headType}, {true, false, true}))
                return false;
            if (m_style.arrangement.getterAssignsName &&
                !spells(g->body, {object ? m_l.objectSet : "", name, m_l.returned, field},
                        {false, true, false, true}))
                return false;
        }
        if (const Unit* g = lines.getter) {
            if (g->kindTest != (either && !m_style.either.isObjectHead.empty()))
                return false;
        }
        if (lines.setter &&
            (lines.objectSetter != nullptr) != (either && m_style.either.bothSetters))
            return false;
        const Unit* previous = lines.getter;
        for (const Unit* s : {lines.setter, lines.objectSetter}) {
            if (!s)
                continue;
            // The setter for objects of a type of either kind is the second.
            const bool objectHead = s == lines.objectSetter || (object && !either);
            if (s->objectHead != (objectHead && !m_l.objectSetterHead.empty()) ||
                (s->test && (s->eitherTest != either || !showsChangeTest(m_style, type))) ||
                (lines.objectSetter && s->test != lines.setter->test) ||
                s->renamed != renamesParameter(m_style, field.substr(0, f - n), name) ||
                !spells(s->head, {name, separatorOf(*s), headType, m_l.setterEnd},
                        {true, false, true, false}))
                return false;
            if (previous && !m_style.hasPropertyLines() && !helpAgrees(*previous, *s))
                return false;
            previous = s;
        }
        for (const Unit* unit : {lines.getter, lines.setter, lines.objectSetter}) {
            if (unit && unit->fieldAlone && !same(unit->field, field, exactly))
                return false;
        }
        if (const Announcement* a = lines.announcement) {
            if (!spells(a->line, {keyword(lines), name, m_l.as, type}, {false, true, false, true}))
                return false;
        }
        slots.field = field;
        slots.name = name;
        slots.type = type;
        slots.defaultValue = defaultValue;
        slots.tookInitializerLine = false;
        // The default's line of the initializer, where the style sets defaults there.
        // A default that makes a new object is set with "Set" whatever the type; a field may
        // start with "Set " too, so both heads are tried.
        if (lines.initializerLine) {
            const string_view line = *lines.initializerLine;
            for (const string_view set : {string_view(), m_l.objectSet}) {
                const string_view head[] = {m_style.indent, set, field, m_l.defaultMark};
                std::size_t at = 0;
                bool agrees = true;
                for (const string_view part : head) {
                    if (line.size() < at + part.size() ||
                        !same(line.substr(at, part.size()), part, exactly)) {
                        agrees = false;
                        break;
                    }
                    at += part.size();
                }
                if (agrees && line.size() > at &&
                    setsWithSet(m_style, type, line.substr(at)) == !set.empty()) {
                    slots.defaultValue = line.substr(at);
                    slots.tookInitializerLine = true;
                    break;
                }
            }
        }
        return slots.tookInitializerLine || !initializerLineNeeded;
    }

    // Whether a setter's help lines are its getter's; compared once, as the pair may be tried
    // for many declarations.
    bool helpAgrees(const Unit& getter, const Unit& setter) const
    {
        if (setter.helpComparedWith != &getter) {
            setter.helpComparedWith = &getter;
            // Each help text has one line, so the lines are compared.
            const HelpRun a = getter.help;
            const HelpRun b = setter.help;
            setter.helpAgrees =
                a.size() == b.size() &&
                std::equal(m_lines.begin() + static_cast<std::ptrdiff_t>(a.first),
                           m_lines.begin() + static_cast<std::ptrdiff_t>(a.end),
                           m_lines.begin() + static_cast<std::ptrdiff_t>(b.first),
                           [](const CodeLine& x, const CodeLine& y) { return x.text == y.text; });
        }
        return setter.helpAgrees;
    }

    // Checks a split in constant time, then byte by byte.
    bool tries(const PropertyLines& lines, string_view field, std::size_t n, std::size_t t,
               Slots& slots, bool initializerLineNeeded = false) const
    {
        m_hashed = false;
        if (!fits(lines, field, n, t, false, slots, initializerLineNeeded))
            return false;
        return !m_hashed || fits(lines, field, n, t, true, slots, initializerLineNeeded);
    }

    // What the property's lines hold, or nothing when they do not agree.
    std::optional<Slots> solve(const PropertyLines& lines) const
    {
        findPlaces(lines);
        Slots slots;
        const bool solved = lines.getter || lines.setter ? solveWithUnits(lines, slots)
                                                         : solveDeclaration(lines, slots);
        return solved ? std::optional(slots) : std::nullopt;
    }

    // A property solved: its record is made at once, rather than its lines and slots kept for
    // it, as a text can hold a property for each few bytes.
    void solved(const PropertyLines& lines, const Slots& slots)
    {
        m_reading.properties.push_back(record(lines, slots));
        // A line that only this style writes: a getter, a setter, or a default that the
        // initializer sets.
        m_ownLines = m_ownLines || lines.getter || lines.setter ||
                     (m_style.hasInitializer() && !slots.defaultValue.empty());
        m_previousPrefix = slots.field.substr(0, slots.field.size() - slots.name.size());
    }

    TProperty record(const PropertyLines& lines, const Slots& slots) const
    {
        // Each text is made in place: assigning a view to an empty string costs more.
        TProperty p{
            .Description = std::string(slots.name),
            .DefaultValue = std::string(slots.defaultValue),
            .Help = {},
            .AType = std::string(slots.type),
            .ARead = lines.getter != nullptr,
            .AWrite = lines.setter != nullptr,
            .ATest = false,
            .APrefix = std::string(slots.field.substr(0, slots.field.size() - slots.name.size())),
        };
        // Without a setter, or for a type whose setters the style writes without it, the text
        // does not show the change test.
        p.ATest = lines.setter && showsChangeTest(m_style, p.AType) ? lines.setter->test
                                                                    : guesses::changeTest();
        const HelpRun help = lines.announcement ? lines.announcement->help
                             : lines.getter     ? lines.getter->help
                             : lines.setter     ? lines.setter->help
                                                : HelpRun();
        p.Help.reserve(help.size());
        for (std::size_t k = help.first; k < help.end; ++k)
            p.Help.emplace_back(*helpText(text(k)));
        return p;
    }

    bool solveWithUnits(const PropertyLines& lines, Slots& slots) const
    {
        const std::optional<std::size_t> sum = nameAndType(lines);
        if (!sum)
            return false;
        // The field where a line gives it alone; fits() checks that every such line agrees.
        std::optional<string_view> field;
        for (const Unit* unit : {lines.getter, lines.setter}) {
            if (unit && unit->fieldAlone)
                field = unit->field;
        }
        const string_view declared = lines.declaration->declared;
        if (!field)
            return solveFromGetterBody(lines, *sum, slots);

        const std::size_t f = field->size();
        if (declared.size() < f + m_l.as.size())
            return false;
        const std::size_t typeAndDefault = declared.size() - f - m_l.as.size();
        if (m_style.hasInitializer() || m_l.defaultMark.empty()) {
            // No default in the declaration: the type is the rest of it, and the heads give it
            // as the procedures take it.
            const std::size_t headType =
                procedureType(m_style, declared.substr(f + m_l.as.size())).size();
            return *sum >= headType && tries(lines, *field, *sum - headType, typeAndDefault, slots);
        }
        // The type ends at the end of the declaration or at a default's mark; the name ends at
        // a separator of a head. The shorter list of places is tried, the shortest name first.
        const std::span<const std::size_t> marks = defaultPlaces(*lines.declaration);
        const auto firstMark = std::lower_bound(marks.begin(), marks.end(), f + m_l.as.size());
        const auto markCount = static_cast<std::size_t>(marks.end() - firstMark);
        const Unit& pivot = lines.getter ? *lines.getter : *lines.setter;
        const std::span<const std::size_t> names = separators(pivot);
        if (names.size() <= markCount + 1) {
            for (const std::size_t n : names) {
                if (n <= *sum && tries(lines, *field, n, *sum - n, slots))
                    return true;
            }
            return false;
        }
        const auto byType = [&](std::size_t t) {
            return t <= *sum && tries(lines, *field, *sum - t, t, slots);
        };
        if (byType(typeAndDefault))
            return true;
        for (auto mark = marks.end(); mark != firstMark;) {
            --mark;
            if (byType(*mark - f - m_l.as.size()))
                return true;
        }
        return false;
    }

    // A getter alone that gives back its field by assigning it to its name: the name, the field
    // and the type follow from the lengths of its head, its body and the declaration.
    bool solveFromGetterBody(const PropertyLines& lines, std::size_t sum, Slots& slots) const
    {
        const Unit& g = *lines.getter;
        const string_view declared = lines.declaration->declared;
        if (declared.size() < m_l.as.size())
            return false;
        const std::size_t fieldAndType = declared.size() - m_l.as.size();
        if (solveFixedStringFromGetterBody(lines, sum, slots))
            return true;
        for (const string_view set : {string_view(), m_l.objectSet}) {
            if (!startsWith(g.body, set) || g.body.size() < set.size() + m_l.returned.size())
                continue;
            const std::size_t nameAndField = g.body.size() - set.size() - m_l.returned.size();
            // n + t = sum, n + f = nameAndField, f + t = fieldAndType.
            const std::size_t twice = sum + nameAndField;
            if (twice < fieldAndType || (twice - fieldAndType) % 2 != 0)
                continue;
            const std::size_t n = (twice - fieldAndType) / 2;
            if (n > sum || n > nameAndField)
                continue;
            const std::size_t f = nameAndField - n;
            const string_view field = g.body.substr(set.size() + n + m_l.returned.size());
            if (field.size() == f && tries(lines, field, n, sum - n, slots))
                return true;
        }
        return false;
    }

    // The same for a field of a fixed-length String, whose getter gives a plain one: the type
    // follows one of the declaration's separators, the last first.
    bool solveFixedStringFromGetterBody(const PropertyLines& lines, std::size_t sum,
                                        Slots& slots) const
    {
        const Unit& g = *lines.getter;
        const string_view plain = m_l.fixedStringInProcedures;
        if (plain.empty() || sum < plain.size())
            return false;
        const std::size_t n = sum - plain.size();
        if (g.body.size() < n + m_l.returned.size())
            return false;
        const std::size_t f = g.body.size() - n - m_l.returned.size();
        const std::span<const std::size_t> places = asPlaces(*lines.declaration);
        // The field's length is known from the body: only the separator there can split.
        if (!std::binary_search(places.begin(), places.end(), f))
            return false;
        const string_view type = lines.declaration->declared.substr(f + m_l.as.size());
        if (type == plain || procedureType(m_style, type) != plain)
            return false;
        return tries(lines, g.body.substr(n + m_l.returned.size()), n, type.size(), slots);
    }

    // A declaration without a getter or a setter: the field ends at the first separator, or
    // where the style sets defaults in an initializer, at the first that the next default's line
    // agrees with; the type ends at the first default's mark that a default follows.
    bool solveDeclaration(const PropertyLines& lines, Slots& slots) const
    {
        const Declaration& d = *lines.declaration;
        const std::span<const std::size_t> places = asPlaces(d);
        if (places.empty())
            return false;
        const auto split = [&](std::size_t at) {
            slots.field = d.declared.substr(0, at);
            slots.type = d.declared.substr(at + m_l.as.size());
            slots.defaultValue = {};
            slots.tookInitializerLine = false;
        };
        if (lines.initializerLine) {
            for (const std::size_t at : places) {
                split(at);
                Slots tried;
                if (tries(lines, slots.field, 0, slots.type.size(), tried, true)) {
                    slots.defaultValue = tried.defaultValue;
                    slots.tookInitializerLine = true;
                    break;
                }
            }
            if (!slots.tookInitializerLine)
                split(places.front());
        } else {
            split(places.front());
            if (!m_style.hasInitializer()) {
                const std::span<const std::size_t> marks = defaultPlaces(d);
                const std::size_t typeStart = places.front() + m_l.as.size();
                for (auto mark = std::lower_bound(marks.begin(), marks.end(), typeStart);
                     mark != marks.end(); ++mark) {
                    if (*mark + m_l.defaultMark.size() < d.declared.size()) {
                        slots.type = d.declared.substr(typeStart, *mark - typeStart);
                        slots.defaultValue = d.declared.substr(*mark + m_l.defaultMark.size());
                        break;
                    }
                }
            }
        }
        const string_view prefix = guesses::declaredPrefix(slots.field, m_previousPrefix);
        slots.name = slots.field.substr(prefix.size());
        return true;
    }

    // Whether writing the records read gives the lines again; a copy may lack empty lines at
    // its end.
    bool writesTheLines() const
    {
        struct CompareSink
        {
            const std::vector<CodeLine>& lines;
            std::size_t line = 0;
            std::size_t at = 0;
            bool same = true;

            void put(string_view s)
            {
                if (!same || s.empty())
                    return;
                if (line >= lines.size()) {
                    same = false;
                    return;
                }
                // The pieces are mostly a few bytes: compared in place, the longer by memcmp.
                const string_view t = lines[line].text;
                same = t.size() - at >= s.size() &&
                       (s.size() <= 16 ? std::equal(s.begin(), s.end(), t.begin() + at)
                                       : std::memcmp(s.data(), t.data() + at, s.size()) == 0);
                at += s.size();
            }
            void endLine()
            {
                if (!same)
                    return;
                same = line < lines.size() ? at == lines[line].text.size() : at == 0;
                ++line;
                at = 0;
            }
        };
        CompareSink compare{m_lines};
        CodeWriter<CompareSink>(compare, m_style).text(m_reading.properties);
        return compare.same && compare.line >= m_lines.size();
    }

    static constexpr std::size_t DirectLength = 64;

    const TextHashes& m_hashes;
    bool m_completed = false;      // the reading took empty lines that a copy lost
    mutable bool m_hashed = false; // a comparison of the split tried went by hash
    bool m_ownLines = false;       // a property solved has a line that only this style writes
    mutable std::vector<std::size_t> m_places;
    string_view m_previousPrefix; // the last property's, for the next that shows no prefix
    Reading m_reading;
};

} // namespace

std::optional<std::vector<TProperty>> readWhole(const std::vector<CodeLine>& lines,
                                                const TextHashes& hashes, const CodeStyle& style,
                                                bool onlyWithOwnLines)
{
    return Reader(lines, hashes, style, true).readWhole(onlyWithOwnLines);
}

bool readsInPart(const CodeStyle& style)
{
    return !style.arrangement.emptyLineAfterEachPart && !style.hasPropertyLines() &&
           !style.hasInitializer();
}

bool startsAnyPart(const std::vector<CodeLine>& lines, const CodeStyle& style)
{
    // A getter or a setter is placed only with the line that ends it: heads that no end
    // follows, as in a text of heads alone, start nothing.
    const CodeLiterals& l = style.literals;
    bool head = false;
    bool end = false;
    for (const CodeLine& line : lines) {
        const string_view text = line.text;
        if (startsWith(text, l.declaration))
            return true;
        head = head || startsWith(text, l.getterHead) || startsWith(text, l.setterHead) ||
               (!l.objectSetterHead.empty() && startsWith(text, l.objectSetterHead));
        end = end || text == l.endGetter || text == l.endSetter;
        if (head && end)
            return true;
    }
    return false;
}

Reading readInPart(const std::vector<CodeLine>& lines, const TextHashes& hashes,
                   const CodeStyle& style)
{
    return Reader(lines, hashes, style, false).readInPart();
}

} // namespace exactreading
