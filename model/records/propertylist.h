#pragma once

#include "model/records/property.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The ordered list of property definitions, in creation order. The window's list view
// shows one row per record in the same order, so a row's index is its record's index.
class TPropertyList
{
public:
    // Adds an empty record at the end and returns it for the caller to fill.
    TProperty& append();
    const TProperty& at(std::size_t index) const { return m_records.at(index); }
    void clear() noexcept { m_records.clear(); }

    // The steps that reorder the list and take records out to put them back later, as undo
    // needs them. Each index must lie inside the list (index == count() where a place after
    // the last is meant); an index outside throws std::out_of_range and changes nothing.

    // Moves the record at from to the place to; the records between shift by one place.
    void move(std::size_t from, std::size_t to);
    // Puts records in before index, in their order; the records from index on move up. Taken
    // from records only when the index lies inside the list.
    void insert(std::size_t index, std::vector<TProperty>&& records);
    // Takes count records out from index, in their order; later records move down.
    std::vector<TProperty> take(std::size_t index, std::size_t count);
    // Gives the record at index another default: the same in another style's language.
    void setDefaultValue(std::size_t index, std::string value);

    // The type names that the list's code writes as values whatever the style takes them for,
    // such as an enum of a pasted module: a type named here is assigned without "Set". Pastes
    // add to them; clear() leaves them, as they name types, not records.
    void addValueTypes(const std::vector<std::string>& types);
    const std::vector<std::string>& valueTypes() const noexcept { return m_valueTypes; }

    std::size_t count() const noexcept { return m_records.size(); }
    bool isEmpty() const noexcept { return m_records.empty(); }

    auto begin() const noexcept { return m_records.cbegin(); }
    auto end() const noexcept { return m_records.cend(); }
    auto rbegin() const noexcept { return m_records.crbegin(); }
    auto rend() const noexcept { return m_records.crend(); }

private:
    std::vector<TProperty> m_records;
    std::vector<std::string> m_valueTypes;
};

// The program's one list, alive from start to end.
extern TPropertyList Properties;
