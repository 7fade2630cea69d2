#pragma once

#include "model/text/folding.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// A language's reserved words, in any case, hashed into slots when the program is compiled: the
// lexer asks about every word it reads, and one probe mostly answers, where a search by halves
// compared the word with seven or eight keywords, each byte folded.
class KeywordSet
{
public:
    static constexpr std::size_t MaxWords = 250;

    constexpr KeywordSet() { m_slots.fill(Empty); }

    // The words, each once in any case; at most MaxWords of them (checked where each list is
    // written: a longer list does not compile).
    constexpr explicit KeywordSet(std::span<const std::string_view> words) : m_words(words)
    {
        m_slots.fill(Empty);
        for (std::size_t i = 0; i < words.size(); ++i) {
            std::size_t at = slotOf(words[i]);
            while (m_slots[at] != Empty)
                at = (at + 1) % Slots;
            m_slots[at] = static_cast<std::uint8_t>(i);
        }
    }

    constexpr bool contains(std::string_view word) const
    {
        if (word.empty())
            return false;
        for (std::size_t at = slotOf(word); m_slots[at] != Empty; at = (at + 1) % Slots) {
            if (folding::sameFolded(m_words[m_slots[at]], word))
                return true;
        }
        return false;
    }

    constexpr std::span<const std::string_view> words() const { return m_words; }
    constexpr auto begin() const { return m_words.begin(); }
    constexpr auto end() const { return m_words.end(); }

    static constexpr bool fits(std::span<const std::string_view> words)
    {
        return words.size() <= MaxWords;
    }

private:
    // Over twice the longest list, so that a word's probe mostly ends at its first slot; a
    // power of two, so that the hash's top bits choose it.
    static constexpr std::size_t SlotBits = 9;
    static constexpr std::size_t Slots = std::size_t{1} << SlotBits;
    static constexpr std::uint8_t Empty = 0xFF;
    static_assert(MaxWords < Empty && MaxWords * 2 <= Slots);

    // The length and the first, second and last bytes, folded: what tells the keywords of each
    // list apart, read without a loop over the word.
    static constexpr std::size_t slotOf(std::string_view word)
    {
        const auto byte = [&](std::size_t at) {
            return std::uint64_t{static_cast<unsigned char>(folding::folded(word[at]))};
        };
        const std::size_t n = word.size();
        const std::uint64_t key =
            (std::uint64_t{n} << 24) | (byte(0) << 16) | (byte(n > 1 ? 1 : 0) << 8) | byte(n - 1);
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - SlotBits));
    }

    std::span<const std::string_view> m_words{};
    std::array<std::uint8_t, Slots> m_slots{};
};
