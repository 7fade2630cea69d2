#include "codestyle.h"
#include "readers.h"
#include "startinginputs.h"

#include <initializer_list>
#include <optional>

// Reads the code that the VBA / VB6 and Gambas styles write, exactly, in one pass: each
// property from its declaration, with the Property line, initializer line and Subs that stand
// next in their places. Where a name or type holds a separator of the style, the first split
// that agrees with every line of the property is taken. The reading is then written again and
// compared with the lines, so it is taken only when it gives the text back byte for byte.
namespace readers {
namespace {

// Whether line is exactly the parts one after another.
bool spells(std::string_view line, std::initializer_list<std::string_view> parts)
{
    for (const std::string_view part : parts) {
        if (!line.starts_with(part))
            return false;
        line.remove_prefix(part.size());
    }
    return line.empty();
}

// Every way to split text at a separator: the text before it and after it.
template <typename Try>
bool forEachSplit(std::string_view text, std::string_view separator, Try attempt)
{
    for (std::size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, at + 1)) {
        if (attempt(text.substr(0, at), text.substr(at + separator.size())))
            return true;
    }
    return false;
}

class Reader
{
public:
    Reader(const std::vector<CodeLine>& lines, const CodeStyle& style)
        : m_lines(lines), m_style(style), m_l(style.literals)
    {
    }

    std::optional<std::vector<TProperty>> read()
    {
        const bool ok =
            m_style.layout == CodeLayout::PropertyProcedures ? readProcedures() : readFunctions();
        if (!ok || m_next != m_lines.size() || !writesLines(m_properties, m_style, m_lines))
            return std::nullopt;
        return std::move(m_properties);
    }

private:
    bool exists(std::size_t i) const { return i < m_lines.size(); }
    std::string_view text(std::size_t i) const
    {
        return exists(i) ? m_lines[i].text : std::string_view();
    }
    bool emptyLine(std::size_t i) const { return exists(i) && m_lines[i].text.empty(); }

    std::vector<std::string> helpRun(std::size_t& i) const
    {
        std::vector<std::string> help;
        for (; exists(i); ++i) {
            if (text(i) == m_l.emptyHelp)
                help.emplace_back();
            else if (text(i).starts_with(m_l.help))
                help.emplace_back(text(i).substr(m_l.help.size()));
            else
                break;
        }
        return help;
    }

    // The lines that start with the declaration's literal, up to an empty line.
    bool declarations(std::size_t& i)
    {
        while (exists(i) && text(i).starts_with(m_l.declaration))
            m_declarations.push_back(text(i++).substr(m_l.declaration.size()));
        return emptyLine(i++);
    }

    std::string_view set(std::string_view type) const
    {
        return isObjectType(m_style, type) ? m_l.objectSet : std::string_view();
    }

    // The getter at m_next of a property whose field and type are given, or whose name is
    // given too; on success the name is set and m_next is past the getter's empty line.
    bool getter(std::string_view field, std::string_view type, std::string_view& name,
                std::vector<std::string>& help)
    {
        std::size_t at = m_next;
        std::vector<std::string> lines = helpRun(at);
        if (!text(at).starts_with(m_l.getterHead))
            return false;
        const std::string_view head = text(at).substr(m_l.getterHead.size());
        const std::size_t tail = m_l.getterType.size() + type.size();
        if (head.size() < tail || !spells(head.substr(head.size() - tail), {m_l.getterType, type}))
            return false;
        const std::string_view n = head.substr(0, head.size() - tail);
        if (!field.ends_with(n))
            return false;
        const bool body =
            m_style.layout == CodeLayout::PropertyProcedures
                ? spells(text(at + 1), {m_style.indent, set(type), n, m_l.returned, field})
                : spells(text(at + 1), {m_style.indent, m_l.returned, field});
        if (!body || text(at + 2) != m_l.endGetter || !emptyLine(at + 3))
            return false;
        name = n;
        help = std::move(lines);
        m_next = at + 4;
        return true;
    }

