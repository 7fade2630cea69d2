#include "model/reading/propertyreaderstate.h"

#include "model/reading/doccomments.h"
#include "model/reading/reportreasons.h"

#include <algorithm>

// The report's notes on a record: what a property read has that the code written back does
// not keep.

namespace propertyreading {

namespace {

// An "Attribute Name.VB_Description = "..."" line below a head, as the editor saves it.
struct AttributeLine
{
    std::string_view name;  // "Name.VB_Description"
    std::string_view value; // the string's text, without its quotes
    std::size_t line = 0;
};

std::vector<AttributeLine> attributes(const Module& module, const Member& m)
{
    std::vector<AttributeLine> found;
    for (const Statement& statement : m.body) {
        std::vector<const Token*> code;
        for (std::size_t k = statement.firstToken; k < statement.endToken; ++k) {
            const Token& t = module.tokens[k];
            if (!t.isTrivia() && t.kind != TokenKind::LineBreak)
                code.push_back(&t);
        }
        if (code.empty() || code.front()->kind != TokenKind::Word ||
            !sameFolded(code.front()->text(module.text), "Attribute"))
            continue;
        AttributeLine a;
        a.line = statement.line;
        std::size_t i = 1;
        const std::size_t nameStart = i < code.size() ? code[i]->begin : 0;
        std::size_t nameEnd = nameStart;
        for (; i < code.size() && code[i]->text(module.text) != "="; ++i)
            nameEnd = code[i]->end;
        a.name = module.text.substr(nameStart, nameEnd - nameStart);
        if (i + 1 < code.size() && code[i + 1]->kind == TokenKind::String) {
            const std::string_view quoted = code[i + 1]->text(module.text);
            if (quoted.size() >= 2)
                a.value = quoted.substr(1, quoted.size() - 2);
        }
        found.push_back(a);
    }
    return found;
}

} // namespace

void PropertyReader::note(std::size_t line, const TProperty& p, std::string_view reason)
{
    m_out.report.push_back({line, ReportKind::Noted, p.Description, reason});
}

void PropertyReader::noteVbNet(const Candidate& c, const TProperty& p)
{
    using namespace reportreasons;
    const Member& m = *c.property;
    const auto noted = [&](std::size_t line, std::string_view reason) { note(line, p, reason); };
    if (!isPublic(m)) {
        noted(m.line, WrittenAsPublic);
    } else {
        for (const Member& a : m.accessors) {
            if (!isPublic(a)) {
                noted(a.line, WrittenAsPublic);
                break;
            }
        }
    }
    if (m.isStatic)
        noted(m.line, SharedProperty);
    if (std::any_of(m.modifiers.begin(), m.modifiers.end(), [&](std::string_view w) {
            return !sameFolded(w, m_style.grammar.readOnlyWord) &&
                   !sameFolded(w, m_style.grammar.writeOnlyWord);
        }))
        noted(m.line, WithoutModifiers);
    if (!m.attributes.empty() || std::any_of(m.accessors.begin(), m.accessors.end(),
                                             [](const Member& a) { return !a.attributes.empty(); }))
        noted(m.line, AttributeNotKept);
    if (m.head.empty())
        noted(m.line, AutoImplemented);
    if (readDocComment(m.comments.of(m_module.text)).otherTags)
        noted(m.line, DocTagsNotKept);
}

void PropertyReader::note(const Candidate& c, TProperty& p)
{
    if (isVbNet()) {
        noteVbNet(c, p);
        return;
    }
    if (c.property) {
        // Gambas: what the Property line says that the code written back does not.
        if (c.property->isStatic)
            note(c.property->line, p, reportreasons::StaticProperty);
        if (!c.property->useField.empty())
            note(c.property->line, p, reportreasons::ShortForm);
    }
    if (!isVba())
        return;
    const std::vector<const Member*> members = proceduresInTextOrder(c);
    for (const Member* m : members) {
        if (!isPublic(*m)) {
            note(m->line, p, reportreasons::WrittenAsPublic);
            break;
        }
    }
    for (const Member* m : members) {
        for (const AttributeLine& a : attributes(m_module, *m)) {
            if (endsFolded(a.name, ".VB_Description")) {
                // The string as the language writes it: a quote doubled.
                if (p.Help.empty()) {
                    std::string text;
                    for (std::size_t i = 0; i < a.value.size(); ++i) {
                        text += a.value[i];
                        if (a.value[i] == '"' && i + 1 < a.value.size() && a.value[i + 1] == '"')
                            ++i;
                    }
                    p.Help.push_back(std::move(text));
                }
            } else {
                note(a.line, p, reportreasons::AttributeNotKept);
            }
        }
    }
}

} // namespace propertyreading
