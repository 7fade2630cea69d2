#include "model/reading/propertyreader.h"

#include "model/reading/accessorshapes.h"
#include "model/reading/changenotices.h"
#include "model/reading/doccomments.h"
#include "model/reading/fieldprefix.h"
#include "model/reading/helplines.h"
#include "model/reading/joinedlines.h"
#include "model/reading/reportreasons.h"
#include "model/reading/typenames.h"
#include "model/records/startinginputs.h"
#include "model/text/codelines.h"
#include "model/text/foldedprefixes.h"
#include "model/text/folding.h"
#include "model/writing/codewriter.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>

namespace {

using folding::endsFolded;
using folding::sameFolded;
using folding::startsFolded;

constexpr std::size_t Nowhere = std::numeric_limits<std::size_t>::max();

// What the window's inputs start with, where the text does not say: made once.
const TProperty& starting()
{
    static const TProperty inputs = startingInputs();
    return inputs;
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t';
}

// Types compare as the languages compare them: in any case, spaces aside ("String * 8" is
// "string*8").
bool sameType(std::string_view a, std::string_view b)
{
    std::size_t i = 0;
    std::size_t k = 0;
    for (;;) {
        while (i < a.size() && isSpace(a[i]))
            ++i;
        while (k < b.size() && isSpace(b[k]))
            ++k;
        if (i == a.size() || k == b.size())
            return i == a.size() && k == b.size();
        if (folding::folded(a[i]) != folding::folded(b[k]))
            return false;
        ++i;
        ++k;
    }
}

// The property a procedure or Property line belongs to, by its members.
struct Candidate
{
    std::string_view name;
    const Member* property = nullptr; // Gambas's Property line
    const Member* getter = nullptr;
    const Member* letter = nullptr; // the setter; in VBA the Property Let
    const Member* setter = nullptr; // VBA's Property Set
    bool second = false;            // a second getter or setter of the same name
    const Member* first = nullptr;  // the member that stands first in the text
};

// What the property reader knows of the module: its fields, its defaults, its candidates.
class PropertyReader
{
public:
    PropertyReader(const Module& module, bool loneFields)
        : m_module(module), m_style(*module.style), m_fields(moduleFields(module)),
          m_wantLoneFields(loneFields)
    {
        m_fieldIndex.reserve(m_fields.size());
        m_byName.reserve(module.members.size() / 2);
        m_repeated.resize(m_fields.size(), false);
        for (std::size_t i = 0; i < m_fields.size(); ++i)
            m_repeated[i] = !m_fieldIndex.emplace(m_fields[i].variable->name, i).second;
    }

    ModuleReading read()
    {
        collect();
        readDefaults();
        for (const Candidate& c : m_candidates)
            solve(c);
        noteFieldsOfProperties();
        addLoneFields();
        order();
        count();
        std::stable_sort(
            m_out.report.begin(), m_out.report.end(),
            [](const ReportEntry& a, const ReportEntry& b) { return a.line < b.line; });
        return std::move(m_out);
    }

private:
    // Where a record stands: its field and its first member, beside it in m_records.
    struct Placed
    {
        std::size_t field = Nowhere; // its field's index in m_fields
        std::size_t at = 0;          // where its first member starts
    };

    bool isVba() const { return m_style.id == CodeStyleId::Vba; }
    bool isVbNet() const { return m_style.id == CodeStyleId::VbNet; }

    Candidate& candidate(std::string_view name, const Member& member)
    {
        const auto [found, added] = m_byName.emplace(name, m_candidates.size());
        if (added) {
            m_candidates.push_back({});
            m_candidates.back().name = name;
        }
        Candidate& c = m_candidates[found->second];
        if (!c.first || member.span.begin < c.first->span.begin)
            c.first = &member;
        return c;
    }

    void place(const Member*& slot, Candidate& c, const Member& member)
    {
        if (slot)
            c.second = true;
        else
            slot = &member;
    }

