#include "model/encapsulation/classshape.h"

#include "model/encapsulation/fieldstatements.h"
#include "model/text/folding.h"

namespace {

std::string_view kindName(const Member& m)
{
    switch (m.kind) {
    case MemberKind::Procedure:
        switch (m.procedure) {
        case ProcedureKind::Sub:
            return "sub";
        case ProcedureKind::Function:
            return "function";
        case ProcedureKind::PropertyGet:
            return "get";
        case ProcedureKind::PropertyLet:
            return "let";
        case ProcedureKind::PropertySet:
            return "set";
        }
        return "procedure";
    case MemberKind::Property:
        return "property";
    case MemberKind::Enum:
        return "enum";
    case MemberKind::UserType:
        return "type";
    case MemberKind::Event:
        return "event";
    case MemberKind::Declare:
        return "declare";
    case MemberKind::Unparsed:
        return "unparsed";
    default:
        return {};
    }
}

} // namespace

void ClassShape::add(const Module& module)
{
    for (const Member& m : module.members) {
        if (m.kind == MemberKind::Constant) {
            for (const Variable& v : m.variables)
                add("constant", v.name, 1);
            continue;
        }
        const std::string_view kind = kindName(m);
        if (!kind.empty())
            add(kind, m.kind == MemberKind::Unparsed ? std::string_view() : m.name, 1);
    }
    for (const FieldStatement& s : fieldStatements(module)) {
        for (const Variable* v : s.variables)
            add(s.isConstant ? "constant" : "field", v->name, 1);
    }
}

bool ClassShape::removeField(std::string_view name)
{
    std::string key = "field ";
    for (const char c : name)
        key += folding::folded(c);
    const auto found = m_counts.find(key);
    if (found == m_counts.end())
        return false;
    if (--found->second == 0)
        m_counts.erase(found);
    return true;
}

void ClassShape::add(std::string_view kind, std::string_view name, long count)
{
    std::string key(kind);
    key += ' ';
    for (const char c : name)
        key += folding::folded(c);
    if ((m_counts[key] += count) == 0)
        m_counts.erase(key);
}

std::string ClassShape::differenceFrom(const ClassShape& other) const
{
    auto a = m_counts.begin();
    auto b = other.m_counts.begin();
    while (a != m_counts.end() || b != other.m_counts.end()) {
        if (b == other.m_counts.end() || (a != m_counts.end() && a->first < b->first))
            return a->first + " " + std::to_string(a->second) + " against none";
        if (a == m_counts.end() || b->first < a->first)
            return b->first + " none against " + std::to_string(b->second);
        if (a->second != b->second)
            return a->first + " " + std::to_string(a->second) + " against " +
                   std::to_string(b->second);
        ++a;
        ++b;
    }
    return {};
}
