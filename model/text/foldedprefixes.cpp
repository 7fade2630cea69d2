#include "model/text/foldedprefixes.h"

#include "model/text/folding.h"

std::uint64_t FoldedPrefixes::edge(std::uint32_t node, char c)
{
    return (std::uint64_t{node} << 8) | static_cast<unsigned char>(folding::folded(c));
}

void FoldedPrefixes::add(std::string_view prefix)
{
    if (prefix.empty())
        return;
    std::uint32_t node = 0;
    for (const char c : prefix) {
        const auto [found, added] =
            m_next.try_emplace(edge(node, c), static_cast<std::uint32_t>(m_ends.size()));
        if (added)
            m_ends.push_back(false);
        node = found->second;
    }
    m_ends[node] = true;
}

void FoldedPrefixes::lengthsIn(std::string_view name, std::vector<std::size_t>& lengths) const
{
    lengths.clear();
    std::uint32_t node = 0;
    for (std::size_t at = 0; at < name.size(); ++at) {
        const auto found = m_next.find(edge(node, name[at]));
        if (found == m_next.end())
            return;
        node = found->second;
        if (m_ends[node])
            lengths.push_back(at + 1);
    }
}
