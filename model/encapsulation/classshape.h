#pragma once

#include "model/reading/module.h"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

// What a class is made of, for the check of a class written: how many of each kind of member
// of each name (in any case) it has, its fields' names and its statements that do not parse.
class ClassShape
{
public:
    ClassShape() = default;
    explicit ClassShape(const Module& module) { add(module); }

    void add(const Module& module);
    void add(std::string_view kind, std::string_view name) { add(kind, name, 1); }
    void addField(std::string_view name) { add("field", name, 1); }
    // Takes one field of the name away; false when the shape has none.
    bool removeField(std::string_view name);

    friend bool operator==(const ClassShape&, const ClassShape&) = default;

    // The first difference from another shape, as a text: empty when there is none.
    std::string differenceFrom(const ClassShape& other) const;

private:
    void add(std::string_view kind, std::string_view name, long count);

    std::map<std::string, long> m_counts; // "kind name", the name folded
};
