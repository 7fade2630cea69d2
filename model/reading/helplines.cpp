#include "model/reading/helplines.h"

#include "model/text/codelines.h"
#include "model/text/folding.h"

#include <algorithm>
#include <array>

namespace {

using folding::sameFolded;

bool isSpace(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view leftTrimmed(std::string_view s)
{
    while (!s.empty() && isSpace(s.front()))
        s.remove_prefix(1);
    return s;
}

bool isNameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '$' || static_cast<unsigned char>(c) >= 0x80;
}

// Reads a comment's text word by word, spaces between.
class Words
{
public:
    explicit Words(std::string_view text) : m_rest(leftTrimmed(text)) {}

    std::string_view next()
    {
        std::size_t n = 0;
        while (n < m_rest.size() && isNameChar(m_rest[n]))
            ++n;
        const std::string_view word = m_rest.substr(0, n);
        m_rest = leftTrimmed(m_rest.substr(n));
        return word;
    }
    bool take(std::string_view word)
    {
        const std::size_t n = std::min(word.size(), m_rest.size());
        if (!sameFolded(m_rest.substr(0, n), word) || (n < m_rest.size() && isNameChar(m_rest[n])))
            return false;
        m_rest = leftTrimmed(m_rest.substr(n));
        return true;
    }
    bool takeMark(char c)
    {
        if (m_rest.empty() || m_rest.front() != c)
            return false;
        m_rest = leftTrimmed(m_rest.substr(1));
        return true;
    }
    std::string_view rest() const { return m_rest; }

private:
    std::string_view m_rest;
};

constexpr std::array<std::string_view, 6> Modifiers = {"Public", "Private", "Friend",
                                                       "Global", "Static",  "Dim"};

} // namespace

bool isCommentedOutCode(std::string_view text)
{
    Words words(text);
    bool modified = false;
    for (bool more = true; more;) {
        more = false;
        for (const std::string_view modifier : Modifiers) {
            if (words.take(modifier)) {
                modified = more = true;
                break;
            }
        }
    }
    // A procedure's head: "Sub Name(", "Property Get Name(".
    if (words.take("Sub") || words.take("Function") ||
        (words.take("Property") && (words.take("Get") || words.take("Let") || words.take("Set")))) {
        return !words.next().empty() && words.takeMark('(');
    }
    // A declaration: "Private name As Type", then its end, a default, another name or a comment.
    if (!modified && !words.take("Const"))
        return false;
    words.take("Const");
    words.take("WithEvents");
    if (words.next().empty())
        return false;
    if (words.takeMark('('))
        return false;
    if (!words.take("As"))
        return false;
    words.take("New");
    if (words.next().empty())
        return false;
    const std::string_view rest = words.rest();
    return rest.empty() || rest.front() == '=' || rest.front() == ',' || rest.front() == '\'' ||
           rest.front() == '*' || rest.front() == '[' || rest.front() == '(';
}

std::string_view helpText(std::string_view comment, const CodeStyle& style)
{
    const std::string_view mark = style.literals.help;
    if (!mark.empty() && comment.starts_with(mark))
        return comment.substr(mark.size());
    if (!style.literals.emptyHelp.empty() && comment.starts_with(style.literals.emptyHelp))
        return comment.substr(style.literals.emptyHelp.size());
    if (comment.starts_with('\''))
        return comment.substr(1);
    // "Rem", and the space after it.
    if (comment.size() >= 3 && sameFolded(comment.substr(0, 3), "Rem"))
        return comment.size() > 3 ? comment.substr(4) : std::string_view();
    return comment;
}

std::vector<std::string> helpLines(std::string_view commentBlock, const CodeStyle& style)
{
    std::vector<std::string> lines;
    while (!commentBlock.empty()) {
        std::size_t end = 0;
        std::size_t breakSize = 0;
        while (end < commentBlock.size() &&
               (breakSize = lineBreakAt(commentBlock.substr(end))) == 0)
            ++end;
        const std::string_view line = leftTrimmed(commentBlock.substr(0, end));
        commentBlock.remove_prefix(std::min(commentBlock.size(), end + breakSize));
        if (line.empty())
            continue;
        const std::string_view text = helpText(line, style);
        if (isCommentedOutCode(text))
            continue;
        lines.emplace_back(text);
    }
    return lines;
}
