#include "model/reading/propertyreaderstate.h"

#include "model/reading/changenotices.h"
#include "model/reading/fieldprefix.h"
#include "model/reading/reportreasons.h"
#include "model/reading/typenames.h"
#include "model/styles/lexicon.h"
#include "model/text/foldedprefixes.h"
#include "model/text/spaces.h"

#include <algorithm>

// The fields of no property: the fields that the properties use, and in a text of property code
// alone a record of each Private field that none uses.

namespace propertyreading {

void PropertyReader::noteFieldsOfProperties()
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

bool PropertyReader::propertyCodeOnly() const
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

void PropertyReader::addLoneFields()
{
    if (!m_wantLoneFields || !propertyCodeOnly())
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
    // A prefix that the name starts with is its split (fieldPrefixLength) where a name goes on
    // after it, and no digit; else the split is where it would be without one.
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
            isUsed(v.name) || (!m_namedByLeftOut.empty() && m_namedByLeftOut.contains(v.name)) ||
            isKeyword(m_style.lexicon, v.name))
            continue;
        TProperty p;
        m_taken[i] = true;
        if (const std::string_view fault = loneRecord(i, splitAt(v.name), p); !fault.empty()) {
            m_out.report.push_back(
                {f.member->line, ReportKind::NotRead, std::string(v.name), fault});
            continue;
        }
        m_placed.push_back({i, f.member->span.begin});
        m_records.push_back(std::move(p));
    }
}

std::string_view PropertyReader::loneRecord(std::size_t i, std::size_t prefix, TProperty& p) const
{
    using namespace reportreasons;
    const FieldDeclaration& f = m_fields[i];
    const Variable& v = *f.variable;
    // One record for one name: a second declaration of it makes none.
    if (i < m_repeated.size() && m_repeated[i])
        return SecondDeclaration;
    // A VB.NET property takes an array type ("As Byte()").
    if (isArray(v) || (!isVbNet() && f.typed->type.ends_with("()")))
        return Array;
    const std::string type = fieldType(*f.typed);
    if (type.empty())
        return NoType;
    // VB.NET's type names its type arguments; one may go on over its lines.
    if (!isRecordType(type))
        return TypeNotOneWord;
    // An escaped name that is not one word ("[Unit Price]") makes no record that reads back.
    if (!isRecordName(v.name.substr(prefix)) || !isPrefixText(v.name.substr(0, prefix)))
        return NameNotOneWord;
    p.APrefix = std::string(v.name.substr(0, prefix));
    p.Description = std::string(v.name.substr(prefix));
    p.AType = collapsedType(type);
    p.DefaultValue = defaultOf(f.typed == &v ? v : *f.typed);
    if (!defaultReadsBack(p))
        return NewDefaultNotReadBack;
    // VB.NET writes a new object of the field's own type in the type's place ("As New
    // T"): the type as the default spells it reads back.
    if (isVbNet() && makesNewOfType(p.AType, p.DefaultValue)) {
        const std::string_view made =
            spaces::leftTrimmed(std::string_view(p.DefaultValue).substr(3));
        p.AType = std::string(made.substr(0, p.AType.size()));
    }
    p.ATest = starting().ATest;
    return {};
}

void PropertyReader::use(std::string_view field)
{
    if (m_used.emplace(field, true).second)
        m_out.usedFields.push_back(field);
}

} // namespace propertyreading
