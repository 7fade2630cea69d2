#include "model/reading/accessorshapes.h"

#include "model/text/folding.h"

#include <array>

namespace {

using folding::sameFolded;

// A code token of a body as the shapes see it; the end of a statement is an atom too.
struct Atom
{
    std::string_view text;
    bool word = false;
    bool end = false; // the end of a statement
};

constexpr std::string_view EndIf = "endif";

class Atoms
{
public:
    Atoms(const Module& module, const Member& procedure) : m_module(module)
    {
        for (const Statement& statement : procedure.body)
            add(statement);
    }

    const std::vector<Atom>& atoms() const { return m_atoms; }

private:
    std::string_view textOf(std::size_t token) const
    {
        return m_module.tokens[token].text(m_module.text);
    }

    // The code tokens of a statement, trivia left out.
    std::vector<std::size_t> codeTokens(const Statement& statement) const
    {
        std::vector<std::size_t> tokens;
        for (std::size_t k = statement.firstToken;
             k < statement.endToken && k < m_module.tokens.size(); ++k) {
            const Token& t = m_module.tokens[k];
            if (!t.isTrivia() && t.kind != TokenKind::LineBreak)
                tokens.push_back(k);
        }
        return tokens;
    }

    bool wordAt(const std::vector<std::size_t>& tokens, std::size_t i, std::string_view word) const
    {
        return i < tokens.size() && m_module.tokens[tokens[i]].kind == TokenKind::Word &&
               sameFolded(textOf(tokens[i]), word);
    }

    void endStatement()
    {
        if (!m_atoms.empty() && !m_atoms.back().end)
            m_atoms.push_back({{}, false, true});
    }

    void add(const Statement& statement)
    {
        const std::vector<std::size_t> tokens = codeTokens(statement);
        // An attribute below a head is the editor's, not code of the body.
        if (wordAt(tokens, 0, "Attribute"))
            return;
        endStatement();
        bool oneLineIf = false;
        bool startsIf = wordAt(tokens, 0, "If");
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            const Token& t = m_module.tokens[tokens[i]];
            const std::string_view text = textOf(tokens[i]);
            if (t.kind == TokenKind::Colon) {
                if (oneLineIf) {
                    endStatement();
                    continue;
                }
                endStatement();
                startsIf = wordAt(tokens, i + 1, "If");
                continue;
            }
            if (t.kind == TokenKind::Word) {
                // "Me.field" is the field.
                if (sameFolded(text, "Me") && i + 2 < tokens.size() &&
                    textOf(tokens[i + 1]) == "." &&
                    m_module.tokens[tokens[i + 2]].kind == TokenKind::Word) {
                    ++i;
                    continue;
                }
                if (sameFolded(text, "End") && wordAt(tokens, i + 1, "If")) {
                    m_atoms.push_back({EndIf, true, false});
                    ++i;
                    continue;
                }
                if (sameFolded(text, "EndIf")) {
                    m_atoms.push_back({EndIf, true, false});
                    continue;
                }
                if (startsIf && sameFolded(text, "Then")) {
                    m_atoms.push_back({text, true, false});
                    endStatement();
                    startsIf = false;
                    // Code after Then on its line is a one-line If, ended with its statement.
                    oneLineIf = i + 1 < tokens.size();
                    continue;
                }
                if (oneLineIf && sameFolded(text, "Else")) {
                    endStatement();
                    m_atoms.push_back({text, true, false});
                    endStatement();
                    continue;
                }
            }
            m_atoms.push_back({text, t.kind == TokenKind::Word, false});
        }
        if (oneLineIf) {
            endStatement();
            m_atoms.push_back({EndIf, true, false});
        }
        endStatement();
    }

    const Module& m_module;
    std::vector<Atom> m_atoms;
};

// The names a shape's pieces stand for.
struct Names
{
    std::string_view procedure;
    std::string_view value;
};

// A shape: words and marks in any case, "%F" the field (the same word each time), "%N" the
// procedure's name, "%V" its parameter, ";" the end of a statement.
bool matches(const std::vector<Atom>& atoms, std::string_view shape, const Names& names,
             std::string_view& field)
{
    std::size_t at = 0;
    field = {};
    while (!shape.empty()) {
        const std::size_t space = shape.find(' ');
        const std::string_view piece = shape.substr(0, space);
        shape = space == std::string_view::npos ? std::string_view() : shape.substr(space + 1);
        if (at >= atoms.size())
            return false;
        const Atom& atom = atoms[at++];
        if (piece == ";") {
            if (!atom.end)
                return false;
        } else if (atom.end) {
            return false;
        } else if (piece == "%F") {
            if (!atom.word)
                return false;
            if (field.empty())
                field = atom.text;
            else if (!sameFolded(field, atom.text))
                return false;
        } else if (piece == "%N") {
            if (!atom.word || !sameFolded(atom.text, names.procedure))
                return false;
        } else if (piece == "%V") {
            if (!atom.word || !sameFolded(atom.text, names.value))
                return false;
        } else if (!sameFolded(atom.text, piece)) {
            return false;
        }
    }
    return at == atoms.size();
}

} // namespace

