#include "codereader.h"

#include "codelines.h"
#include "readers.h"
#include "statements.h"

#include <algorithm>

void readers::skipLine(CodeReading& reading, const CodeLine& line, std::string_view reason)
{
    reading.skipped.push_back({line.number, std::string(line.text), std::string(reason)});
}

namespace {

CodeReading inLineOrder(CodeReading reading)
{
    std::sort(reading.skipped.begin(), reading.skipped.end(),
              [](const SkippedLine& a, const SkippedLine& b) { return a.number < b.number; });
    return reading;
}

} // namespace

namespace {

// A style's reading by position, the exact shapes its writer gives, when it places every line.
std::optional<CodeReading> readWhole(const CodeStyle& style, const std::vector<CodeLine>& lines)
{
    CodeReading reading;
    if (style.layout == CodeLayout::SubsAfterDeclarations) {
        reading = readers::readByPosition(lines, true);
        if (!reading.skipped.empty())
            return std::nullopt;
    } else if (std::optional<std::vector<TProperty>> properties =
                   readers::readPropertiesByPosition(lines, style)) {
        reading.properties = std::move(*properties);
    } else {
        return std::nullopt;
    }
    reading.style = style.id;
    return reading;
}

// A style's reading when it is not read whole: the default style's by position and by meaning,
// the reading that places more lines; on a tie the one with more properties, and then the reading
// by meaning, whose reasons say more about code that the generator did not write. The other
// styles' by meaning.
CodeReading readIn(const CodeStyle& style, const std::vector<CodeLine>& lines)
{
    if (style.layout != CodeLayout::SubsAfterDeclarations) {
        CodeReading reading = readers::readProperties(lines, style.layout);
        reading.style = style.id;
        return reading;
    }
    CodeReading byPosition = readers::readByPosition(lines);
    byPosition.style = style.id;
    if (byPosition.skipped.empty())
        return byPosition;
    CodeReading byMeaning = readers::readByMeaning(lines);
    byMeaning.style = style.id;
    const auto isBetter = [](const CodeReading& a, const CodeReading& b) {
        if (a.skipped.size() != b.skipped.size())
            return a.skipped.size() < b.skipped.size();
        return a.properties.size() >= b.properties.size();
    };
    return isBetter(byMeaning, byPosition) ? std::move(byMeaning) : std::move(byPosition);
}

// Whether a reading took lines that only its style writes: a getter, a setter, a default set in
// an initializer. Declarations alone read alike in every style.
bool hasOwnLines(const CodeReading& reading)
{
    const bool initializer = codeStyle(reading.style).layout == CodeLayout::PropertyProcedures;
    return std::any_of(reading.properties.begin(), reading.properties.end(),
                       [&](const TProperty& p) {
                           return p.ARead || p.AWrite || (initializer && !p.DefaultValue.empty());
                       });
}

// Another style than the one in use wins only with lines of its own, or when it places every
// line.
bool showsItsStyle(const CodeReading& reading)
{
    return reading.skipped.empty() || hasOwnLines(reading);
}

// Whether a line is one that only the style writes: a getter's or setter's head, a Property
// line, the initializer's head. Each style skips the others' such lines.
bool isOwnLine(const CodeStyle& style, std::string_view line)
{
    using Kind = statements::SubHead::Kind;
    std::optional<statements::SubHead> head;
    switch (style.layout) {
    case CodeLayout::SubsAfterDeclarations:
        head = statements::subHead(line);
        break;
    case CodeLayout::PropertyProcedures:
        if (statements::isInitializerHead(line))
            return true;
        head = statements::propertyProcedureHead(line);
        break;
    case CodeLayout::PropertyFunctions:
        if (statements::propertyLine(line))
            return true;
        head = statements::propertyFunctionHead(line);
        break;
    }
    return head && head->kind != Kind::Other;
}

// Whether another style could win over a reading that skipped these lines: it must show itself
// in a line of its own, which the reading skipped, or place every line, the skipped ones being
// declarations then. Reading it is saved otherwise, as for code edited by hand in the style in
// use.
bool mayWin(const CodeStyle& style, const std::vector<SkippedLine>& skipped)
{
    bool declarations = true;
    for (const SkippedLine& line : skipped) {
        if (isOwnLine(style, line.text))
            return true;
        declarations = declarations && statements::declaration(line.text).has_value();
    }
    return declarations;
}

} // namespace

CodeReading readCodeText(std::string_view text, CodeStyleId inUse)
{
    const std::vector<CodeLine> lines = splitCodeLines(text);
    const CodeStyle& own = codeStyle(inUse);
    // The style in use first: a reading that places every line cannot be beaten, and a tie
    // goes to it. Then another style's own text, read whole: the style in use skips that
    // style's own lines, so it cannot tie.
    if (std::optional<CodeReading> whole = readWhole(own, lines))
        return std::move(*whole);
    for (const CodeStyle& style : codeStyles()) {
        if (style.id == inUse)
            continue;
        std::optional<CodeReading> whole = readWhole(style, lines);
        if (whole && hasOwnLines(*whole))
            return std::move(*whole);
    }
    CodeReading best = readIn(own, lines);
    for (const CodeStyle& style : codeStyles()) {
        if (best.skipped.empty())
            break;
        if (style.id == inUse || !mayWin(style, best.skipped))
            continue;
        CodeReading reading = readIn(style, lines);
        if (reading.skipped.size() < best.skipped.size() && showsItsStyle(reading))
            best = std::move(reading);
    }
    return inLineOrder(std::move(best));
}
