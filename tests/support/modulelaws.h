#pragma once

#include "model/reading/module.h"

#include <cstddef>
#include <string_view>

// The laws that every parsed module keeps, whatever its text: the members' spans cover the text
// exactly once, in order, and their tokens the tokens; each part of a member lies inside its
// span, in order; a view of a name lies inside the member; a block's accessors lie in it, in
// order, each keeping a member's laws. The first law broken, or empty.
// Shared by the parser's tests and its fuzz target.
namespace modulelaws {

namespace detail {

inline bool inside(Span inner, Span outer)
{
    return inner.begin <= inner.end && outer.begin <= inner.begin && inner.end <= outer.end;
}

// An empty span may stand anywhere in its member; one with bytes must lie inside.
inline bool insideOrEmpty(Span inner, Span outer)
{
    return inner.empty() ? inner.begin <= inner.end : inside(inner, outer);
}

inline bool viewInside(std::string_view view, std::string_view text, Span outer)
{
    if (view.empty())
        return true;
    const char* base = text.data();
    if (view.data() < base || view.data() + view.size() > base + text.size())
        return false;
    const auto begin = static_cast<std::size_t>(view.data() - base);
    return inside({begin, begin + view.size()}, outer);
}

inline std::string_view brokenVariableLaw(const Variable& v, std::string_view text, Span span)
{
    if (!insideOrEmpty(v.span, span) || !insideOrEmpty(v.nameSpan, span) ||
        !insideOrEmpty(v.typeSpan, span) || !insideOrEmpty(v.initializerSpan, span))
        return "a variable's span outside its member";
    if (!viewInside(v.name, text, span) || !viewInside(v.dimensions, text, span) ||
        !viewInside(v.initializer, text, span))
        return "a variable's text outside its member";
    if (!v.nameSpan.empty() && !inside(v.nameSpan, v.span))
        return "a variable's name outside the variable";
    return {};
}

inline std::size_t byteAt(const Module& module, std::size_t token)
{
    return token < module.tokens.size() ? module.tokens[token].begin : module.text.size();
}

// The laws of one member's parts; an accessor's name and type view its block (outer).
inline std::string_view brokenMemberLaw(const Module& module, const Member& m, Span outer)
{
    const std::string_view text = module.text;
    if (!insideOrEmpty(m.comments, m.span) || !inside(m.code, m.span) ||
        !insideOrEmpty(m.trailingComment, m.span) || !insideOrEmpty(m.nameSpan, outer) ||
        !insideOrEmpty(m.head, m.span) || !insideOrEmpty(m.end, m.span) ||
        !insideOrEmpty(m.attributes, m.code))
        return "a member's part outside its span";
    if (!m.comments.empty() && m.comments.end > m.code.begin)
        return "comments that do not stand above the code";
    if (!m.trailingComment.empty() && m.trailingComment.begin < m.code.end)
        return "a trailing comment inside the code";
    if ((!m.head.empty() && !inside(m.head, m.code)) || (!m.end.empty() && !inside(m.end, m.code)))
        return "a head or an end outside the member's code";
    if ((m.kind == MemberKind::Unparsed) == m.reason.empty())
        return "a reason without an Unparsed member, or one without a reason";
    if (!viewInside(m.name, text, outer) || !viewInside(m.useField, text, m.span) ||
        !viewInside(m.implementsClause, text, m.span) || !viewInside(m.handlesClause, text, m.span))
        return "a member's name outside it";
    for (const std::string_view synonym : m.synonyms) {
        if (!viewInside(synonym, text, m.span))
            return "a synonym outside its member";
    }
    for (const std::string_view modifier : m.modifiers) {
        if (!viewInside(modifier, text, m.code))
            return "a modifier outside its member's code";
    }

    std::size_t statementsFrom = m.head.empty() ? m.code.begin : m.head.end;
    for (const Statement& s : m.body) {
        if (s.firstToken < m.firstToken || s.endToken > m.endToken || s.firstToken >= s.endToken)
            return "a statement's tokens outside its member";
        if (s.span.begin != module.tokens[s.firstToken].begin ||
            s.span.end != module.tokens[s.endToken - 1].end)
            return "a statement's span that is not its tokens";
        if (s.span.begin < statementsFrom || !inside(s.span, m.code))
            return "statements out of order or outside their member's code";
        statementsFrom = s.span.end;
    }
    if (!m.end.empty() && statementsFrom > m.end.begin)
        return "a statement after its block's end";
    for (const auto* list : {&m.variables, &m.parameters, &m.locals}) {
        for (const Variable& v : *list) {
            const std::string_view broken = brokenVariableLaw(v, text, m.span);
            if (!broken.empty())
                return broken;
        }
    }

    // The accessors lie in the block, after its head and before its end, one after another;
    // no statement of the block's own stands in one.
    std::size_t from = m.head.empty() ? m.span.begin : m.head.end;
    std::size_t statement = 0;
    for (const Member& a : m.accessors) {
        if (a.kind != MemberKind::Procedure || !a.accessors.empty())
            return "an accessor that is no procedure, or one with accessors";
        if (a.span.empty() || a.span.begin < from || !inside(a.span, m.span) ||
            (!m.end.empty() && a.span.end > m.end.begin))
            return "an accessor out of order or outside its block";
        if (a.firstToken < m.firstToken || a.endToken > m.endToken ||
            byteAt(module, a.firstToken) != a.span.begin ||
            byteAt(module, a.endToken) != a.span.end)
            return "an accessor's tokens that are not its span";
        while (statement < m.body.size() && m.body[statement].span.end <= a.span.begin)
            ++statement;
        if (statement < m.body.size() && m.body[statement].span.begin < a.span.end)
            return "a statement of the block inside one of its accessors";
        const std::string_view broken = brokenMemberLaw(module, a, m.span);
        if (!broken.empty())
            return broken;
        if (!viewInside(a.returnType, text, m.span))
            return "an accessor's type outside its block";
        from = a.span.end;
    }
    return {};
}

} // namespace detail

inline std::string_view brokenLaw(const Module& module)
{
    const std::string_view text = module.text;
    if (text.empty())
        return module.members.empty() ? std::string_view{} : "members of an empty text";
    if (module.members.empty())
        return "no member for a text";
    std::size_t at = 0;
    std::size_t atToken = 0;
    for (const Member& m : module.members) {
        if (m.span.begin != at)
            return "a gap or an overlap between two members' spans";
        if (m.span.empty())
            return "an empty member";
        if (m.firstToken != atToken || m.endToken <= m.firstToken ||
            m.endToken > module.tokens.size())
            return "members' tokens that do not follow one another";
        if (detail::byteAt(module, m.firstToken) != m.span.begin ||
            detail::byteAt(module, m.endToken) != m.span.end)
            return "a member's tokens that are not its span";
        at = m.span.end;
        atToken = m.endToken;
        const std::string_view broken = detail::brokenMemberLaw(module, m, m.span);
        if (!broken.empty())
            return broken;
    }
    if (at != text.size() || atToken != module.tokens.size())
        return "members that end before the text";
    return {};
}

} // namespace modulelaws
