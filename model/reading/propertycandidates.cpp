#include "model/reading/propertyreaderstate.h"

#include "model/reading/changenotices.h"

#include <algorithm>

// Finding a module's properties: which procedures, Property lines and VB.NET Property blocks
// belong to which property, and the names of the module's members.

namespace propertyreading {

std::vector<const Member*> proceduresInTextOrder(const Candidate& c)
{
    std::vector<const Member*> members;
    for (const Member* m : {c.getter, c.letter, c.setter}) {
        if (m)
            members.push_back(m);
    }
    std::sort(members.begin(), members.end(),
              [](const Member* a, const Member* b) { return a->span.begin < b->span.begin; });
    return members;
}

Candidate& PropertyReader::candidate(std::string_view name, const Member& member)
{
    const auto [found, added] = m_byName.emplace(name, m_candidates.size());
    if (added) {
        m_candidates.push_back({});
        m_candidates.back().name = name;
    }
    Candidate& c = m_candidates[found->second];
    if (!c.first || member.span.begin < c.first->span.begin)
        c.first = &member;
    return c;
}

void PropertyReader::place(const Member*& slot, Candidate& c, const Member& member)
{
    if (slot)
        c.second = true;
    else
        slot = &member;
}

bool PropertyReader::takeProcedure(const Member& m)
{
    const auto take = [&](std::string_view name, const Member* Candidate::*slot) {
        Candidate& c = candidate(name, m);
        place(c.*slot, c, m);
        return true;
    };
    const HandShapes& hand = m_style.hand;
    if (isVba()) {
        switch (m.procedure) {
        case ProcedureKind::PropertyGet:
            return take(m.name, &Candidate::getter);
        case ProcedureKind::PropertyLet:
            return take(m.name, &Candidate::letter);
        case ProcedureKind::PropertySet:
            return take(m.name, &Candidate::setter);
        default:
            return false;
        }
    }
    const std::string_view getSuffix = hand.getter.nameSuffix;
    const std::string_view setSuffix = hand.setter.nameSuffix;
    const std::string_view getPrefix = hand.getter.namePrefix;
    const std::string_view setPrefix = hand.setter.namePrefix;
    const std::string_view name = m.name;
    if (!getSuffix.empty() && name.size() > getSuffix.size() && endsFolded(name, getSuffix) &&
        !m.returnType.empty()) {
        return take(name.substr(0, name.size() - getSuffix.size()), &Candidate::getter);
    }
    if (!setSuffix.empty() && name.size() > setSuffix.size() && endsFolded(name, setSuffix) &&
        m.procedure == ProcedureKind::Sub && m.returnType.empty()) {
        return take(name.substr(0, name.size() - setSuffix.size()), &Candidate::letter);
    }
    if (!getPrefix.empty() && name.size() > getPrefix.size() && startsFolded(name, getPrefix) &&
        m.parameters.empty() && !m.returnType.empty()) {
        return take(name.substr(getPrefix.size()), &Candidate::getter);
    }
    if (!setPrefix.empty() && name.size() > setPrefix.size() && startsFolded(name, setPrefix) &&
        m.parameters.size() == 1 && m.returnType.empty()) {
        return take(name.substr(setPrefix.size()), &Candidate::letter);
    }
    return false;
}

void PropertyReader::collect()
{
    for (const Member& m : m_module.members) {
        switch (m.kind) {
        case MemberKind::Procedure:
            addName(m.name);
            // VB.NET's OnPropertyChanged is the notification's, which the writer writes.
            if (isVbNet() && isNotificationMember(m_module, m))
                break;
            if (isInitializer(m))
                m_initializer = &m;
            else if (isFieldsProcedure(m))
                ;
            else if (!takeProcedure(m))
                m_otherProcedures.push_back(&m);
            break;
        case MemberKind::Property: {
            addName(m.name);
            for (const std::string_view synonym : m.synonyms)
                addName(synonym);
            Candidate& c = candidate(m.name, m);
            place(c.property, c, m);
            // A VB.NET Property block's Get and Set.
            for (const Member& a : m.accessors)
                place(a.procedure == ProcedureKind::PropertyGet ? c.getter : c.letter, c, a);
            break;
        }
        case MemberKind::Enum:
        case MemberKind::UserType:
            addName(m.name);
            // A VB.NET Structure has no "<>": it is compared as an object is.
            if (isObjectType(m_style, m.name) && !(isVbNet() && m.kind == MemberKind::UserType))
                m_out.valueTypes.emplace_back(m.name);
            break;
        case MemberKind::Event:
        case MemberKind::Declare:
            addName(m.name);
            break;
        case MemberKind::Implements:
            m_interfaces.push_back(m.name);
            break;
        case MemberKind::Constant:
            for (const Variable& v : m.variables)
                addName(v.name);
            break;
        default:
            break;
        }
    }
    for (const FieldDeclaration& f : m_fields)
        addName(f.variable->name);
    m_out.found = m_candidates.size();
    // "Property Name As T" on its own line is a Gambas Property line too: where the class has
    // Gambas's Name_Read or Name_Write, VB.NET finds no property in it.
    if (isVbNet()) {
        folding::Map<bool> procedures;
        for (const Member* m : m_otherProcedures)
            procedures.emplace(m->name, true);
        for (const Candidate& c : m_candidates) {
            const std::string name(c.name);
            if (c.property && c.property->head.empty() && !procedures.empty() &&
                (procedures.contains(name + "_Read") || procedures.contains(name + "_Write")))
                --m_out.found;
        }
    }
}

void PropertyReader::addName(std::string_view name)
{
    if (!name.empty())
        m_out.memberNames.push_back(name);
}

bool PropertyReader::isFieldsProcedure(const Member& m) const
{
    const std::string_view fields = m_style.hand.fieldsProcedure;
    return !fields.empty() && m.procedure == ProcedureKind::Sub && sameFolded(m.name, fields);
}

bool PropertyReader::implementsInterface(std::string_view name) const
{
    for (const std::string_view interface : m_interfaces) {
        if (name.size() > interface.size() + 1 && startsFolded(name, interface) &&
            name[interface.size()] == '_')
            return true;
    }
    return false;
}

} // namespace propertyreading
