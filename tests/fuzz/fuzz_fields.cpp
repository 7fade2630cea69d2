// The field reader: no crash or sanitizer report on any text, a report in line order whose
// places are the text's lines, a field's property named by one word, and properties that come
// back unchanged from the code they generate in the style the text was read in.
#include "model/reading/codereader.h"
#include "model/reading/fieldreader.h"
#include "model/reading/propertyreader.h"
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
    const CodeReading reading =
        readFieldDeclarations(text, {"f", {"help"}, true, text.size() % 2 == 0}, style.id);

    std::size_t previous = 0;
    for (const ReportEntry& entry : reading.report) {
        require(entry.line >= previous && entry.line <= reading.lines);
        previous = entry.line;
    }

    TPropertyList list;
    for (const TProperty& p : reading.properties) {
        require(isRecordName(p.Description));
        list.append() = p;
    }
    // Written in the style the text was read in, the records read back in it.
    const CodeStyle& written = codeStyle(reading.style);
    const CodeReading again =
        readCodeText(generateCodeText(list, written, written.lineBreak), written.id);
    require(again.report.empty() || list.isEmpty());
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
