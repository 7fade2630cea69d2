/*
 * Appends and removes property records, keeping the rest in order.
 */
#include "propertylist.h"

#include <iterator>
#include <stdexcept>

TPropertyList Properties;

TProperty& TPropertyList::append()
{
    // A later append or removal can invalidate this reference.
    return m_records.emplace_back();
}

void TPropertyList::removeAt(std::size_t index)
{
    // Erasing at end() is undefined, so index == size throws too.
    if (index >= m_records.size())
        throw std::out_of_range("TPropertyList::removeAt: index out of range");
    m_records.erase(std::next(m_records.begin(), static_cast<std::ptrdiff_t>(index)));
}
