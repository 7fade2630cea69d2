#include "model/reading/fieldreader.h"

#include "model/reading/accessorshapes.h"
#include "model/reading/fieldprefix.h"
#include "model/reading/helplines.h"
#include "model/reading/joinedlines.h"
#include "model/reading/moduletext.h"
#include "model/reading/propertyreader.h"
#include "model/reading/reportreasons.h"
#include "model/reading/typenames.h"
#include "model/text/foldedmap.h"
#include "model/text/folding.h"
#include "model/text/spaces.h"

#include <algorithm>
#include <utility>

namespace {

using folding::sameFolded;

bool isPublic(const Member& m)
{
    return m.access == Access::Public || m.access == Access::Global;
}

using spaces::trimmed;

class FieldReader
{
public:
    FieldReader(const ChosenModule& chosen, const FieldInputs& inputs)
        : m_module(chosen.module), m_style(*chosen.module.style), m_inputs(inputs),
          m_properties(chosen.reading), m_helpCopiesLeft(chosen.lines + 1000)
    {
        // Each member's name, and each property's that a field makes; room for them at once, as
        // one declaration may name a great many.
        m_names.reserve(m_properties.memberNames.size());
        for (const std::string_view name : m_properties.memberNames)
            ++m_names[name];
        for (const std::string_view field : m_properties.usedFields)
            m_used.emplace(field, true);
        if (m_style.hasInitializer()) {
            if (const Member* initializer = initializerOf(m_module)) {
                for (const Assignment& a : fieldAssignments(m_module, *initializer))
                    m_defaults.emplace(a.field, a.value);
            }
        }
        // A user type that the class keeps to itself, which no public property can take.
        for (const Member& m : m_module.members) {
            if (m.kind == MemberKind::UserType && m.access != Access::Public &&
                m.access != Access::Global)
                m_privateTypes.emplace(m.name, true);
        }
        const std::string_view globals = m_style.hand.fieldsProcedure;
        m_wholeClass =
            std::any_of(m_module.members.begin(), m_module.members.end(), [&](const Member& m) {
                return m.kind == MemberKind::Procedure &&
                       (globals.empty() || !sameFolded(m.name, globals));
            });
    }

    CodeReading read()
    {
        CodeReading reading;
        reading.rest = m_properties.rest;
        reading.rest.fields = 0;
        reading.rest.properties = m_properties.found;
        // The entries of statements that do not parse stand; the properties' are not this
        // reading's.
        for (const ReportEntry& e : m_properties.report) {
            if (e.kind == ReportKind::NotRead && e.name.empty())
                m_report.push_back(e);
        }
        const std::string_view globals = m_style.hand.fieldsProcedure;
        std::size_t names = 0;
        for (const Member& m : m_module.members) {
            if (m.kind == MemberKind::Field)
                names += m.variables.size();
        }
        m_records.reserve(names);
        for (const Member& m : m_module.members) {
            if (m.kind == MemberKind::Field) {
                declaration(m, m.variables, reading);
            } else if (m.kind == MemberKind::Constant) {
                for (const Variable& v : m.variables)
                    report(m, v, ReportKind::NotRead, reportreasons::Constant);
            } else if (m.kind == MemberKind::Procedure && !globals.empty() &&
                       sameFolded(m.name, globals)) {
                declaration(m, m.locals, reading);
            }
        }
        sortByLine(m_report);
        reading.report = std::move(m_report);
        reading.properties = std::move(m_records);
        reading.style = m_style.id;
        reading.valueTypes = m_properties.valueTypes;
        return reading;
    }

private:
    void report(const Member& m, const Variable& v, ReportKind kind, std::string_view reason)
    {
        m_report.push_back({lineOf(m, v), kind, std::string(v.name), reason});
    }

    // The line of a name: its declaration's, or for a local of the fields' Sub its own.
    std::size_t lineOf(const Member& m, const Variable& v) const
    {
        if (m.kind != MemberKind::Procedure)
            return m.line;
        std::size_t line = m.line;
        for (const Statement& s : m.body) {
            if (s.span.begin <= v.nameSpan.begin)
                line = s.line;
        }
        return line;
    }

