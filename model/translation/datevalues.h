#pragma once

#include "model/styles/valuespelling.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

// A date, a time of day or both, as the date literals and calls of the styles write them.
struct DateValue
{
    bool hasDate = false;
    bool hasTime = false;
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    friend bool operator==(const DateValue&, const DateValue&) = default;
};

// The date of the text between a date literal's "#"s in the forms that both VBA and VB.NET read
// alike: month/day/year or year-month-day, the year in four digits; a time as hours and minutes,
// with seconds or not, in 24 hours or with AM or PM, or hours with AM or PM; or both, a space
// between. None for another form or a day that the calendar does not have.
std::optional<DateValue> hashDate(std::string_view between);

// The date of a Date or Time call's whole numbers: Date(year, month, day) or with hours,
// minutes and seconds after them; Time(hours, minutes, seconds). None for another count or a
// day that the calendar does not have.
std::optional<DateValue> callDate(bool timeCall, std::span<const std::uint64_t> arguments);

// "#1/2/2003#", "#1/2/2003 10:30:15 PM#", "#10:30:00 PM#": the forms the languages' editors
// show.
std::string hashText(const DateValue& date);

// "Date(2003, 1, 2)", "Date(2003, 1, 2, 22, 30, 15)", "Time(22, 30, 15)".
std::string callText(const DateValue& date, const ValueSpelling& spelling);
