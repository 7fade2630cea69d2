#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

// Compares pieces of one text in constant time: a reader that must try many splits of a line
// against other lines stays linear in the text. Equal hashes are taken for equal bytes; a
// reader that relies on it checks its result once more in full, so a collision can only make
// it miss a reading, never give a wrong one.
class TextHashes
{
public:
    // The hashes are computed at the first comparison of two pieces of the text.
    explicit TextHashes(std::string_view text) : m_text(text) {}

    // Whether a and b hold the same bytes. Views into the text compare by hash, others byte by
    // byte (the style's literals, which are short).
    bool same(std::string_view a, std::string_view b) const;

private:
    // The text's prefixes are hashed at the end of each block of this many bytes only: a
    // prefix's hash is its block's, carried over at most Block - 1 bytes.
    static constexpr std::size_t Block = 8;
    // The powers of the base below this are kept; a higher power is one of them times a power
    // of the base to this, kept as far as asked.
    static constexpr std::size_t LowPowers = 1024;

    bool inText(std::string_view s) const;
    void computeHashes() const;
    std::uint64_t prefixHash(std::size_t length) const;
    std::uint64_t hashOf(std::string_view s) const;
    std::uint64_t power(std::size_t n) const;

    std::string_view m_text;
    mutable std::vector<std::uint64_t> m_blocks; // hash of the first Block * i bytes
    mutable std::array<std::uint64_t, LowPowers> m_low{};
    mutable std::vector<std::uint64_t> m_high; // the base to LowPowers * i
};
