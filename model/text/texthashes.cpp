#include "texthashes.h"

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

} // namespace

void TextHashes::computeHashes() const
{
    // Written in place: a growing vector's checks would cost more than the hash itself.
    m_prefix.resize(m_text.size() + 1);
    std::uint64_t hash = 0;
    m_prefix[0] = 0;
    for (std::size_t i = 0; i < m_text.size(); ++i) {
        hash = reduced(multiplied(hash, Base) + static_cast<unsigned char>(m_text[i]) + 1);
        m_prefix[i + 1] = hash;
    }
    m_power.assign(1, 1);
}

std::uint64_t TextHashes::power(std::size_t n) const
{
    // The powers as far as the longest piece compared: the pieces are names, types and lines,
    // seldom the whole text.
    if (n >= m_power.size()) {
        std::size_t i = m_power.size();
        m_power.resize(n + 1);
        for (; i <= n; ++i)
            m_power[i] = multiplied(m_power[i - 1], Base);
    }
    return m_power[n];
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
    const std::uint64_t head = multiplied(m_prefix[from], power(s.size()));
    return reduced(m_prefix[from + s.size()] + Modulus - head);
}

bool TextHashes::same(std::string_view a, std::string_view b) const
{
    if (a.size() != b.size())
        return false;
    if (a.empty() || a.data() == b.data())
        return true;
    if (!inText(a) || !inText(b))
        return a == b;
    if (m_power.empty())
        computeHashes();
    return hashOf(a) == hashOf(b);
}
