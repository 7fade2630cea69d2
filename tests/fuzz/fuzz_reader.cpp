// The code reader, with each style in use: no crash or sanitizer report on any text, a report in
// line order whose places are the text's lines, no line break of any kind inside a text read,
// and records that come back unchanged from the code they generate in the style they were read
// in, with nothing reported, also when a copy of that code lost the empty lines at its end.
#include "model/reading/codereader.h"
#include "model/records/propertylist.h"
#include "model/styles/codestyle.h"
#include "model/text/codelines.h"
#include "model/writing/codetext.h"
#include "require.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// A text read from one line of code holds no break: the window's pane and Copy would show a
// new line there.
bool holdsNoLineBreak(std::string_view s)
{
    for (std::size_t at = 0; at < s.size(); ++at) {
        if (lineBreakAt(s.substr(at)) > 0)
            return false;
    }
    return true;
}

void check(std::string_view text, CodeStyleId inUse)
{
    const CodeReading reading = readCodeText(text, inUse);

    std::size_t previous = 0;
    for (const ReportEntry& entry : reading.report) {
        require(entry.line >= previous && entry.line <= reading.lines);
        previous = entry.line;
    }

    TPropertyList list;
    list.addValueTypes(reading.valueTypes);
    for (const TProperty& p : reading.properties) {
        for (const std::string& h : p.Help)
            require(holdsNoLineBreak(h));
        for (const std::string* s : {&p.Description, &p.AType, &p.DefaultValue, &p.APrefix})
            require(holdsNoLineBreak(*s));
        list.append() = p;
    }
    const CodeStyle& style = codeStyle(reading.style);
    std::string code = generateCodeText(list, style, "\r\n");
    const CodeReading again = readCodeText(code, reading.style);
    require(again.report.empty() || list.isEmpty());
    require(again.properties == reading.properties);

    while (code.ends_with("\r\n\r\n"))
        code.resize(code.size() - 2);
    const CodeReading copied = readCodeText(code, reading.style);
    require(copied.report.empty() || list.isEmpty());
    require(copied.properties == reading.properties);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const CodeStyle& style : codeStyles())
        check(text, style.id);
    return 0;
}
