#include "model/encapsulation/declarationedits.h"

#include "model/encapsulation/classtokens.h"
#include "model/text/codelines.h"

#include <algorithm>

#include <cstdint>
#include <utility>

namespace {

// "Property Name As Type Use $field": Gambas's property over a field that it declares.
constexpr std::string_view UseWord = " Use ";

// What a name of a declaration becomes.
enum class Form : std::uint8_t {
    Kept,    // as it is, or renamed, under the declaration's own access word
    Private, // a backing field of a public declaration: under "Private"
    Use,     // a Property line of its own
    Removed, // an element of the wrapping type
};

// The token of "As" or "New" inside a variable, after its name; tokens.size() without one.
std::size_t wordIn(const Module& module, const Variable& v, std::string_view word)
{
    for (std::size_t i = classtokens::tokenAt(module, v.nameSpan.end);
         i < module.tokens.size() && module.tokens[i].begin < v.span.end; ++i) {
        if (classtokens::isWord(module, i, word))
            return i;
    }
    return module.tokens.size();
}

class DeclarationWriter
{
public:
    DeclarationWriter(const Module& module, const EncapsulationRequest& request,
                      std::string_view lineBreak, std::vector<TextEdit>& edits)
        : m_module(module), m_text(module.text), m_style(*module.style), m_request(request),
          m_lineBreak(lineBreak), m_edits(edits)
    {
    }

    // One statement and its taken fields, by index (null where not taken).
    void statement(const FieldStatement& s, const std::vector<const TakenField*>& taken)
    {
        std::vector<Form> forms(taken.size(), Form::Kept);
        for (std::size_t i = 0; i < taken.size(); ++i) {
            if (!taken[i])
                continue;
            if (m_request.wrapInType)
                forms[i] = Form::Removed;
            else if (m_request.useField)
                forms[i] = Form::Use;
            else if (s.isPublic)
                forms[i] = Form::Private;
        }
        const bool oneForm =
            std::all_of(forms.begin(), forms.end(), [&](Form f) { return f == forms.front(); });
        if (oneForm && forms.front() == Form::Removed) {
            // The declaration leaves whole, its comments with it into the type.
            m_edits.push_back({s.ownMember ? s.member->span : s.code, {}});
            return;
        }
        if (oneForm && (forms.front() == Form::Kept || forms.front() == Form::Private)) {
            inPlace(s, taken, forms.front() == Form::Private);
            return;
        }
        rebuild(s, taken, forms);
    }

    // The type's lines, before the first field taken.
    void wrappingType(const std::vector<TakenField>& taken, std::string_view typeName)
    {
        const std::string_view indent = m_style.indent;
        const CodeLiterals& literals = m_style.literals;
        std::string text;
        const auto endLine = [&] { text += m_lineBreak; };
        text += literals.declaration;
        text += m_style.grammar.userType;
        text += ' ';
        text += typeName;
        endLine();
        // How many fields each statement gives up, at its first: taken is in text order.
        std::vector<std::size_t> ofStatement(taken.size(), 0);
        for (std::size_t i = 0, first = 0; i < taken.size(); ++i) {
            if (taken[i].statement != taken[first].statement)
                first = i;
            ++ofStatement[first];
        }
        for (std::size_t i = 0, first = 0; i < taken.size(); ++i) {
            if (taken[i].statement != taken[first].statement)
                first = i;
            const TakenField& f = taken[i];
            const FieldStatement& s = *f.statement;
            const bool whole = s.ownMember && ofStatement[first] == s.variables.size();
            // The comments of a declaration that leaves whole go with its first field.
            if (whole && f.index == 0)
                commentLines(s.member->comments.of(m_text), indent, text);
            text += indent;
            text += f.property;
            if (f.variable->type.empty()) {
                text += literals.as;
                text += f.type;
            } else {
                text += tail(*f.variable, true);
            }
            if (whole && f.index + 1 == s.variables.size() && !s.member->trailingComment.empty())
                text += m_text.substr(s.code.end, s.member->trailingComment.end - s.code.end);
            endLine();
        }
        text += "End ";
        text += m_style.grammar.userType;
        endLine();
        text += literals.declaration;
        text += wrapping::Holder;
        text += literals.as;
        text += typeName;
        endLine();
        const FieldStatement& first = *taken.front().statement;
        const std::size_t at = first.ownMember ? first.member->span.begin : first.code.begin;
        m_edits.push_back({{at, at}, std::move(text)});
    }

private:
    // Comment lines, each on its own line at the indentation given.
    void commentLines(std::string_view block, std::string_view indent, std::string& text) const
    {
        while (!block.empty()) {
            std::size_t end = 0;
            std::size_t breakSize = 0;
            while (end < block.size() && (breakSize = lineBreakAt(block.substr(end))) == 0)
                ++end;
            std::string_view line = block.substr(0, end);
            while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
                line.remove_prefix(1);
            if (!line.empty()) {
                text += indent;
                text += line;
                text += m_lineBreak;
            }
            block.remove_prefix(std::min(block.size(), end + breakSize));
        }
    }

