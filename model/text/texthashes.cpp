#include "model/text/texthashes.h"

#include <functional>

namespace {

// Polynomial hashes modulo the Mersenne prime 2^61 - 1.
constexpr std::uint64_t Modulus = (std::uint64_t(1) << 61) - 1;
constexpr std::uint64_t Base = 1'000'000'007;

// Both compilers the project builds with have it; __extension__ says the use is deliberate.
__extension__ typedef unsigned __int128 Wide;

std::uint64_t multiplied(std::uint64_t a, std::uint64_t b)
{
    const Wide product = static_cast<Wide>(a) * b;
    const std::uint64_t folded =
        static_cast<std::uint64_t>(product >> 61) + static_cast<std::uint64_t>(product & Modulus);
    return folded >= Modulus ? folded - Modulus : folded;
}

// A sum below twice the modulus, reduced without a division.
std::uint64_t reduced(std::uint64_t sum)
{
    return sum >= Modulus ? sum - Modulus : sum;
}

// A sum of a product of two hashes and a few products of a byte and a hash, below 2^123,
// reduced: each fold takes 61 bits off the top.
std::uint64_t reducedWide(Wide sum)
{
    const std::uint64_t once =
        static_cast<std::uint64_t>(sum & Modulus) + static_cast<std::uint64_t>(sum >> 61);
    return reduced((once & Modulus) + (once >> 61));
}

std::uint64_t byteValue(char c)
{
    return static_cast<unsigned char>(c) + 1u;
}

} // namespace

void TextHashes::computeHashes() const
{
    m_low[0] = 1;
    for (std::size_t i = 1; i < LowPowers; ++i)
        m_low[i] = multiplied(m_low[i - 1], Base);
    m_high.assign({1, multiplied(m_low[LowPowers - 1], Base)});
    // Each block's bytes are weighed by their own powers, which do not wait on each other, and
    // the block is then added to the hash in one step.
    const std::uint64_t blockPower = m_low[Block];
    const std::size_t blocks = m_text.size() / Block;
    m_blocks.resize(blocks + 1);
    m_blocks[0] = 0;
    std::uint64_t hash = 0;
    for (std::size_t b = 0; b < blocks; ++b) {
        const char* bytes = m_text.data() + b * Block;
        Wide sum = 0;
        for (std::size_t k = 0; k < Block; ++k)
            sum += static_cast<Wide>(byteValue(bytes[k])) * m_low[Block - 1 - k];
        hash = reduced(multiplied(hash, blockPower) + reducedWide(sum));
        m_blocks[b + 1] = hash;
    }
}

std::uint64_t TextHashes::power(std::size_t n) const
{
    const std::size_t high = n / LowPowers;
    while (high >= m_high.size())
        m_high.push_back(multiplied(m_high.back(), m_high[1]));
    return multiplied(m_high[high], m_low[n % LowPowers]);
}

std::uint64_t TextHashes::prefixHash(std::size_t length) const
{
    const std::size_t block = length / Block;
    const std::size_t rest = length % Block;
    const char* bytes = m_text.data() + block * Block;
    Wide sum = static_cast<Wide>(m_blocks[block]) * m_low[rest];
    for (std::size_t k = 0; k < rest; ++k)
        sum += static_cast<Wide>(byteValue(bytes[k])) * m_low[rest - 1 - k];
    return reducedWide(sum);
}

bool TextHashes::inText(std::string_view s) const
{
    // Compared as addresses of one array, which std::less_equal makes well defined.
    const std::less_equal<const char*> notAfter;
    return notAfter(m_text.data(), s.data()) &&
           notAfter(s.data() + s.size(), m_text.data() + m_text.size());
}

std::uint64_t TextHashes::hashOf(std::string_view s) const
{
    const auto from = static_cast<std::size_t>(s.data() - m_text.data());
    const std::uint64_t head = multiplied(prefixHash(from), power(s.size()));
    return reduced(prefixHash(from + s.size()) + Modulus - head);
}

bool TextHashes::same(std::string_view a, std::string_view b) const
{
    if (a.size() != b.size())
        return false;
    if (a.empty() || a.data() == b.data())
        return true;
    if (!inText(a) || !inText(b))
        return a == b;
    if (m_high.empty())
        computeHashes();
    return hashOf(a) == hashOf(b);
}
