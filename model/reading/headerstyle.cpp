#include "model/reading/headerstyle.h"

#include "model/text/codelines.h"
#include "model/text/folding.h"
#include "model/text/spaces.h"

namespace {

using spaces::isSpace;

// The first line that holds more than spaces, trimmed; its end is the first line break.
std::string_view firstLine(std::string_view text)
{
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    for (;;) {
        std::size_t start = 0;
        while (start < text.size() && isSpace(text[start]))
            ++start;
        const std::size_t breakSize = lineBreakAt(text.substr(start));
        if (breakSize == 0)
            break;
        text.remove_prefix(start + breakSize);
    }
    // A header's line is short: no more of a long line than that is looked at.
    constexpr std::size_t longest = 80;
    std::size_t end = 0;
    while (end < text.size() && end < longest && lineBreakAt(text.substr(end)) == 0)
        ++end;
    return spaces::trimmed(text.substr(0, end));
}

// The words of a line, one at a time.
std::string_view nextWord(std::string_view& line)
{
    while (!line.empty() && isSpace(line.front()))
        line.remove_prefix(1);
    std::size_t n = 0;
    while (n < line.size() && !isSpace(line[n]) && line[n] != '=')
        ++n;
    const std::string_view word = line.substr(0, n);
    line.remove_prefix(n);
    return word;
}

} // namespace

std::optional<CodeStyleId> headerStyle(std::string_view text)
{
    std::string_view line = firstLine(text);
    if (line == "' Gambas class file" || line == "' Gambas module file")
        return CodeStyleId::Gambas;
    const std::string_view first = nextWord(line);
    if (folding::sameFolded(first, "VERSION")) {
        nextWord(line); // "1.0"
        if (folding::sameFolded(nextWord(line), "CLASS"))
            return CodeStyleId::Vba;
    } else if (folding::sameFolded(first, "Attribute") &&
               folding::sameFolded(nextWord(line), "VB_Name")) {
        return CodeStyleId::Vba;
    }
    return std::nullopt;
}
