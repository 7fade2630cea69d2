#include "model/reading/fieldreader.h"

#include "model/reading/guesses.h"
#include "model/reading/scanner.h"
#include "model/reading/skipreasons.h"
#include "model/reading/statements.h"
#include "model/text/codelines.h"
#include "model/text/folding.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>

namespace {

using scanning::collapsed;
using scanning::isSpace;
using scanning::isWord;
using scanning::Scanner;
using scanning::trimmed;

// The parts of a list of names, split at the commas outside string literals and parentheses.
std::vector<std::string_view> listParts(std::string_view s)
{
    std::vector<std::string_view> parts;
    bool inLiteral = false;
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '"')
            inLiteral = !inLiteral;
        else if (inLiteral)
            continue;
        else if (c == '(')
            ++depth;
        else if (c == ')' && depth > 0)
            --depth;
        else if (c == ',' && depth == 0) {
            parts.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    }
    parts.push_back(s.substr(start));
    return parts;
}

// Where "As" stands in a part as a word of its own, with a space before it; npos if nowhere.
std::size_t findAs(std::string_view part)
{
    for (std::size_t i = 1; i < part.size(); ++i) {
        if (isSpace(part[i - 1]) && Scanner(part.substr(i)).keyword("As"))
            return i;
    }
    return std::string_view::npos;
}

struct DeclaredField
{
    std::string field;
    std::string type;
    std::string defaultValue;
};

// A declaration's line: the fields it declares, and why any of it could not be read.
struct DeclarationLine
{
    std::vector<DeclaredField> fields;
    std::string_view problem; // empty when every name was read
};

// A field's name: one word, which may start with the style's sigil.
bool isFieldName(std::string_view name, const CodeStyle& style)
{
    const std::string_view sigil = style.hand.fieldSigil;
    if (!sigil.empty() && name.starts_with(sigil))
        name.remove_prefix(sigil.size());
    return isWord(name);
}

// "As New T": a field of type T that starts as a new T.
void takeNew(DeclaredField& field)
{
    Scanner s(field.type);
    if (!s.keyword("New") || s.rest().empty() || !isSpace(s.rest().front()))
        return;
    field.type = std::string(trimmed(s.rest()));
    if (field.defaultValue.empty())
        field.defaultValue = "New " + field.type;
}

std::optional<DeclarationLine> declarationLine(std::string_view line, const CodeStyle& style)
{
    Scanner s(scanning::withoutComment(line));
    s.spaces();
    if (!(s.keyword("Private") || s.keyword("Public") || s.keyword("Dim")) ||
        (!s.rest().empty() && !isSpace(s.rest().front())) ||
        statements::declaresOtherThanAField(line))
        return std::nullopt;
    const std::string_view rest = s.rest();
    DeclarationLine read;
    const auto note = [&read](std::string_view problem) {
        if (read.problem.empty())
            read.problem = problem;
    };
    if (Scanner constant(rest); constant.spaces(), constant.keyword("Const")) {
        note(skipreasons::Constant);
        return read;
    }
    const auto addNames = [&](std::span<const std::string_view> names, const std::string& type,
                              const std::string& defaultValue) {
        for (const std::string_view name : names) {
            if (name.find('(') != std::string_view::npos || type.find('(') != std::string::npos)
                note(skipreasons::Array);
            else if (!isFieldName(name, style))
                note(skipreasons::NotOneWord);
            else if (type.empty())
                note(skipreasons::NoType);
            else {
                DeclaredField field{std::string(name), type, defaultValue};
                takeNew(field);
                read.fields.push_back(std::move(field));
            }
        }
    };
    std::vector<std::string_view> untyped; // names waiting for the type after them
    for (const std::string_view part : listParts(rest)) {
        const std::size_t as = findAs(part);
        if (as == std::string_view::npos) {
            untyped.push_back(trimmed(part));
            continue;
        }
        untyped.push_back(trimmed(part.substr(0, as)));
        const std::string_view typeAndDefault = part.substr(as + 2);
        const std::size_t equals = typeAndDefault.find('=');
        const std::string type = collapsed(typeAndDefault.substr(0, equals));
        const std::string defaultValue =
            equals == std::string_view::npos
                ? std::string()
                : std::string(trimmed(typeAndDefault.substr(equals + 1)));
        // Where the language gives the type to the last name alone, the names before it have
        // the type of names without one.
        const std::string_view ownType = style.hand.untypedListType;
        std::vector<std::string_view> names = std::exchange(untyped, {});
        if (!ownType.empty()) {
            addNames({names.begin(), names.end() - 1}, std::string(ownType), {});
            names.erase(names.begin(), names.end() - 1);
        }
        addNames(names, type, defaultValue);
    }
    if (!untyped.empty()) {
        if (style.hand.untypedListType.empty())
            note(skipreasons::NoType);
        else
            addNames(untyped, std::string(style.hand.untypedListType), {});
    }
    return read;
}

