#include "model/encapsulation/takenfields.h"

#include "model/encapsulation/classtokens.h"
#include "model/reading/doccomments.h"
#include "model/reading/fieldprefix.h"
#include "model/reading/helplines.h"
#include "model/reading/propertyreader.h"
#include "model/reading/reportreasons.h"
#include "model/reading/typenames.h"
#include "model/styles/namerules.h"
#include "model/text/codelines.h"
#include "model/text/folding.h"
#include "model/text/spaces.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <utility>

namespace {

using folding::sameFolded;

using spaces::trimmed;

struct Place
{
    const FieldStatement* statement = nullptr;
    std::size_t index = 0;
};

class Chooser
{
public:
    Chooser(const Module& module, const std::vector<FieldStatement>& statements,
            const ClassNames& names, const EncapsulationRequest& request)
        : m_module(module), m_style(*module.style), m_statements(statements), m_names(names),
          m_request(request)
    {
        for (const FieldStatement& s : statements) {
            for (std::size_t i = 0; i < s.variables.size(); ++i)
                m_fields.emplace(s.variables[i]->name, Place{&s, i});
        }
        for (const Member& m : module.members) {
            if ((m.kind == MemberKind::UserType || m.kind == MemberKind::Enum) && !m.name.empty())
                m_types.emplace(m.name, &m);
        }
    }

    FieldChoice choose()
    {
        pickRequested();
        for (const FieldStatement& s : m_statements) {
            for (std::size_t i = 0; i < s.variables.size(); ++i) {
                const auto picked = m_picked.find(s.variables[i]->name);
                if (picked != m_picked.end() && picked->second.statement == &s &&
                    picked->second.index == i)
                    take(s, i);
            }
        }
        if (m_out.taken.empty() && m_out.refusals.empty()) {
            // With nothing to take, why each field was left is why the class is refused.
            if (m_unfit.empty())
                refuse(0, "the class has no public field: name the fields to take with --field");
            else
                m_out.refusals = std::move(m_unfit);
            m_out.leftAsTheyAre.clear();
        }
        checkNames();
        return std::move(m_out);
    }

private:
    void refuse(std::size_t line, std::string message)
    {
        m_out.refusals.push_back({line, std::move(message)});
    }
    void refuse(const TakenField& f, std::string_view reason)
    {
        refuse(f.line, "field " + std::string(f.variable->name) + ": " + std::string(reason));
    }
    // A field that no property can hold as it is declared: refused where it was named, else
    // left as it is.
    void unfitField(const TakenField& f, std::string_view reason)
    {
        const std::string name(f.variable->name);
        if (m_named.contains(name)) {
            refuse(f, reason);
            return;
        }
        m_out.leftAsTheyAre.push_back(
            {f.line, "field " + name + " left as it is: " + std::string(reason)});
        m_unfit.push_back({f.line, "field " + name + ": " + std::string(reason)});
    }

    // The fields named, or every public one; each named field that is not there refused.
    void pickRequested()
    {
        const auto pick = [&](const std::string& name, bool readOnly) {
            const auto found = m_fields.find(name);
            if (found == m_fields.end()) {
                std::string why = "field " + name + ": the class has no field of that name";
                if (const ClassNames::Holder* other = m_names.member(name))
                    why += ", but has " + m_names.describe(*other);
                refuse(0, std::move(why));
                return;
            }
            m_picked.emplace(found->first, found->second);
            m_named.emplace(found->first, true);
            if (readOnly)
                m_readOnly.emplace(found->first, true);
        };
        for (const std::string& name : m_request.fields)
            pick(name, false);
        for (const std::string& name : m_request.readOnly)
            pick(name, true);
        for (const auto& [field, property] : m_request.names) {
            if (property.empty()) {
                refuse(0, "field " + field + ": it is given an empty name");
                continue;
            }
            const auto [given, added] = m_given.emplace(field, property);
            if (!added && given->second != property) {
                refuse(0, "field " + field + ": it is given two names, " + given->second + " and " +
                              property);
                continue;
            }
            pick(field, false);
        }
        if (!m_request.fields.empty())
            return;
        for (const FieldStatement& s : m_statements) {
            if (!s.isPublic || s.isConstant)
                continue;
            for (std::size_t i = 0; i < s.variables.size(); ++i)
                m_picked.emplace(s.variables[i]->name, Place{&s, i});
        }
    }

