// The field reader: no crash or sanitizer report on any text, skipped lines that are the text's
// own and in line order, a field's property named by one word, and properties that come back
// unchanged from the code they generate.
#include "model/reading/codereader.h"
#include "model/reading/fieldreader.h"
#include "model/records/propertylist.h"
#include "model/styles/codestyle.h"
#include "model/writing/codetext.h"
#include "require.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

void check(std::string_view text, const CodeStyle& style)
{
    const CodeReading reading = readFieldDeclarations(text, {"f", {"help"}, true}, style.id);

    std::size_t previous = 0;
    for (const SkippedLine& line : reading.skipped) {
        require(line.number > previous);
        previous = line.number;
        require(text.find(line.text) != std::string_view::npos);
    }

    TPropertyList list;
    for (const TProperty& p : reading.properties) {
        require(!(p.APrefix + p.Description).empty());
        list.append() = p;
    }
    const CodeReading again = readCodeText(generateCodeText(list, defaultCodeStyle(), "\r\n"));
    require(again.skipped.empty());
    require(again.properties == reading.properties);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const CodeStyle& style : codeStyles())
        check(text, style);
    return 0;
}
