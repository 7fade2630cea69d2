#include "model/reading/exactparts.h"

#include "model/reading/skipreasons.h"

namespace exactreading {
namespace {

// What stands between a head and a tail that a line starts and ends with.
std::optional<string_view> between(string_view line, string_view head, string_view tail)
{
    if (line.size() < head.size() + tail.size() || !startsWith(line, head) || !endsWith(line, tail))
        return std::nullopt;
    return line.substr(head.size(), line.size() - head.size() - tail.size());
}

// The piece that stands twice with the middle between: "x" of "x<middle>x".
std::optional<string_view> twice(string_view text, string_view middle)
{
    if (text.size() < middle.size() || (text.size() - middle.size()) % 2 != 0)
        return std::nullopt;
    const std::size_t half = (text.size() - middle.size()) / 2;
    if (text.substr(half, middle.size()) != middle ||
        text.substr(0, half) != text.substr(half + middle.size()))
        return std::nullopt;
    return text.substr(0, half);
}

} // namespace

HelpRun TextParts::helpRun(std::size_t& i) const
{
    HelpRun help{i, i};
    while (exists(i) && helpText(text(i)))
        ++i;
    help.end = i;
    return help;
}

bool TextParts::parts()
{
    // Generated text has about a getter or setter for each five lines.
    m_units.reserve(m_lines.size() / 5);
    m_items.reserve(m_lines.size() / 4);
    std::size_t i = 0;
    if (m_style.hasPropertyLines()) {
        while (exists(i) && !text(i).empty()) {
            Announcement a;
            a.help = helpRun(i);
            const string_view line = text(i);
            if (emptyOrPast(i) ||
                !(startsWith(line, m_l.property) || startsWith(line, m_l.readProperty) ||
                  startsWith(line, m_l.writeProperty)))
                return false;
            a.line = text(i++);
            m_announcements.push_back(std::move(a));
        }
        ++i;
    }
    // The declarations are counted first: a text can hold one for each few bytes.
    std::size_t declarations = i;
    while (exists(declarations) && startsWith(text(declarations), m_l.declaration))
        ++declarations;
    m_declarations.reserve(declarations - i);
    for (; i < declarations; ++i)
        m_declarations.push_back({i, text(i).substr(m_l.declaration.size()), {}, {}});
    if (m_style.arrangement.emptyLineAfterEachPart) {
        if (!emptyOrPast(i++))
            return false;
    }
    if (m_style.hasInitializer() && text(i) == m_l.initializer) {
        std::size_t end = i + 1;
        while (exists(end) && text(end) != m_l.endInitializer)
            m_initializerLines.push_back(text(end++));
        // Written only where a property has a default.
        if (!exists(end) || !emptyOrPast(end + 1) || m_initializerLines.empty())
            return false;
        i = end + 2;
    }
    return units(i);
}

bool TextParts::units(std::size_t i)
{
    const bool helpAbove = !m_style.hasPropertyLines();
    while (exists(i)) {
        std::size_t head = i;
        HelpRun help{i, i};
        if (helpAbove)
            help = helpRun(head);
        if (std::optional<Unit> unit = unitAt(head)) {
            unit->first = i;
            unit->help = help;
            i = unit->last + 1;
            m_items.push_back({m_units.size(), unit->first});
            m_units.push_back(std::move(*unit));
            continue;
        }
        if (help.empty() && text(i).empty()) {
            m_items.push_back({NoUnit, i});
            ++i;
            continue;
        }
        // Help lines that no getter or setter follows, or a line of no part: skipped as one
        // run.
        if (m_whole)
            return false;
        const std::size_t end = std::max(head, i + 1);
        m_strayLines.add(LineRun{i, end}, skipreasons::StrayLine);
        i = end;
    }
    return true;
}

std::optional<Unit> TextParts::unitAt(std::size_t i) const
{
    if (!exists(i))
        return std::nullopt;
    Unit unit;
    std::size_t end = 0;
    if (startsWith(text(i), m_l.getterHead)) {
        unit.getter = true;
        unit.head = text(i).substr(m_l.getterHead.size());
        const std::optional<std::size_t> bodyEnd = getterBody(i + 1, unit);
        if (!bodyEnd || text(*bodyEnd) != m_l.endGetter || !exists(*bodyEnd))
            return std::nullopt;
        end = *bodyEnd;
    } else {
        unit.objectHead =
            !m_l.objectSetterHead.empty() && startsWith(text(i), m_l.objectSetterHead);
        const string_view headLiteral = unit.objectHead ? m_l.objectSetterHead : m_l.setterHead;
        if (!startsWith(text(i), headLiteral))
            return std::nullopt;
        unit.head = text(i).substr(headLiteral.size());
        const std::optional<std::size_t> bodyEnd = setterBody(i + 1, unit);
        if (!bodyEnd || text(*bodyEnd) != m_l.endSetter || !exists(*bodyEnd))
            return std::nullopt;
        end = *bodyEnd;
    }
    if (m_style.arrangement.emptyLineAfterEachPart) {
        if (!emptyOrPast(end + 1))
            return std::nullopt;
        ++end;
    }
    unit.last = std::min(end, m_lines.size() - 1);
    return unit;
}

std::optional<string_view> TextParts::indented(std::size_t i, std::size_t levels) const
{
    string_view line = text(i);
    for (std::size_t k = 0; k < levels; ++k) {
        if (!exists(i) || !startsWith(line, m_style.indent))
            return std::nullopt;
        line.remove_prefix(m_style.indent.size());
    }
    return line;
}

std::optional<std::size_t> TextParts::getterBody(std::size_t i, Unit& unit) const
{
    const bool assigns = m_style.arrangement.getterAssignsName;
    const string_view returned = assigns ? "" : m_l.returned;
    const EitherKindLiterals& either = m_style.either;
    if (!either.isObjectHead.empty()) {
        const std::optional<string_view> asked = indented(i, 1);
        const std::optional<string_view> field =
            asked ? between(*asked, either.isObjectHead, either.isObjectTail) : std::nullopt;
        const std::optional<string_view> withSet = indented(i + 1, 2);
        const std::optional<string_view> body = indented(i + 3, 2);
        if (field && withSet && body && indented(i + 2, 1) == either.otherwise &&
            indented(i + 4, 1) == m_l.endIf && between(*withSet, m_l.objectSet, "") == *body &&
            (assigns || between(*body, m_l.returned, "") == *field)) {
            unit.body = *body;
            unit.field = *field;
            unit.fieldAlone = true;
            unit.kindTest = true;
            return i + 5;
        }
    }
    const std::optional<string_view> body = indented(i, 1);
    if (!body || !startsWith(*body, returned))
        return std::nullopt;
    unit.body = *body;
    unit.field = body->substr(returned.size());
    unit.fieldAlone = !assigns;
    return i + 1;
}

TextParts::Parameter TextParts::parameter(bool renamed) const
{
    const RenamedParameter& r = m_style.renamedParameter;
    if (renamed)
        return {r.setterType, r.testTail,         r.objectTestTail,
                r.assignment, r.eitherTestMiddle, r.eitherTestTail};
    return {m_l.setterType,
            m_l.testTail,
            m_l.objectTestTail,
            m_l.assignment,
            m_style.either.testMiddle,
            m_style.either.testTail};
}

std::optional<std::size_t> TextParts::setterBody(std::size_t i, Unit& unit) const
{
    unit.renamed = false;
    if (const std::optional<std::size_t> end = setterBody(i, unit, parameter(false)))
        return end;
    if (m_style.renamedParameter.usualName.empty())
        return std::nullopt;
    unit.renamed = true;
    return setterBody(i, unit, parameter(true));
}

std::optional<std::size_t> TextParts::setterBody(std::size_t i, Unit& unit,
                                                 const Parameter& named) const
{
    const string_view indent = m_style.indent;
    const string_view set = unit.objectHead ? m_l.objectSet : string_view();
    const string_view testHead = unit.objectHead ? m_l.objectTestHead : m_l.testHead;
    const string_view testTail = unit.objectHead ? named.objectTestTail : named.testTail;
    const EitherKindLiterals& either = m_style.either;
    unit.fieldAlone = true;
    const string_view first = text(i);
    if (startsWith(first, indent)) {
        const std::optional<string_view> tested =
            between(first.substr(indent.size()), testHead, testTail);
        // The test for either kind names the field twice; which of the two tests the line
        // is, the assignment after it tells.
        const std::optional<string_view> eitherTested =
            either.testHead.empty()
                ? std::nullopt
                : between(first.substr(indent.size()), either.testHead, named.eitherTestTail);
        const std::optional<string_view> twiceTested =
            eitherTested ? twice(*eitherTested, named.eitherTestMiddle) : std::nullopt;
        const string_view guarded = text(i + 1);
        if ((tested || twiceTested) && startsWith(guarded, indent) &&
            startsWith(guarded.substr(indent.size()), indent)) {
            const std::optional<string_view> assigned =
                between(guarded.substr(2 * indent.size()), set, named.assignment);
            const string_view endIf = text(i + 2);
            if (assigned && exists(i + 2) && startsWith(endIf, indent) &&
                endIf.substr(indent.size()) == m_l.endIf &&
                (*assigned == tested || *assigned == twiceTested)) {
                unit.field = *assigned;
                unit.test = true;
                unit.eitherTest = *assigned != tested;
                return i + 3;
            }
        }
        if (const std::optional<string_view> assigned =
                between(first.substr(indent.size()), set, named.assignment)) {
            unit.field = *assigned;
            unit.test = false;
            return i + 1;
        }
    }
    return std::nullopt;
}

} // namespace exactreading
