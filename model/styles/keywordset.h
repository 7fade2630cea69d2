#pragma once

#include "model/text/folding.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

// A language's reserved words, in any case, hashed into slots when the program is compiled: the
// lexer asks about every word it reads, and one probe mostly answers, where a search by halves
// compared the word with seven or eight keywords, each byte folded. Each keyword is kept folded
// in chunks of eight bytes, with the case bit of each of its letters, so that a word is compared
// with it eight bytes at a time.
class KeywordSet
{
public:
    static constexpr std::size_t MaxWords = 250;
    static constexpr std::size_t MaxLength = 24;

    constexpr KeywordSet() { m_slots.fill(Empty); }

    // The words, each once in any case; at most MaxWords of them, none longer than MaxLength
    // (checked where each list is written: a list that does not fit does not compile).
    constexpr explicit KeywordSet(std::span<const std::string_view> words) : m_words(words)
    {
        m_slots.fill(Empty);
        for (std::size_t i = 0; i < words.size(); ++i) {
            const std::string_view word = words[i];
            Entry& entry = m_entries[i];
            entry.length = static_cast<std::uint8_t>(word.size());
            for (std::size_t at = 0; at < word.size(); ++at) {
                const char c = word[at];
                const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
                const unsigned shift = 8 * (at % 8);
                entry.folded[at / 8] |=
                    std::uint64_t{static_cast<unsigned char>(folding::folded(c))} << shift;
                entry.caseBits[at / 8] |= std::uint64_t{letter ? 0x20u : 0u} << shift;
            }
            std::size_t slot = slotOf(entry.folded[0], word.size());
            while (m_slots[slot] != Empty)
                slot = (slot + 1) % Slots;
            m_slots[slot] = static_cast<std::uint8_t>(i);
        }
    }

    bool contains(std::string_view word) const
    {
        const std::size_t n = word.size();
        if (n == 0 || n > MaxLength)
            return false;
        const std::uint64_t first = chunk(word, 0);
        for (std::size_t slot = slotOf(first, n); m_slots[slot] != Empty;
             slot = (slot + 1) % Slots) {
            const Entry& entry = m_entries[m_slots[slot]];
            if (entry.length == n && matches(entry, word, first))
                return true;
        }
        return false;
    }

    constexpr std::span<const std::string_view> words() const { return m_words; }
    constexpr auto begin() const { return m_words.begin(); }
    constexpr auto end() const { return m_words.end(); }

    static constexpr bool fits(std::span<const std::string_view> words)
    {
        for (const std::string_view word : words) {
            if (word.empty() || word.size() > MaxLength)
                return false;
        }
        return words.size() <= MaxWords;
    }

private:
    // Over twice the longest list, so that a word's probe mostly ends at its first slot; a
    // power of two, so that the hash's top bits choose it.
    static constexpr std::size_t SlotBits = 9;
    static constexpr std::size_t Slots = std::size_t{1} << SlotBits;
    static constexpr std::uint8_t Empty = 0xFF;
    static constexpr std::size_t Chunks = MaxLength / 8;
    static_assert(MaxWords < Empty && MaxWords * 2 <= Slots && MaxLength % 8 == 0);

    struct Entry
    {
        std::uint8_t length = 0;
        std::array<std::uint64_t, Chunks> folded{};   // the keyword's bytes, letters in lower case
        std::array<std::uint64_t, Chunks> caseBits{}; // 0x20 in each byte that is a letter
    };

    // Bytes [8 k, 8 k + 8) of the word, as many as it has, in the order a keyword's are kept.
    // A shorter piece is read as two loads that overlap, whose common bytes agree: bytes copied
    // one by one and read back at once would stall the load behind the stores.
    static std::uint64_t chunk(std::string_view word, std::size_t k)
    {
        const char* p = word.data() + 8 * k;
        const std::size_t count = word.size() - 8 * k < 8 ? word.size() - 8 * k : 8;
        if constexpr (std::endian::native == std::endian::little) {
            if (count == 8)
                return load<std::uint64_t>(p);
            if (count >= 4)
                return load<std::uint32_t>(p) |
                       (std::uint64_t{load<std::uint32_t>(p + count - 4)} << (8 * (count - 4)));
            if (count >= 2)
                return load<std::uint16_t>(p) |
                       (std::uint64_t{load<std::uint16_t>(p + count - 2)} << (8 * (count - 2)));
            return static_cast<unsigned char>(*p);
        } else {
            std::uint64_t bytes = 0;
            for (std::size_t i = 0; i < count; ++i)
                bytes |= std::uint64_t{static_cast<unsigned char>(p[i])} << (8 * i);
            return bytes;
        }
    }

    template <typename Unsigned>
    static std::uint64_t load(const char* p)
    {
        Unsigned bytes;
        std::memcpy(&bytes, p, sizeof bytes);
        return bytes;
    }

    // A byte of the word matches its keyword's when it is the same, or a letter's other case.
    static bool matches(const Entry& entry, std::string_view word, std::uint64_t first)
    {
        if ((first | entry.caseBits[0]) != entry.folded[0])
            return false;
        for (std::size_t k = 1; 8 * k < word.size(); ++k) {
            if ((chunk(word, k) | entry.caseBits[k]) != entry.folded[k])
                return false;
        }
        return true;
    }

    // From the first eight bytes with every byte's 0x20 bit set, which folds any word as its
    // keyword, and the length.
    static constexpr std::size_t slotOf(std::uint64_t first, std::size_t length)
    {
        const std::uint64_t key = (first | 0x2020202020202020ull) ^ (std::uint64_t{length} << 59);
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - SlotBits));
    }

    std::span<const std::string_view> m_words{};
    std::array<std::uint8_t, Slots> m_slots{};
    std::array<Entry, MaxWords> m_entries{};
};
