#pragma once

#include <cstddef>
#include <cstdlib>
#include <optional>

// The bytes that a benchmark's "--size=" names: "262144", "256K" or "1M"; none for a text that
// is no such size (zero included).
inline std::optional<std::size_t> parseSize(const char* value)
{
    char* end = nullptr;
    const unsigned long long n = std::strtoull(value, &end, 10);
    if (end == value || n == 0)
        return std::nullopt;
    std::size_t unit = 1;
    if (*end == 'K' || *end == 'k')
        unit = std::size_t{1} << 10;
    else if (*end == 'M' || *end == 'm')
        unit = std::size_t{1} << 20;
    if (unit != 1)
        ++end;
    if (*end != '\0')
        return std::nullopt;
    return static_cast<std::size_t>(n) * unit;
}
