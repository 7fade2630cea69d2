#include "model/reading/statementwords.h"

StatementWords::StatementWords(const Grammar& grammar)
{
    using W = StatementWord;
    for (const AccessWord& a : grammar.access)
        add(a.word, {.word = W::Access, .access = a.access});
    add("Static", {.word = W::Static});
    if (!grammar.sharedWord.empty())
        add(grammar.sharedWord, {.word = W::Static});
    for (const std::string_view m : grammar.modifiers)
        add(m, {.word = W::Modifier});
    for (const ProcedureWord& p : grammar.procedures)
        add(p.word, {.word = W::Procedure, .procedure = p.kind});
    if (grammar.propertyProcedures || grammar.propertyLines || !grammar.propertyAccessors.empty())
        add("Property", {.word = W::Property});
    add("Const", {.word = W::Const});
    if (grammar.enums != EnumForm::None)
        add("Enum", {.word = W::Enum});
    if (!grammar.userType.empty())
        add(grammar.userType, {.word = W::UserType});
    if (grammar.events)
        add("Event", {.word = W::Event});
    if (!grammar.declare.empty())
        add(grammar.declare, {.word = W::Declare});
    if (grammar.withEvents)
        add("WithEvents", {.word = W::WithEvents});
    if (grammar.implements)
        add("Implements", {.word = W::Implements});
    if (grammar.inherits)
        add("Inherits", {.word = W::Inherits});
    if (grammar.create)
        add("Create", {.word = W::Create});
    if (grammar.exports)
        add("Export", {.word = W::Export});
    if (grammar.options)
        add("Option", {.word = W::Option});
    if (grammar.attributes)
        add("Attribute", {.word = W::Attribute});
    for (const DefaultTypeWord& d : grammar.defaultTypes)
        add(d.word, {.word = W::DefaultType, .type = d.type});
    if (grammar.imports)
        add("Imports", {.word = W::Imports});
    for (const ContainerWord& c : grammar.containers) {
        if (!folding::sameFolded(c.word, grammar.userType))
            add(c.word, {.word = W::Container, .container = c.kind});
    }
    if (!grammar.interfaceBlock.empty())
        add(grammar.interfaceBlock, {.word = W::Interface, .container = ContainerKind::Interface});
    if (!grammar.delegate.empty())
        add(grammar.delegate, {.word = W::Delegate});
    add("End", {.word = W::End});
}

const StatementWords& StatementWords::of(CodeStyleId style)
{
    // One for each style, in the order of their ids; a function's static is built once, safely
    // from any thread.
    static const std::array<StatementWords, 4> words{
        StatementWords(codeStyle(CodeStyleId::SubGetSet).grammar),
        StatementWords(codeStyle(CodeStyleId::Vba).grammar),
        StatementWords(codeStyle(CodeStyleId::Gambas).grammar),
        StatementWords(codeStyle(CodeStyleId::VbNet).grammar),
    };
    return words[static_cast<std::size_t>(style)];
}

namespace {

// The bucket of a word's first letter; none for a word that starts otherwise.
int letterOf(std::string_view word)
{
    const char c = word.empty() ? '\0' : folding::folded(word[0]);
    return c >= 'a' && c <= 'z' ? c - 'a' : -1;
}

} // namespace

void StatementWords::add(std::string_view word, WordRole role)
{
    const int letter = letterOf(word);
    if (letter >= 0)
        m_byLetter[static_cast<std::size_t>(letter)].push_back({word, role});
}

WordRole StatementWords::roleOf(const TokenCursor& cursor) const
{
    if (!cursor.isWord())
        return {};
    const std::string_view text = cursor.text();
    const int letter = letterOf(text);
    if (letter < 0)
        return {};
    for (const Entry& entry : m_byLetter[static_cast<std::size_t>(letter)]) {
        if (folding::sameFolded(text, entry.word))
            return entry.role;
    }
    return {};
}