    // Which property a procedure serves, by its kind and name; false for another procedure.
    bool takeProcedure(const Member& m)
    {
        const HandShapes& hand = m_style.hand;
        if (isVba()) {
            switch (m.procedure) {
            case ProcedureKind::PropertyGet: {
                Candidate& c = candidate(m.name, m);
                place(c.getter, c, m);
                return true;
            }
            case ProcedureKind::PropertyLet: {
                Candidate& c = candidate(m.name, m);
                place(c.letter, c, m);
                return true;
            }
            case ProcedureKind::PropertySet: {
                Candidate& c = candidate(m.name, m);
                place(c.setter, c, m);
                return true;
            }
            default:
                return false;
            }
        }
        const std::string_view getSuffix = hand.getter.nameSuffix;
        const std::string_view setSuffix = hand.setter.nameSuffix;
        const std::string_view getPrefix = hand.getter.namePrefix;
        const std::string_view setPrefix = hand.setter.namePrefix;
        const std::string_view name = m.name;
        if (!getSuffix.empty() && name.size() > getSuffix.size() && endsFolded(name, getSuffix) &&
            !m.returnType.empty()) {
            Candidate& c = candidate(name.substr(0, name.size() - getSuffix.size()), m);
            place(c.getter, c, m);
            return true;
        }
        if (!setSuffix.empty() && name.size() > setSuffix.size() && endsFolded(name, setSuffix) &&
            m.procedure == ProcedureKind::Sub && m.returnType.empty()) {
            Candidate& c = candidate(name.substr(0, name.size() - setSuffix.size()), m);
            place(c.letter, c, m);
            return true;
        }
        if (!getPrefix.empty() && name.size() > getPrefix.size() && startsFolded(name, getPrefix) &&
            m.parameters.empty() && !m.returnType.empty()) {
            Candidate& c = candidate(name.substr(getPrefix.size()), m);
            place(c.getter, c, m);
            return true;
        }
        if (!setPrefix.empty() && name.size() > setPrefix.size() && startsFolded(name, setPrefix) &&
            m.parameters.size() == 1 && m.returnType.empty()) {
            Candidate& c = candidate(name.substr(setPrefix.size()), m);
            place(c.letter, c, m);
            return true;
        }
        return false;
    }

    void collect()
    {
        for (const Member& m : m_module.members) {
            switch (m.kind) {
            case MemberKind::Procedure:
                addName(m.name);
                // VB.NET's OnPropertyChanged is the notification's, which the writer writes.
                if (isVbNet() && isNotificationMember(m_module, m))
                    break;
                if (isInitializer(m))
                    m_initializer = &m;
                else if (isFieldsProcedure(m))
                    ;
                else if (!takeProcedure(m))
                    m_otherProcedures.push_back(&m);
                break;
            case MemberKind::Property: {
                addName(m.name);
                for (const std::string_view synonym : m.synonyms)
                    addName(synonym);
                Candidate& c = candidate(m.name, m);
                place(c.property, c, m);
                // A VB.NET Property block's Get and Set.
                for (const Member& a : m.accessors)
                    place(a.procedure == ProcedureKind::PropertyGet ? c.getter : c.letter, c, a);
                break;
            }
            case MemberKind::Enum:
            case MemberKind::UserType:
                addName(m.name);
                // A VB.NET Structure has no "<>": it is compared as an object is.
                if (isObjectType(m_style, m.name) && !(isVbNet() && m.kind == MemberKind::UserType))
                    m_out.valueTypes.emplace_back(m.name);
                break;
            case MemberKind::Event:
            case MemberKind::Declare:
                addName(m.name);
                break;
            case MemberKind::Implements:
                m_interfaces.push_back(m.name);
                break;
            case MemberKind::Constant:
                for (const Variable& v : m.variables)
                    addName(v.name);
                break;
            default:
                break;
            }
        }
        for (const FieldDeclaration& f : m_fields)
            addName(f.variable->name);
        m_out.found = m_candidates.size();
        // "Property Name As T" on its own line is a Gambas Property line too: where the class has
        // Gambas's Name_Read or Name_Write, VB.NET finds no property in it.
        if (isVbNet()) {
            folding::Map<bool> procedures;
            for (const Member* m : m_otherProcedures)
                procedures.emplace(m->name, true);
            for (const Candidate& c : m_candidates) {
                const std::string name(c.name);
                if (c.property && c.property->head.empty() && !procedures.empty() &&
                    (procedures.contains(name + "_Read") || procedures.contains(name + "_Write")))
                    --m_out.found;
            }
        }
    }

    void addName(std::string_view name)
    {
        if (!name.empty())
            m_out.memberNames.push_back(name);
    }

    bool isInitializer(const Member& m) const { return ::isInitializer(m_style, m); }

    bool isFieldsProcedure(const Member& m) const
    {
        const std::string_view fields = m_style.hand.fieldsProcedure;
        return !fields.empty() && m.procedure == ProcedureKind::Sub && sameFolded(m.name, fields);
    }

