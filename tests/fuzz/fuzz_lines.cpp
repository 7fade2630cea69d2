// The two line splitters: every byte of the text is in a line or a break, in order.
#include "model/text/codelines.h"
#include "model/text/textlines.h"
#include "require.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// A multi-line box's lines, joined with CR LF, and a CR LF after the last line when the
// text ended with one, give the text again; no line holds a CR LF.
void checkBoxLines(std::string_view text)
{
    std::string joined;
    for (const std::string& line : splitLines(text)) {
        require(line.find("\r\n") == std::string::npos);
        joined += line;
        joined += "\r\n";
    }
    if (!joined.empty() && !text.ends_with("\r\n"))
        joined.resize(joined.size() - 2);
    require(joined == text);
}

// A code text's lines stand at their places in the text, in order, each followed by a line
// break (CR LF, LF, CR, U+2028 or U+2029) or the end of the text, and hold none.
void checkCodeLines(std::string_view text)
{
    std::size_t at = 0;
    for (const CodeLine& line : splitCodeLines(text)) {
        require(line.text.data() == text.data() + at);
        for (std::size_t i = 0; i < line.text.size(); ++i)
            require(lineBreakAt(line.text.substr(i)) == 0);
        at += line.text.size();
        const std::size_t lineBreak = lineBreakAt(text.substr(at));
        require(lineBreak > 0 || at == text.size());
        at += lineBreak;
    }
    require(at == text.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkBoxLines(text);
    checkCodeLines(text);
    return 0;
}
