#include "codereader.h"

#include "codelines.h"
#include "readers.h"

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

// The default style: by position, and where that skips lines by meaning as well. The reading
// that places more lines wins; on a tie the one with more properties, and then the reading by
// meaning, whose reasons say more about code that the generator did not write.
CodeReading readSubGetSet(const std::vector<CodeLine>& lines)
{
    CodeReading byPosition = readers::readByPosition(lines);
    if (byPosition.skipped.empty())
        return byPosition;
    CodeReading byMeaning = readers::readByMeaning(lines);
    const auto isBetter = [](const CodeReading& a, const CodeReading& b) {
        if (a.skipped.size() != b.skipped.size())
            return a.skipped.size() < b.skipped.size();
        return a.properties.size() >= b.properties.size();
    };
    return isBetter(byMeaning, byPosition) ? std::move(byMeaning) : std::move(byPosition);
}

CodeReading readIn(const CodeStyle& style, const std::vector<CodeLine>& lines)
{
    CodeReading reading;
    if (style.layout == CodeLayout::SubsAfterDeclarations) {
        reading = readSubGetSet(lines);
    } else if (std::optional<std::vector<TProperty>> exact =
                   readers::readPropertiesByPosition(lines, style)) {
        // The style's own text, read whole: it places every line.
        reading.properties = std::move(*exact);
    } else {
        reading = readers::readProperties(lines, style.layout);
    }
    reading.style = style.id;
    return reading;
}

// Declarations alone read alike in every style: another style than the one in use wins only
// with lines that it alone writes (a getter, a setter, a default set in an initializer), or
// when it places every line.
bool showsItsStyle(const CodeReading& reading)
{
    const bool initializer = codeStyle(reading.style).layout == CodeLayout::PropertyProcedures;
    return reading.skipped.empty() ||
           std::any_of(reading.properties.begin(), reading.properties.end(),
                       [&](const TProperty& p) {
                           return p.ARead || p.AWrite || (initializer && !p.DefaultValue.empty());
                       });
}

} // namespace

CodeReading readCodeText(std::string_view text, CodeStyleId inUse)
{
    const std::vector<CodeLine> lines = splitCodeLines(text);
    // The style in use first: a reading that places every line cannot be beaten, and a tie
    // goes to it.
    CodeReading best = readIn(codeStyle(inUse), lines);
    for (const CodeStyle& style : codeStyles()) {
        if (best.skipped.empty())
            break;
        if (style.id == inUse)
            continue;
        CodeReading reading = readIn(style, lines);
        if (reading.skipped.size() < best.skipped.size() && showsItsStyle(reading))
            best = std::move(reading);
    }
    return inLineOrder(std::move(best));
}