    void readDefaults()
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

    void leaveOut(const Candidate& c, std::string_view reason)
    {
        m_out.report.push_back({c.first->line, ReportKind::LeftOut, std::string(c.name), reason});
    }

    // The fields that the properties use: a record's own, and for a property left out the one
    // named by a prefix (of a few characters at most) and its name, which is not one of the
    // class's own fields either.
    void noteFieldsOfProperties()
    {
        for (const Placed& placed : m_placed)
            use(m_fields[placed.field].variable->name);
        if (m_records.size() == m_candidates.size())
            return;
        for (const FieldDeclaration& f : m_fields) {
            const std::string_view name = f.variable->name;
            if (isUsed(name))
                continue;
            for (std::size_t k = 0; k <= std::min<std::size_t>(4, name.size() - 1); ++k) {
                if (m_byName.contains(name.substr(k))) {
                    use(name);
                    break;
                }
            }
        }
        for (const Candidate& c : m_candidates) {
            if (c.property && !c.property->useField.empty())
                use(c.property->useField);
        }
    }

    bool isField(std::string_view name) const { return m_fieldIndex.contains(name); }

    // Whether a VBA procedure implements a member of an interface: "IShape_Area" of
    // "Implements IShape".
    bool implementsInterface(std::string_view name) const
    {
        for (const std::string_view interface : m_interfaces) {
            if (name.size() > interface.size() + 1 && startsFolded(name, interface) &&
                name[interface.size()] == '_')
                return true;
        }
        return false;
    }

    // Why a getter's or setter's body is not one that a record holds, or empty when it is.
    std::string_view accessorFault(const Member& m, const AccessorBody& body, bool getter) const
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

    // The type that a getter gives or a setter takes.
    static std::string_view procedureTypeOf(const Member& m, bool getter)
    {
        if (getter)
            return m.returnType;
        return m.parameters.empty() ? std::string_view() : m.parameters.front().type;
    }

    void solve(const Candidate& given)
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
            if (const std::string_view fault = accessorFault(*m, *body, m == c.getter);
                !fault.empty())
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
        if (m_taken.size() <= found->second)
            m_taken.resize(m_fields.size(), false);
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
        p.Help = helpOf(c, p);
        m_placed.push_back({found->second, c.first->span.begin});
        m_taken[found->second] = true;
        note(c, p);
        m_records.push_back(std::move(p));
    }

    // Whether the record's default reads back where the code writes it: VB.NET writes a new
    // object of the field's own type in the type's place ("As New T()").
    bool defaultReadsBack(const TProperty& p) const
    {
        return !isVbNet() || !makesNewOfType(p.AType, p.DefaultValue) ||
               readsAsNewObject(p.DefaultValue);
    }

    // Why a VB.NET Property is no record, or empty: its parameters ("Item(index As Integer)"),
    // the interface's member it implements, a head without a body (MustOverride).
    std::string_view vbNetPropertyFault(const Member& m) const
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

    // A VB.NET auto-implemented property ("Public Property Name As String = "x""): a record over
    // the field that the language makes for it, the style's prefix and its name ("_Name"), of
    // its type, its initializer the field's default. moduleFields gives its declaration as the
    // field, by the property's name.
    void solveAutoProperty(const Candidate& c)
    {
        using namespace reportreasons;
        const Member& m = *c.property;
        if (c.second)
            return leaveOut(c, SecondAccessor);
        if (!isOneWord(c.name))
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
        p.Help = helpOf(c, p);
        if (m_taken.size() <= found->second)
            m_taken.resize(m_fields.size(), false);
        m_placed.push_back({found->second, m.span.begin});
        m_taken[found->second] = true;
        note(c, p);
        m_records.push_back(std::move(p));
    }

