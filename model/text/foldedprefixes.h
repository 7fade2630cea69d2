#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

// Texts that a name may start with, in any case: the name walks down a trie of their folded
// bytes, as far as it and the longest text go, however many texts there are. Comparing each
// name with each text took the names times the texts.
class FoldedPrefixes
{
public:
    void add(std::string_view prefix);

    // The lengths, shortest first, of the texts that the name starts with, none empty.
    void lengthsIn(std::string_view name, std::vector<std::size_t>& lengths) const;

private:
    static std::uint64_t edge(std::uint32_t node, char c);

    std::unordered_map<std::uint64_t, std::uint32_t> m_next; // a node and a folded byte
    std::vector<bool> m_ends{false};                         // a text ends at the node
};
