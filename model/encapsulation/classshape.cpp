#include "model/encapsulation/classshape.h"

#include "model/encapsulation/fieldstatements.h"

#include <optional>

namespace {

using Kind = ClassShape::Kind;

std::optional<Kind> kindOf(const Member& m)
{
    switch (m.kind) {
    case MemberKind::Procedure:
        switch (m.procedure) {
        case ProcedureKind::Sub:
            return Kind::Sub;
        case ProcedureKind::Function:
            return Kind::Function;
        case ProcedureKind::PropertyGet:
            return Kind::PropertyGet;
        case ProcedureKind::PropertyLet:
            return Kind::PropertyLet;
        case ProcedureKind::PropertySet:
            return Kind::PropertySet;
        }
        return std::nullopt;
    case MemberKind::Property:
        return Kind::Property;
    case MemberKind::Enum:
        return Kind::Enum;
    case MemberKind::UserType:
        return Kind::Type;
    case MemberKind::Event:
        return Kind::Event;
    case MemberKind::Declare:
        return Kind::Declare;
    case MemberKind::Unparsed:
        return Kind::Unparsed;
    default:
        return std::nullopt;
    }
}

std::string_view kindName(Kind kind)
{
    constexpr std::string_view names[] = {"Sub",
                                          "Function",
                                          "Property Get",
                                          "Property Let",
                                          "Property Set",
                                          "Property",
                                          "Enum",
                                          "Type",
                                          "Event",
                                          "external procedure",
                                          "constant",
                                          "field",
                                          "statement that does not parse"};
    return names[static_cast<std::size_t>(kind)];
}

} // namespace

ClassShape::ClassShape(const Module& module)
{
    for (const Member& m : module.members) {
        if (m.kind == MemberKind::Constant) {
            for (const Variable& v : m.variables)
                add(Kind::Constant, v.name);
        } else if (const std::optional<Kind> kind = kindOf(m)) {
            add(*kind, *kind == Kind::Unparsed ? std::string_view() : m.name);
        }
    }
    for (const FieldStatement& s : fieldStatements(module)) {
        for (const Variable* v : s.variables)
            add(s.isConstant ? Kind::Constant : Kind::Field, v->name);
    }
}

void ClassShape::add(Kind kind, std::string_view name, long count)
{
    const auto [at, added] = m_counts.emplace(Key{kind, name}, count);
    if (!added)
        at->second += count;
}

long ClassShape::count(Kind kind, std::string_view name) const
{
    const auto found = m_counts.find(Key{kind, name});
    return found == m_counts.end() ? 0 : found->second;
}

std::string ClassShape::differenceFrom(const ClassShape& base,
                                       const folding::Map<bool>& newNames) const
{
    const auto describe = [](const Key& k, long have, long had) {
        std::string what(kindName(k.kind));
        if (!k.name.empty()) {
            what += ' ';
            what += k.name;
        }
        what += ": ";
        what += std::to_string(have);
        what += " where the class had ";
        what += std::to_string(had);
        return what;
    };
    for (const auto& [key, had] : base.m_counts) {
        const long have = count(key.kind, key.name);
        if (have < had || (have > had && !newNames.contains(key.name)))
            return describe(key, have, had);
    }
    for (const auto& [key, have] : m_counts) {
        if (have > 0 && base.count(key.kind, key.name) == 0 && !newNames.contains(key.name))
            return describe(key, have, 0);
    }
    return {};
}
