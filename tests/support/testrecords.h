#pragma once

#include "model/records/property.h"
#include "model/records/propertylist.h"

#include <string>
#include <utility>
#include <vector>

// A record as the tests write one, in the order of the inputs: name, type, default, help lines,
// read, write, change test; the prefix m_ unless told, and no change notification.
inline TProperty record(std::string name, std::string type, std::string defaultValue,
                        std::vector<std::string> help, bool read, bool write, bool test,
                        std::string prefix = "m_", bool notify = false)
{
    return TProperty{std::move(name),
                     std::move(defaultValue),
                     std::move(help),
                     std::move(type),
                     read,
                     write,
                     test,
                     std::move(prefix),
                     notify};
}

// A list of the records, in their order.
inline TPropertyList listOf(const std::vector<TProperty>& records)
{
    TPropertyList list;
    list.insert(0, std::vector<TProperty>(records));
    return list;
}