    // The setter at m_next, as the getter; known is whether the name is already known.
    bool setter(std::string_view field, std::string_view type, std::string_view& name, bool known,
                std::vector<std::string>& help, bool& test)
    {
        std::size_t at = m_next;
        std::vector<std::string> lines = helpRun(at);
        const bool object = isObjectType(m_style, type);
        const std::string_view headLiteral = object ? m_l.objectSetterHead : m_l.setterHead;
        if (!text(at).starts_with(headLiteral))
            return false;
        const std::string_view head = text(at).substr(headLiteral.size());
        const std::size_t tail = m_l.setterType.size() + type.size() + m_l.setterEnd.size();
        if (head.size() < tail ||
            !spells(head.substr(head.size() - tail), {m_l.setterType, type, m_l.setterEnd}))
            return false;
        const std::string_view n = head.substr(0, head.size() - tail);
        if (known ? n != name : !field.ends_with(n))
            return false;
        const std::string_view indent = m_style.indent;
        const std::string_view assigned = set(type);
        std::size_t end = at + 1;
        if (spells(text(end), {indent, object ? m_l.objectTestHead : m_l.testHead, field,
                               object ? m_l.objectTestTail : m_l.testTail})) {
            if (!spells(text(end + 1), {indent, indent, assigned, field, m_l.assignment}) ||
                !spells(text(end + 2), {indent, m_l.endIf}))
                return false;
            test = true;
            end += 3;
        } else if (spells(text(end), {indent, assigned, field, m_l.assignment})) {
            test = false;
            end += 1;
        } else {
            return false;
        }
        if (text(end) != m_l.endSetter || !emptyLine(end + 1))
            return false;
        if (known && lines != help)
            return false;
        name = n;
        if (!known)
            help = std::move(lines);
        m_next = end + 2;
        return true;
    }

    // A property's getter and setter at m_next, for a field and type; false when it has neither
    // or they do not fit.
    bool subs(TProperty& p, std::string_view field, std::string_view type)
    {
        std::string_view name;
        std::vector<std::string> help;
        bool test = true;
        p.ARead = getter(field, type, name, help);
        p.AWrite = setter(field, type, name, p.ARead, help, test);
        if (!p.ARead && !p.AWrite)
            return false;
        p.Description = name;
        p.APrefix = field.substr(0, field.size() - name.size());
        p.AType = type;
        p.Help = std::move(help);
        static const bool startingTest = startingInputs().ATest;
        p.ATest = p.AWrite ? test : startingTest;
        return true;
    }

    // A property with neither: the prefix is the previous property's, or the starting one,
    // when the field starts with it.
    void bare(TProperty& p, std::string_view field) const
    {
        static const TProperty starting = startingInputs();
        p.ATest = starting.ATest;
        const std::string_view previous =
            m_properties.empty() ? std::string_view() : m_properties.back().APrefix;
        for (const std::string_view prefix : {previous, std::string_view(starting.APrefix)}) {
            if (!prefix.empty() && field.starts_with(prefix)) {
                p.APrefix = prefix;
                break;
            }
        }
        p.Description = field.substr(p.APrefix.size());
    }

    bool readProcedures()
    {
        std::size_t i = 0;
        if (m_lines.empty())
            return true;
        if (!declarations(i))
            return false;
        // The initializer's lines, one per property with a default, in list order.
        std::size_t init = i;
        std::size_t initEnd = i;
        if (text(i) == m_l.initializer) {
            init = initEnd = i + 1;
            while (exists(initEnd) && text(initEnd) != m_l.endInitializer)
                ++initEnd;
            if (!emptyLine(initEnd + 1))
                return false;
            i = initEnd + 2;
        }
        m_next = i;
        for (const std::string_view declared : m_declarations) {
            TProperty p;
            const bool solved = forEachSplit(
                declared, m_l.as, [&](auto field, auto type) { return subs(p, field, type); });
            // A default's line, when the next one is this field's.
            const auto takeDefault = [&](const std::string& field) {
                if (init == initEnd)
                    return false;
                const std::string_view line = text(init);
                const std::string_view head = set(p.AType);
                const std::size_t start =
                    m_style.indent.size() + head.size() + field.size() + m_l.defaultMark.size();
                if (line.size() <= start ||
                    !spells(line.substr(0, start), {m_style.indent, head, field, m_l.defaultMark}))
                    return false;
                p.DefaultValue = line.substr(start);
                ++init;
                return true;
            };
            if (solved) {
                takeDefault(p.APrefix + p.Description);
            } else {
                // Only the declaration shows: any split writes it again; the first that the
                // next default's line agrees with, or else the first.
                const bool withDefault = forEachSplit(declared, m_l.as, [&](auto field, auto type) {
                    p.AType = type;
                    return takeDefault(std::string(field));
                });
                const std::size_t as = declared.find(m_l.as);
                if (as == std::string_view::npos)
                    return false;
                if (!withDefault)
                    p.AType = declared.substr(as + m_l.as.size());
                const std::string_view field =
                    declared.substr(0, declared.size() - m_l.as.size() - p.AType.size());
                bare(p, field);
            }
            m_properties.push_back(std::move(p));
        }
        return init == initEnd;
    }

