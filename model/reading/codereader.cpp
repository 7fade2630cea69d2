#include "model/reading/codereader.h"

#include "model/reading/moduletext.h"

#include <algorithm>
#include <utility>

bool takesEverything(const CodeReading& reading)
{
    return std::none_of(reading.report.begin(), reading.report.end(), isNotTaken);
}

CodeReading readCodeText(std::string_view text, CodeStyleId inUse)
{
    const ModuleText source(text);
    ChosenModule chosen = chooseModule(source.utf8(), inUse);
    ModuleReading& read = chosen.reading;
    CodeReading reading;
    reading.properties = std::move(read.properties);
    reading.rest = read.rest;
    reading.style = chosen.module.style->id;
    reading.valueTypes = std::move(read.valueTypes);
    reading.lines = chosen.lines;
    reading.report =
        wholeTextEntries(source, reading.lines, reading.properties.empty() && read.report.empty());
    std::move(read.report.begin(), read.report.end(), std::back_inserter(reading.report));
    return reading;
}
