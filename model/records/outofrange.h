#pragma once

#include <stdexcept>

// The check that a step of the list makes of its places before it changes anything, records
// and views alike: a place outside the list throws std::out_of_range, with what as its message.
inline void requireInside(bool inside, const char* what)
{
    if (!inside)
        throw std::out_of_range(what);
}
