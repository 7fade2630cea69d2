#include "model/encapsulation/classnames.h"

#include "model/encapsulation/classtokens.h"
#include "model/encapsulation/fieldstatements.h"

namespace {

std::string_view procedureWord(const Member& m)
{
    switch (m.procedure) {
    case ProcedureKind::Sub:
        return "Sub";
    case ProcedureKind::Function:
        return "Function";
    case ProcedureKind::PropertyGet:
        return "Property Get";
    case ProcedureKind::PropertyLet:
        return "Property Let";
    case ProcedureKind::PropertySet:
        return "Property Set";
    }
    return "procedure";
}

} // namespace

ClassNames::ClassNames(const Module& module) : m_module(module)
{
    for (const Member& m : module.members) {
        switch (m.kind) {
        case MemberKind::Procedure: {
            add(Kind::Member, m, nullptr, m.name);
            for (const Variable& v : m.parameters)
                add(Kind::Parameter, m, &v, v.name);
            // The locals of the procedure that declares the class's fields are its fields.
            const bool declaresFields = isFieldsProcedure(module, m);
            for (const Variable& v : m.locals)
                add(declaresFields ? Kind::Field : Kind::Local, m, &v, v.name);
            break;
        }
        case MemberKind::Property:
            add(Kind::Member, m, nullptr, m.name);
            for (const std::string_view synonym : m.synonyms)
                add(Kind::Synonym, m, nullptr, synonym);
            addAccessors(m);
            break;
        case MemberKind::Enum:
            add(Kind::Member, m, nullptr, m.name);
            for (const Variable& v : m.variables)
                add(Kind::EnumItem, m, &v, v.name);
            break;
        case MemberKind::Event:
            add(Kind::Member, m, nullptr, m.name);
            addAccessors(m);
            break;
        case MemberKind::UserType:
        case MemberKind::Declare:
        case MemberKind::Delegate:
        case MemberKind::Interface:
            add(Kind::Member, m, nullptr, m.name);
            break;
        case MemberKind::Field:
            for (const Variable& v : m.variables)
                add(Kind::Field, m, &v, v.name);
            break;
        case MemberKind::Constant:
            for (const Variable& v : m.variables)
                add(Kind::Constant, m, &v, v.name);
            break;
        default:
            break;
        }
    }
}

// A VB.NET Property's or Custom Event's parameters, and its accessors' parameters and locals.
void ClassNames::addAccessors(const Member& block)
{
    for (const Variable& v : block.parameters)
        add(Kind::Parameter, block, &v, v.name);
    for (const Member& a : block.accessors) {
        for (const Variable& v : a.parameters)
            add(Kind::Parameter, a, &v, v.name);
        for (const Variable& v : a.locals)
            add(Kind::Local, a, &v, v.name);
    }
}

void ClassNames::add(Kind kind, const Member& member, const Variable* variable,
                     std::string_view name)
{
    if (name.empty())
        return;
    const Holder holder{kind, &member, variable, name};
    if (kind == Kind::Local || kind == Kind::Parameter) {
        m_locals.emplace(name, holder);
        return;
    }
    std::vector<Holder>& holders = m_members[name];
    if (holders.size() < 2)
        holders.push_back(holder);
}

const ClassNames::Holder* ClassNames::member(std::string_view name, const Variable* except) const
{
    const auto found = m_members.find(name);
    if (found == m_members.end())
        return nullptr;
    for (const Holder& h : found->second) {
        if (!except || h.variable != except)
            return &h;
    }
    return nullptr;
}

const ClassNames::Holder* ClassNames::localOrParameter(std::string_view name) const
{
    const auto found = m_locals.find(name);
    return found == m_locals.end() ? nullptr : &found->second;
}

std::string ClassNames::describe(const Holder& h) const
{
    const Member& m = *h.member;
    const std::string name(h.name);
    std::string what;
    switch (h.kind) {
    case Kind::Member:
        switch (m.kind) {
        case MemberKind::Procedure:
            what = std::string(procedureWord(m)) + " " + name;
            break;
        case MemberKind::Property:
            what = "Property " + name;
            break;
        case MemberKind::Enum:
            what = "Enum " + name;
            break;
        case MemberKind::UserType:
            what = std::string(m_module.style->grammar.userType) + " " + name;
            break;
        case MemberKind::Event:
            what = "Event " + name;
            break;
        case MemberKind::Delegate:
            what = "Delegate " + name;
            break;
        case MemberKind::Interface:
            what = "Interface " + name;
            break;
        default:
            what = "external procedure " + name;
            break;
        }
        break;
    case Kind::Synonym:
        what = "synonym " + name + " of the Property " + std::string(m.name);
        break;
    case Kind::Field:
        what = "field " + name;
        break;
    case Kind::Constant:
        what = "constant " + name;
        break;
    case Kind::EnumItem:
        what = "item " + name + " of the Enum " + std::string(m.name);
        break;
    case Kind::Local:
        what = "local variable " + name + " of " + std::string(m.name);
        break;
    case Kind::Parameter:
        what = "parameter " + name + " of " + std::string(m.name);
        break;
    }
    const std::size_t line =
        h.variable ? classtokens::lineAt(m_module, h.variable->nameSpan.begin) : m.line;
    return "the " + what + " (line " + std::to_string(line) + ")";
}
