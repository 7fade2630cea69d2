#pragma once

#include <string_view>

// Whether the text between a date literal's "#"s reads as a date, a time or both, in any case
// and with spaces around: "1/2/2003", "2003-01-02", "Jan 2, 2003", "10:30:00 PM",
// "1/2/2003 10:30", "3 pm". Not "1", "abc" or "1, x": the "#" of "Print #1, x" starts none.
bool readsAsDate(std::string_view between);
