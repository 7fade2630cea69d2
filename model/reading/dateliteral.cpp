#include "model/reading/dateliteral.h"

#include "model/text/folding.h"
#include "model/text/spaces.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>

namespace {

constexpr std::size_t none = std::string_view::npos;

using spaces::isSpace;

bool isAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The date, the time or both of a date literal, by the parts that the language allows.
class DateShape
{
public:
    explicit DateShape(std::string_view s) : m_s(s) {}

    bool holds() const
    {
        const std::size_t begin = spaces(0);
        std::size_t end = m_s.size();
        while (end > begin && isSpace(m_s[end - 1]))
            --end;
        if (begin == end)
            return false;
        if (timeTo(begin, end))
            return true;
        const std::size_t firstTwo = twoParts(begin);
        if (firstTwo == none)
            return false;
        const std::size_t three = part(separator(firstTwo));
        for (const std::size_t date : {three, firstTwo}) {
            if (date == none)
                continue;
            if (date == end)
                return true;
            if (const std::size_t time = spaces(date); time > date && timeTo(time, end))
                return true;
        }
        return false;
    }

private:
    std::size_t spaces(std::size_t at) const
    {
        while (at < m_s.size() && isSpace(m_s[at]))
            ++at;
        return at;
    }
    std::size_t digits(std::size_t at) const
    {
        if (at == none)
            return none;
        std::size_t end = at;
        while (end < m_s.size() && m_s[end] >= '0' && m_s[end] <= '9')
            ++end;
        return end > at ? end : none;
    }
    std::size_t letters(std::size_t at) const
    {
        while (at < m_s.size() && isAsciiLetter(m_s[at]))
            ++at;
        return at;
    }
    bool wordIn(std::size_t at, std::size_t end,
                std::initializer_list<std::string_view> words) const
    {
        const std::string_view word = m_s.substr(at, end - at);
        return std::any_of(words.begin(), words.end(),
                           [&](std::string_view w) { return folding::sameFolded(word, w); });
    }
    std::size_t month(std::size_t at) const
    {
        const std::size_t end = letters(at);
        const bool isMonth =
            end > at &&
            wordIn(at, end, {"january", "february", "march",     "april",   "may",      "june",
                             "july",    "august",   "september", "october", "november", "december",
                             "jan",     "feb",      "mar",       "apr",     "jun",      "jul",
                             "aug",     "sep",      "oct",       "nov",     "dec"});
        return isMonth ? end : none;
    }
    // A number or a month's name.
    std::size_t part(std::size_t at) const
    {
        if (at == none)
            return none;
        const std::size_t number = digits(at);
        return number != none ? number : month(at);
    }
    // "/", "-" or "," with spaces around, or spaces alone.
    std::size_t separator(std::size_t at) const
    {
        if (at == none)
            return none;
        const std::size_t mark = spaces(at);
        if (mark < m_s.size() && std::string_view("/-,").find(m_s[mark]) != none)
            return spaces(mark + 1);
        return mark > at ? mark : none;
    }
    std::size_t twoParts(std::size_t at) const { return part(separator(part(at))); }
    std::size_t timeSeparator(std::size_t at) const
    {
        if (at == none)
            return none;
        const std::size_t mark = spaces(at);
        return mark < m_s.size() && std::string_view(":.").find(m_s[mark]) != none
                   ? spaces(mark + 1)
                   : none;
    }
    bool amPmTo(std::size_t at, std::size_t end) const
    {
        if (at == none)
            return false;
        const std::size_t word = spaces(at);
        const std::size_t wordEnd = letters(word);
        return wordEnd == end && wordEnd > word && wordIn(word, wordEnd, {"am", "pm", "a", "p"});
    }
    // "10 PM", "10:30", "10:30:15 AM", up to end.
    bool timeTo(std::size_t at, std::size_t end) const
    {
        const std::size_t hour = digits(at);
        if (hour == none)
            return false;
        if (amPmTo(hour, end))
            return true;
        const std::size_t minute = digits(timeSeparator(hour));
        if (minute == none)
            return false;
        if (minute == end || amPmTo(minute, end))
            return true;
        const std::size_t second = digits(timeSeparator(minute));
        return second != none && (second == end || amPmTo(second, end));
    }

    std::string_view m_s;
};

} // namespace

bool readsAsDate(std::string_view between)
{
    return DateShape(between).holds();
}