    // The help lines of a declaration: its comment block, or else the comment after it.
    std::vector<std::string> helpOf(const FieldStatement& s) const
    {
        if (!s.ownMember)
            return {};
        const Member& m = *s.member;
        // A documentation comment gives its summary, which the property's comment writes again.
        const std::string_view comments = m.comments.of(m_module.text);
        if (m_style.hasPropertyBlocks() && !comments.empty()) {
            DocComment doc = readDocComment(comments);
            if (doc.isDoc)
                return std::move(doc.help);
        }
        std::vector<std::string> help = helpLines(comments, m_style);
        if (help.empty() && !m.trailingComment.empty()) {
            // Its first line: a comment that the language continues holds the next one too.
            std::string_view comment = m.trailingComment.of(m_module.text);
            std::size_t end = 0;
            while (end < comment.size() && lineBreakAt(comment.substr(end)) == 0)
                ++end;
            const std::string_view text = trimmed(helpText(comment.substr(0, end), m_style));
            if (!text.empty())
                help.emplace_back(text);
        }
        return help;
    }

    // The type of a name as a record takes it (moduledeclarations.h): its own, the untyped
    // list's where the language has one, else the type of the next name that has one.
    std::string typeOf(const FieldStatement& s, std::size_t index) const
    {
        const Variable* typed = s.variables[index];
        const std::size_t next = s.typedFrom[index];
        if (typed->type.empty() && m_style.hand.untypedListType.empty() &&
            next < s.variables.size())
            typed = s.variables[next];
        return collapsedType(fieldTypeOf(*typed, m_style));
    }

    void take(const FieldStatement& s, std::size_t index)
    {
        const Variable& v = *s.variables[index];
        TakenField f;
        f.statement = &s;
        f.index = index;
        f.variable = &v;
        f.line = classtokens::lineAt(m_module, v.nameSpan.begin);
        f.readOnly = m_readOnly.contains(v.name);
        if (const std::optional<std::string_view> why = unfit(s, v)) {
            unfitField(f, *why);
            return;
        }
        f.type = typeOf(s, index);
        if (f.type.empty()) {
            unfitField(f, reportreasons::NoType);
            return;
        }
        if (m_style.id == CodeStyleId::VbNet ? !isVbNetTypeName(f.type) : !isTypeName(f.type)) {
            unfitField(f, "its type " + f.type + " is not a type's name");
            return;
        }
        // A public field's property keeps its name for the class's callers; a private field's
        // is its name without its prefix.
        const std::size_t prefix =
            s.isPublic ? 0 : fieldPrefixLength(v.name, {}, m_style.hand.fieldSigil);
        f.property = std::string(v.name.substr(prefix));
        f.prefix = std::string(v.name.substr(0, prefix));
        if (const auto given = m_given.find(v.name); given != m_given.end())
            f.property = given->second;
        if (m_request.wrapInType)
            f.prefix = std::string(wrapping::Holder) + ".";
        else if (f.prefix.empty())
            f.prefix = std::string(m_style.hand.fieldPrefix);
        f.help = helpOf(s);
        // Spaces at a help line's end are no part of it, nor is the mark that would carry the
        // comment over the next line of code.
        // A plain VB.NET comment's space after its mark is none of the text, as in a doc line.
        for (std::string& line : f.help) {
            line.resize(line.find_last_not_of(" \t") + 1);
            if (m_style.hasPropertyBlocks() && line.starts_with(' '))
                line.erase(0, 1);
            line = std::string(withoutContinuation(line, m_style));
        }
        // The language's own rule first: it says which character of a user's name is at fault.
        if (const std::optional<std::string> why = refusedByLanguage(f)) {
            unfitField(f, *why);
            return;
        }
        if (!isRecordName(f.property)) {
            const bool digit =
                !f.property.empty() && f.property.front() >= '0' && f.property.front() <= '9';
            refuse(f, "its property's name " + f.property +
                          (digit ? " starts with a digit" : " is not one word"));
            return;
        }
        f.renamed = f.field() != v.name;
        f.movesNew = v.isNew && m_style.hasInitializer() && !m_request.useField;
        if (const std::optional<std::string> why = unfitType(f)) {
            unfitField(f, *why);
            return;
        }
        m_out.taken.push_back(std::move(f));
    }

