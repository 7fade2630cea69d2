#include "model/text/textlines.h"

std::vector<std::string> splitLines(std::string_view text)
{
    constexpr std::string_view lineBreak = "\r\n";
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find(lineBreak);
        if (end == std::string_view::npos) {
            lines.emplace_back(text);
            break;
        }
        lines.emplace_back(text.substr(0, end));
        text.remove_prefix(end + lineBreak.size());
    }
    return lines;
}
