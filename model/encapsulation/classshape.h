#pragma once

#include "model/reading/module.h"
#include "model/text/folding.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

// What a class is made of, for the check of a class written: how many members of each kind and
// name (in any case) it has, its fields and constants by name, and its statements that do not
// parse. The names view the modules' texts and the strings added, which must outlive it.
class ClassShape
{
public:
    enum class Kind : std::uint8_t {
        Sub,
        Function,
        PropertyGet,
        PropertyLet,
        PropertySet,
        Property,
        Enum,
        Type,
        Event,
        Declare,
        Constant,
        Field,
        Unparsed,
    };

    explicit ClassShape(const Module& module);

    void add(Kind kind, std::string_view name, long count = 1);
    // How many of the kind and name it has.
    long count(Kind kind, std::string_view name) const;

    // The first kind and name of which this shape has fewer than base, or more where the name is
    // not one of the names given: as a text, empty when there is none.
    std::string differenceFrom(const ClassShape& base, const folding::Map<bool>& newNames) const;

private:
    struct Key
    {
        Kind kind;
        std::string_view name;
    };
    struct KeyHash
    {
        std::size_t operator()(const Key& k) const noexcept
        {
            return folding::Hash()(k.name) * 31 + static_cast<std::size_t>(k.kind);
        }
    };
    struct KeyEqual
    {
        bool operator()(const Key& a, const Key& b) const noexcept
        {
            return a.kind == b.kind && folding::sameFolded(a.name, b.name);
        }
    };

    std::unordered_map<Key, long, KeyHash, KeyEqual> m_counts;
};
