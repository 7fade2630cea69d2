#pragma once

#include "model/text/folding.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace folding {

// A map keyed by views of the text that compares them in any case, as Map does, with its
// entries in one array and found by probing the slots after a key's hash: no node per entry to
// allocate, free and follow. The readers fill such maps with every name of a class, and a
// declaration may name hundreds of thousands. A pointer to an entry holds until the next insert;
// end() is null.
template <typename Value>
class FlatMap
{
public:
    using Entry = std::pair<std::string_view, Value>;

    bool empty() const { return m_size == 0; }
    std::size_t size() const { return m_size; }

    // Room for n keys without growing.
    void reserve(std::size_t n)
    {
        std::size_t slots = 16;
        while (slots / 4 * 3 < n)
            slots *= 2;
        if (slots > m_slots.size())
            rehash(slots);
    }

    Entry* end() const { return nullptr; }

    Entry* find(std::string_view key) { return findHashed(key, hashOf(key)); }
    const Entry* find(std::string_view key) const
    {
        return const_cast<FlatMap*>(this)->findHashed(key, hashOf(key));
    }
    bool contains(std::string_view key) const { return find(key) != nullptr; }

    // The key's entry and true when it is new, else the one it has and false; the value is
    // only taken for a new key.
    std::pair<Entry*, bool> try_emplace(std::string_view key, Value value)
    {
        const std::uint32_t hash = hashOf(key);
        if (Entry* found = findHashed(key, hash))
            return {found, false};
        if ((m_size + 1) * 4 > m_slots.size() * 3)
            rehash(m_slots.empty() ? 16 : m_slots.size() * 2);
        Slot& slot = m_slots[freeSlot(hash)];
        slot.hash = hash;
        slot.entry = Entry(key, std::move(value));
        ++m_size;
        return {&slot.entry, true};
    }
    std::pair<Entry*, bool> emplace(std::string_view key, Value value)
    {
        return try_emplace(key, std::move(value));
    }
    Value& operator[](std::string_view key) { return try_emplace(key, Value()).first->second; }

private:
    // In 32 bits, the slots' own, never zero, which marks a free slot.
    static std::uint32_t hashOf(std::string_view key)
    {
        return static_cast<std::uint32_t>(Hash()(key)) | 1u;
    }

    Entry* findHashed(std::string_view key, std::uint32_t hash)
    {
        if (m_size == 0)
            return nullptr;
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
            Slot& slot = m_slots[at];
            if (slot.hash == 0)
                return nullptr;
            if (slot.hash == hash && sameFolded(slot.entry.first, key))
                return &slot.entry;
        }
    }

    std::size_t freeSlot(std::uint32_t hash) const
    {
        const std::size_t mask = m_slots.size() - 1;
        std::size_t at = hash & mask;
        while (m_slots[at].hash != 0)
            at = (at + 1) & mask;
        return at;
    }

    // A power of two slots, at most three quarters of them taken: a probe ends at a free slot.
    void rehash(std::size_t slots)
    {
        std::vector<Slot> old(slots);
        std::swap(old, m_slots);
        for (Slot& slot : old) {
            if (slot.hash != 0)
                m_slots[freeSlot(slot.hash)] = std::move(slot);
        }
    }

    // The hash beside its entry: a probe reads one cache line of a slot.
    struct Slot
    {
        Entry entry{};
        std::uint32_t hash = 0; // of its key, or 0 where the slot is free
    };

    std::vector<Slot> m_slots;
    std::size_t m_size = 0;
};

} // namespace folding
