#include "model/reading/codereader.h"

#include "model/reading/exactreader.h"
#include "model/reading/meaningreader.h"
#include "model/reading/moduleheader.h"
#include "model/reading/scanner.h"
#include "model/reading/skipreasons.h"
#include "model/reading/statements.h"
#include "model/styles/styletable.h"
#include "model/text/codelines.h"
#include "model/text/texthashes.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

namespace {

constexpr std::size_t styleCount = codestyles::codeStyleTable.size();

// The styles that these readings know: every one before VB.NET, which they do not read back.
std::span<const CodeStyle> readStyles()
{
    return codeStyles().first(static_cast<std::size_t>(CodeStyleId::VbNet));
}

// The reading taken, its skipped lines written out in line order. A reader notes them in a few
// passes, each in line order: its runs, counted into place by their first lines, move once each.
CodeReading written(Reading reading, std::string_view text, const std::vector<CodeLine>& lines,
                    std::size_t firstNumber)
{
    std::vector<Skip> runs = reading.skipped.runs();
    const auto byLine = [](const Skip& a, const Skip& b) { return a.lines.first < b.lines.first; };
    if (!std::is_sorted(runs.begin(), runs.end(), byLine)) {
        std::vector<std::size_t> start(lines.size() + 1, 0);
        for (const Skip& run : runs)
            ++start[run.lines.first + 1];
        for (std::size_t n = 1; n < start.size(); ++n)
            start[n] += start[n - 1];
        std::vector<Skip> ordered(runs.size());
        for (const Skip& run : runs)
            ordered[start[run.lines.first]++] = run;
        runs = std::move(ordered);
    }
    CodeReading out{std::move(reading.properties), {}, {}, reading.style, {}};
    if (reading.skipped.empty() && reading.noted.empty())
        return out;
    out.text = std::make_shared<const std::string>(text);
    // A line of the text, viewed in the reading's copy.
    const auto line = [&](std::size_t k) {
        const std::string_view inText = lines[k].text;
        return std::string_view(*out.text).substr(
            static_cast<std::size_t>(inText.data() - text.data()), inText.size());
    };
    out.skipped.reserve(reading.skipped.lines());
    for (const Skip& run : runs) {
        for (std::size_t k = run.lines.first; k < run.lines.end; ++k)
            out.skipped.push_back({k + firstNumber, line(k), run.reason});
    }
    // Notes are few, one or two a property at most.
    for (const Skip& run : reading.noted.runs()) {
        for (std::size_t k = run.lines.first; k < run.lines.end; ++k)
            out.noted.push_back({k + firstNumber, line(k), run.reason});
    }
    std::sort(out.noted.begin(), out.noted.end(),
              [](const SkippedLine& a, const SkippedLine& b) { return a.number < b.number; });
    return out;
}

// A style's reading by position, when it places every line (and has lines of its own, when
// asked).
std::optional<Reading> readWhole(const CodeStyle& style, const std::vector<CodeLine>& lines,
                                 const TextHashes& hashes, bool onlyWithOwnLines = false)
{
    std::optional<std::vector<TProperty>> properties =
        exactreading::readWhole(lines, hashes, style, onlyWithOwnLines);
    if (!properties)
        return std::nullopt;
    return Reading{std::move(*properties), {}, {}, style.id};
}

// A style's reading when it is not read whole: by meaning, or by position in part where the
// style can be read so and that places more lines. On a tie the one with more properties, and
// then the reading by meaning, whose reasons say more about code that the writer did not write.
Reading readIn(const CodeStyle& style, const std::vector<CodeLine>& lines, const LineCodes& codes,
               const TextHashes& hashes)
{
    Reading byMeaning = meaningreading::read(lines, codes, style);
    byMeaning.style = style.id;
    if (!exactreading::readsInPart(style) || !exactreading::startsAnyPart(lines, style))
        return byMeaning;
    Reading byPosition = exactreading::readInPart(lines, hashes, style);
    byPosition.style = style.id;
    const auto isBetter = [](const Reading& a, const Reading& b) {
        if (a.skipped.lines() != b.skipped.lines())
            return a.skipped.lines() < b.skipped.lines();
        return a.properties.size() >= b.properties.size();
    };
    return isBetter(byMeaning, byPosition) ? std::move(byMeaning) : std::move(byPosition);
}

// Whether a reading took lines that only its style writes: a getter, a setter, a default set in
// an initializer. Declarations alone read alike in every style.
bool hasOwnLines(const Reading& reading)
{
    const bool initializer = codeStyle(reading.style).hasInitializer();
    return std::any_of(reading.properties.begin(), reading.properties.end(),
                       [&](const TProperty& p) {
                           return p.ARead || p.AWrite || (initializer && !p.DefaultValue.empty());
                       });
}

// Another style than the one in use wins only with lines of its own, or when it places every
// line.
bool showsItsStyle(const Reading& reading)
{
    return reading.skipped.empty() || hasOwnLines(reading);
}

// The styles that could win over a reading that skipped these lines: a style must show itself
// in a line of its own, which the reading skipped, or place every line, the skipped ones being
// declarations then. Reading the others is saved, as for code edited by hand in the style in
// use. Each skipped line's code is worked out once for every style.
std::array<bool, styleCount> mayWin(const Reading& reading, const LineCodes& codes)
{
    std::array<bool, styleCount> own{};
    std::vector<std::pair<bool*, statements::OwnLines>> others;
    for (const CodeStyle& style : readStyles()) {
        if (style.id != reading.style)
            others.emplace_back(&own[static_cast<std::size_t>(style.id)], style);
    }
    bool declarations = true;
    for (const Skip& run : reading.skipped.runs()) {
        // Help lines are comments: neither, and the commonest lines skipped. A field declared
        // again is skipped in every style.
        if (run.reason == skipreasons::LooseHelp || run.reason == skipreasons::SecondDeclaration) {
            declarations = false;
            continue;
        }
        for (std::size_t k = run.lines.first; k < run.lines.end; ++k) {
            const statements::LineCode code = codes[k];
            // A comment or a blank line is neither.
            if (scanning::trimmed(code.code).empty()) {
                declarations = false;
                continue;
            }
            // An unused declaration is one.
            if (run.reason != skipreasons::UnusedDeclaration) {
                for (auto& [isOwn, isOwnLine] : others)
                    *isOwn = *isOwn || isOwnLine(code);
            }
            declarations = declarations && statements::declaration(code).has_value();
        }
    }
    for (const CodeStyle& style : readStyles()) {
        bool& wins = own[static_cast<std::size_t>(style.id)];
        wins = style.id != reading.style && (wins || declarations);
    }
    return own;
}

} // namespace

