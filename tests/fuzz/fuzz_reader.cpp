// The code reader: no crash or sanitizer report on any text, skipped lines that are the
// text's own, and records that come back unchanged from the code they generate, also when a
// copy of that code lost the empty lines at its end.
#include "codereader.h"
#include "codetext.h"
#include "propertylist.h"
#include "require.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const CodeReading reading = readCodeText(text);

    std::size_t previous = 0;
    for (const SkippedLine& line : reading.skipped) {
        require(line.number > previous);
        previous = line.number;
        require(text.find(line.text) != std::string_view::npos);
    }

    TPropertyList list;
    for (const TProperty& p : reading.properties)
        list.append() = p;
    std::string code = generateCodeText(list, "\r\n");
    const CodeReading again = readCodeText(code);
    require(again.skipped.empty());
    require(again.properties == reading.properties);

    while (code.ends_with("\r\n\r\n"))
        code.resize(code.size() - 2);
    const CodeReading copied = readCodeText(code);
    require(copied.skipped.empty());
    require(copied.properties == reading.properties);
    return 0;
}
