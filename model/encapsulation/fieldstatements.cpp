#include "model/encapsulation/fieldstatements.h"

#include "model/encapsulation/classtokens.h"
#include "model/text/folding.h"

#include <algorithm>

namespace {

using folding::sameFolded;

// The words before the first name: the access word, "Static", "Dim", "Const".
void readLead(const Module& module, FieldStatement& s)
{
    const std::size_t names = s.variables.empty() ? s.code.end : s.variables.front()->span.begin;
    for (std::size_t i = s.firstToken; i < s.endToken && module.tokens[i].begin < names; ++i) {
        const Token& t = module.tokens[i];
        if (t.kind != TokenKind::Word)
            continue;
        const std::string_view word = t.text(module.text);
        for (const AccessWord& a : module.style->grammar.access) {
            if (!sameFolded(word, a.word))
                continue;
            s.accessToken = i;
            s.hasAccessToken = true;
            s.isPublic = a.access == Access::Public || a.access == Access::Global;
        }
        if (sameFolded(word, "Static"))
            s.isStatic = true;
        else if (sameFolded(word, "Const"))
            s.isConstant = true;
    }
}

void findTypes(FieldStatement& s)
{
    s.typedFrom.assign(s.variables.size(), s.variables.size());
    for (std::size_t i = s.variables.size(); i-- > 0;) {
        if (!s.variables[i]->type.empty())
            s.typedFrom[i] = i;
        else if (i + 1 < s.variables.size())
            s.typedFrom[i] = s.typedFrom[i + 1];
    }
}

} // namespace

bool isFieldsProcedure(const Module& module, const Member& m)
{
    const std::string_view fields = module.style->hand.fieldsProcedure;
    return m.kind == MemberKind::Procedure && !fields.empty() &&
           m.procedure == ProcedureKind::Sub && sameFolded(m.name, fields);
}

std::vector<FieldStatement> fieldStatements(const Module& module)
{
    std::vector<FieldStatement> statements;
    for (const Member& m : module.members) {
        if (m.kind == MemberKind::Field && !m.variables.empty()) {
            FieldStatement s;
            s.member = &m;
            s.code = m.code;
            s.firstToken = classtokens::tokenAt(module, m.code.begin);
            s.endToken = classtokens::tokenAt(module, m.code.end);
            s.line = m.line;
            for (const Variable& v : m.variables)
                s.variables.push_back(&v);
            readLead(module, s);
            findTypes(s);
            s.isStatic = s.isStatic || m.isStatic;
            statements.push_back(std::move(s));
        } else if (isFieldsProcedure(module, m)) {
            // Its locals in statement order, each in the statement that holds its name.
            std::size_t local = 0;
            for (const Statement& st : m.body) {
                FieldStatement s;
                s.member = &m;
                s.ownMember = false;
                s.code = st.span;
                s.firstToken = st.firstToken;
                s.endToken = st.endToken;
                s.line = st.line;
                while (local < m.locals.size() && m.locals[local].nameSpan.begin < st.span.begin)
                    ++local;
                while (local < m.locals.size() && m.locals[local].nameSpan.end <= st.span.end)
                    s.variables.push_back(&m.locals[local++]);
                if (s.variables.empty())
                    continue;
                readLead(module, s);
                findTypes(s);
                statements.push_back(std::move(s));
            }
        }
    }
    return statements;
}
