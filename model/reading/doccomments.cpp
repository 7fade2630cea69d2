#include "model/reading/doccomments.h"

#include "model/text/codelines.h"
#include "model/text/spaces.h"

#include <array>

namespace {

constexpr std::string_view DocMark = "'''";
constexpr std::string_view SummaryOpen = "<summary>";
constexpr std::string_view SummaryClose = "</summary>";

using spaces::trimmed;

// The block's lines, each left-trimmed.
std::vector<std::string_view> linesOf(std::string_view block)
{
    std::vector<std::string_view> lines;
    while (!block.empty()) {
        std::size_t end = 0;
        std::size_t breakSize = 0;
        while (end < block.size() && (breakSize = lineBreakAt(block.substr(end))) == 0)
            ++end;
        lines.push_back(spaces::leftTrimmed(block.substr(0, end)));
        block.remove_prefix(std::min(block.size(), end + breakSize));
    }
    return lines;
}

// Whether a text holds a tag: "<" and a letter or "/".
bool holdsTag(std::string_view text)
{
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const char c = text[i + 1];
        if (text[i] == '<' && (c == '/' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
            return true;
    }
    return false;
}

} // namespace

std::string unescapedMarkup(std::string_view text)
{
    struct Escape
    {
        std::string_view written;
        char character;
    };
    static constexpr std::array<Escape, 5> escapes = {
        {{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}}};
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        bool replaced = false;
        if (text[i] == '&') {
            for (const Escape& e : escapes) {
                if (text.substr(i).starts_with(e.written)) {
                    out += e.character;
                    i += e.written.size();
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced)
            out += text[i++];
    }
    return out;
}

DocComment readDocComment(std::string_view commentBlock)
{
    DocComment doc;
    std::vector<std::string_view> texts;
    for (std::string_view line : linesOf(commentBlock)) {
        if (!line.starts_with(DocMark))
            return doc;
        line.remove_prefix(DocMark.size());
        if (!line.empty() && line.front() == ' ')
            line.remove_prefix(1);
        texts.push_back(line);
    }
    doc.isDoc = !texts.empty();

    enum class State { Before, Inside, After } state = State::Before;
    for (std::string_view text : texts) {
        if (state != State::Inside) {
            const std::size_t open = text.find(SummaryOpen);
            if (open == std::string_view::npos || state == State::After) {
                doc.otherTags = doc.otherTags || !trimmed(text).empty();
                continue;
            }
            doc.otherTags = doc.otherTags || !trimmed(text.substr(0, open)).empty();
            state = State::Inside;
            text.remove_prefix(open + SummaryOpen.size());
            const std::size_t close = text.find(SummaryClose);
            const std::string_view first = trimmed(text.substr(0, close));
            if (!first.empty())
                doc.help.push_back(unescapedMarkup(first));
            if (close != std::string_view::npos) {
                state = State::After;
                doc.otherTags =
                    doc.otherTags || !trimmed(text.substr(close + SummaryClose.size())).empty();
            }
            continue;
        }
        const std::size_t close = text.find(SummaryClose);
        if (close == std::string_view::npos) {
            doc.help.push_back(unescapedMarkup(text));
            continue;
        }
        const std::string_view last = trimmed(text.substr(0, close));
        if (!last.empty())
            doc.help.push_back(unescapedMarkup(last));
        state = State::After;
        doc.otherTags = doc.otherTags || !trimmed(text.substr(close + SummaryClose.size())).empty();
    }
    if (state == State::Before) {
        // No summary: the lines are the help, unless they are tags of another kind.
        doc.otherTags = false;
        for (const std::string_view text : texts) {
            if (holdsTag(text)) {
                doc.help.clear();
                doc.otherTags = true;
                break;
            }
            doc.help.push_back(unescapedMarkup(text));
        }
    }
    return doc;
}
