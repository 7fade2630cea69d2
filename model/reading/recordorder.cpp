#include "model/reading/propertyreaderstate.h"

#include <algorithm>

// The records in the list's order, from the order of their fields and members in the text.

namespace propertyreading {

void PropertyReader::order()
{
    // The records are sorted by their indices, and each moved once into the list.
    std::vector<std::size_t> order(m_records.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    const auto at = [this](std::size_t i) -> const Placed& { return m_placed[i]; };
    const auto hasSubs = [&](std::size_t i) { return m_records[i].ARead || m_records[i].AWrite; };
    const auto byField = [&](std::size_t a, std::size_t b) { return at(a).field < at(b).field; };
    const auto byMember = [&](std::size_t a, std::size_t b) { return at(a).at < at(b).at; };
    if (m_style.arrangement.declarationsNewestFirst) {
        std::vector<std::size_t> withSubs;
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (hasSubs(i))
                withSubs.push_back(i);
        }
        std::sort(withSubs.begin(), withSubs.end(), byMember);
        const auto newestFirst = [&](std::size_t a, std::size_t b) {
            return at(a).field > at(b).field;
        };
        const bool reversed = std::is_sorted(withSubs.begin(), withSubs.end(), newestFirst);
        if (reversed) {
            if (!std::is_sorted(order.begin(), order.end(), newestFirst))
                std::sort(order.begin(), order.end(), newestFirst);
        } else {
            std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
                if (hasSubs(a) != hasSubs(b))
                    return hasSubs(a);
                return hasSubs(a) ? byMember(a, b) : byField(a, b);
            });
        }
    } else if (isVbNet()) {
        // VB.NET: in the order of the properties, an auto-implemented one where it stands;
        // a field of no property before the first property whose declared field follows it.
        std::vector<std::size_t> withSubs;
        std::vector<std::size_t> lone;
        for (std::size_t i = 0; i < order.size(); ++i)
            (hasSubs(i) ? withSubs : lone).push_back(i);
        std::sort(withSubs.begin(), withSubs.end(), byMember);
        std::sort(lone.begin(), lone.end(), byField);
        order.clear();
        std::size_t next = 0;
        for (const std::size_t i : withSubs) {
            const bool standIn = m_fields[at(i).field].member->kind == MemberKind::Property;
            while (!standIn && next < lone.size() && byField(lone[next], i))
                order.push_back(lone[next++]);
            order.push_back(i);
        }
        order.insert(order.end(), lone.begin() + static_cast<std::ptrdiff_t>(next), lone.end());
    } else if (!std::is_sorted(order.begin(), order.end(), byField)) {
        std::sort(order.begin(), order.end(), byField);
    }
    // The records put in that order where they stand, each cycle of the order moved round
    // once, and handed over whole.
    std::vector<bool> done(order.size(), false);
    for (std::size_t start = 0; start < order.size(); ++start) {
        if (done[start] || order[start] == start)
            continue;
        TProperty held = std::move(m_records[start]);
        std::size_t k = start;
        while (order[k] != start) {
            m_records[k] = std::move(m_records[order[k]]);
            done[k] = true;
            k = order[k];
        }
        m_records[k] = std::move(held);
        done[k] = true;
    }
    m_out.properties = std::move(m_records);
}

} // namespace propertyreading