    // The help lines of a declaration: its comment block, or else the comment after it.
    std::vector<std::string> helpOf(const Member& m) const
    {
        std::vector<std::string> help = helpLines(m.comments.of(m_module.text), m_style);
        if (help.empty() && !m.trailingComment.empty()) {
            // Its lines, trimmed: a comment that the language continues holds the next line too.
            for (const std::string& line :
                 helpLines(m.trailingComment.of(m_module.text), m_style)) {
                const std::string_view text = withoutContinuation(trimmed(line), m_style);
                if (!text.empty())
                    help.emplace_back(text);
            }
        }
        return help;
    }

    void declaration(const Member& m, const std::vector<Variable>& variables, CodeReading& reading)
    {
        if (variables.empty())
            return;
        const std::vector<std::string> help =
            m.kind == MemberKind::Procedure ? std::vector<std::string>() : helpOf(m);
        const std::string_view untyped = m_style.hand.untypedListType;
        // Where the language gives a list's names the type after them: the name that gives each
        // its type, found from the end in one pass.
        std::vector<std::size_t> typedBy(variables.size());
        for (std::size_t k = variables.size(); k-- > 0;)
            typedBy[k] =
                !variables[k].type.empty() || k + 1 == variables.size() ? k : typedBy[k + 1];
        for (std::size_t i = 0; i < variables.size(); ++i) {
            const Variable& v = variables[i];
            if (m_wholeClass && !m_inputs.allFields && !isPublic(m) &&
                m.kind != MemberKind::Procedure) {
                ++reading.rest.fields;
                continue;
            }
            if (!m_used.empty() && m_used.contains(v.name)) {
                report(m, v, ReportKind::NotMade, reportreasons::UsedByProperty);
                continue;
            }
            if (m.inConditional) {
                report(m, v, ReportKind::NotRead, reportreasons::ConditionalField);
                continue;
            }
            if (isArrayField(v) || variables[typedBy[i]].type.ends_with("()")) {
                report(m, v, ReportKind::NotRead, reportreasons::Array);
                continue;
            }
            if (v.withEvents) {
                report(m, v, ReportKind::NotRead, reportreasons::WithEvents);
                continue;
            }
            if (m.isStatic) {
                report(m, v, ReportKind::NotRead, reportreasons::StaticField);
                continue;
            }
            // A name without a type: a Variant where the language says so, else the type of
            // the next name that has one.
            const Variable* typed = untyped.empty() ? &variables[typedBy[i]] : &v;
            const std::string type = fieldTypeOf(*typed, m_style);
            if (type.empty()) {
                report(m, v, ReportKind::NotRead, reportreasons::NoType);
                continue;
            }
            // VB.NET's types hold their type arguments: "List(Of String)".
            if (m_style.id == CodeStyleId::VbNet ? !isVbNetTypeName(type) : !isTypeName(type)) {
                report(m, v, ReportKind::NotRead, reportreasons::TypeNotOneWord);
                continue;
            }
            if (!m_privateTypes.empty() && m_privateTypes.contains(type)) {
                report(m, v, ReportKind::NotRead, reportreasons::PrivateUserType);
                continue;
            }
            const std::size_t prefix =
                fieldPrefixLength(v.name, m_inputs.prefix, m_style.hand.fieldSigil);
            const std::string_view name = v.name.substr(prefix);
            if (!isRecordName(name)) {
                report(m, v, ReportKind::NotRead, reportreasons::NameNotOneWord);
                continue;
            }
            if (isKeyword(m_style.lexicon, name)) {
                report(m, v, ReportKind::NotMade, reportreasons::NameIsKeyword);
                continue;
            }
            // The user's prefix and the name may make one ("f" and "or" in VBA).
            const std::string_view ownPrefix = v.name.substr(0, prefix);
            if (ownPrefix.empty() && !m_inputs.prefix.empty() &&
                isKeyword(m_style.lexicon, m_inputs.prefix + std::string(name))) {
                report(m, v, ReportKind::NotMade, reportreasons::FieldNameIsKeyword);
                continue;
            }
            // The property's name, unless a member of the module other than its field has it.
            const auto [named, added] = m_names.try_emplace(name, 0);
            if (!added && named->second > (sameFolded(name, v.name) ? 1u : 0u)) {
                report(m, v, ReportKind::NotMade, reportreasons::NameTaken);
                continue;
            }
            ++named->second;
            TProperty p;
            p.Description = std::string(name);
            p.APrefix = std::string(v.name.substr(0, prefix));
            if (p.APrefix.empty())
                p.APrefix = m_inputs.prefix.empty() ? std::string(m_style.hand.fieldPrefix)
                                                    : m_inputs.prefix;
            p.AType = collapsedType(type);
            p.DefaultValue = defaultOf(v, *typed);
            // VB.NET writes a new object of the field's own type in the type's place.
            // A default that ends in " _" would carry its line over the next.
            if (spaces::endsInContinuationMark(p.DefaultValue) ||
                (m_style.id == CodeStyleId::VbNet && makesNewOfType(p.AType, p.DefaultValue) &&
                 !readsAsNewObject(p.DefaultValue))) {
                report(m, v, ReportKind::NotRead, reportreasons::NewDefaultNotReadBack);
                continue;
            }
            p.ARead = true;
            p.AWrite = true;
            // Where the style writes no change test for the type (a VBA Variant), the code shows
            // none, and the record says so.
            p.ATest = m_inputs.test && showsChangeTest(m_style, p.AType);
            const bool ownHelp = !help.empty() && help.size() <= m_helpCopiesLeft;
            if (ownHelp)
                m_helpCopiesLeft -= help.size();
            p.Help = ownHelp ? help : m_inputs.help;
            m_records.push_back(std::move(p));
        }
    }

