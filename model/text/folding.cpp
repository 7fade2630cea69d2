#include "model/text/folding.h"

namespace folding {

std::size_t Hash::operator()(std::string_view s) const noexcept
{
    // FNV-1a over the folded bytes.
    std::size_t h = 14695981039346656037ull;
    for (const char c : s) {
        h ^= static_cast<unsigned char>(folded(c));
        h *= 1099511628211ull;
    }
    return h;
}

} // namespace folding
