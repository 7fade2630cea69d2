#pragma once

#include "model/reading/module.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A parsed module's members as the parser's table tests write them: each part as text, the
// parts a row leaves out expected empty.
namespace expectedmembers {

// A variable as a row expects it; flags in this order: "new withEvents byVal byRef optional
// paramArray".
struct V
{
    std::string name;
    std::string type = {};
    std::string dimensions = {};
    std::string initializer = {};
    std::string flags = {};

    friend bool operator==(const V&, const V&) = default;
};

// A member as a row expects it: every part that it leaves out is expected empty.
struct M
{
    MemberKind kind = MemberKind::Blank;
    std::string span;
    std::string name = {};
    std::string comments = {};
    std::string trailing = {};
    Access access = Access::None;
    bool isStatic = false;
    bool inConditional = false;
    std::vector<V> variables = {};
    ProcedureKind procedure = ProcedureKind::Sub;
    std::vector<V> parameters = {};
    std::string returnType = {};
    std::string head = {};
    std::vector<std::string> body = {};
    std::vector<V> locals = {};
    std::string end = {};
    bool readOnly = false;
    bool writeOnly = false;
    std::vector<std::string> synonyms = {};
    std::string type = {};
    std::string useField = {};
    bool optional = false;
    std::string reason = {};
    std::vector<std::string> modifiers = {};
    std::string attributes = {};
    std::string implementsClause = {};
    std::string handlesClause = {};
    ContainerKind container = ContainerKind::None;
    std::vector<M> accessors = {};

