#include "model/reading/moduledeclarations.h"

#include "model/text/codelines.h"
#include "model/text/folding.h"
#include "model/text/spaces.h"

#include <algorithm>

namespace {

using folding::sameFolded;

using spaces::isSpace;

bool initializerOfStyle(const CodeStyle& style, const Member& m)
{
    const std::string_view initializer = style.hand.initializer;
    if (initializer.empty() || m.kind != MemberKind::Procedure || m.procedure != ProcedureKind::Sub)
        return false;
    const std::size_t space = initializer.rfind(' ');
    return sameFolded(m.name, initializer.substr(space == std::string_view::npos ? 0 : space + 1));
}

bool isNameByte(unsigned char b)
{
    return b >= 0x80 || (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') ||
           (b >= '0' && b <= '9') || b == '_';
}

} // namespace

bool isInitializer(const CodeStyle& style, const Member& m)
{
    return initializerOfStyle(style, m);
}

std::string collapsedType(std::string_view type)
{
    std::string out;
    out.reserve(type.size());
    bool space = false;
    for (const char c : type) {
        if (isSpace(c)) {
            space = !out.empty();
            continue;
        }
        if (space)
            out += ' ';
        space = false;
        out += c;
    }
    return out;
}

bool isTypeName(std::string_view type)
{
    // A name, "Excel.Range", "Panel[]", or a fixed length: "String * 8".
    std::size_t i = 0;
    // Each part starts with a letter: "_" alone continues a line, and a digit starts a number.
    const auto name = [&] {
        const std::size_t start = i;
        if (i < type.size()) {
            const auto first = static_cast<unsigned char>(type[i]);
            if (!(first >= 0x80 || (first >= 'a' && first <= 'z') ||
                  (first >= 'A' && first <= 'Z')))
                return false;
        }
        while (i < type.size() && isNameByte(static_cast<unsigned char>(type[i])))
            ++i;
        return i > start;
    };
    const auto spaces = [&] {
        while (i < type.size() && isSpace(type[i]))
            ++i;
    };
    if (!name())
        return false;
    while (i < type.size() && type[i] == '.') {
        ++i;
        if (!name())
            return false;
    }
    while (type.substr(i).starts_with("[]"))
        i += 2;
    spaces();
    if (i < type.size() && type[i] == '*') {
        // The length: a number or a constant's name.
        ++i;
        spaces();
        const std::size_t start = i;
        while (i < type.size() && type[i] >= '0' && type[i] <= '9')
            ++i;
        if (i == start && !name())
            return false;
        spaces();
    }
    return i == type.size();
}

bool isArrayField(const Variable& v)
{
    return (!v.dimensions.empty() && !(v.isNew && v.dimensions.starts_with('['))) ||
           v.type.ends_with("()");
}

std::string fieldTypeOf(const Variable& v, const CodeStyle& style)
{
    if (v.type.empty())
        return std::string(style.hand.untypedListType);
    // "As New Panel[8]" makes a Panel[] of eight.
    if (v.isNew && v.dimensions.starts_with('['))
        return std::string(v.type) + "[]";
    return std::string(v.type);
}

std::string newValue(std::string_view text, const Variable& v)
{
    std::string_view made = v.typeSpan.empty() || v.span.end <= v.typeSpan.begin
                                ? std::string_view(v.type)
                                : text.substr(v.typeSpan.begin, v.span.end - v.typeSpan.begin);
    while (!made.empty() && (made.back() == ' ' || made.back() == '\t'))
        made.remove_suffix(1);
    // Its arguments may go on over lines, as a default's may.
    return "New " + defaultText(made);
}

std::string defaultText(std::string_view initializer)
{
    // A default that a continuation carries over lines stands on one line, its pieces parted by
    // one space; one that ends in a continuation ends before it.
    std::string text;
    std::size_t i = 0;
    while (i < initializer.size()) {
        std::size_t k = i;
        while (k < initializer.size() && isSpace(initializer[k]))
            ++k;
        // A mark right after a joined line's break has the space that the join left before it.
        const bool spaced = k > i || (!text.empty() && text.back() == ' ');
        if (spaced && k < initializer.size() && initializer[k] == '_') {
            std::size_t after = k + 1;
            while (after < initializer.size() && isSpace(initializer[after]))
                ++after;
            const std::size_t breakSize = lineBreakAt(initializer.substr(after));
            if (after == initializer.size() || breakSize > 0) {
                after += breakSize;
                while (after < initializer.size() && isSpace(initializer[after]))
                    ++after;
                if (after < initializer.size())
                    text += ' ';
                i = after;
                continue;
            }
        }
        text += initializer[i];
        ++i;
    }
    return text;
}

bool isPrefixText(std::string_view prefix)
{
    return std::all_of(prefix.begin(), prefix.end(), [](char c) {
        return c == '$' || isNameByte(static_cast<unsigned char>(c));
    });
}

bool isOneWord(std::string_view name)
{
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return isNameByte(static_cast<unsigned char>(c));
    });
}

std::vector<FieldDeclaration> moduleFields(const Module& module)
{
    std::vector<FieldDeclaration> fields;
    const std::string_view globals = module.style->hand.fieldsProcedure;
    const bool untypedOwn = !module.style->hand.untypedListType.empty();
    // Each name of a list, and the name after it that gives it its type where the language
    // gives names without one the type after them; found from the end in one pass.
    const auto add = [&](const Member& m, const std::vector<Variable>& variables) {
        const std::size_t first = fields.size();
        for (const Variable& v : variables)
            fields.push_back({&m, &v, &v});
        if (untypedOwn)
            return;
        for (std::size_t k = fields.size(); k-- > first + 1;) {
            if (fields[k - 1].variable->type.empty())
                fields[k - 1].typed = fields[k].typed;
        }
    };
    for (const Member& m : module.members) {
        if (m.kind == MemberKind::Field) {
            add(m, m.variables);
        } else if (m.kind == MemberKind::Property && m.head.empty() && !m.variables.empty()) {
            // A VB.NET auto-implemented property stands for the field that the language makes
            // for it, here by the property's own name.
            add(m, m.variables);
        } else if (m.kind == MemberKind::Procedure && !globals.empty() &&
                   m.procedure == ProcedureKind::Sub && sameFolded(m.name, globals)) {
            // The default style declares a class's fields in this Sub.
            add(m, m.locals);
        }
    }
    return fields;
}

const Member* initializerOf(const Module& module)
{
    for (const Member& m : module.members) {
        if (isInitializer(*module.style, m))
            return &m;
    }
    return nullptr;
}

bool isRecordName(std::string_view name)
{
    return isOneWord(name) && !(name.front() >= '0' && name.front() <= '9');
}
