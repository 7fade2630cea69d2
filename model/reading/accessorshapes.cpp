#include "model/reading/accessorshapes.h"

#include "model/text/folding.h"

#include <algorithm>
#include <array>

namespace {

using folding::sameFolded;

constexpr std::string_view EndIf = "endif";

class Atoms
{
public:
    Atoms(const Module& module, const Member& procedure) : m_module(module)
    {
        m_atoms.reserve(procedure.endToken - procedure.firstToken);
        for (const Statement& statement : procedure.body)
            add(statement);
    }

    std::vector<Atom> take() { return std::move(m_atoms); }

private:
    std::string_view textOf(std::size_t token) const
    {
        return m_module.tokens[token].text(m_module.text);
    }

    // The code tokens of a statement, trivia left out, in the one scratch list.
    const std::vector<std::size_t>& codeTokens(const Statement& statement)
    {
        m_scratch.clear();
        for (std::size_t k = statement.firstToken;
             k < statement.endToken && k < m_module.tokens.size(); ++k) {
            const Token& t = m_module.tokens[k];
            if (!t.isTrivia() && t.kind != TokenKind::LineBreak)
                m_scratch.push_back(k);
        }
        return m_scratch;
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
        const std::vector<std::size_t>& tokens = codeTokens(statement);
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
            // A name as the language compares it: "{Right}" is Right.
            m_atoms.push_back({t.kind == TokenKind::Word ? wordName(text) : text,
                               t.kind == TokenKind::Word, false});
        }
        if (oneLineIf) {
            endStatement();
            m_atoms.push_back({EndIf, true, false});
        }
        endStatement();
    }

    const Module& m_module;
    std::vector<Atom> m_atoms;
    std::vector<std::size_t> m_scratch;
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

AccessorBody::AccessorBody(const Module& module, const Member& procedure)
    : m_procedure(procedure.name),
      m_value(procedure.parameters.size() == 1 ? procedure.parameters.front().name
                                               : std::string_view()),
      m_parameters(procedure.parameters.size())
{
    Atoms atoms(module, procedure);
    m_atoms = atoms.take();
}

std::optional<GetterShape> AccessorBody::getter() const
{
    const Names names{m_procedure, {}};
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
        if (matches(m_atoms, shape.text, names, field))
            return GetterShape{field, shape.withSet, shape.eitherKind};
    }
    return std::nullopt;
}

std::optional<SetterShape> AccessorBody::setter() const
{
    if (m_parameters != 1)
        return std::nullopt;
    const Names names{m_procedure, m_value};
    struct Shape
    {
        std::string_view text;
        bool test;
        bool withSet;
    };
    static constexpr std::array<Shape, 16> shapes = {{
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
        {"If %V = %F Then ; Exit Property ; endif ; %F = %V ;", true, false},
        {"If %F = %V Then ; Exit Sub ; endif ; %F = %V ;", true, false},
        {"If %F = %V Then ; Return ; endif ; %F = %V ;", true, false},
        {"If %V = %F Then ; Return ; endif ; %F = %V ;", true, false},
        {"If %F Is %V Then ; Exit Property ; endif ; Set %F = %V ;", true, true},
        {"If %F Is %V Then ; Return ; endif ; %F = %V ;", true, false},
    }};
    for (const Shape& shape : shapes) {
        std::string_view field;
        if (matches(m_atoms, shape.text, names, field))
            return SetterShape{field, shape.test, shape.withSet};
    }
    return std::nullopt;
}

bool AccessorBody::createsOnFirstUse() const
{
    const Names names{m_procedure, {}};
    // The test for no object yet, then the new one stored, then the field given back.
    static constexpr std::string_view tests[] = {
        "If %F Is Nothing Then ; Set %F = New",
        "If IsNull ( %F ) Then ; %F = New",
        "If Not %F Then ; %F = New",
        "If %F = Null Then ; %F = New",
    };
    for (const std::string_view test : tests) {
        std::string_view field;
        const auto count = static_cast<std::size_t>(std::count(test.begin(), test.end(), ' ')) + 1;
        if (m_atoms.size() <= count)
            continue;
        const std::vector<Atom> head(m_atoms.begin(),
                                     m_atoms.begin() + static_cast<std::ptrdiff_t>(count));
        if (!matches(head, test, names, field))
            continue;
        // The rest of the If's statement, its end, and a getter of the same field.
        std::size_t at = count;
        while (at < m_atoms.size() && !m_atoms[at].end)
            ++at;
        if (at + 2 >= m_atoms.size() || !sameFolded(m_atoms[at + 1].text, EndIf) ||
            !m_atoms[at + 2].end)
            continue;
        const std::vector<Atom> rest(m_atoms.begin() + static_cast<std::ptrdiff_t>(at + 3),
                                     m_atoms.end());
        for (const std::string_view shape : {"Return %F ;", "%N = %F ;", "Set %N = %F ;"}) {
            std::string_view given;
            if (matches(rest, shape, names, given) && sameFolded(given, field))
                return true;
        }
    }
    return false;
}

bool AccessorBody::namesAny(const std::function<bool(std::string_view)>& isField) const
{
    return std::any_of(m_atoms.begin(), m_atoms.end(),
                       [&](const Atom& a) { return a.word && isField(a.text); });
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
