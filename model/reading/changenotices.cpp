#include "model/reading/changenotices.h"

#include "model/text/folding.h"

#include <cstddef>
#include <vector>

namespace {

using folding::endsFolded;
using folding::sameFolded;

// The code tokens of a token range, read forward by the shapes below; each take moves on only
// where the token is the one asked for.
class Code
{
public:
    Code(const Module& module, std::size_t first, std::size_t end) : m_text(module.text)
    {
        for (std::size_t k = first; k < end && k < module.tokens.size(); ++k) {
            const Token& t = module.tokens[k];
            if (!t.isTrivia() && t.kind != TokenKind::LineBreak && t.kind != TokenKind::Colon)
                m_tokens.push_back(&t);
        }
    }

    bool atEnd() const { return m_at == m_tokens.size(); }
    bool word(std::string_view w)
    {
        return take([&](const Token& t) {
            return t.kind == TokenKind::Word && sameFolded(wordName(t.text(m_text)), w);
        });
    }
    bool mark(std::string_view m)
    {
        return take([&](const Token& t) {
            return t.kind == TokenKind::Punctuation && t.text(m_text) == m;
        });
    }
    // "(" and ")" with nothing between, one token or two.
    bool emptyBrackets()
    {
        const std::size_t at = m_at;
        if (mark("()") || (mark("(") && mark(")")))
            return true;
        m_at = at;
        return false;
    }
    // A string whose text is exactly the name.
    bool string(std::string_view name)
    {
        return take([&](const Token& t) {
            const std::string_view s = t.text(m_text);
            return t.kind == TokenKind::String && s.size() == name.size() + 2 &&
                   s.substr(1, name.size()) == name && s.front() == '"' && s.back() == '"';
        });
    }
    // "Me." before a member, or nothing.
    void me()
    {
        const std::size_t at = m_at;
        if (word("Me") && !mark("."))
            m_at = at;
    }
    // A dotted name ending in the word: "System.ComponentModel.PropertyChangedEventArgs".
    bool qualified(std::string_view last)
    {
        const std::size_t at = m_at;
        while (m_at < m_tokens.size()) {
            if (word(last) && !(m_at < m_tokens.size() && isMark(*m_tokens[m_at], ".")))
                return true;
            if (!take([&](const Token& t) { return t.kind == TokenKind::Word; }) || !mark(".")) {
                m_at = at;
                return false;
            }
        }
        m_at = at;
        return false;
    }
    std::size_t at() const { return m_at; }
    void backTo(std::size_t at) { m_at = at; }

private:
    template <typename Test>
    bool take(Test test)
    {
        if (m_at >= m_tokens.size() || !test(*m_tokens[m_at]))
            return false;
        ++m_at;
        return true;
    }
    bool isMark(const Token& t, std::string_view m) const
    {
        return t.kind == TokenKind::Punctuation && t.text(m_text) == m;
    }

    std::string_view m_text;
    std::vector<const Token*> m_tokens;
    std::size_t m_at = 0;
};

// The property's name as the notice gives it: "NameOf(Name)", "NameOf(Me.Name)" or ""Name"".
bool nameArgument(Code& code, std::string_view property)
{
    const std::size_t at = code.at();
    if (code.word("NameOf") && code.mark("(")) {
        code.me();
        if (code.word(property) && code.mark(")"))
            return true;
    }
    code.backTo(at);
    return code.string(property);
}

bool isEndIf(const Module& module, const Statement& statement)
{
    Code code(module, statement.firstToken, statement.endToken);
    return ((code.word("End") && code.word("If")) || code.word("EndIf")) && code.atEnd();
}

} // namespace

bool isChangeNotice(const Module& module, const Statement& statement, std::string_view property)
{
    Code code(module, statement.firstToken, statement.endToken);
    if (code.word("RaiseEvent")) {
        return code.word("PropertyChanged") && code.mark("(") && code.word("Me") &&
               code.mark(",") && code.word("New") && code.qualified("PropertyChangedEventArgs") &&
               code.mark("(") && nameArgument(code, property) && code.mark(")") && code.mark(")") &&
               code.atEnd();
    }
    code.me();
    if (!code.word("OnPropertyChanged"))
        return false;
    if (code.emptyBrackets())
        return code.atEnd();
    return code.mark("(") && nameArgument(code, property) && code.mark(")") && code.atEnd();
}

PlainSetter plainSetter(const Module& module, const Member& setter, std::string_view property,
                        std::string_view type)
{
    PlainSetter plain{setter, false};
    std::vector<Statement>& body = plain.setter.body;
    if (!body.empty()) {
        std::size_t last = body.size() - 1;
        if (last > 0 && isEndIf(module, body[last]))
            --last;
        if (isChangeNotice(module, body[last], property)) {
            body.erase(body.begin() + static_cast<std::ptrdiff_t>(last));
            plain.notifies = true;
        }
    }
    if (setter.parameters.empty()) {
        Variable value;
        value.name = "Value";
        value.type = type;
        plain.setter.parameters.push_back(value);
    }
    return plain;
}

bool isNotificationMember(const Module& module, const Member& member)
{
    switch (member.kind) {
    case MemberKind::Implements: {
        // The interface alone: a list of interfaces is the class's own statement.
        Code code(module, member.firstToken, member.endToken);
        return code.word("Implements") && code.qualified("INotifyPropertyChanged") && code.atEnd();
    }
    case MemberKind::Event:
        return sameFolded(member.name, "PropertyChanged") &&
               endsFolded(member.type, "PropertyChangedEventHandler") && member.accessors.empty();
    case MemberKind::Procedure: {
        if (member.procedure != ProcedureKind::Sub ||
            !sameFolded(member.name, "OnPropertyChanged") || member.parameters.size() != 1 ||
            member.body.size() != 1)
            return false;
        Code code(module, member.body.front().firstToken, member.body.front().endToken);
        return code.word("RaiseEvent") && code.word("PropertyChanged");
    }
    default:
        return false;
    }
}
