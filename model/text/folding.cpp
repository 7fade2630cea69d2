#include "model/text/folding.h"

#include <cstdint>
#include <cstring>

namespace folding {

std::size_t Hash::operator()(std::string_view s) const
{
    // Eight bytes at a time, each with its 0x20 bit set: that folds the ASCII capitals, and two
    // texts that fold alike (Equal) hash alike; a lookup of a name hashes it whole.
    constexpr std::uint64_t caseBits = 0x2020202020202020ull;
    constexpr std::uint64_t mix = 0x9E3779B97F4A7C15ull;
    std::uint64_t h = s.size() * mix;
    std::size_t at = 0;
    for (; at + 8 <= s.size(); at += 8) {
        std::uint64_t chunk;
        std::memcpy(&chunk, s.data() + at, 8);
        h = (h ^ (chunk | caseBits)) * mix;
        h ^= h >> 29;
    }
    if (at < s.size()) {
        std::uint64_t chunk = 0;
        std::memcpy(&chunk, s.data() + at, s.size() - at);
        h = (h ^ (chunk | caseBits)) * mix;
    }
    return static_cast<std::size_t>(h ^ (h >> 32));
}

} // namespace folding