    // What the language refuses of the property's code, as Create refuses it: a name that it
    // takes for no name, a reserved word, a help line that would go on over the next line.
    std::optional<std::string> refusedByLanguage(const TakenField& f) const
    {
        TProperty p;
        p.Description = f.property;
        // The wrapping type's element is named as the property, behind "this.", which is no
        // prefix of a name: the element's name is checked as the property's.
        p.APrefix = m_request.wrapInType ? std::string(m_style.hand.fieldPrefix) : f.prefix;
        p.AType = f.type;
        p.Help = f.help;
        const std::optional<RefusedPart> refused = refusedPart(m_style, p);
        if (!refused)
            return std::nullopt;
        using Part = RefusedPart::Part;
        using Rule = RefusedPart::Rule;
        const std::string text(refused->text);
        const std::string what = refused->part == Part::Name     ? "property's name " + f.property
                                 : refused->part == Part::Prefix ? "field's name " + f.field()
                                 : refused->part == Part::Type   ? "type " + f.type
                                                                 : "comment";
        const std::string style(m_style.name);
        switch (refused->rule) {
        case Rule::Start:
            return "its " + what + " may not start with \"" + text + "\" in the " + style +
                   " style";
        case Rule::Character:
            return "its " + what + " may not hold \"" + text + "\" in the " + style + " style";
        case Rule::Keyword:
            return "its " + what + " is the reserved word " + text + " of the " + style + " style";
        case Rule::Continues:
            return "its comment ends in \"" + text +
                   "\", which as the property's help would go on over the next line of code";
        case Rule::Taken:
        case Rule::Missing:
        case Rule::NoPrefix:
            break;
        }
        return "its " + what + " is not one that the " + style + " style takes";
    }

    // Why a field cannot be a property's as it is declared.
    std::optional<std::string_view> unfit(const FieldStatement& s, const Variable& v) const
    {
        if (s.isConstant)
            return reportreasons::Constant;
        if (s.member->inConditional)
            return reportreasons::Conditional;
        if (isArrayField(v))
            return reportreasons::Array;
        if (v.isNew && v.typeSpan.empty())
            return reportreasons::NoType;
        if (s.isStatic && !m_style.grammar.sharedWord.empty())
            return "a Shared field: the property written would not be shared";
        if (s.isStatic)
            return "a Static field: the property written would not be shared";
        if (s.ownMember && s.member->readOnly)
            return "a ReadOnly field: its initializer or a constructor sets it once, where a "
                   "setter "
                   "would change it at any time";
        if (v.withEvents)
            return "a WithEvents field: its event procedures are named after it";
        if ((m_request.wrapInType || m_request.useField) && !alone(s))
            return "its declaration shares its line with another statement";
        // Gambas takes "Use $field = default", which the module parser does not read back yet.
        if (m_request.useField && (v.isNew || !afterType(v).empty()))
            return "its default would follow Use, which the class's reading does not take yet: "
                   "encapsulate it without --use";
        return std::nullopt;
    }

    // What follows a name's type in its declaration: "= 5", or an "=" that nothing follows.
    std::string_view afterType(const Variable& v) const
    {
        const std::size_t from = v.typeSpan.empty() ? v.nameSpan.end : v.typeSpan.end;
        return trimmed(m_module.text.substr(from, v.span.end > from ? v.span.end - from : 0));
    }

    // Whether a statement has its lines to itself, its comment after it aside.
    bool alone(const FieldStatement& s) const
    {
        if (s.code.begin > 0 && classtokens::indentationAt(m_module, s.code.begin).empty()) {
            const std::size_t first = classtokens::tokenAt(m_module, s.code.begin);
            if (first > 0 && m_module.tokens[first - 1].kind != TokenKind::LineBreak)
                return false;
        }
        for (std::size_t i = s.endToken; i < m_module.tokens.size(); ++i) {
            const Token& t = m_module.tokens[i];
            if (t.kind == TokenKind::LineBreak)
                return true;
            if (t.kind != TokenKind::Space && t.kind != TokenKind::Comment)
                return false;
        }
        return true;
    }

    // VBA takes no user type of a class, and no private Enum, in a public procedure of it.
    std::optional<std::string> unfitType(const TakenField& f) const
    {
        if (m_style.id != CodeStyleId::Vba)
            return std::nullopt;
        const auto found = m_types.find(f.type);
        if (found != m_types.end()) {
            const Member& m = *found->second;
            const std::string type =
                m_names.describe({ClassNames::Kind::Member, &m, nullptr, m.name});
            if (m.kind == MemberKind::UserType)
                return "its property would be of " + type +
                       ", which VBA takes in no public procedure of a class";
            if (m.kind == MemberKind::Enum && m.access == Access::Private)
                return "its property would be of " + type +
                       ", which is Private: VBA takes it in no public procedure";
        }
        return std::nullopt;
    }

