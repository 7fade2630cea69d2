#include "model/text/codelines.h"

namespace {

// U+2028 and U+2029 in UTF-8.
constexpr std::string_view LineSeparator = "\xE2\x80\xA8";
constexpr std::string_view ParagraphSeparator = "\xE2\x80\xA9";

} // namespace

std::size_t lineBreakAt(std::string_view text)
{
    if (text.starts_with("\r\n"))
        return 2;
    if (text.starts_with('\n') || text.starts_with('\r'))
        return 1;
    if (text.starts_with(LineSeparator) || text.starts_with(ParagraphSeparator))
        return 3;
    return 0;
}