// The help lines of the declaration at index: the comment lines just above it (from first), or
// else the comment after it; each without the mark that the style writes its help with.
std::vector<std::string> helpOf(const std::vector<CodeLine>& lines, std::size_t first,
                                std::size_t index, const CodeStyle& style)
{
    std::vector<std::string> help;
    for (std::size_t i = first; i < index; ++i)
        help.emplace_back(*statements::helpText(lines[i].text, style));
    if (!help.empty())
        return help;
    const std::string_view line = lines[index].text;
    const std::string_view comment = line.substr(scanning::withoutComment(line).size());
    if (!comment.empty()) {
        const std::string_view text = trimmed(*statements::helpText(comment, style));
        if (!text.empty())
            help.emplace_back(text);
    }
    return help;
}

// The property keeps the field's name as callers see it, without its prefix; a field without
// one takes the prefix box's text, or the style's prefix, so that the field behind the property
// never has the property's name.
TProperty fieldProperty(const DeclaredField& declared, const std::vector<std::string>& help,
                        const FieldInputs& inputs, const CodeStyle& style)
{
    const std::size_t prefix =
        guesses::fieldPrefixLength(declared.field, inputs.prefix, style.hand.fieldSigil);
    TProperty p;
    p.Description = declared.field.substr(prefix);
    p.DefaultValue = declared.defaultValue;
    p.Help = help;
    p.AType = declared.type;
    p.ARead = true;
    p.AWrite = true;
    p.ATest = inputs.test;
    p.APrefix = declared.field.substr(0, prefix);
    if (p.APrefix.empty())
        p.APrefix = inputs.prefix.empty() ? style.hand.fieldPrefix : inputs.prefix;
    return p;
}

} // namespace

CodeReading readFieldDeclarations(std::string_view text, const FieldInputs& inputs,
                                  CodeStyleId inUse)
{
    // The properties whose Subs are in the text, by their field.
    CodeReading code = readCodeText(text, inUse);
    folding::Map<std::size_t> withSubs;
    std::vector<std::string> fields(code.properties.size());
    for (std::size_t i = 0; i < code.properties.size(); ++i) {
        const TProperty& p = code.properties[i];
        fields[i] = p.APrefix + p.Description;
        if (p.ARead || p.AWrite)
            withSubs.emplace(fields[i], i);
    }
    std::vector<bool> placed(code.properties.size(), false);

    // The fields become properties of the style that the list is written in.
    const CodeStyle& style = codeStyle(inUse);
    CodeReading reading;
    reading.style = code.style;
    // Every noted line is a getter's or setter's, whose property is taken below. The lines are
    // split from the text that the reading keeps, which the skipped lines then view.
    reading.noted = std::move(code.noted);
    reading.text = code.text ? code.text : std::make_shared<const std::string>(text);
    const std::vector<CodeLine> lines = splitCodeLines(*reading.text);
    std::size_t helpStart = 0; // the first of the comment lines just above line i
    // Each name of a declaration takes its comment lines; so that a long comment above very
    // many names cannot be copied without bound, the copies stay within the text's own lines
    // and a thousand more, which no class written by hand comes near, and a name beyond that
    // takes the help box's lines.
    std::size_t helpCopiesLeft = lines.size() + 1000;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::optional<DeclarationLine> declared = declarationLine(lines[i].text, style);
        if (!declared) {
            if (!statements::helpText(lines[i].text))
                helpStart = i + 1;
            continue;
        }
        if (!declared->problem.empty())
            reading.skipped.push_back({i + 1, lines[i].text, declared->problem});
        // Read once for the line, however many names it declares.
        std::vector<std::string> help = helpOf(lines, helpStart, i, style);
        helpStart = i + 1;
        for (const DeclaredField& field : declared->fields) {
            if (const auto found = withSubs.find(field.field); found != withSubs.end()) {
                if (!placed[found->second]) {
                    placed[found->second] = true;
                    reading.properties.push_back(code.properties[found->second]);
                }
                continue;
            }
            const bool ownHelp = !help.empty() && help.size() <= helpCopiesLeft;
            if (ownHelp)
                helpCopiesLeft -= help.size();
            reading.properties.push_back(
                fieldProperty(field, ownHelp ? help : inputs.help, inputs, style));
        }
    }
    // A property whose declaration is not on a line of its own, as a field's is.
    for (std::size_t i = 0; i < code.properties.size(); ++i) {
        const TProperty& p = code.properties[i];
        if ((p.ARead || p.AWrite) && !placed[i])
            reading.properties.push_back(p);
    }
    return reading;
}
