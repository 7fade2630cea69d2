#include "model/records/propertylist.h"

#include "model/records/outofrange.h"
#include "model/text/folding.h"

#include <algorithm>
#include <iterator>
#include <utility>

TPropertyList Properties;

using folding::sameFolded;

TProperty& TPropertyList::append()
{
    return m_records.emplace_back();
}

void TPropertyList::addValueTypes(const std::vector<std::string>& types)
{
    for (const std::string& type : types) {
        const bool known = std::any_of(m_valueTypes.begin(), m_valueTypes.end(),
                                       [&](const std::string& t) { return sameFolded(t, type); });
        if (!known)
            m_valueTypes.push_back(type);
    }
}

void TPropertyList::move(std::size_t from, std::size_t to)
{
    requireInside(from < m_records.size() && to < m_records.size(),
                  "TPropertyList::move: index out of range");
    const auto at = [this](std::size_t i) {
        return std::next(m_records.begin(), static_cast<std::ptrdiff_t>(i));
    };
    if (from < to)
        std::rotate(at(from), at(from + 1), at(to + 1));
    else if (to < from)
        std::rotate(at(to), at(from), at(from + 1));
}

void TPropertyList::insert(std::size_t index, std::vector<TProperty>&& records)
{
    requireInside(index <= m_records.size(), "TPropertyList::insert: index out of range");
    // Putting a whole list back into an empty one hands its storage over.
    if (m_records.empty()) {
        m_records = std::move(records);
        return;
    }
    m_records.insert(std::next(m_records.begin(), static_cast<std::ptrdiff_t>(index)),
                     std::make_move_iterator(records.begin()),
                     std::make_move_iterator(records.end()));
}

std::vector<TProperty> TPropertyList::take(std::size_t index, std::size_t count)
{
    requireInside(index <= m_records.size() && count <= m_records.size() - index,
                  "TPropertyList::take: range out of range");
    // Taking the whole list hands its storage over; no record is copied or moved.
    if (count == m_records.size())
        return std::exchange(m_records, {});
    const auto first = std::next(m_records.begin(), static_cast<std::ptrdiff_t>(index));
    const auto last = std::next(first, static_cast<std::ptrdiff_t>(count));
    std::vector<TProperty> taken(std::make_move_iterator(first), std::make_move_iterator(last));
    m_records.erase(first, last);
    return taken;
}

void TPropertyList::setDefaultValue(std::size_t index, std::string value)
{
    requireInside(index < m_records.size(), "TPropertyList::setDefaultValue: index out of range");
    m_records[index].DefaultValue = std::move(value);
}