std::optional<GetterShape> getterShape(const Module& module, const Member& procedure)
{
    const Atoms body(module, procedure);
    const Names names{procedure.name, {}};
    struct Shape
    {
        std::string_view text;
        bool withSet;
        bool eitherKind;
    };
    static constexpr std::array<Shape, 5> shapes = {{
        {"Return %F ;", false, false},
        {"%N = %F ;", false, false},
        {"Set %N = %F ;", true, false},
        {"If IsObject ( %F ) Then ; Set %N = %F ; Else ; %N = %F ; endif ;", true, true},
        {"Let %N = %F ;", false, false},
    }};
    for (const Shape& shape : shapes) {
        std::string_view field;
        if (matches(body.atoms(), shape.text, names, field))
            return GetterShape{field, shape.withSet, shape.eitherKind};
    }
    return std::nullopt;
}

std::optional<SetterShape> setterShape(const Module& module, const Member& procedure)
{
    if (procedure.parameters.size() != 1)
        return std::nullopt;
    const Atoms body(module, procedure);
    const Names names{procedure.name, procedure.parameters.front().name};
    struct Shape
    {
        std::string_view text;
        bool test;
        bool withSet;
    };
    static constexpr std::array<Shape, 14> shapes = {{
        {"%F = %V ;", false, false},
        {"Set %F = %V ;", false, true},
        {"Let %F = %V ;", false, false},
        {"If %F <> %V Then ; %F = %V ; endif ;", true, false},
        {"If %V <> %F Then ; %F = %V ; endif ;", true, false},
        {"If %F <> %V Then ; Set %F = %V ; endif ;", true, true},
        {"If Not %F Is %V Then ; Set %F = %V ; endif ;", true, true},
        {"If Not %V Is %F Then ; Set %F = %V ; endif ;", true, true},
        {"If TypeOf ( %F ) <> TypeOf ( %V ) Or If %F <> %V Then ; %F = %V ; endif ;", true, false},
        {"If %F = %V Then ; Exit Property ; endif ; %F = %V ;", true, false},
        {"If %F = %V Then ; Exit Sub ; endif ; %F = %V ;", true, false},
        {"If %F = %V Then ; Return ; endif ; %F = %V ;", true, false},
        {"If %F Is %V Then ; Exit Property ; endif ; Set %F = %V ;", true, true},
        {"If %F Is %V Then ; Return ; endif ; %F = %V ;", true, false},
    }};
    for (const Shape& shape : shapes) {
        std::string_view field;
        if (matches(body.atoms(), shape.text, names, field))
            return SetterShape{field, shape.test, shape.withSet};
    }
    return std::nullopt;
}

std::vector<Assignment> fieldAssignments(const Module& module, const Member& procedure)
{
    std::vector<Assignment> assignments;
    for (const Statement& statement : procedure.body) {
        // The statement's code tokens: "[Set] field = value", the value as written.
        std::size_t k = statement.firstToken;
        const auto skip = [&] {
            while (k < statement.endToken && module.tokens[k].isTrivia())
                ++k;
        };
        const auto next = [&]() -> const Token* {
            skip();
            return k < statement.endToken ? &module.tokens[k] : nullptr;
        };
        const Token* t = next();
        if (t && t->kind == TokenKind::Word && sameFolded(t->text(module.text), "Set")) {
            ++k;
            t = next();
        }
        if (!t || t->kind != TokenKind::Word)
            continue;
        const Token& field = *t;
        ++k;
        const Token* equals = next();
        if (!equals || equals->text(module.text) != "=")
            continue;
        ++k;
        const Token* first = next();
        if (!first)
            continue;
        // The value runs to the statement's last code token; a ":" ends it too.
        std::size_t last = k;
        bool joined = false;
        for (std::size_t j = k; j < statement.endToken; ++j) {
            const Token& u = module.tokens[j];
            if (u.kind == TokenKind::Colon) {
                joined = true;
                break;
            }
            if (!u.isTrivia() && u.kind != TokenKind::LineBreak)
                last = j;
        }
        if (joined)
            continue;
        assignments.push_back(
            {field.text(module.text),
             module.text.substr(first->begin, module.tokens[last].end - first->begin), field.line});
    }
    return assignments;
}