    bool readFunctions()
    {
        if (m_lines.empty())
            return true;
        // The Property lines with their help, up to an empty line.
        std::size_t i = 0;
        struct Announced
        {
            std::vector<std::string> help;
            std::string_view line;
        };
        std::vector<Announced> announced;
        while (exists(i) && !emptyLine(i)) {
            Announced a;
            a.help = helpRun(i);
            if (!exists(i) || emptyLine(i))
                return false;
            a.line = text(i++);
            announced.push_back(std::move(a));
        }
        ++i;
        if (!declarations(i))
            return false;
        m_next = i;
        std::size_t nextAnnounced = 0;
        for (const std::string_view declared : m_declarations) {
            TProperty p;
            // The field, then the type and the default: " = " splits them, or the type is all.
            const auto solve = [&](std::string_view field, std::string_view typeAndDefault) {
                const auto withType = [&](std::string_view type, std::string_view defaultValue) {
                    if (nextAnnounced == announced.size() || !subs(p, field, type))
                        return false;
                    const Announced& a = announced[nextAnnounced];
                    const std::string_view keyword =
                        p.ARead ? (p.AWrite ? m_l.property : m_l.readProperty) : m_l.writeProperty;
                    if (!spells(a.line, {keyword, p.Description, m_l.as, p.AType}))
                        return false;
                    p.Help = a.help;
                    p.DefaultValue = defaultValue;
                    ++nextAnnounced;
                    return true;
                };
                const std::size_t before = m_next;
                if (withType(typeAndDefault, {}))
                    return true;
                m_next = before;
                return forEachSplit(typeAndDefault, m_l.defaultMark,
                                    [&](std::string_view type, std::string_view defaultValue) {
                                        m_next = before;
                                        return !defaultValue.empty() &&
                                               withType(type, defaultValue);
                                    });
            };
            const std::size_t before = m_next;
            if (!forEachSplit(declared, m_l.as, solve)) {
                m_next = before;
                p = TProperty();
                const std::size_t as = declared.find(m_l.as);
                if (as == std::string_view::npos)
                    return false;
                // An empty default writes no " = ": the type ends at the first one that a
                // default follows.
                const std::string_view typeAndDefault = declared.substr(as + m_l.as.size());
                p.AType = typeAndDefault;
                forEachSplit(typeAndDefault, m_l.defaultMark, [&](auto type, auto defaultValue) {
                    if (defaultValue.empty())
                        return false;
                    p.AType = type;
                    p.DefaultValue = defaultValue;
                    return true;
                });
                bare(p, declared.substr(0, as));
            }
            m_properties.push_back(std::move(p));
        }
        return nextAnnounced == announced.size();
    }

    const std::vector<CodeLine>& m_lines;
    const CodeStyle& m_style;
    const CodeLiterals& m_l;
    std::vector<std::string_view> m_declarations;
    std::vector<TProperty> m_properties;
    std::size_t m_next = 0; // the next line of the Subs
};

} // namespace

std::optional<std::vector<TProperty>> readPropertiesByPosition(const std::vector<CodeLine>& lines,
                                                               const CodeStyle& style)
{
    // Both styles end their text with an empty line, which a copy may have lost.
    if (!lines.empty() && !lines.back().text.empty()) {
        std::vector<CodeLine> completed = lines;
        completed.push_back({lines.size() + 1, {}});
        return Reader(completed, style).read();
    }
    return Reader(lines, style).read();
}

} // namespace readers
