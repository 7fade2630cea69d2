#include "model/translation/datevalues.h"

#include "model/text/folding.h"
#include "model/text/spaces.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

using spaces::isSpace;

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysIn(int year, int month)
{
    constexpr std::array<int, 12> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : days[static_cast<std::size_t>(month - 1)];
}

bool inCalendar(const DateValue& d)
{
    const bool date =
        !d.hasDate || (d.year >= 100 && d.year <= 9999 && d.month >= 1 && d.month <= 12 &&
                       d.day >= 1 && d.day <= daysIn(d.year, d.month));
    const bool time = !d.hasTime || (d.hour >= 0 && d.hour <= 23 && d.minute >= 0 &&
                                     d.minute <= 59 && d.second >= 0 && d.second <= 59);
    return date && time;
}

// A forward reading of the text between the "#"s.
class HashReader
{
public:
    explicit HashReader(std::string_view s) : m_s(s) {}

    std::optional<DateValue> read()
    {
        DateValue d;
        spaces();
        const std::size_t start = m_at;
        if (!date(d)) {
            m_at = start;
            if (!time(d))
                return std::nullopt;
        } else if (spaces() && m_at < m_s.size() && !time(d)) {
            return std::nullopt;
        }
        spaces();
        if (m_at != m_s.size() || !inCalendar(d))
            return std::nullopt;
        return d;
    }

private:
    bool spaces()
    {
        const std::size_t start = m_at;
        while (m_at < m_s.size() && isSpace(m_s[m_at]))
            ++m_at;
        return m_at > start;
    }
    // Up to four digits: their value and count.
    std::optional<int> number(std::size_t& count)
    {
        int value = 0;
        count = 0;
        while (m_at < m_s.size() && isDigit(m_s[m_at]) && count < 5) {
            value = value * 10 + (m_s[m_at] - '0');
            ++m_at;
            ++count;
        }
        if (count == 0 || count > 4)
            return std::nullopt;
        return value;
    }
    bool mark(char c)
    {
        if (m_at < m_s.size() && m_s[m_at] == c) {
            ++m_at;
            return true;
        }
        return false;
    }
    bool date(DateValue& d)
    {
        std::size_t count = 0;
        const std::optional<int> first = number(count);
        if (!first)
            return false;
        const bool yearFirst = count == 4;
        const char separator = yearFirst ? '-' : '/';
        if (!yearFirst && count > 2)
            return false;
        std::size_t secondCount = 0;
        std::size_t thirdCount = 0;
        if (!mark(separator))
            return false;
        const std::optional<int> second = number(secondCount);
        if (!second || secondCount > 2 || !mark(separator))
            return false;
        const std::optional<int> third = number(thirdCount);
        if (!third || (yearFirst ? thirdCount > 2 : thirdCount != 4))
            return false;
        d.hasDate = true;
        d.year = yearFirst ? *first : *third;
        d.month = yearFirst ? *second : *first;
        d.day = yearFirst ? *third : *second;
        return true;
    }
    // "10:30", "10:30:15", either with " AM" or " PM", or "10 PM".
    bool time(DateValue& d)
    {
        std::size_t count = 0;
        const std::optional<int> hour = number(count);
        if (!hour || count > 2)
            return false;
        int minute = 0;
        int second = 0;
        if (mark(':')) {
            const std::optional<int> m = number(count);
            if (!m || count != 2)
                return false;
            minute = *m;
            if (mark(':')) {
                const std::optional<int> s = number(count);
                if (!s || count != 2)
                    return false;
                second = *s;
            }
            const std::size_t beforeSpaces = m_at;
            spaces();
            if (!amPm(*hour, d)) {
                m_at = beforeSpaces;
                d.hour = *hour;
            }
        } else {
            spaces();
            if (!amPm(*hour, d))
                return false;
        }
        d.hasTime = true;
        d.minute = minute;
        d.second = second;
        return true;
    }
    bool amPm(int hour, DateValue& d)
    {
        const std::string_view rest = m_s.substr(m_at);
        for (const auto& [word, afternoon] : {std::pair{"AM", false}, std::pair{"PM", true}}) {
            if (folding::startsFolded(rest, word)) {
                if (hour < 1 || hour > 12)
                    return false;
                m_at += 2;
                d.hour = hour % 12 + (afternoon ? 12 : 0);
                return true;
            }
        }
        return false;
    }

    std::string_view m_s;
    std::size_t m_at = 0;
};

std::string twoDigits(int n)
{
    std::string text = std::to_string(n);
    if (text.size() < 2)
        text.insert(text.begin(), '0');
    return text;
}

} // namespace

std::optional<DateValue> hashDate(std::string_view between)
{
    return HashReader(between).read();
}

std::optional<DateValue> callDate(bool timeCall, std::span<const std::uint64_t> arguments)
{
    for (const std::uint64_t argument : arguments) {
        if (argument > 9999)
            return std::nullopt;
    }
    const auto at = [&](std::size_t i) { return static_cast<int>(arguments[i]); };
    DateValue d;
    if (timeCall) {
        if (arguments.size() != 3)
            return std::nullopt;
        d = {.hasTime = true, .hour = at(0), .minute = at(1), .second = at(2)};
    } else if (arguments.size() == 3) {
        d = {.hasDate = true, .year = at(0), .month = at(1), .day = at(2)};
    } else if (arguments.size() == 6) {
        d = {true, true, at(0), at(1), at(2), at(3), at(4), at(5)};
    } else {
        return std::nullopt;
    }
    if (!inCalendar(d))
        return std::nullopt;
    return d;
}

std::string hashText(const DateValue& date)
{
    std::string text = "#";
    if (date.hasDate) {
        // The year in four digits, as both languages read it.
        std::string year = std::to_string(date.year);
        year.insert(0, 4 - std::min<std::size_t>(year.size(), 4), '0');
        text += std::to_string(date.month) + '/' + std::to_string(date.day) + '/' + year;
    }
    const bool midnight = date.hour == 0 && date.minute == 0 && date.second == 0;
    if (date.hasTime && !(date.hasDate && midnight)) {
        if (date.hasDate)
            text += ' ';
        const int hour = date.hour % 12 == 0 ? 12 : date.hour % 12;
        text += std::to_string(hour) + ':' + twoDigits(date.minute) + ':' + twoDigits(date.second) +
                (date.hour < 12 ? " AM" : " PM");
    }
    return text + '#';
}

std::string callText(const DateValue& date, const ValueSpelling& spelling)
{
    const auto list = [](std::initializer_list<int> parts) {
        std::string text;
        for (const int part : parts)
            text += (text.empty() ? "" : ", ") + std::to_string(part);
        return '(' + text + ')';
    };
    if (!date.hasDate)
        return std::string(spelling.timeCall) + list({date.hour, date.minute, date.second});
    const bool midnight = date.hour == 0 && date.minute == 0 && date.second == 0;
    if (!date.hasTime || midnight)
        return std::string(spelling.dateCall) + list({date.year, date.month, date.day});
    return std::string(spelling.dateCall) +
           list({date.year, date.month, date.day, date.hour, date.minute, date.second});
}
