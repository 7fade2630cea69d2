#include "model/reading/helplines.h"

#include "model/text/codelines.h"
#include "model/text/folding.h"
#include "model/text/spaces.h"

#include <algorithm>
#include <array>

namespace {

using folding::sameFolded;

using spaces::isSpace;
using spaces::leftTrimmed;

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

namespace {

// A statement of the language's own words that no sentence starts as: "End Sub", "Exit For",
// "Loop", "Next i", "If x Then", "ReDim a(3)", "Call Refresh".
bool isKeywordStatement(std::string_view text)
{
    Words words(text);
    const auto atEnd = [&] { return words.rest().empty(); };
    if (words.take("End") || words.take("Exit")) {
        for (const std::string_view block : {"Sub", "Function", "Property", "If", "With", "Select",
                                             "Enum", "Type", "Do", "For", "While", "Struct"}) {
            if (words.take(block))
                return atEnd();
        }
        return false;
    }
    if (words.take("Loop") || words.take("Wend") || words.take("Else") || words.take("Endif"))
        return atEnd() || words.take("If") || words.take("While") || words.take("Until");
    if (words.take("Next")) {
        if (atEnd())
            return true;
        return !words.next().empty() && atEnd();
    }
    if (words.take("If") || words.take("ElseIf")) {
        const std::string_view rest = text;
        return rest.ends_with(" Then") || rest.ends_with(" then") || rest.ends_with(" THEN") ||
               rest.find(" Then ") != std::string_view::npos;
    }
    if (words.take("ReDim") || words.take("Call") || words.take("RaiseEvent") ||
        words.take("Raise"))
        return !words.next().empty();
    if (words.take("Option"))
        return words.take("Explicit") || words.take("Compare") || words.take("Base");
    if (words.take("On"))
        return words.take("Error");
    return false;
}

// "name = ...", "Set name = ...", "name.member(1) = ...", "name.member arguments": an assignment
// or a call of a member, as code writes it; a name alone or a sentence is none.
bool isAssignmentOrCall(std::string_view text)
{
    text = leftTrimmed(text);
    Words words(text);
    if (words.take("Set") || words.take("Let"))
        text = words.rest();
    std::size_t i = 0;
    const auto name = [&] {
        const std::size_t start = i;
        if (i < text.size() && (text[i] == '[' || text[i] == '{')) {
            const char close = text[i] == '[' ? ']' : '}';
            while (i < text.size() && text[i] != close)
                ++i;
            if (i < text.size())
                ++i;
        } else {
            while (i < text.size() && isNameChar(text[i]))
                ++i;
        }
        return i > start;
    };
    if (!name())
        return false;
    bool member = false;
    for (;;) {
        if (i < text.size() && text[i] == '.' && i + 1 < text.size() && isNameChar(text[i + 1])) {
            ++i;
            name();
            member = true;
        } else if (i < text.size() && text[i] == '(') {
            // An index or arguments, to their closing bracket on this line.
            int depth = 0;
            for (; i < text.size(); ++i) {
                if (text[i] == '(')
                    ++depth;
                else if (text[i] == ')' && --depth == 0) {
                    ++i;
                    break;
                }
            }
            if (depth > 0)
                return false;
        } else {
            break;
        }
    }
    const std::string_view rest = leftTrimmed(text.substr(i));
    if (rest.starts_with('=') && !rest.starts_with("=="))
        return true;
    // A member's call: "Debug.Print x", "m_Items.Add value", "Me.Refresh".
    return member &&
           (rest.empty() || rest.front() == '"' || isNameChar(rest.front()) || rest.front() == '(');
}

} // namespace

bool isCommentedOutCode(std::string_view text)
{
    if (isKeywordStatement(text) || isAssignmentOrCall(text))
        return true;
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
    // One name or a list of them: "a, b As Long".
    do {
        if (words.next().empty())
            return false;
    } while (words.takeMark(','));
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

std::string_view withoutContinuation(std::string_view text, const CodeStyle& style)
{
    // A comment that the language continues on the next line: the next line is the next help
    // line, and the mark that continued it is none of the text; nor is a mark before it, as
    // a help line that ended in one would carry the line after it over too.
    while (continuesComment(style, text)) {
        while (!text.empty() && isSpace(text.back()))
            text.remove_suffix(1);
        text.remove_suffix(style.hand.lineContinuation.size());
        while (!text.empty() && isSpace(text.back()))
            text.remove_suffix(1);
    }
    return text;
}

std::vector<std::string> helpLines(std::string_view commentBlock, const CodeStyle& style,
                                   bool withCode)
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
        std::string_view text = helpText(line, style);
        if (!withCode && isCommentedOutCode(text))
            continue;
        lines.emplace_back(withoutContinuation(text, style));
    }
    return lines;
}
