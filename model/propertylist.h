#pragma once

#include "property.h"

#include <cstddef>
#include <vector>

// The ordered list of property definitions, in creation order. The window's list view
// shows one row per record in the same order, so a row's index is its record's index.
class TPropertyList
{
public:
    // Adds an empty record at the end and returns it for the caller to fill.
    TProperty& append();
    // Removes the record at index; later records move down one place.
    void removeAt(std::size_t index);
    const TProperty& at(std::size_t index) const { return m_records.at(index); }
    void clear() noexcept { m_records.clear(); }

    std::size_t count() const noexcept { return m_records.size(); }
    bool isEmpty() const noexcept { return m_records.empty(); }

    auto begin() const noexcept { return m_records.cbegin(); }
    auto end() const noexcept { return m_records.cend(); }
    auto rbegin() const noexcept { return m_records.crbegin(); }
    auto rend() const noexcept { return m_records.crend(); }

private:
    std::vector<TProperty> m_records;
};

// The program's one list, alive from start to end.
extern TPropertyList Properties;
