#pragma once

#include "model/reading/module.h"

#include <cstddef>
#include <string_view>

// The laws that every parsed module keeps, whatever its text: the members' spans cover the text
// exactly once, in order, and their tokens the tokens; each part of a member lies inside its
// span, in order; a view of a name lies inside the member. The first law broken, or empty.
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

} // namespace detail

inline std::string_view brokenLaw(const Module& module)
{
    using detail::inside;
    using detail::insideOrEmpty;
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

        if (!insideOrEmpty(m.comments, m.span) || !inside(m.code, m.span) ||
            !insideOrEmpty(m.trailingComment, m.span) || !insideOrEmpty(m.nameSpan, m.span) ||
            !insideOrEmpty(m.head, m.span) || !insideOrEmpty(m.end, m.span))
            return "a member's part outside its span";
        if (!m.comments.empty() && m.comments.end > m.code.begin)
            return "comments that do not stand above the code";
        if (!m.trailingComment.empty() && m.trailingComment.begin < m.code.end)
            return "a trailing comment inside the code";
        if ((!m.head.empty() && !inside(m.head, m.code)) ||
            (!m.end.empty() && !inside(m.end, m.code)))
            return "a head or an end outside the member's code";
        if ((m.kind == MemberKind::Unparsed) == m.reason.empty())
            return "a reason without an Unparsed member, or one without a reason";
        if (!detail::viewInside(m.name, text, m.span) ||
            !detail::viewInside(m.useField, text, m.span))
            return "a member's name outside it";
        for (const std::string_view synonym : m.synonyms) {
            if (!detail::viewInside(synonym, text, m.span))
                return "a synonym outside its member";
        }

        std::size_t statementsFrom = m.head.empty() ? m.code.begin : m.head.end;
        for (const Statement& s : m.body) {
            if (s.firstToken < m.firstToken || s.endToken > m.endToken ||
                s.firstToken >= s.endToken)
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
                const std::string_view broken = detail::brokenVariableLaw(v, text, m.span);
                if (!broken.empty())
                    return broken;
            }
        }
    }
    if (at != text.size() || atToken != module.tokens.size())
        return "members that end before the text";
    return {};
}

} // namespace modulelaws