    // A name that takes the type of the next one takes its default too.
    std::string defaultOf(const Variable& v, const Variable& typed) const
    {
        if (!m_defaults.empty()) {
            if (const auto found = m_defaults.find(v.name); found != m_defaults.end())
                return std::string(found->second);
        }
        // Where the style sets defaults in its initializer, a field has none of its own. VB.NET's
        // may go on over its lines: the record keeps it on one.
        const bool vbnet = m_style.id == CodeStyleId::VbNet;
        if (!typed.initializer.empty() && !m_style.hasInitializer())
            return vbnet ? joinedLines(m_module, typed.initializerSpan)
                         : defaultText(typed.initializer);
        if (typed.isNew)
            return vbnet ? "New " + joinedLines(m_module, {typed.typeSpan.begin, typed.span.end})
                         : newValue(m_module.text, typed);
        return {};
    }

    const Module& m_module;
    const CodeStyle& m_style;
    const FieldInputs& m_inputs;
    const ModuleReading& m_properties;
    folding::FlatMap<std::size_t> m_names;
    folding::FlatMap<bool> m_used;
    folding::FlatMap<bool> m_privateTypes;
    folding::FlatMap<std::string_view> m_defaults;
    bool m_wholeClass = false;
    std::size_t m_helpCopiesLeft;
    std::vector<TProperty> m_records;
    std::vector<ReportEntry> m_report;
};

} // namespace

CodeReading readFieldDeclarations(std::string_view text, const FieldInputs& inputs,
                                  CodeStyleId inUse)
{
    const ModuleText source(text);
    // The fields are this reader's to make: the property reader makes no records of them.
    const ChosenModule chosen = chooseModule(source.utf8(), inUse, false);
    CodeReading reading = FieldReader(chosen, inputs).read();
    reading.lines = chosen.lines;
    // A text without property code has no field, made or not, and no property.
    const bool nothing = reading.properties.empty() && reading.report.empty() &&
                         reading.rest.fields == 0 && reading.rest.properties == 0;
    std::vector<ReportEntry> whole = wholeTextEntries(source, reading.lines, nothing);
    reading.report.insert(reading.report.begin(), whole.begin(), whole.end());
    return reading;
}
