#include "codelines.h"

std::vector<CodeLine> splitCodeLines(std::string_view text)
{
    std::vector<CodeLine> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        const bool broken = end != std::string_view::npos;
        if (!broken)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (broken && line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back({lines.size() + 1, line});
        start = broken ? end + 1 : end;
    }
    return lines;
}
