#include "model/encapsulation/encapsulation.h"

#include "model/editing/classtext.h"
#include "model/encapsulation/changenotification.h"
#include "model/encapsulation/classframe.h"
#include "model/encapsulation/classnames.h"
#include "model/encapsulation/classshape.h"
#include "model/encapsulation/classtokens.h"
#include "model/encapsulation/declarationedits.h"
#include "model/encapsulation/fieldstatements.h"
#include "model/encapsulation/propertycode.h"
#include "model/encapsulation/takenfields.h"
#include "model/encapsulation/userenames.h"
#include "model/reading/moduletext.h"
#include "model/reading/propertyreader.h"
#include "model/text/folding.h"

#include <algorithm>
#include <deque>
#include <utility>

namespace {

// The name that an exported VBA class's header gives it: Attribute VB_Name = "Account".
std::string_view headerName(const Module& module)
{
    for (const Member& m : module.members) {
        if (m.kind != MemberKind::Header)
            continue;
        for (std::size_t i = m.firstToken; i < m.endToken; ++i) {
            if (!classtokens::isWord(module, i, "Attribute"))
                continue;
            const std::size_t name = classtokens::codeAfter(module, i);
            if (!classtokens::isWord(module, name, "VB_Name"))
                continue;
            const std::size_t equals = classtokens::codeAfter(module, name);
            const std::size_t value = classtokens::codeAfter(module, equals);
            if (value < module.tokens.size() && module.tokens[value].kind == TokenKind::String &&
                !module.tokens[value].unterminated) {
                const std::string_view text = module.tokens[value].text(module.text);
                if (text.size() > 2)
                    return text.substr(1, text.size() - 2);
            }
        }
    }
    return {};
}

// The first member that the module does not read whole: a statement that does not parse, or a
// block without its end, which takes in what follows it up to a statement that ends it. Null
// when the module reads whole.
const Member* firstBroken(const Module& module)
{
    for (const Member& m : module.members) {
        const bool block =
            m.kind == MemberKind::Procedure || m.kind == MemberKind::UserType ||
            (m.kind == MemberKind::Enum && module.style->grammar.enums == EnumForm::Block);
        if (m.kind == MemberKind::Unparsed || (block && m.end.empty()))
            return &m;
    }
    return nullptr;
}

class Encapsulator
{
public:
    // Without a style, the module that chose it is the one read: the class is not parsed again.
    Encapsulator(std::string_view bytes, std::optional<CodeStyleId> style,
                 const EncapsulationRequest& request)
        : m_source(bytes), m_request(request),
          m_module(style ? parseModule(m_source.utf8(), codeStyle(*style))
                         : chooseModule(m_source.utf8(), defaultCodeStyle().id).module),
          m_style(*m_module.style)
    {
        m_out.style = m_style.id;
    }

