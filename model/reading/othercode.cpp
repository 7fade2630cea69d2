#include "model/reading/propertyreaderstate.h"

#include "model/reading/changenotices.h"

#include <algorithm>
#include <initializer_list>

// The rest of the class, counted for the report, and the declarations that did not parse.

namespace propertyreading {

void PropertyReader::count()
{
    OtherCode& rest = m_out.rest;
    // Class_Initialize is a procedure of the class's, though it only sets defaults.
    rest.procedures =
        m_otherProcedures.size() +
        (m_initializer && std::find(m_otherProcedures.begin(), m_otherProcedures.end(),
                                    m_initializer) == m_otherProcedures.end());
    // A field that a property left out uses is that property's, not one of the class's own.
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        if (!m_taken[i] && !isUsed(m_fields[i].variable->name))
            ++rest.fields;
    }
    for (const Member& m : m_module.members) {
        // VB.NET's notification and its containers are the frame of the property code.
        if (isVbNet() && isNotificationMember(m_module, m))
            continue;
        switch (m.kind) {
        case MemberKind::Blank:
            for (std::size_t k = m.firstToken; k < m.endToken && k < m_module.tokens.size(); ++k) {
                if (m_module.tokens[k].kind == TokenKind::Comment)
                    ++rest.comments;
            }
            break;
        case MemberKind::Constant:
            rest.constants += std::max<std::size_t>(1, m.variables.size());
            break;
        case MemberKind::Enum:
            ++rest.enums;
            break;
        case MemberKind::UserType:
        case MemberKind::Interface:
        case MemberKind::Delegate:
            ++rest.types;
            break;
        case MemberKind::Event:
            ++rest.events;
            break;
        case MemberKind::Declare:
            ++rest.declares;
            break;
        case MemberKind::Option:
        case MemberKind::Directive:
        case MemberKind::Implements:
        case MemberKind::Inherits:
        case MemberKind::Create:
        case MemberKind::Export:
        case MemberKind::Attribute:
            ++rest.statements;
            break;
        case MemberKind::Unparsed:
            if (startsDeclaration(m))
                m_out.report.push_back({m.line, ReportKind::NotRead, {}, m.reason});
            else
                ++rest.unread;
            break;
        default:
            break;
        }
    }
}

bool PropertyReader::startsDeclaration(const Member& m) const
{
    std::vector<std::string_view> words;
    for (std::size_t k = m.firstToken; k < m.endToken && words.size() < 3; ++k) {
        const Token& t = m_module.tokens[k];
        if (t.isTrivia() || t.kind == TokenKind::LineBreak)
            continue;
        if (t.kind != TokenKind::Word)
            break;
        words.push_back(t.text(m_module.text));
    }
    const auto is = [&](std::size_t i, std::initializer_list<std::string_view> any) {
        return i < words.size() && std::any_of(any.begin(), any.end(), [&](std::string_view w) {
                   return sameFolded(words[i], w);
               });
    };
    std::size_t i = 0;
    while (is(i, {"Private", "Public", "Dim", "Global", "Static", "Friend"}))
        ++i;
    if (is(i, {"Sub", "Function", "Procedure"}) ||
        (is(i, {"Property"}) && is(i + 1, {"Get", "Let", "Set"})))
        return false;
    return i > 0 || is(0, {"Property", "Const"});
}

} // namespace propertyreading
