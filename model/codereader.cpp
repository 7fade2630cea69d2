#include "codereader.h"

#include "codelines.h"
#include "shapereaders.h"

#include <algorithm>

void shapereaders::skipLine(CodeReading& reading, const CodeLine& line, std::string_view reason)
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

CodeReading readCodeText(std::string_view text)
{
    const std::vector<CodeLine> lines = splitCodeLines(text);
    CodeReading generated = shapereaders::readGenerated(lines);
    if (generated.skipped.empty())
        return generated;
    // Code edited or written by hand: the reading that places more lines wins. On a tie the
    // one with more properties, and then the reading by meaning, whose reasons say more about
    // code that the generator did not write.
    CodeReading handWritten = shapereaders::readHandWritten(lines);
    const auto isBetter = [](const CodeReading& a, const CodeReading& b) {
        if (a.skipped.size() != b.skipped.size())
            return a.skipped.size() < b.skipped.size();
        return a.properties.size() >= b.properties.size();
    };
    return inLineOrder(isBetter(handWritten, generated) ? std::move(handWritten)
                                                        : std::move(generated));
}
