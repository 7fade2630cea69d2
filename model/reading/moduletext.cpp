#include "model/reading/moduletext.h"

#include "model/reading/headerstyle.h"
#include "model/styles/styletable.h"
#include "model/text/codelines.h"
#include "model/text/folding.h"
#include "model/text/windows1252.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

namespace {

using folding::endsFolded;
using folding::sameFolded;
using folding::startsFolded;

constexpr std::size_t StyleCount = codestyles::codeStyleTable.size();

std::size_t lineCount(const Module& module)
{
    // The line the last token starts on: a line break ends its line, and a comment or a
    // continuation that goes on over a line break holds it.
    if (module.tokens.empty())
        return 0;
    const Token& last = module.tokens.back();
    std::size_t lines = last.line;
    for (std::size_t at = last.begin; at < last.end; ++at) {
        const std::size_t breakSize = lineBreakAt(module.text.substr(at, last.end - at));
        if (breakSize > 0 && at + breakSize < last.end)
            ++lines;
        at += breakSize > 0 ? breakSize - 1 : 0;
    }
    return lines;
}

// The styles whose procedures a module's words show, besides its own: "Property Get|Let|Set"
// (VBA), a Property line or a "_Read" or "_Write" procedure (Gambas), a Sub named get or set and
// more (the default style). A style that shows none finds no property that another does not.
std::array<bool, StyleCount> shownStyles(const Module& module)
{
    std::array<bool, StyleCount> shown{};
    const std::vector<Token>& tokens = module.tokens;
    std::string_view previous; // the code word before, on the same line
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (t.kind == TokenKind::LineBreak || t.kind == TokenKind::Colon) {
            previous = {};
            continue;
        }
        if (t.isTrivia())
            continue;
        const std::string_view word = t.kind == TokenKind::Word ? t.text(module.text) : "";
        if (sameFolded(previous, "Property")) {
            if (sameFolded(word, "Get") || sameFolded(word, "Let") || sameFolded(word, "Set")) {
                shown[static_cast<std::size_t>(CodeStyleId::Vba)] = true;
            } else {
                // A Property line, or a VB.NET Property: the same words.
                shown[static_cast<std::size_t>(CodeStyleId::Gambas)] = true;
                shown[static_cast<std::size_t>(CodeStyleId::VbNet)] = true;
            }
        }
        if (sameFolded(previous, "Sub") || sameFolded(previous, "Function") ||
            sameFolded(previous, "Procedure")) {
            if (endsFolded(word, "_Read") || endsFolded(word, "_Write"))
                shown[static_cast<std::size_t>(CodeStyleId::Gambas)] = true;
            if (sameFolded(previous, "Sub") && sameFolded(word, "Class_Initialize"))
                shown[static_cast<std::size_t>(CodeStyleId::Vba)] = true;
            if (sameFolded(previous, "Sub") && word.size() > 3 &&
                (startsFolded(word, "get") || startsFolded(word, "set")))
                shown[static_cast<std::size_t>(CodeStyleId::SubGetSet)] = true;
        }
        previous = word;
    }
    return shown;
}

// Whether a module's statements show VB.NET's frame or blocks, which no other style has:
// "Imports" or "Namespace" and a name, a Class, Module or Interface head, "Option Strict" or
// "Option Infer", "End Class", "End Get", "End Set" and the like.
bool showsVbNetFrame(const Module& module)
{
    static constexpr std::string_view before[] = {"Public",         "Private", "Friend",
                                                  "Protected",      "Partial", "MustInherit",
                                                  "NotInheritable", "Shadows"};
    static constexpr std::string_view heads[] = {"Imports", "Namespace", "Class", "Module",
                                                 "Interface"};
    static constexpr std::string_view ends[] = {"Class", "Namespace", "Module",   "Get",
                                                "Set",   "Interface", "Structure"};
    const auto isIn = [](std::string_view word, std::span<const std::string_view> words) {
        return std::any_of(words.begin(), words.end(),
                           [&](std::string_view w) { return sameFolded(word, w); });
    };
    std::string_view first; // the statement's first word after its access words and modifiers
    bool atStart = true;
    for (const Token& t : module.tokens) {
        if (t.kind == TokenKind::LineBreak || t.kind == TokenKind::Colon) {
            first = {};
            atStart = true;
            continue;
        }
        if (t.isTrivia())
            continue;
        const std::string_view word = t.kind == TokenKind::Word ? t.text(module.text) : "";
        if (atStart) {
            atStart = isIn(word, before);
            if (!atStart)
                first = word;
            continue;
        }
        // A head's word followed by "As" is a field of that name ("Private Imports As Long").
        if (!first.empty() && !word.empty() &&
            ((isIn(first, heads) && !sameFolded(word, "As")) ||
             (sameFolded(first, "End") && isIn(word, ends)) ||
             (sameFolded(first, "Option") &&
              (sameFolded(word, "Strict") || sameFolded(word, "Infer")))))
            return true;
        first = {};
    }
    return false;
}

ChosenModule read(std::string_view utf8, const CodeStyle& style, bool loneFields, Module spare = {})
{
    ChosenModule chosen{parseModule(utf8, style, std::move(spare)), {}, 0};
    chosen.reading = readProperties(chosen.module, loneFields);
    chosen.lines = lineCount(chosen.module);
    return chosen;
}

} // namespace

ModuleText::ModuleText(std::string_view bytes) : m_bytes(bytes)
{
    if (!isUtf8(bytes)) {
        m_converted = utf8FromWindows1252(bytes);
        m_windows1252 = true;
    }
}

ChosenModule chooseModule(std::string_view utf8, CodeStyleId inUse, bool loneFields)
{
    if (const std::optional<CodeStyleId> told = headerStyle(utf8))
        return read(utf8, codeStyle(*told), loneFields);
    // A style whose module grammar has no procedures yet reads nothing back of its own: its
    // texts are read as in the default style.
    if (codeStyle(inUse).grammar.procedures.empty())
        inUse = defaultCodeStyle().id;
    ChosenModule best = read(utf8, codeStyle(inUse), loneFields);
    // VB.NET's frame tells its style as a header does.
    if (inUse != CodeStyleId::VbNet && showsVbNetFrame(best.module))
        return read(utf8, codeStyle(CodeStyleId::VbNet), loneFields, std::move(best.module));
    const std::array<bool, StyleCount> shown = shownStyles(best.module);
    // The module that lost, whose room the next style's parse takes.
    Module spare;
    for (const CodeStyle& style : codeStyles()) {
        if (style.id == inUse || !shown[static_cast<std::size_t>(style.id)] ||
            style.grammar.procedures.empty())
            continue;
        ChosenModule other = read(utf8, style, loneFields, std::move(spare));
        // Between two styles that are not in use, the one that takes more of what they found:
        // "Property Name As T" alone is a Gambas Property line and a VB.NET property both.
        const bool tie = other.reading.found == best.reading.found &&
                         best.module.style->id != inUse &&
                         other.reading.properties.size() > best.reading.properties.size();
        if (other.reading.found > best.reading.found || tie)
            std::swap(best, other);
        spare = std::move(other.module);
    }
    return best;
}

std::vector<ReportEntry> wholeTextEntries(const ModuleText& text, std::size_t lines,
                                          bool noPropertyCode)
{
    std::vector<ReportEntry> entries;
    if (text.windows1252())
        entries.push_back({0, ReportKind::Windows1252, {}, {}, 0});
    if (noPropertyCode && lines > 0)
        entries.push_back({0, ReportKind::NoPropertyCode, {}, {}, lines});
    return entries;
}