    // Access word, names and "New" changed where they stand, every other byte kept.
    void inPlace(const FieldStatement& s, const std::vector<const TakenField*>& taken,
                 bool makePrivate)
    {
        if (makePrivate && s.hasAccessToken) {
            const Token& access = m_module.tokens[s.accessToken];
            m_edits.push_back({{access.begin, access.end}, std::string(privateWord())});
        }
        for (const TakenField* f : taken) {
            if (!f)
                continue;
            if (f->renamed)
                m_edits.push_back(
                    {f->variable->nameSpan,
                     classtokens::nameInPlace(m_module, f->variable->nameSpan, f->field())});
            if (f->movesNew) {
                const std::size_t newToken = wordIn(m_module, *f->variable, "New");
                if (newToken < m_module.tokens.size())
                    m_edits.push_back(
                        {{m_module.tokens[newToken].begin, f->variable->typeSpan.begin}, {}});
            }
        }
    }

    std::string_view privateWord() const
    {
        // The declaration literal without its space: "Private".
        std::string_view word = m_style.literals.declaration;
        while (!word.empty() && word.back() == ' ')
            word.remove_suffix(1);
        return word;
    }

    // The statement written again as one statement for each run of names of one form.
    void rebuild(const FieldStatement& s, const std::vector<const TakenField*>& taken,
                 const std::vector<Form>& forms)
    {
        const std::string_view indent = classtokens::indentationAt(m_module, s.code.begin);
        std::string text;
        for (std::size_t first = 0; first < forms.size();) {
            std::size_t end = first + 1;
            if (forms[first] != Form::Use) {
                while (end < forms.size() && forms[end] == forms[first])
                    ++end;
            }
            std::string part;
            if (forms[first] == Form::Use)
                part = useLine(*taken[first]);
            else if (forms[first] != Form::Removed)
                part = names(s, taken, first, end, forms[first] == Form::Private);
            if (!part.empty()) {
                if (!text.empty()) {
                    text += m_lineBreak;
                    text += indent;
                }
                text += part;
            }
            first = end;
        }
        m_edits.push_back({s.code, std::move(text)});
    }

