#pragma once

#include "model/reading/accessorshapes.h"
#include "model/reading/moduledeclarations.h"
#include "model/reading/propertyreader.h"
#include "model/text/foldedmap.h"
#include "model/text/folding.h"

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The property reader's state and its steps, shared by the files that define them:
// propertycandidates.cpp finds a module's properties and their accessors, propertyrecords.cpp
// makes a record of each or leaves it out, propertyhelp.cpp takes its help, propertynotes.cpp
// notes what the list does not keep, lonefields.cpp makes records of the fields of no property,
// recordorder.cpp puts the records in list order and othercode.cpp counts the rest of the class.
namespace propertyreading {

using folding::endsFolded;
using folding::sameFolded;
using folding::startsFolded;

constexpr std::size_t Nowhere = std::numeric_limits<std::size_t>::max();

// What the window's inputs start with, where the text does not say: made once.
const TProperty& starting();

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

// A candidate's getter and setters, in the order that they stand in the text.
std::vector<const Member*> proceduresInTextOrder(const Candidate& c);

// Whether a member is written as the writer writes it: Public, or with no access word.
inline bool isPublic(const Member& m)
{
    return m.access == Access::Public || m.access == Access::None;
}

// What the property reader knows of the module: its fields, its defaults, its candidates.
class PropertyReader
{
public:
    PropertyReader(const Module& module, bool loneFields);

    ModuleReading read();

private:
    // Where a record stands: its field and its first member, beside it in m_records.
    struct Placed
    {
        std::size_t field = Nowhere; // its field's index in m_fields
        std::size_t at = 0;          // where its first member starts
    };

    bool isVba() const { return m_style.id == CodeStyleId::Vba; }
    bool isVbNet() const { return m_style.id == CodeStyleId::VbNet; }
    bool isField(std::string_view name) const { return m_fieldIndex.contains(name); }
    bool isInitializer(const Member& m) const { return ::isInitializer(m_style, m); }
    std::string fieldType(const Variable& v) const { return fieldTypeOf(v, m_style); }

    // propertycandidates.cpp: the module's members, each property's among its candidates.
    void collect();
    void addName(std::string_view name);
    Candidate& candidate(std::string_view name, const Member& member);
    void place(const Member*& slot, Candidate& c, const Member& member);
    // Which property a procedure serves, by its kind and name; false for another procedure.
    bool takeProcedure(const Member& m);
    bool isFieldsProcedure(const Member& m) const;
    // Whether a VBA procedure implements a member of an interface: "IShape_Area" of
    // "Implements IShape".
    bool implementsInterface(std::string_view name) const;

    // propertyrecords.cpp: a record of each candidate, or the reason why it is left out.
    void readDefaults();
    void solve(const Candidate& given);
    // A VB.NET auto-implemented property ("Public Property Name As String = "x""): a record over
    // the field that the language makes for it, the style's prefix and its name ("_Name"), of
    // its type, its initializer the field's default. moduleFields gives its declaration as the
    // field, by the property's name.
    void solveAutoProperty(const Candidate& c);
    // A record of the candidate, over m_fields[field], its first member at "at": with its help
    // and its notes.
    void take(const Candidate& c, std::size_t field, std::size_t at, TProperty p);
    void leaveOut(const Candidate& c, std::string_view reason);
    // Why a getter's or setter's body is not one that a record holds, or empty when it is.
    std::string_view accessorFault(const Member& m, const AccessorBody& body, bool getter) const;
    // Why a VB.NET Property is no record, or empty: its parameters ("Item(index As Integer)"),
    // the interface's member it implements, a head without a body (MustOverride).
    std::string_view vbNetPropertyFault(const Member& m) const;
    // Whether the record's default reads back where the code writes it: VB.NET writes a new
    // object of the field's own type in the type's place ("As New T()").
    bool defaultReadsBack(const TProperty& p) const;
    // VB.NET's property takes an array of its type ("As Byte()"), not dimensions after its
    // field's name.
    bool isArray(const Variable& v) const;
    // VB.NET names its type arguments, array brackets and "?" ("Dictionary(Of String,
    // Integer)", "String()", "Integer?").
    bool isRecordType(std::string_view type) const;
    std::string defaultOf(const Variable& v) const;