    // What a VB.NET property read has that the code written back does not: an access other
    // than Public (the property's or an accessor's), Shared, other modifiers, attributes, the
    // auto-implemented form, documentation beside the summary.
    void noteVbNet(const Candidate& c, const TProperty& p)
    {
        using namespace reportreasons;
        const Member& m = *c.property;
        const auto noted = [&](std::size_t line, std::string_view reason) {
            m_out.report.push_back({line, ReportKind::Noted, p.Description, reason});
        };
        const auto notPublic = [](const Member& a) {
            return a.access != Access::Public && a.access != Access::None;
        };
        if (notPublic(m)) {
            noted(m.line, WrittenAsPublic);
        } else {
            for (const Member& a : m.accessors) {
                if (notPublic(a)) {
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
        if (!m.attributes.empty() ||
            std::any_of(m.accessors.begin(), m.accessors.end(),
                        [](const Member& a) { return !a.attributes.empty(); }))
            noted(m.line, AttributeNotKept);
        if (m.head.empty())
            noted(m.line, AutoImplemented);
        if (readDocComment(m.comments.of(m_module.text)).otherTags)
            noted(m.line, DocTagsNotKept);
    }

    // An "Attribute Name.VB_Description = "..."" line below a head, as the editor saves it.
    struct AttributeLine
    {
        std::string_view name;  // "Name.VB_Description"
        std::string_view value; // the string's text, without its quotes
        std::size_t line = 0;
    };

    std::vector<AttributeLine> attributes(const Member& m) const
    {
        std::vector<AttributeLine> found;
        for (const Statement& statement : m.body) {
            std::vector<const Token*> code;
            for (std::size_t k = statement.firstToken; k < statement.endToken; ++k) {
                const Token& t = m_module.tokens[k];
                if (!t.isTrivia() && t.kind != TokenKind::LineBreak)
                    code.push_back(&t);
            }
            if (code.empty() || code.front()->kind != TokenKind::Word ||
                !sameFolded(code.front()->text(m_module.text), "Attribute"))
                continue;
            AttributeLine a;
            a.line = statement.line;
            std::size_t i = 1;
            const std::size_t nameStart = i < code.size() ? code[i]->begin : 0;
            std::size_t nameEnd = nameStart;
            for (; i < code.size() && code[i]->text(m_module.text) != "="; ++i)
                nameEnd = code[i]->end;
            a.name = m_module.text.substr(nameStart, nameEnd - nameStart);
            if (i + 1 < code.size() && code[i + 1]->kind == TokenKind::String) {
                const std::string_view quoted = code[i + 1]->text(m_module.text);
                if (quoted.size() >= 2)
                    a.value = quoted.substr(1, quoted.size() - 2);
            }
            found.push_back(a);
        }
        return found;
    }

    // What the list does not keep of a property read: a getter or setter that is not Public
    // (the VBA writer writes Public), an attribute other than the description; the description
    // is the help where no comment gives one.
    void note(const Candidate& c, TProperty& p)
    {
        if (isVbNet()) {
            noteVbNet(c, p);
            return;
        }
        if (c.property) {
            // Gambas: what the Property line says that the code written back does not.
            if (c.property->isStatic)
                m_out.report.push_back({c.property->line, ReportKind::Noted, p.Description,
                                        reportreasons::StaticProperty});
            if (!c.property->useField.empty())
                m_out.report.push_back(
                    {c.property->line, ReportKind::Noted, p.Description, reportreasons::ShortForm});
        }
        if (!isVba())
            return;
        std::vector<const Member*> members;
        for (const Member* m : {c.getter, c.letter, c.setter}) {
            if (m)
                members.push_back(m);
        }
        std::sort(members.begin(), members.end(),
                  [](const Member* a, const Member* b) { return a->span.begin < b->span.begin; });
        for (const Member* m : members) {
            if (m->access != Access::Public && m->access != Access::None) {
                m_out.report.push_back(
                    {m->line, ReportKind::Noted, p.Description, reportreasons::WrittenAsPublic});
                break;
            }
        }
        for (const Member* m : members) {
            for (const AttributeLine& a : attributes(*m)) {
                if (endsFolded(a.name, ".VB_Description")) {
                    // The string as the language writes it: a quote doubled.
                    if (p.Help.empty()) {
                        std::string text;
                        for (std::size_t i = 0; i < a.value.size(); ++i) {
                            text += a.value[i];
                            if (a.value[i] == '"' && i + 1 < a.value.size() &&
                                a.value[i + 1] == '"')
                                ++i;
                        }
                        p.Help.push_back(std::move(text));
                    }
                } else {
                    m_out.report.push_back({a.line, ReportKind::Noted, p.Description,
                                            reportreasons::AttributeNotKept});
                }
            }
        }
    }

    // VB.NET's property takes an array of its type ("As Byte()"), not dimensions after its
    // field's name.
    bool isArray(const Variable& v) const
    {
        return isVbNet() ? !v.dimensions.empty() : isArrayField(v);
    }

    std::string fieldType(const Variable& v) const { return fieldTypeOf(v, m_style); }

    // VB.NET names its type arguments, array brackets and "?" ("Dictionary(Of String,
    // Integer)", "String()", "Integer?").
    bool isRecordType(std::string_view type) const
    {
        return isVbNet() ? isVbNetTypeName(type) : isTypeName(type);
    }

    std::string defaultOf(const Variable& v) const
    {
        // Where the style sets defaults in its initializer, a field has none of its own.
        if (m_style.hasInitializer()) {
            const auto found = m_defaults.find(v.name);
            if (found != m_defaults.end())
                return std::string(found->second);
        } else if (!v.initializer.empty()) {
            // VB.NET's default may go on over its lines after a comma or an operator, a comment
            // between: the record keeps it on one.
            return isVbNet() ? joinedLines(m_module, v.initializerSpan)
                             : defaultText(v.initializer);
        }
        if (v.isNew)
            return isVbNet() ? "New " + joinedLines(m_module, {v.typeSpan.begin, v.span.end})
                             : newValue(m_module.text, v);
        return {};
    }

    // The comment block right above the property's first member (Gambas: its Property line);
    // where that has none, the block above the next member that has one. A comment line that is
    // code is no help line, unless the property stands as the writer writes it with that line
    // among its help: Propwright's own code reads back whole.
    std::vector<std::string> helpOf(const Candidate& c, TProperty& p) const
    {
        // VB.NET: a documentation comment's summary.
        if (isVbNet() && c.property) {
            DocComment doc = readDocComment(c.property->comments.of(m_module.text));
            if (doc.isDoc)
                return std::move(doc.help);
        }
        std::vector<const Member*> members;
        if (c.property) {
            members.push_back(c.property);
        } else {
            for (const Member* m : {c.getter, c.letter, c.setter}) {
                if (m)
                    members.push_back(m);
            }
            std::sort(members.begin(), members.end(), [](const Member* a, const Member* b) {
                return a->span.begin < b->span.begin;
            });
        }
        for (const Member* m : members) {
            const std::string_view block = m->comments.of(m_module.text);
            std::vector<std::string> help = helpLines(block, m_style);
            std::vector<std::string> withCode = helpLines(block, m_style, true);
            if (withCode.empty())
                continue;
            if (help != withCode) {
                p.Help = withCode;
                if (writtenByTheWriter(c, members, p))
                    return withCode;
            }
            return help;
        }
        return {};
    }

    // Whether the property's members stand exactly as the writer writes the record: its
    // getter and setter (in Gambas its Property line), their help lines and the empty lines
    // between them.
    bool writtenByTheWriter(const Candidate& c, const std::vector<const Member*>& members,
                            const TProperty& p) const
    {
        struct TextSink
        {
            std::string text;
            std::string_view lineBreak;
            void put(std::string_view s) { text += s; }
            void endLine() { text += lineBreak; }
        };
        const Member& first = *members.front();
        const Member& last = *members.back();
        std::string_view lineBreak = "\n";
        for (std::size_t k = first.firstToken; k < last.endToken; ++k) {
            if (m_module.tokens[k].kind == TokenKind::LineBreak) {
                lineBreak = m_module.tokens[k].text(m_module.text);
                break;
            }
        }
        TextSink sink{{}, lineBreak};
        CodeWriter<TextSink> writer(sink, m_style, m_out.valueTypes);
        if (c.property && m_style.hasPropertyLines())
            writer.propertyLine(p);
        else
            writer.subs(p);
        // The empty lines around them belong to no member; a copy may have lost those at its end.
        const auto withoutBreaks = [&](std::string_view t) {
            while (t.starts_with(lineBreak))
                t.remove_prefix(lineBreak.size());
            while (t.ends_with(lineBreak))
                t.remove_suffix(lineBreak.size());
            return t;
        };
        return withoutBreaks(m_module.text.substr(
                   first.span.begin, last.span.end - first.span.begin)) == withoutBreaks(sink.text);
    }

    // Whether the text holds property code and nothing else of a class.
    bool propertyCodeOnly() const
    {
        if (!m_otherProcedures.empty())
            return false;
        return std::none_of(m_module.members.begin(), m_module.members.end(), [&](const Member& m) {
            switch (m.kind) {
            case MemberKind::Event:
            case MemberKind::Implements:
                // VB.NET's notification is the writer's, with the properties that notify.
                return !(isVbNet() && isNotificationMember(m_module, m));
            case MemberKind::Constant:
            case MemberKind::Enum:
            case MemberKind::UserType:
            case MemberKind::Inherits:
            case MemberKind::Declare:
            case MemberKind::Interface:
            case MemberKind::Delegate:
                return true;
            default:
                return false;
            }
        });
    }

    void addLoneFields()
    {
        m_taken.resize(m_fields.size(), false);
        m_loneFields = m_wantLoneFields && propertyCodeOnly();
        if (!m_loneFields)
            return;
        // Each field of no property, its prefix split after the longest of the records' prefixes
        // (and the starting one) that it starts with: the same whichever order the declarations
        // stand in, so that the code written of the records reads back into them.
        std::vector<std::size_t> byField(m_fields.size(), Nowhere);
        FoldedPrefixes prefixes;
        prefixes.add(starting().APrefix);
        for (std::size_t i = 0; i < m_placed.size(); ++i) {
            byField[m_placed[i].field] = i;
            prefixes.add(m_records[i].APrefix);
        }
        // A prefix that the name starts with is its split (fieldPrefixLength) where a name goes
        // on after it, and no digit; else the split is where it would be without one.
        std::vector<std::size_t> lengths;
        const auto splitAt = [&](std::string_view name) {
            const std::size_t without = fieldPrefixLength(name, {}, m_style.hand.fieldSigil);
            prefixes.lengthsIn(name, lengths);
            for (auto at = lengths.rbegin(); at != lengths.rend(); ++at) {
                const std::size_t n = *at;
                if ((name.size() > n && !(name[n] >= '0' && name[n] <= '9')) || without == n)
                    return n;
            }
            return without;
        };
        m_records.reserve(m_records.size() + m_fields.size());
        m_placed.reserve(m_placed.size() + m_fields.size());
        // In list order: where the style declares the newest first, from the last declaration.
        const bool reversed = m_style.arrangement.declarationsNewestFirst;
        for (std::size_t k = 0; k < m_fields.size(); ++k) {
            const std::size_t i = reversed ? m_fields.size() - 1 - k : k;
            if (byField[i] != Nowhere)
                continue;
            const FieldDeclaration& f = m_fields[i];
            const Variable& v = *f.variable;
            if (f.member->access != Access::Private || f.member->isStatic || v.withEvents ||
                isUsed(v.name) ||
                (!m_namedByLeftOut.empty() && m_namedByLeftOut.contains(v.name)) ||
                isKeyword(m_style.lexicon, v.name))
                continue;
            // One record for one name: a second declaration of it makes none.
            if (i < m_repeated.size() && m_repeated[i]) {
                m_out.report.push_back({f.member->line, ReportKind::NotRead, std::string(v.name),
                                        reportreasons::SecondDeclaration});
                m_taken[i] = true;
                continue;
            }
            // A VB.NET property takes an array type ("As Byte()").
            if (isArray(v) || (!isVbNet() && f.typed->type.ends_with("()"))) {
                m_out.report.push_back({f.member->line, ReportKind::NotRead, std::string(v.name),
                                        reportreasons::Array});
                m_taken[i] = true;
                continue;
            }
            const std::string type = fieldType(*f.typed);
            if (type.empty()) {
                m_out.report.push_back({f.member->line, ReportKind::NotRead, std::string(v.name),
                                        reportreasons::NoType});
                m_taken[i] = true;
                continue;
            }
            // VB.NET's type names its type arguments; one may go on over its lines.
            if (!isRecordType(type)) {
                m_out.report.push_back({f.member->line, ReportKind::NotRead, std::string(v.name),
                                        reportreasons::TypeNotOneWord});
                m_taken[i] = true;
                continue;
            }
            TProperty p;
            const std::size_t prefix = splitAt(v.name);
            // An escaped name that is not one word ("[Unit Price]") makes no record that reads
            // back.
            if (!isRecordName(v.name.substr(prefix)) || !isPrefixText(v.name.substr(0, prefix))) {
                m_out.report.push_back({f.member->line, ReportKind::NotRead, std::string(v.name),
                                        reportreasons::NameNotOneWord});
                m_taken[i] = true;
                continue;
            }
            p.APrefix = std::string(v.name.substr(0, prefix));
            p.Description = std::string(v.name.substr(prefix));
            p.AType = collapsedType(type);
            p.DefaultValue = defaultOf(f.typed == &v ? v : *f.typed);
            if (!defaultReadsBack(p)) {
                m_out.report.push_back({f.member->line, ReportKind::NotRead, std::string(v.name),
                                        reportreasons::NewDefaultNotReadBack});
                m_taken[i] = true;
                continue;
            }
            // VB.NET writes a new object of the field's own type in the type's place ("As New
            // T"): the type as the default spells it reads back.
            if (isVbNet() && makesNewOfType(p.AType, p.DefaultValue)) {
                std::string_view made = std::string_view(p.DefaultValue).substr(3);
                while (!made.empty() && isSpace(made.front()))
                    made.remove_prefix(1);
                p.AType = std::string(made.substr(0, p.AType.size()));
            }
            p.ATest = starting().ATest;
            m_placed.push_back({i, f.member->span.begin});
            m_taken[i] = true;
            m_records.push_back(std::move(p));
        }
    }

    void use(std::string_view field)
    {
        if (m_used.emplace(field, true).second)
            m_out.usedFields.push_back(field);
    }
    bool isUsed(std::string_view field) const { return !m_used.empty() && m_used.contains(field); }

    // The records in list order: as the fields are declared; in the default style, whose writer
    // declares the newest first, the reverse of that when the properties' Subs agree with it,
    // else the order of their first Subs with the fields of no Sub after them.
    void order()
    {
        // The records are sorted by their indices, and each moved once into the list.
        std::vector<std::size_t> order(m_records.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        const auto at = [this](std::size_t i) -> const Placed& { return m_placed[i]; };
        const auto hasSubs = [&](std::size_t i) {
            return m_records[i].ARead || m_records[i].AWrite;
        };
        const auto byField = [&](std::size_t a, std::size_t b) {
            return at(a).field < at(b).field;
        };
        if (m_style.arrangement.declarationsNewestFirst) {
            std::vector<std::size_t> withSubs;
            for (std::size_t i = 0; i < order.size(); ++i) {
                if (hasSubs(i))
                    withSubs.push_back(i);
            }
            std::sort(withSubs.begin(), withSubs.end(),
                      [&](std::size_t a, std::size_t b) { return at(a).at < at(b).at; });
            const bool reversed =
                std::is_sorted(withSubs.begin(), withSubs.end(), [&](std::size_t a, std::size_t b) {
                    return at(a).field > at(b).field;
                });
            const auto newestFirst = [&](std::size_t a, std::size_t b) {
                return at(a).field > at(b).field;
            };
            if (reversed) {
                if (!std::is_sorted(order.begin(), order.end(), newestFirst))
                    std::sort(order.begin(), order.end(), newestFirst);
            } else {
                std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
                    if (hasSubs(a) != hasSubs(b))
                        return hasSubs(a);
                    return hasSubs(a) ? at(a).at < at(b).at : byField(a, b);
                });
            }
        } else if (isVbNet()) {
            // VB.NET: in the order of the properties, an auto-implemented one where it stands;
            // a field of no property before the first property whose declared field follows it.
            std::vector<std::size_t> withSubs;
            std::vector<std::size_t> lone;
            for (std::size_t i = 0; i < order.size(); ++i)
                (hasSubs(i) ? withSubs : lone).push_back(i);
            std::sort(withSubs.begin(), withSubs.end(),
                      [&](std::size_t a, std::size_t b) { return at(a).at < at(b).at; });
            std::sort(lone.begin(), lone.end(), byField);
            order.clear();
            std::size_t next = 0;
            for (const std::size_t i : withSubs) {
                const bool standIn = m_fields[at(i).field].member->kind == MemberKind::Property;
                while (!standIn && next < lone.size() && byField(lone[next], i))
                    order.push_back(lone[next++]);
                order.push_back(i);
            }
            order.insert(order.end(), lone.begin() + static_cast<std::ptrdiff_t>(next), lone.end());
        } else if (!std::is_sorted(order.begin(), order.end(), byField)) {
            std::sort(order.begin(), order.end(), byField);
        }
        // The records put in that order where they stand, each cycle of the order moved round
        // once, and handed over whole.
        std::vector<bool> done(order.size(), false);
        for (std::size_t start = 0; start < order.size(); ++start) {
            if (done[start] || order[start] == start)
                continue;
            TProperty held = std::move(m_records[start]);
            std::size_t k = start;
            while (order[k] != start) {
                m_records[k] = std::move(m_records[order[k]]);
                done[k] = true;
                k = order[k];
            }
            m_records[k] = std::move(held);
            done[k] = true;
        }
        m_out.properties = std::move(m_records);
    }

    // The rest of the class, counted.
    void count()
    {
        OtherCode& rest = m_out.rest;
        // Class_Initialize is a procedure of the class's, though it only sets defaults.
        rest.procedures =
            m_otherProcedures.size() +
            (m_initializer && std::find(m_otherProcedures.begin(), m_otherProcedures.end(),
                                        m_initializer) == m_otherProcedures.end());
        // A field that a property left out uses is that property's, not one of the class's own.
        for (std::size_t i = 0; i < m_fields.size(); ++i) {
            if (!m_taken[i] && !isUsed(m_fields[i].variable->name))
                ++rest.fields;
        }
        for (const Member& m : m_module.members) {
            // VB.NET's notification and its containers are the frame of the property code.
            if (isVbNet() && isNotificationMember(m_module, m))
                continue;
            switch (m.kind) {
            case MemberKind::Blank:
                for (std::size_t k = m.firstToken; k < m.endToken && k < m_module.tokens.size();
                     ++k) {
                    if (m_module.tokens[k].kind == TokenKind::Comment)
                        ++rest.comments;
                }
                break;
            case MemberKind::Constant:
                rest.constants += std::max<std::size_t>(1, m.variables.size());
                break;
            case MemberKind::Enum:
                ++rest.enums;
                break;
            case MemberKind::UserType:
            case MemberKind::Interface:
            case MemberKind::Delegate:
                ++rest.types;
                break;
            case MemberKind::Event:
                ++rest.events;
                break;
            case MemberKind::Declare:
                ++rest.declares;
                break;
            case MemberKind::Option:
            case MemberKind::Directive:
            case MemberKind::Implements:
            case MemberKind::Inherits:
            case MemberKind::Create:
            case MemberKind::Export:
            case MemberKind::Attribute:
                ++rest.statements;
                break;
            case MemberKind::Unparsed:
                if (startsDeclaration(m))
                    m_out.report.push_back({m.line, ReportKind::NotRead, {}, m.reason});
                else
                    ++rest.unread;
                break;
            default:
                break;
            }
        }
    }

    // An unparsed statement that starts as a declaration or a Property line does: its access
    // words, then a name, "Const" or "Property" and a name; not a procedure's head (another
    // style's, as "Property Let" is in Gambas).
    bool startsDeclaration(const Member& m) const
    {
        std::vector<std::string_view> words;
        for (std::size_t k = m.firstToken; k < m.endToken && words.size() < 3; ++k) {
            const Token& t = m_module.tokens[k];
            if (t.isTrivia() || t.kind == TokenKind::LineBreak)
                continue;
            if (t.kind != TokenKind::Word)
                break;
            words.push_back(t.text(m_module.text));
        }
        const auto is = [&](std::size_t i, std::initializer_list<std::string_view> any) {
            return i < words.size() && std::any_of(any.begin(), any.end(), [&](std::string_view w) {
                       return sameFolded(words[i], w);
                   });
        };
        std::size_t i = 0;
        while (is(i, {"Private", "Public", "Dim", "Global", "Static", "Friend"}))
            ++i;
        if (is(i, {"Sub", "Function", "Procedure"}) ||
            (is(i, {"Property"}) && is(i + 1, {"Get", "Let", "Set"})))
            return false;
        return i > 0 || is(0, {"Property", "Const"});
    }

    const Module& m_module;
    const CodeStyle& m_style;
    std::vector<FieldDeclaration> m_fields;
    folding::Map<std::size_t> m_fieldIndex;
    std::vector<bool> m_repeated; // a field whose name an earlier field has, by its index
    folding::Map<std::size_t> m_byName;
    folding::Map<std::string_view> m_defaults;
    folding::Map<bool> m_used;           // the fields that properties use, taken or left out
    folding::Map<bool> m_namedByLeftOut; // the fields that a left-out property's bodies name
    std::vector<Candidate> m_candidates;
    std::vector<const Member*> m_otherProcedures;
    std::vector<std::string_view> m_interfaces; // the names that "Implements" gives
    const Member* m_initializer = nullptr;
    std::vector<TProperty> m_records;
    std::vector<Placed> m_placed;
    std::vector<bool> m_taken;                          // the fields that a record or an entry has
    std::vector<std::unique_ptr<Variable>> m_useFields; // the fields that "Use" declares
    bool m_wantLoneFields = true;
    bool m_loneFields = false;
    ModuleReading m_out;
};

} // namespace

ModuleReading readProperties(const Module& module, bool loneFields)
{
    return PropertyReader(module, loneFields).read();
}