    // Each new name must be free: the property's and its procedures' among the class's members,
    // the backing field's among its members, locals and parameters, and all of them among the
    // other new properties'.
    void checkNames()
    {
        // The fields that keep their place in m_out.taken, which is not moved while the map
        // points into it; the names are kept for the map's keys.
        folding::Map<const TakenField*> made;
        std::deque<std::string> names;
        const auto madeBy = [&](const std::string& name, const TakenField& f) {
            names.push_back(name);
            const auto [at, added] = made.emplace(names.back(), &f);
            return added ? nullptr : at->second;
        };
        std::vector<bool> refused(m_out.taken.size(), false);
        for (std::size_t i = 0; i < m_out.taken.size(); ++i) {
            const TakenField& f = m_out.taken[i];
            std::optional<std::string> why = clash(f);
            if (!why) {
                for (const std::string& name : newNames(f)) {
                    if (const TakenField* other = madeBy(name, f)) {
                        why = "its " + name + " would have the name of the new property " +
                              other->property + " of the field " +
                              std::string(other->variable->name) + " (line " +
                              std::to_string(other->line) + ")";
                        break;
                    }
                }
            }
            if (why) {
                refuse(f, *why);
                refused[i] = true;
            }
        }
        std::vector<TakenField> kept;
        for (std::size_t i = 0; i < m_out.taken.size(); ++i) {
            if (!refused[i])
                kept.push_back(std::move(m_out.taken[i]));
        }
        m_out.taken = std::move(kept);
    }

    // The property's name, its procedures' where they have names of their own, and a renamed
    // backing field's.
    std::vector<std::string> newNames(const TakenField& f) const
    {
        std::vector<std::string> out{f.property};
        for (const std::string& procedure : procedureNames(f)) {
            if (!sameFolded(procedure, f.property))
                out.push_back(procedure);
        }
        if (f.renamed && !m_request.wrapInType)
            out.push_back(f.field());
        return out;
    }

    std::vector<std::string> procedureNames(const TakenField& f) const
    {
        if (m_request.useField)
            return {};
        const HeadShape& getter = m_style.hand.getter;
        const HeadShape& setter = m_style.hand.setter;
        std::vector<std::string> out{std::string(getter.namePrefix) + f.property +
                                     std::string(getter.nameSuffix)};
        if (!f.readOnly)
            out.push_back(std::string(setter.namePrefix) + f.property +
                          std::string(setter.nameSuffix));
        return out;
    }

    std::optional<std::string> clash(const TakenField& f) const
    {
        const auto taken = [&](const std::string& what, const ClassNames::Holder& h) {
            return "its " + what + " would have the name of " + m_names.describe(h);
        };
        if (const ClassNames::Holder* h = m_names.member(f.property, f.variable))
            return taken("property " + f.property, *h);
        for (const std::string& procedure : procedureNames(f)) {
            if (sameFolded(procedure, f.property))
                continue;
            if (const ClassNames::Holder* h = m_names.member(procedure))
                return taken(procedure, *h);
        }
        if (!f.renamed || m_request.wrapInType)
            return std::nullopt;
        const std::string field = f.field();
        if (const ClassNames::Holder* h = m_names.member(field, f.variable))
            return taken("field " + field, *h);
        if (const ClassNames::Holder* h = m_names.localOrParameter(field))
            return taken("field " + field, *h);
        return std::nullopt;
    }

    const Module& m_module;
    const CodeStyle& m_style;
    const std::vector<FieldStatement>& m_statements;
    const ClassNames& m_names;
    const EncapsulationRequest& m_request;
    folding::Map<Place> m_fields; // the first field of each name
    folding::Map<Place> m_picked;
    folding::Map<bool> m_readOnly;
    folding::Map<bool> m_named;                // the fields that the request names
    std::vector<EncapsulationRefusal> m_unfit; // the fields left, as refusals
    folding::Map<std::string> m_given;         // the user's property's name of a field
    folding::Map<const Member*> m_types;       // the class's enums and types, by name
    FieldChoice m_out;
};

} // namespace

FieldChoice chooseFields(const Module& module, const std::vector<FieldStatement>& statements,
                         const ClassNames& names, const EncapsulationRequest& request)
{
    return Chooser(module, statements, names, request).choose();
}
