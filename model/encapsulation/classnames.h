#pragma once

#include "model/reading/module.h"
#include "model/text/folding.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Every name that the class gives, in any case as its languages compare names: its members'
// (procedures, Property lines and their synonyms, enums and their items, types, events,
// external procedures), its fields' and constants', and its procedures' locals and parameters.
class ClassNames
{
public:
    enum class Kind : std::uint8_t { Member, Synonym, Field, Constant, EnumItem, Local, Parameter };
    struct Holder
    {
        Kind kind = Kind::Member;
        const Member* member = nullptr;
        const Variable* variable = nullptr; // the field, constant, item, local or parameter
        std::string_view name;
    };

    explicit ClassNames(const Module& module);

    // A member, field or constant of the class with the name, other than the variable given.
    const Holder* member(std::string_view name, const Variable* except = nullptr) const;
    // A local or parameter of one of the class's procedures with the name.
    const Holder* localOrParameter(std::string_view name) const;

    // The holder as a refusal names it: "the Function Summary (line 19)", "the parameter Amount
    // of Deposit (line 13)".
    std::string describe(const Holder& holder) const;

private:
    void add(Kind kind, const Member& member, const Variable* variable, std::string_view name);
    void addAccessors(const Member& block);

    const Module& m_module;
    // The first two holders of each name: enough to find one other than a given field.
    folding::Map<std::vector<Holder>> m_members;
    folding::Map<Holder> m_locals;
};