    // The names [first, end) as a declaration of their own under the statement's words.
    std::string names(const FieldStatement& s, const std::vector<const TakenField*>& taken,
                      std::size_t first, std::size_t end, bool makePrivate) const
    {
        const std::vector<const Variable*>& vars = s.variables;
        const std::size_t namesStart = vars.front()->span.begin;
        std::string text;
        if (makePrivate && s.hasAccessToken) {
            const Token& access = m_module.tokens[s.accessToken];
            text += m_text.substr(s.code.begin, access.begin - s.code.begin);
            text += privateWord();
            text += m_text.substr(access.end, namesStart - access.end);
        } else {
            text += m_text.substr(s.code.begin, namesStart - s.code.begin);
        }
        for (std::size_t k = first; k < end; ++k) {
            const Variable& v = *vars[k];
            const TakenField* f = taken[k];
            text += m_text.substr(v.span.begin, v.nameSpan.begin - v.span.begin);
            // A name taken out of its brackets keeps apart from the words around it.
            const std::string tailText = tail(v, f && f->movesNew);
            if (f && f->renamed) {
                if (!text.empty() && classtokens::isNameByte(m_module, text.back()))
                    text += ' ';
                text += f->field();
                if (!tailText.empty() && classtokens::isNameByte(m_module, tailText.front()))
                    text += ' ';
            } else {
                text += v.nameSpan.of(m_text);
            }
            text += tailText;
            if (k + 1 < end)
                text += m_text.substr(v.span.end, vars[k + 1]->span.begin - v.span.end);
        }
        // A name without a type that took the type of a later name, which now stands apart.
        const std::size_t typed = s.typedFrom[end - 1];
        if (typed >= end && typed < vars.size() && m_style.hand.untypedListType.empty()) {
            const Variable& lender = *vars[typed];
            const std::size_t as = wordIn(m_module, lender, "As");
            if (as < m_module.tokens.size()) {
                text += ' ';
                text += m_text.substr(m_module.tokens[as].begin,
                                      lender.span.end - m_module.tokens[as].begin);
            }
        }
        return text;
    }

    // What follows a name in its declaration ("As String = 5"), without "New" where the object
    // is made elsewhere.
    std::string tail(const Variable& v, bool withoutNew) const
    {
        const std::size_t newToken =
            withoutNew && v.isNew ? wordIn(m_module, v, "New") : m_module.tokens.size();
        if (newToken >= m_module.tokens.size())
            return std::string(m_text.substr(v.nameSpan.end, v.span.end - v.nameSpan.end));
        const std::size_t newAt = m_module.tokens[newToken].begin;
        return std::string(m_text.substr(v.nameSpan.end, newAt - v.nameSpan.end)) +
               std::string(m_text.substr(v.typeSpan.begin, v.span.end - v.typeSpan.begin));
    }

    // "Property [Read] Name As Type Use $field [= default]".
    std::string useLine(const TakenField& f) const
    {
        const Variable& v = *f.variable;
        const CodeLiterals& literals = m_style.literals;
        std::string text(f.readOnly ? literals.readProperty : literals.property);
        text += f.property;
        text += literals.as;
        text += v.typeSpan.empty() ? std::string_view(f.type) : v.typeSpan.of(m_text);
        text += UseWord;
        text += f.field();
        const std::size_t newToken = v.isNew ? wordIn(m_module, v, "New") : m_module.tokens.size();
        if (newToken < m_module.tokens.size()) {
            // "As New T(arguments)" is "= New T(arguments)" after the field.
            const std::size_t at = m_module.tokens[newToken].begin;
            text += literals.defaultMark;
            text += m_text.substr(at, v.span.end - at);
        } else if (!v.typeSpan.empty()) {
            text += m_text.substr(v.typeSpan.end, v.span.end - v.typeSpan.end);
        }
        return text;
    }

    const Module& m_module;
    std::string_view m_text;
    const CodeStyle& m_style;
    const EncapsulationRequest& m_request;
    std::string_view m_lineBreak;
    std::vector<TextEdit>& m_edits;
};

} // namespace

void declarationEdits(const Module& module, const std::vector<TakenField>& taken,
                      const EncapsulationRequest& request, std::string_view typeName,
                      std::string_view lineBreak, std::vector<TextEdit>& edits)
{
    if (taken.empty())
        return;
    DeclarationWriter writer(module, request, lineBreak, edits);
    // The fields come in text order: each statement's together.
    for (std::size_t i = 0; i < taken.size();) {
        const FieldStatement& s = *taken[i].statement;
        std::vector<const TakenField*> of(s.variables.size(), nullptr);
        for (; i < taken.size() && taken[i].statement == &s; ++i)
            of[taken[i].index] = &taken[i];
        writer.statement(s, of);
    }
    if (request.wrapInType)
        writer.wrappingType(taken, typeName);
}