    Encapsulation run()
    {
        if (!requestFits())
            return finish();
        m_frame = classFrame(m_module, m_request, m_refusals);
        if (!m_refusals.empty())
            return finish();
        const Module& scope = m_frame.view;
        const std::vector<FieldStatement> statements = fieldStatements(scope);
        const ClassNames names(scope);
        FieldChoice choice = chooseFields(scope, statements, names, m_request);
        m_refusals = std::move(choice.refusals);
        m_taken = std::move(choice.taken);
        m_out.leftAsTheyAre = std::move(choice.leftAsTheyAre);
        m_typeName = wrappingTypeName(names);
        // The fields that were not refused go on, so that every refusal is found at once.
        const std::string_view lineBreak = classtokens::lineBreakOf(m_module);
        // Only a setter tells of a change: read-only properties alone need nothing.
        const bool setters = std::any_of(m_taken.begin(), m_taken.end(),
                                         [](const TakenField& f) { return !f.readOnly; });
        if (m_request.notify && setters)
            m_notification = changeNotification(m_frame, names, lineBreak, m_edits, m_refusals);
        const ModuleReading reading = readProperties(m_module);
        renameUses(scope, m_taken, m_edits, m_refusals);
        declarationEdits(scope, m_taken, m_request, m_typeName, lineBreak, m_edits);
        propertyEdits(m_frame, m_taken, m_request, m_notification, reading.valueTypes, lineBreak,
                      m_edits, m_refusals);
        if (!m_refusals.empty())
            return finish();
        write();
        return finish();
    }

private:
    // The options that the class's language has.
    bool requestFits()
    {
        const std::string name(m_style.name);
        if (m_style.grammar.procedures.empty()) {
            m_refusals.push_back({0, "the class is read as " + name +
                                         ", whose fields are not made properties in place yet: "
                                         "nothing can be encapsulated in it"});
            return false;
        }
        // Only a VB.NET class declares its event and implements the interface that tells of it.
        if (m_request.notify && m_style.grammar.containers.empty())
            m_refusals.push_back({0, "--notify raises VB.NET's PropertyChanged: the class is "
                                     "read as " +
                                         name});
        if (m_request.wrapInType && m_style.id != CodeStyleId::Vba)
            m_refusals.push_back(
                {0, "--wrap-in-type makes a VBA type: the class is read as " + name});
        if (m_request.useField && !m_style.grammar.propertyLines)
            m_refusals.push_back(
                {0, "--use writes a Gambas Property line: the class is read as " + name});
        if (m_request.wrapInType && m_request.useField)
            m_refusals.push_back({0, "--wrap-in-type and --use exclude each other"});
        return m_refusals.empty();
    }

    // "T" and the class's name, which no member or local may have, nor "this".
    std::string wrappingTypeName(const ClassNames& names)
    {
        if (!m_request.wrapInType)
            return {};
        std::string className(headerName(m_module));
        if (className.empty())
            className = m_request.className;
        if (className.empty()) {
            m_refusals.push_back({0, "--wrap-in-type names its type after the class, which has "
                                     "no Attribute VB_Name line and was not read from a file"});
            return {};
        }
        if (!isOneWord(className)) {
            m_refusals.push_back({0, "--wrap-in-type names its type after the class, whose name " +
                                         className + " is not one word"});
            return {};
        }
        std::string typeName = std::string(wrapping::TypePrefix) + className;
        for (const std::string_view name : {std::string_view(typeName), wrapping::Holder}) {
            const ClassNames::Holder* h = names.member(name);
            if (!h)
                h = names.localOrParameter(name);
            if (h)
                m_refusals.push_back({0, "--wrap-in-type: " + std::string(name) +
                                             " would have the name of " + names.describe(*h)});
        }
        return typeName;
    }

    void write()
    {
        const std::string_view utf8 = m_source.utf8();
        std::vector<TextEdit>& edits = m_edits;
        sortEdits(edits);
        if (!editsFit(edits, utf8.size())) {
            failCheck("its edits overlap");
            return;
        }
        std::string written = applyEdits(utf8, edits);
        if (const std::string difference = shapeDifference(parseModule(written, m_style));
            !difference.empty()) {
            failCheck(difference);
            return;
        }
        std::optional<std::vector<TextEdit>> ofBytes = m_source.editsOfBytes(std::move(edits));
        if (!ofBytes) {
            m_refusals.push_back({0, "the class written would hold a character that "
                                     "Windows-1252, the class's code page, has not"});
            return;
        }
        // A class in UTF-8 is the text written already.
        m_out.text =
            m_source.windows1252() ? applyEdits(m_source.bytes(), *ofBytes) : std::move(written);
        m_out.edits = std::move(*ofBytes);
        for (const TakenField& f : m_taken)
            m_out.properties.push_back(f.property);
    }

