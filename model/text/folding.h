#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

// Names, keywords and types compare without regard to ASCII case, as the languages do; other
// characters compare as they are.
namespace folding {

constexpr char folded(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Inline, as the readers try a keyword or a name at every turn, and most tries fail at the first
// byte.
inline bool sameFolded(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (folded(a[i]) != folded(b[i]))
            return false;
    }
    return true;
}

// The order of a and b in any case: negative, zero or positive. Constant, so that a table of
// words can be checked for its order when it is compiled.
constexpr int compareFolded(std::string_view a, std::string_view b)
{
    const std::size_t common = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < common; ++i) {
        const unsigned char x = static_cast<unsigned char>(folded(a[i]));
        const unsigned char y = static_cast<unsigned char>(folded(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Whether s starts with start, in any case.
inline bool startsFolded(std::string_view s, std::string_view start)
{
    return s.size() >= start.size() && sameFolded(s.substr(0, start.size()), start);
}

// Whether s ends with end, in any case.
inline bool endsFolded(std::string_view s, std::string_view end)
{
    return s.size() >= end.size() && sameFolded(s.substr(s.size() - end.size()), end);
}

// A hash and an equality that ignore ASCII case, for maps keyed by views of the text: no key
// is copied.
struct Hash
{
    // Not noexcept: libstdc++ then keeps each key's hash in its node, and a lookup compares
    // hashes along a bucket instead of hashing every key it passes again and comparing its text
    // (a view into the text read, mostly out of the cache).
    std::size_t operator()(std::string_view s) const;
};

struct Equal
{
    bool operator()(std::string_view a, std::string_view b) const noexcept
    {
        return sameFolded(a, b);
    }
};

template <typename Value>
using Map = std::unordered_map<std::string_view, Value, Hash, Equal>;

} // namespace folding