    friend bool operator==(const M&, const M&) = default;
};

// A declaration of fields, and nothing else.
inline M field(std::string span, Access access, std::vector<V> variables)
{
    return {.kind = MemberKind::Field,
            .span = std::move(span),
            .access = access,
            .variables = std::move(variables)};
}

// A statement that is no member, for the reason.
inline M unparsed(std::string span, std::string_view reason)
{
    return {.kind = MemberKind::Unparsed, .span = std::move(span), .reason = std::string(reason)};
}

inline const char* kindName(MemberKind kind)
{
    static const char* const names[] = {
        "Blank",   "Header",    "Option",       "Directive",   "Field",     "Constant",
        "Enum",    "UserType",  "Event",        "Implements",  "Inherits",  "Create",
        "Export",  "Declare",   "Attribute",    "DefaultType", "Procedure", "Property",
        "Imports", "Container", "ContainerEnd", "Interface",   "Delegate",  "Unparsed"};
    return names[static_cast<std::size_t>(kind)];
}

inline const char* containerName(ContainerKind kind)
{
    static const char* const names[] = {"None",   "Namespace", "Class",
                                        "Module", "Structure", "Interface"};
    return names[static_cast<std::size_t>(kind)];
}

inline const char* accessName(Access access)
{
    static const char* const names[] = {"None",   "Public", "Private",  "Friend",
                                        "Global", "Dim",    "Protected"};
    return names[static_cast<std::size_t>(access)];
}

inline void PrintTo(const V& v, std::ostream* os)
{
    *os << "{" << testing::PrintToString(v.name) << " type " << testing::PrintToString(v.type)
        << " dims " << testing::PrintToString(v.dimensions) << " init "
        << testing::PrintToString(v.initializer) << " flags " << testing::PrintToString(v.flags)
        << "}";
}

inline void PrintTo(const M& m, std::ostream* os, const std::string& indent)
{
    *os << "\n" << indent << kindName(m.kind) << " " << testing::PrintToString(m.span);
    const auto text = [os](const char* label, const std::string& s) {
        if (!s.empty())
            *os << " " << label << " " << testing::PrintToString(s);
    };
    text("name", m.name);
    text("comments", m.comments);
    text("trailing", m.trailing);
    if (m.access != Access::None)
        *os << " " << accessName(m.access);
    if (m.isStatic)
        *os << " static";
    if (m.inConditional)
        *os << " inConditional";
    const auto list = [os](const char* label, const std::vector<V>& vs) {
        for (const V& v : vs) {
            *os << "\n    " << label << " ";
            PrintTo(v, os);
        }
    };
    list("variable", m.variables);
    if (m.kind == MemberKind::Procedure || m.kind == MemberKind::Declare)
        *os << " procedure " << static_cast<int>(m.procedure);
    list("parameter", m.parameters);
    text("returns", m.returnType);
    text("head", m.head);
    for (const std::string& s : m.body)
        *os << "\n    statement " << testing::PrintToString(s);
    list("local", m.locals);
    text("end", m.end);
    if (m.readOnly)
        *os << " read";
    if (m.writeOnly)
        *os << " write";
    for (const std::string& s : m.synonyms)
        *os << " synonym " << testing::PrintToString(s);
    text("type", m.type);
    text("use", m.useField);
    if (m.optional)
        *os << " optional";
    text("reason", m.reason);
    for (const std::string& s : m.modifiers)
        *os << " modifier " << testing::PrintToString(s);
    text("attributes", m.attributes);
    text("implements", m.implementsClause);
    text("handles", m.handlesClause);
    if (m.container != ContainerKind::None)
        *os << " container " << containerName(m.container);
    for (const M& a : m.accessors)
        PrintTo(a, os, indent + "    accessor ");
}

inline void PrintTo(const M& m, std::ostream* os)
{
    PrintTo(m, os, "  ");
}

inline V expectedOf(const Variable& v)
{
    std::string flags;
    const auto flag = [&flags](bool on, std::string_view name) {
        if (!on)
            return;
        if (!flags.empty())
            flags += ' ';
        flags += name;
    };
    flag(v.isNew, "new");
    flag(v.withEvents, "withEvents");
    flag(v.byVal, "byVal");
    flag(v.byRef, "byRef");
    flag(v.optional, "optional");
    flag(v.paramArray, "paramArray");
    return {std::string(v.name), std::string(v.type), std::string(v.dimensions),
            std::string(v.initializer), flags};
}

inline std::vector<V> expectedOf(const std::vector<Variable>& vs)
{
    std::vector<V> out;
    for (const Variable& v : vs)
        out.push_back(expectedOf(v));
    return out;
}

inline M expectedOf(const Member& m, std::string_view text)
{
    M e;
    e.kind = m.kind;
    e.span = m.span.of(text);
    e.name = m.name;
    e.comments = m.comments.of(text);
    e.trailing = m.trailingComment.of(text);
    e.access = m.access;
    e.isStatic = m.isStatic;
    e.inConditional = m.inConditional;
    e.variables = expectedOf(m.variables);
    e.procedure = m.procedure;
    e.parameters = expectedOf(m.parameters);
    e.returnType = m.returnType;
    e.head = m.head.of(text);
    for (const Statement& s : m.body)
        e.body.emplace_back(s.span.of(text));
    e.locals = expectedOf(m.locals);
    e.end = m.end.of(text);
    e.readOnly = m.readOnly;
    e.writeOnly = m.writeOnly;
    for (const std::string_view s : m.synonyms)
        e.synonyms.emplace_back(s);
    e.type = m.type;
    e.useField = m.useField;
    e.optional = m.optional;
    e.reason = m.reason;
    for (const std::string_view s : m.modifiers)
        e.modifiers.emplace_back(s);
    e.attributes = m.attributes.of(text);
    e.implementsClause = m.implementsClause;
    e.handlesClause = m.handlesClause;
    e.container = m.container;
    for (const Member& a : m.accessors)
        e.accessors.push_back(expectedOf(a, text));
    return e;
}

inline std::vector<M> membersOf(const Module& module)
{
    std::vector<M> out;
    for (const Member& m : module.members)
        out.push_back(expectedOf(m, module.text));
    return out;
}

} // namespace expectedmembers