    // The class written has the class's members, its fields renamed, and besides them only
    // members of the new names: the properties and their procedures, Class_Initialize, the
    // wrapping type and its one value; each property has its getter. The first difference, or
    // none.
    std::string shapeDifference(const Module& written) const
    {
        using Kind = ClassShape::Kind;
        ClassShape expected(m_module);
        std::deque<std::string> names; // the new names, which the map and the shapes view
        folding::Map<bool> newNames;
        const auto newName = [&](std::string name) {
            names.push_back(std::move(name));
            newNames.emplace(names.back(), true);
            return std::string_view(names.back());
        };
        const HeadShape& getter = m_style.hand.getter;
        const HeadShape& setter = m_style.hand.setter;
        for (const TakenField& f : m_taken) {
            expected.add(Kind::Field, f.variable->name, -1);
            if (m_request.useField)
                expected.add(Kind::Property, newName(f.property));
            else if (!m_request.wrapInType)
                expected.add(Kind::Field, newName(f.field()));
            newName(f.property);
            newName(std::string(getter.namePrefix) + f.property + std::string(getter.nameSuffix));
            newName(std::string(setter.namePrefix) + f.property + std::string(setter.nameSuffix));
        }
        if (m_request.wrapInType) {
            expected.add(Kind::Field, newName(std::string(wrapping::Holder)));
            newName(m_typeName);
        }
        for (const std::string& name : m_notification.newNames)
            newName(name);
        const std::string_view initializer = m_style.hand.initializer;
        newName(std::string(initializer.substr(initializer.rfind(' ') + 1)));

        const ClassShape shape(written);
        if (std::string difference = shape.differenceFrom(expected, newNames); !difference.empty())
            return difference;
        for (const TakenField& f : m_taken) {
            const std::string getterName =
                std::string(getter.namePrefix) + f.property + std::string(getter.nameSuffix);
            const bool found =
                m_request.useField || m_style.hasPropertyLines() || m_style.hasPropertyBlocks()
                    ? shape.count(Kind::Property, f.property) > 0
                    : shape.count(Kind::PropertyGet, getterName) +
                              shape.count(Kind::Sub, getterName) +
                              shape.count(Kind::Function, getterName) >
                          0;
            if (!found)
                return "no getter of the property " + f.property;
        }
        return {};
    }

    // A class that reads whole must read whole again with its new properties: otherwise the
    // encapsulation is at fault. A class that does not may read otherwise once changed.
    void failCheck(const std::string& why)
    {
        if (const Member* broken = firstBroken(m_module)) {
            const std::string what = broken->kind == MemberKind::Unparsed
                                         ? "does not parse (" + std::string(broken->reason) + ")"
                                         : "starts a block without its end";
            m_refusals.push_back({broken->line, "this line " + what +
                                                    ", and the class written would read "
                                                    "otherwise around it (" +
                                                    why + ")"});
            return;
        }
        m_out.failedCheck = true;
        m_refusals.push_back({0, "the class written would not parse again as the class with its "
                                 "new properties (" +
                                     why + "): this is a fault of the encapsulation"});
    }

    Encapsulation finish()
    {
        if (!m_refusals.empty()) {
            m_out.text.clear();
            m_out.edits.clear();
            m_out.properties.clear();
        }
        std::stable_sort(m_refusals.begin(), m_refusals.end(),
                         [](const EncapsulationRefusal& a, const EncapsulationRefusal& b) {
                             return a.line < b.line;
                         });
        m_out.refusals = std::move(m_refusals);
        return std::move(m_out);
    }

    ClassText m_source;
    const EncapsulationRequest& m_request;
    Module m_module;
    const CodeStyle& m_style;
    ClassFrame m_frame; // the class taken, and its members
    ChangeNotification m_notification;
    std::vector<TakenField> m_taken;
    std::string m_typeName; // of the wrapping type
    std::vector<TextEdit> m_edits;
    std::vector<EncapsulationRefusal> m_refusals;
    Encapsulation m_out;
};

} // namespace

CodeStyleId encapsulationStyle(std::string_view bytes, CodeStyleId inUse)
{
    const ClassText source(bytes);
    return chooseModule(source.utf8(), inUse).module.style->id;
}

Encapsulation encapsulate(std::string_view bytes, std::optional<CodeStyleId> style,
                          const EncapsulationRequest& request)
{
    return Encapsulator(bytes, style, request).run();
}
