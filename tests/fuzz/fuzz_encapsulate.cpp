// Encapsulation of any text with any choice of fields and options, in every style: either the
// class written, or refusals and nothing else. The class written is the text with its edits
// applied, so that no byte outside their spans changed; it never fails the encapsulation's own
// check that it parses again as the class with its new properties; and read again, it has no
// more statements that do not parse than the text had, and a member of each new property's
// name. Never a crash or a sanitizer report.
//
// The input's first byte chooses the style, the second the options (and the property names that
// the user gives; bit 5: VB.NET's change notification), the third which fields are taken; the
// rest is the class.
#include "model/editing/classtext.h"
#include "model/editing/textedits.h"
#include "model/encapsulation/encapsulation.h"
#include "model/reading/module.h"
#include "model/reading/propertyreader.h"
#include "model/text/folding.h"
#include "model/text/windows1252.h"
#include "require.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

std::size_t unparsed(const Module& module)
{
    return static_cast<std::size_t>(
        std::count_if(module.members.begin(), module.members.end(),
                      [](const Member& m) { return m.kind == MemberKind::Unparsed; }));
}

// The names of the module's procedures and Property lines, for a look-up that does not go
// through all of them for each property.
folding::Map<bool> memberNames(const Module& module)
{
    folding::Map<bool> names;
    for (const Member& m : module.members) {
        if (m.kind == MemberKind::Procedure || m.kind == MemberKind::Property)
            names.emplace(m.name, true);
    }
    return names;
}

// A procedure or a Property line of the property's name, or its getter's.
bool hasMember(const folding::Map<bool>& names, const CodeStyle& style, std::string_view name)
{
    const HeadShape& getter = style.hand.getter;
    const std::string getterName =
        std::string(getter.namePrefix) + std::string(name) + std::string(getter.nameSuffix);
    return names.contains(name) || names.contains(getterName);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    const std::span<const CodeStyle> styles = codeStyles();
    const CodeStyle& style = styles[data[0] % styles.size()];
    const std::uint8_t options = data[1];
    const std::uint8_t choice = data[2];
    const std::string_view text(reinterpret_cast<const char*>(data + 3), size - 3);

    EncapsulationRequest request;
    request.place = options & 1 ? PropertyPlace::End : PropertyPlace::AfterDeclarations;
    request.wrapInType = (options & 2) != 0;
    request.useField = (options & 4) != 0;
    request.notify = (options & 32) != 0;
    request.className = "Fuzzed";
    const ClassText source(text);
    const Module before = parseModule(source.utf8(), style);
    // Every public field (without bit 3), or the fields that choice's bits pick by their place,
    // every third of them read-only, and with bit 4 one that is not there. A field taken writes
    // a few hundred bytes of property code, which the encapsulation parses again with the class:
    // a megabyte of names would write fifty, more than a run may take here. So a class of more
    // than MaxFields fields has only its first MaxFields picked by name; the time that very
    // many fields take is measured by bench_encapsulate.
    constexpr std::size_t MaxFields = 64;
    const std::vector<FieldDeclaration> fields = moduleFields(before);
    if ((options & 8) || fields.size() > MaxFields) {
        for (std::size_t i = 0; i < fields.size() && i < MaxFields; ++i) {
            if (!((choice >> (i % 8)) & 1))
                continue;
            std::vector<std::string>& list = i % 3 == 2 ? request.readOnly : request.fields;
            list.emplace_back(fields[i].variable->name);
            // With bit 5 every fourth is named by the user: after the next field, which its name
            // may then clash with (bit 6), or with a word of its own.
            if ((options & 32) && i % 4 == 1) {
                std::string name(fields[(i + 1) % fields.size()].variable->name);
                if (!(options & 64))
                    name += "Named";
                request.names.emplace_back(fields[i].variable->name, std::move(name));
            }
        }
        if (options & 16)
            request.fields.emplace_back("NoSuchField");
        // None named would take every public field.
        if (request.fields.empty() && request.readOnly.empty() && !fields.empty())
            request.fields.emplace_back(fields.front().variable->name);
    }

    const Encapsulation result = encapsulate(text, style.id, request);
    require(!result.failedCheck);
    if (!result.written()) {
        require(result.text.empty() && result.edits.empty() && result.properties.empty());
        return 0;
    }
    require(editsFit(result.edits, text.size()));
    require(applyEdits(text, result.edits) == result.text);
    // Read in the code page that the text was read in: a UTF-8 class stays UTF-8.
    const ClassText written(result.text);
    require(!written.windows1252() || source.windows1252());
    const std::string writtenUtf8 =
        source.windows1252() ? utf8FromWindows1252(result.text) : std::string(written.utf8());
    const Module after = parseModule(writtenUtf8, style);
    require(unparsed(after) <= unparsed(before));
    const folding::Map<bool> names = memberNames(after);
    for (const std::string& property : result.properties)
        require(hasMember(names, style, property));
    return 0;
}
