#include "model/reading/propertyreaderstate.h"

#include "model/reading/changenotices.h"
#include "model/reading/joinedlines.h"
#include "model/reading/reportreasons.h"
#include "model/reading/typenames.h"
#include "model/styles/lexicon.h"
#include "model/text/spaces.h"

#include <algorithm>
#include <optional>

// The record made from a property: its accessors' shapes, its field, its types and its default,
// or the one reason why it is left out.

namespace propertyreading {

namespace {

// Types compare as the languages compare them: in any case, spaces aside ("String * 8" is
// "string*8").
bool sameType(std::string_view a, std::string_view b)
{
    std::size_t i = 0;
    std::size_t k = 0;
    for (;;) {
        while (i < a.size() && spaces::isSpace(a[i]))
            ++i;
        while (k < b.size() && spaces::isSpace(b[k]))
            ++k;
        if (i == a.size() || k == b.size())
            return i == a.size() && k == b.size();
        if (folding::folded(a[i]) != folding::folded(b[k]))
            return false;
        ++i;
        ++k;
    }
}

// The type that a getter gives or a setter takes.
std::string_view procedureTypeOf(const Member& m, bool getter)
{
    if (getter)
        return m.returnType;
    return m.parameters.empty() ? std::string_view() : m.parameters.front().type;
}

} // namespace

void PropertyReader::readDefaults()
{
    if (!m_initializer)
        return;
    const std::vector<Assignment> assignments = fieldAssignments(m_module, *m_initializer);
    for (const Assignment& a : assignments) {
        m_defaults.emplace(a.field, a.value);
        // A default set in the initializer is a line that only this style writes.
        if (isField(a.field))
            ++m_out.found;
    }
    // An initializer that does more than set fields is the class's own procedure too.
    if (assignments.size() != m_initializer->body.size())
        m_otherProcedures.push_back(m_initializer);
}

void PropertyReader::leaveOut(const Candidate& c, std::string_view reason)
{
    m_out.report.push_back({c.first->line, ReportKind::LeftOut, std::string(c.name), reason});
}

std::string_view PropertyReader::accessorFault(const Member& m, const AccessorBody& body,
                                               bool getter) const
{
    using namespace reportreasons;
    if (getter && !m.parameters.empty())
        return GetTakesParameters;
    if (!getter && m.parameters.size() != 1)
        return SetterTakesMore;
    if (isVba() && implementsInterface(m.name))
        return ImplementsInterface;
    if (getter) {
        if (body.createsOnFirstUse())
            return CreatesOnFirstUse;
        if (!body.getter()) {
            if (!body.namesAny([this](std::string_view w) { return isField(w); }))
                return GetterHasNoField;
            return isVba() ? GetComputes : GetterComputes;
        }
        return {};
    }
    if (!body.setter())
        return isVba() ? (m.procedure == ProcedureKind::PropertySet ? SetDoesMore : LetDoesMore)
                       : SetterDoesMore;
    return {};
}

void PropertyReader::solve(const Candidate& given)
{
    using namespace reportreasons;
    // VB.NET: an auto-implemented property is a property over the field that it stands for;
    // a setter is read without its notice of the change.
    if (isVbNet() && given.property && given.property->head.empty())
        return solveAutoProperty(given);
    Candidate c = given;
    std::optional<PlainSetter> plain;
    if (isVbNet() && c.letter) {
        plain = plainSetter(m_module, *c.letter, c.name,
                            c.property ? c.property->type : std::string_view());
        c.letter = &plain->setter;
    }
    const bool gambas = m_style.hasPropertyLines();
    if (gambas && !c.property)
        return leaveOut(c, NoPropertyLine);
    if (c.second)
        return leaveOut(c, SecondAccessor);
    if (!isRecordName(c.name))
        return leaveOut(c, NameNotOneWord);
    // "{Step}" in Gambas: the code written back, and a table read in the style, would name
    // it without its escape.
    if (isKeyword(m_style.lexicon, c.name))
        return leaveOut(c, ReservedName);
    for (const Member* m : {c.property, c.getter, c.letter, c.setter}) {
        if (m && m->inConditional)
            return leaveOut(c, Conditional);
    }
    bool reads = c.getter != nullptr;
    bool writes = c.letter || c.setter;
    if (gambas) {
        // The Property line says which the property has; "Use" stands for both.
        const bool useField = !c.property->useField.empty();
        if (!c.property->writeOnly && !c.getter && !useField)
            return leaveOut(c, ReadFunctionMissing);
        if (!c.property->readOnly && !c.letter && !useField)
            return leaveOut(c, WriteProcedureMissing);
        reads = !c.property->writeOnly;
        writes = !c.property->readOnly;
    }
    // Each accessor's body read once; in text order, the first that a record cannot hold
    // says why.
    std::optional<AccessorBody> getterBody;
    std::optional<AccessorBody> letterBody;
    std::optional<AccessorBody> setterBody;
    if (c.getter && (!gambas || reads))
        getterBody.emplace(m_module, *c.getter);
    if (c.letter && (!gambas || writes))
        letterBody.emplace(m_module, *c.letter);
    if (c.setter)
        setterBody.emplace(m_module, *c.setter);
    std::vector<std::pair<const Member*, const AccessorBody*>> accessors;
    if (getterBody)
        accessors.emplace_back(c.getter, &*getterBody);
    if (letterBody)
        accessors.emplace_back(c.letter, &*letterBody);
    if (setterBody)
        accessors.emplace_back(c.setter, &*setterBody);
    std::sort(accessors.begin(), accessors.end(), [](const auto& a, const auto& b) {
        return a.first->span.begin < b.first->span.begin;
    });
    // Left out from here on, the fields that its procedures name are no lone fields of their
    // own.
    const auto leaveOutNaming = [&](std::string_view reason) {
        for (const auto& accessor : accessors)
            accessor.second->namesAny([this](std::string_view w) {
                if (isField(w))
                    m_namedByLeftOut.emplace(w, true);
                return false;
            });
        leaveOut(c, reason);
    };
    if (isVbNet() && c.property) {
        if (const std::string_view fault = vbNetPropertyFault(*c.property); !fault.empty())
            return leaveOutNaming(fault);
    }
    for (const auto& [m, body] : accessors) {
        if (const std::string_view fault = accessorFault(*m, *body, m == c.getter); !fault.empty())
            return leaveOutNaming(fault);
    }

    // The shapes, and the one field they all name.
    std::string_view field;
    bool fieldAgrees = true;
    const auto agree = [&](std::string_view named) {
        if (field.empty())
            field = named;
        else if (!sameFolded(field, named))
            fieldAgrees = false;
    };
    if (gambas && !c.property->useField.empty())
        agree(c.property->useField);
    std::optional<GetterShape> getter;
    if (getterBody) {
        getter = getterBody->getter();
        agree(getter->field);
    }
    std::optional<SetterShape> letter;
    std::optional<SetterShape> setter;
    if (letterBody) {
        letter = letterBody->setter();
        agree(letter->field);
    }
    if (setterBody) {
        setter = setterBody->setter();
        agree(setter->field);
    }
    if (!fieldAgrees)
        return leaveOutNaming(FieldsDiffer);
    auto found = m_fieldIndex.find(field);
    if (found == m_fieldIndex.end() && gambas && !c.property->useField.empty()) {
        // "Use $field" declares the field itself, of the property's type.
        m_useFields.push_back(std::make_unique<Variable>());
        Variable& v = *m_useFields.back();
        v.name = c.property->useField;
        v.type = c.property->type;
        m_fields.push_back({c.property, &v, &v});
        m_taken.resize(m_fields.size(), false);
        found = m_fieldIndex.emplace(v.name, m_fields.size() - 1).first;
    }
    if (found == m_fieldIndex.end())
        return leaveOutNaming(FieldNotDeclared);
    const FieldDeclaration& declared = m_fields[found->second];
    const Variable& variable = *declared.variable;
    if (!endsFolded(variable.name, c.name))
        return leaveOutNaming(FieldNotPrefixAndName);
    if (isArray(variable))
        return leaveOutNaming(FieldIsArray);
    if (m_taken[found->second])
        return leaveOutNaming(FieldShared);

    // The types: what the Property line or the getter says (or the setter's value), which the
    // field holds; a fixed-length "String * n" field keeps its length, which the language
    // allows for fields only.
    const std::string fieldTypeText = fieldType(*declared.typed);
    std::vector<std::string_view> types;
    if (gambas)
        types.push_back(c.property->type);
    if (c.getter && getter)
        types.push_back(procedureTypeOf(*c.getter, true));
    for (const Member* m : {c.letter, c.setter}) {
        if (m)
            types.push_back(procedureTypeOf(*m, false));
    }
    for (std::string_view& t : types) {
        if (t.empty())
            t = m_style.hand.untypedListType;
    }
    for (std::size_t i = 1; i < types.size(); ++i) {
        if (!sameType(types[i], types[0]))
            return leaveOutNaming(TypesDiffer);
    }
    if (!types.empty() && !sameType(types[0], fieldTypeText) &&
        !sameType(types[0], procedureType(m_style, fieldTypeText)))
        return leaveOutNaming(FieldTypeDiffers);
    const bool fixedLength = !types.empty() &&
                             sameType(types[0], procedureType(m_style, fieldTypeText)) &&
                             !sameType(types[0], fieldTypeText);
    const std::string_view type =
        types.empty() || fixedLength ? std::string_view(fieldTypeText) : types[0];
    if (type.empty())
        return leaveOutNaming(NoType);
    if (!isRecordType(type))
        return leaveOutNaming(TypeNotOneWord);
    const bool either = holdsEitherKind(m_style, type);
    if (c.letter && c.setter && !either)
        return leaveOutNaming(LetAndSet);
    // A type that a Let takes is a value, whatever the style's rule says of its name.
    if (isVba() && c.letter && !either && isObjectType(m_style, type))
        m_out.valueTypes.emplace_back(type);

    TProperty p;
    p.Description = std::string(c.name);
    p.APrefix = std::string(variable.name.substr(0, variable.name.size() - c.name.size()));
    p.AType = collapsedType(type);
    p.ARead = reads;
    p.AWrite = writes;
    // Without a setter the test is as the window starts; "Use" stores without one.
    const std::optional<SetterShape>& stores = letter ? letter : setter;
    p.ATest = stores ? stores->test : writes ? false : starting().ATest;
    p.ANotify = plain && plain->notifies;
    p.DefaultValue = defaultOf(*declared.typed);
    if (!defaultReadsBack(p))
        return leaveOutNaming(NewDefaultNotReadBack);
    take(c, found->second, c.first->span.begin, std::move(p));
}

bool PropertyReader::defaultReadsBack(const TProperty& p) const
{
    // A default that ends in " _" would carry its line over the next once written back.
    if (spaces::endsInContinuationMark(p.DefaultValue))
        return false;
    return !isVbNet() || !makesNewOfType(p.AType, p.DefaultValue) ||
           readsAsNewObject(p.DefaultValue);
}

std::string_view PropertyReader::vbNetPropertyFault(const Member& m) const
{
    using namespace reportreasons;
    // "[When]": the code written back names it without its brackets.
    if (isKeyword(m_style.lexicon, m.name))
        return ReservedName;
    if (!m.parameters.empty())
        return PropertyTakesParameters;
    if (!m.implementsClause.empty())
        return ImplementsInterface;
    for (const std::string_view modifier : m.modifiers) {
        if (std::any_of(m_style.grammar.bodilessModifiers.begin(),
                        m_style.grammar.bodilessModifiers.end(),
                        [&](std::string_view w) { return sameFolded(w, modifier); }))
            return NoBody;
    }
    return {};
}

void PropertyReader::solveAutoProperty(const Candidate& c)
{
    using namespace reportreasons;
    const Member& m = *c.property;
    if (c.second)
        return leaveOut(c, SecondAccessor);
    if (!isRecordName(c.name))
        return leaveOut(c, NameNotOneWord);
    if (m.inConditional)
        return leaveOut(c, Conditional);
    if (const std::string_view fault = vbNetPropertyFault(m); !fault.empty())
        return leaveOut(c, fault);
    const auto found = m_fieldIndex.find(c.name);
    if (found == m_fieldIndex.end() || m_fields[found->second].member != &m)
        return leaveOut(c, FieldNotDeclared);
    // The language's own field would clash with one of that name.
    if (isField(std::string(m_style.hand.fieldPrefix) + std::string(c.name)))
        return leaveOut(c, AutoFieldDeclared);
    const Variable& variable = *m_fields[found->second].variable;
    const std::string type = fieldType(variable);
    if (type.empty())
        return leaveOut(c, NoType);
    if (isArray(variable))
        return leaveOut(c, FieldIsArray);
    if (!isRecordType(type))
        return leaveOut(c, TypeNotOneWord);
    TProperty p;
    p.Description = std::string(c.name);
    p.APrefix = std::string(m_style.hand.fieldPrefix);
    p.AType = collapsedType(type);
    p.ARead = !m.writeOnly;
    p.AWrite = !m.readOnly;
    p.ATest = starting().ATest;
    p.DefaultValue = defaultOf(variable);
    if (!defaultReadsBack(p))
        return leaveOut(c, NewDefaultNotReadBack);
    take(c, found->second, m.span.begin, std::move(p));
}

void PropertyReader::take(const Candidate& c, std::size_t field, std::size_t at, TProperty p)
{
    p.Help = helpOf(c, p);
    m_placed.push_back({field, at});
    m_taken[field] = true;
    note(c, p);
    m_records.push_back(std::move(p));
}

bool PropertyReader::isArray(const Variable& v) const
{
    return isVbNet() ? !v.dimensions.empty() : isArrayField(v);
}

bool PropertyReader::isRecordType(std::string_view type) const
{
    return isVbNet() ? isVbNetTypeName(type) : isTypeName(type);
}

std::string PropertyReader::defaultOf(const Variable& v) const
{
    // Where the style sets defaults in its initializer, a field has none of its own.
    if (m_style.hasInitializer()) {
        const auto found = m_defaults.find(v.name);
        if (found != m_defaults.end())
            return std::string(found->second);
    } else if (!v.initializer.empty()) {
        // VB.NET's default may go on over its lines after a comma or an operator, a comment
        // between: the record keeps it on one.
        return isVbNet() ? joinedLines(m_module, v.initializerSpan) : defaultText(v.initializer);
    }
    if (v.isNew)
        return isVbNet() ? "New " + joinedLines(m_module, {v.typeSpan.begin, v.span.end})
                         : newValue(m_module.text, v);
    return {};
}

} // namespace propertyreading
