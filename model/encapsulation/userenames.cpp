#include "model/encapsulation/userenames.h"

#include "model/encapsulation/classtokens.h"
#include "model/encapsulation/fieldstatements.h"
#include "model/text/folding.h"

#include <string>
#include <unordered_map>

namespace {

using classtokens::codeAfter;
using classtokens::codeBefore;

class Renamer
{
public:
    Renamer(const Module& module, const std::vector<TakenField>& taken,
            std::vector<TextEdit>& edits, std::vector<EncapsulationRefusal>& refusals)
        : m_module(module), m_edits(edits), m_refusals(refusals)
    {
        for (const TakenField& f : taken) {
            if (f.renamed)
                m_renamed.emplace(f.variable->name, &f);
        }
    }

    void run()
    {
        if (m_renamed.empty())
            return;
        for (const Member& m : m_module.members) {
            if (m.kind == MemberKind::Procedure)
                procedure(m, nullptr);
            else if (!m.accessors.empty())
                accessors(m);
            else if (m.kind != MemberKind::Blank)
                outside(m);
        }
    }

private:
    const TakenField* renamedAt(std::size_t token) const
    {
        const Token& t = m_module.tokens[token];
        if (t.kind != TokenKind::Word)
            return nullptr;
        const auto found = m_renamed.find(wordName(t.text(m_module.text)));
        return found == m_renamed.end() ? nullptr : found->second;
    }

    // A VB.NET Property's Get and Set, a Custom Event's parts: each a procedure inside its
    // block, whose parameters it sees too. A statement of the block outside its parts is no
    // procedure's.
    void accessors(const Member& block)
    {
        for (const Member& a : block.accessors)
            procedure(a, &block);
        for (const Statement& s : block.body)
            outsideStatement(s, block.kind == MemberKind::Unparsed);
    }

    void procedure(const Member& m, const Member* block)
    {
        // The names that the procedure's own locals and parameters hide, and its block's
        // parameters; the locals of the procedure that declares the fields are the fields.
        folding::Map<bool> hidden;
        for (const Variable& v : m.parameters) {
            if (m_renamed.contains(v.name))
                hidden.emplace(v.name, true);
        }
        if (block) {
            for (const Variable& v : block->parameters) {
                if (m_renamed.contains(v.name))
                    hidden.emplace(v.name, true);
            }
        }
        // Where the fields' declarations name them, which their own edits rename.
        std::unordered_map<std::size_t, bool> declared;
        const bool fields = isFieldsProcedure(m_module, m);
        for (const Variable& v : m.locals) {
            if (fields)
                declared.emplace(v.nameSpan.begin, true);
            else if (m_renamed.contains(v.name))
                hidden.emplace(v.name, true);
        }
        for (const Statement& s : m.body) {
            for (std::size_t i = s.firstToken; i < s.endToken; ++i) {
                const TakenField* f = renamedAt(i);
                if (f && !declared.contains(m_module.tokens[i].begin))
                    use(i, *f, hidden.contains(f->variable->name));
            }
        }
    }

    // "Me.Name" is the field wherever it stands; "Name" only where no local or parameter hides
    // it.
    void use(std::size_t token, const TakenField& f, bool hidden)
    {
        const std::size_t n = m_module.tokens.size();
        const std::size_t after = codeAfter(m_module, token);
        if (after < n && m_module.tokens[after].kind == TokenKind::Punctuation &&
            m_module.tokens[after].text(m_module.text) == ":=")
            return;
        std::size_t from = token;
        const std::size_t before = codeBefore(m_module, token);
        if (before < n && m_module.tokens[before].kind == TokenKind::Punctuation &&
            m_module.tokens[before].text(m_module.text) == ".") {
            const std::size_t object = codeBefore(m_module, before);
            if (!classtokens::isWord(m_module, object, "Me"))
                return;
            from = object;
        } else if (hidden) {
            return;
        }
        const Span span{m_module.tokens[from].begin, m_module.tokens[token].end};
        m_edits.push_back({span, classtokens::nameInPlace(m_module, span, f.field())});
    }

    // A member outside the procedures names a renamed field where it is not a name that the
    // member gives (its own, its variables', its parameters').
    void outside(const Member& m)
    {
        std::unordered_map<std::size_t, std::size_t> given; // each name's span, by its start
        bool listed = false;
        const auto isGiven = [&](const Token& t) {
            if (!listed) {
                listed = true;
                given.emplace(m.nameSpan.begin, m.nameSpan.end);
                for (const std::vector<Variable>* list : {&m.variables, &m.parameters}) {
                    for (const Variable& v : *list)
                        given.emplace(v.nameSpan.begin, v.nameSpan.end);
                }
            }
            const auto found = given.find(t.begin);
            return found != given.end() && found->second == t.end;
        };
        const std::size_t first = classtokens::tokenAt(m_module, m.code.begin);
        for (std::size_t i = first; i < m_module.tokens.size(); ++i) {
            const Token& t = m_module.tokens[i];
            if (t.begin >= m.code.end)
                break;
            if (!isGiven(t))
                refuseAt(i, m.kind == MemberKind::Unparsed);
        }
    }

    void outsideStatement(const Statement& s, bool unparsed)
    {
        for (std::size_t i = s.firstToken; i < s.endToken; ++i)
            refuseAt(i, unparsed);
    }

    // A use of a renamed field where it would keep its name.
    void refuseAt(std::size_t token, bool unparsed)
    {
        const TakenField* f = renamedAt(token);
        if (!f || m_refused.contains(f->variable->name))
            return;
        m_refused.emplace(f->variable->name, true);
        const std::string where = "line " + std::to_string(m_module.tokens[token].line);
        m_refusals.push_back(
            {f->line, "field " + std::string(f->variable->name) + ": " + where +
                          (unparsed ? ", which does not parse, uses it"
                                    : " uses it outside the class's procedures, where it would "
                                      "keep its name")});
    }

    const Module& m_module;
    std::vector<TextEdit>& m_edits;
    std::vector<EncapsulationRefusal>& m_refusals;
    folding::Map<const TakenField*> m_renamed;
    folding::Map<bool> m_refused;
};

} // namespace

void renameUses(const Module& module, const std::vector<TakenField>& taken,
                std::vector<TextEdit>& edits, std::vector<EncapsulationRefusal>& refusals)
{
    Renamer(module, taken, edits, refusals).run();
}