    // propertyhelp.cpp: the comment block right above the property's first member (Gambas: its
    // Property line); where that has none, the block above the next member that has one. A
    // comment line that is code is no help line, unless the property stands as the writer
    // writes it with that line among its help: Propwright's own code reads back whole.
    std::vector<std::string> helpOf(const Candidate& c, TProperty& p) const;
    // Whether the property's members stand exactly as the writer writes the record: its
    // getter and setter (in Gambas its Property line), their help lines and the empty lines
    // between them.
    bool writtenByTheWriter(const Candidate& c, const std::vector<const Member*>& members,
                            const TProperty& p) const;

    // propertynotes.cpp: what the list does not keep of a property read: a getter or setter
    // that is not Public (the VBA writer writes Public), an attribute other than the
    // description; the description is the help where no comment gives one.
    void note(const Candidate& c, TProperty& p);
    void note(std::size_t line, const TProperty& p, std::string_view reason);
    // What a VB.NET property read has that the code written back does not: an access other
    // than Public (the property's or an accessor's), Shared, other modifiers, attributes, the
    // auto-implemented form, documentation beside the summary.
    void noteVbNet(const Candidate& c, const TProperty& p);

    // lonefields.cpp: the fields that the properties use: a record's own, and for a property
    // left out the one named by a prefix (of a few characters at most) and its name, which is
    // not one of the class's own fields either.
    void noteFieldsOfProperties();
    void use(std::string_view field);
    bool isUsed(std::string_view field) const { return !m_used.empty() && m_used.contains(field); }
    // Whether the text holds property code and nothing else of a class.
    bool propertyCodeOnly() const;
    void addLoneFields();
    // The record of the field of no property at m_fields[i], its prefix the name's first
    // characters; or why it makes none.
    std::string_view loneRecord(std::size_t i, std::size_t prefix, TProperty& p) const;

    // recordorder.cpp: the records in list order: as the fields are declared; in the default
    // style, whose writer declares the newest first, the reverse of that when the properties'
    // Subs agree with it, else the order of their first Subs with the fields of no Sub after
    // them.
    void order();

    // othercode.cpp: the rest of the class, counted.
    void count();
    // An unparsed statement that starts as a declaration or a Property line does: its access
    // words, then a name, "Const" or "Property" and a name; not a procedure's head (another
    // style's, as "Property Let" is in Gambas).
    bool startsDeclaration(const Member& m) const;

    const Module& m_module;
    const CodeStyle& m_style;
    std::vector<FieldDeclaration> m_fields;
    folding::FlatMap<std::size_t> m_fieldIndex;
    std::vector<bool> m_repeated; // a field whose name an earlier field has, by its index
    folding::FlatMap<std::size_t> m_byName;
    folding::FlatMap<std::string_view> m_defaults;
    folding::FlatMap<bool> m_used;           // the fields that properties use, taken or left out
    folding::FlatMap<bool> m_namedByLeftOut; // the fields that a left-out property's bodies name
    std::vector<Candidate> m_candidates;
    std::vector<const Member*> m_otherProcedures;
    std::vector<std::string_view> m_interfaces; // the names that "Implements" gives
    const Member* m_initializer = nullptr;
    std::vector<TProperty> m_records;
    std::vector<Placed> m_placed;
    std::vector<bool> m_taken;                          // the fields that a record or an entry has
    std::vector<std::unique_ptr<Variable>> m_useFields; // the fields that "Use" declares
    bool m_wantLoneFields = true;
    ModuleReading m_out;
};

} // namespace propertyreading
