#pragma once

#include <algorithm>
#include <vector>

// The middle value of a sample, or the mean of the middle two; the sample must not be empty.
template <typename T>
T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}
