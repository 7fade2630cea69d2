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

CodeReading readCodeText(std::string_view text)
{
    const std::vector<CodeLine> lines = splitCodeLines(text);
    CodeReading byPosition = readers::readByPosition(lines);
    if (byPosition.skipped.empty())
        return byPosition;
    // Code edited or written by hand: the reading that places more lines wins. On a tie the
    // one with more properties, and then the reading by meaning, whose reasons say more about
    // code that the generator did not write.
    CodeReading byMeaning = readers::readByMeaning(lines);
    const auto isBetter = [](const CodeReading& a, const CodeReading& b) {
        if (a.skipped.size() != b.skipped.size())
            return a.skipped.size() < b.skipped.size();
        return a.properties.size() >= b.properties.size();
    };
    return inLineOrder(isBetter(byMeaning, byPosition) ? std::move(byMeaning)
                                                       : std::move(byPosition));
}