CodeReading readCodeText(std::string_view text, CodeStyleId inUse)
{
    // Code read while VB.NET is in use is read as the default style would read it.
    if (inUse == CodeStyleId::VbNet)
        inUse = defaultCodeStyle().id;
    std::vector<CodeLine> lines = splitCodeLines(text);
    // A module's header is passed over: the readings start after it, and number their lines
    // from the text's start.
    const std::size_t header = moduleHeaderLines(lines);
    lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(header));
    const std::size_t firstNumber = header + 1;
    const TextHashes hashes(text);
    const CodeStyle& own = codeStyle(inUse);
    // The style in use first: a reading that places every line cannot be beaten, and a tie
    // goes to it. Then another style's own text, read whole: the style in use skips that
    // style's own lines, so it cannot tie.
    if (std::optional<Reading> whole = readWhole(own, lines, hashes))
        return written(std::move(*whole), text, lines, firstNumber);
    for (const CodeStyle& style : readStyles()) {
        if (style.id == inUse)
            continue;
        if (std::optional<Reading> whole = readWhole(style, lines, hashes, true))
            return written(std::move(*whole), text, lines, firstNumber);
    }
    const LineCodes codes(lines);
    Reading best = readIn(own, lines, codes, hashes);
    std::array<bool, styleCount> contenders = mayWin(best, codes);
    for (const CodeStyle& style : readStyles()) {
        if (best.skipped.empty())
            break;
        if (style.id == inUse || !contenders[static_cast<std::size_t>(style.id)])
            continue;
        Reading reading = readIn(style, lines, codes, hashes);
        if (reading.skipped.lines() < best.skipped.lines() && showsItsStyle(reading)) {
            best = std::move(reading);
            contenders = mayWin(best, codes);
        }
    }
    return written(std::move(best), text, lines, firstNumber);
}
