#include "codereader.h"

#include "codelines.h"
#include "exactreader.h"
#include "meaningreader.h"
#include "scanner.h"
#include "skipreasons.h"
#include "statements.h"
#include "texthashes.h"

#include <algorithm>

namespace {

CodeReading inLineOrder(CodeReading reading)
{
    const auto byNumber = [](const SkippedLine& a, const SkippedLine& b) {
        return a.number < b.number;
    };
    if (!std::is_sorted(reading.skipped.begin(), reading.skipped.end(), byNumber))
        std::stable_sort(reading.skipped.begin(), reading.skipped.end(), byNumber);
    return reading;
}

// A style's reading by position, when it places every line.
std::optional<CodeReading> readWhole(const CodeStyle& style, const std::vector<CodeLine>& lines,
                                     const TextHashes& hashes)
{
    std::optional<std::vector<TProperty>> properties =
        exactreading::readWhole(lines, hashes, style);
    if (!properties)
        return std::nullopt;
    return CodeReading{std::move(*properties), {}, style.id};
}

// A style's reading when it is not read whole: by meaning, or by position in part where the
// style can be read so and that places more lines. On a tie the one with more properties, and
// then the reading by meaning, whose reasons say more about code that the writer did not write.
CodeReading readIn(const CodeStyle& style, const std::vector<CodeLine>& lines,
                   const TextHashes& hashes)
{
    CodeReading byMeaning = meaningreading::read(lines, style);
    byMeaning.style = style.id;
    if (!exactreading::readsInPart(style) || !exactreading::startsAnyPart(lines, style))
        return byMeaning;
    CodeReading byPosition = exactreading::readInPart(lines, hashes, style);
    byPosition.style = style.id;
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
    const bool initializer = codeStyle(reading.style).hasInitializer();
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

// Whether another style could win over a reading that skipped these lines: it must show itself
// in a line of its own, which the reading skipped, or place every line, the skipped ones being
// declarations then. Reading it is saved otherwise, as for code edited by hand in the style in
// use.
bool mayWin(const CodeStyle& style, const std::vector<SkippedLine>& skipped)
{
    bool declarations = true;
    for (const SkippedLine& line : skipped) {
        // A comment or a blank line is neither, and the commonest line skipped.
        if (scanning::trimmed(scanning::withoutComment(line.text)).empty()) {
            declarations = false;
            continue;
        }
        // A field declared again is skipped in every style; an unused declaration is one.
        if (line.reason == skipreasons::SecondDeclaration) {
            declarations = false;
            continue;
        }
        if (line.reason != skipreasons::UnusedDeclaration &&
            statements::isOwnLine(line.text, style))
            return true;
        declarations = declarations && statements::declaration(line.text).has_value();
    }
    return declarations;
}

} // namespace

CodeReading readCodeText(std::string_view text, CodeStyleId inUse)
{
    const std::vector<CodeLine> lines = splitCodeLines(text);
    const TextHashes hashes(text);
    const CodeStyle& own = codeStyle(inUse);
    // The style in use first: a reading that places every line cannot be beaten, and a tie
    // goes to it. Then another style's own text, read whole: the style in use skips that
    // style's own lines, so it cannot tie.
    if (std::optional<CodeReading> whole = readWhole(own, lines, hashes))
        return std::move(*whole);
    for (const CodeStyle& style : codeStyles()) {
        if (style.id == inUse)
            continue;
        std::optional<CodeReading> whole = readWhole(style, lines, hashes);
        if (whole && hasOwnLines(*whole))
            return std::move(*whole);
    }
    CodeReading best = readIn(own, lines, hashes);
    for (const CodeStyle& style : codeStyles()) {
        if (best.skipped.empty())
            break;
        if (style.id == inUse || !mayWin(style, best.skipped))
            continue;
        CodeReading reading = readIn(style, lines, hashes);
        if (reading.skipped.size() < best.skipped.size() && showsItsStyle(reading))
            best = std::move(reading);
    }
    return inLineOrder(std::move(best));
}
