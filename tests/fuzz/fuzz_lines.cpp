// The box's line splitter: every byte of the text is in a line or a break, in order.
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkBoxLines(text);
    return 0;
}
