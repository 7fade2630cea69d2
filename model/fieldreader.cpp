#include "fieldreader.h"

#include "codelines.h"
#include "statements.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <utility>

namespace {

using statements::collapsed;
using statements::foldedKey;
using statements::isSpace;
using statements::isWord;
using statements::isWordChar;
using statements::sameFolded;
using statements::trimmed;

// The first word of s, skipping spaces, when it is word in any case: s then stands after it.
bool takeWord(std::string_view& s, std::string_view word)
{
    const std::string_view rest = trimmed(s);
    if (rest.size() < word.size() || !sameFolded(rest.substr(0, word.size()), word) ||
        (rest.size() > word.size() && isWordChar(rest[word.size()])))
        return false;
    s = rest.substr(word.size());
    return true;
}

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
    for (std::size_t i = 1; i + 2 <= part.size(); ++i) {
        if (isSpace(part[i - 1]) && sameFolded(part.substr(i, 2), "As") &&
            (i + 2 == part.size() || !isWordChar(part[i + 2])))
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

// Other statements that start as a declaration does.
bool declaresOtherThanAField(std::string_view rest)
{
    for (const std::string_view word :
         {"Sub", "Function", "Property", "Event", "Type", "Enum", "Declare", "Class"}) {
        std::string_view s = rest;
        if (takeWord(s, word))
            return true;
    }
    return false;
}

std::optional<DeclarationLine> declarationLine(std::string_view line)
{
    std::string_view rest = statements::withoutComment(line);
    if (!(takeWord(rest, "Private") || takeWord(rest, "Public") || takeWord(rest, "Dim")) ||
        (!rest.empty() && !isSpace(rest.front())) || declaresOtherThanAField(rest))
        return std::nullopt;
    DeclarationLine read;
    const auto note = [&read](std::string_view problem) {
        if (read.problem.empty())
            read.problem = problem;
    };
    if (std::string_view afterConst = rest; takeWord(afterConst, "Const")) {
        note(fieldreader::Constant);
        return read;
    }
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
        for (const std::string_view name : std::exchange(untyped, {})) {
            if (name.find('(') != std::string_view::npos || type.find('(') != std::string::npos)
                note(fieldreader::Array);
            else if (!isWord(name))
                note(fieldreader::NotOneWord);
            else if (type.empty())
                note(fieldreader::NoType);
            else
                read.fields.push_back({std::string(name), type, defaultValue});
        }
    }
    if (!untyped.empty())
        note(fieldreader::NoType);
    return read;
}

// The help lines of the declaration at index: the comment lines just above it, or else the
// comment after it.
std::vector<std::string> helpOf(const std::vector<CodeLine>& lines, std::size_t index)
{
    std::size_t first = index;
    while (first > 0 && statements::helpText(lines[first - 1].text))
        --first;
    std::vector<std::string> help;
    for (std::size_t i = first; i < index; ++i)
        help.emplace_back(*statements::helpText(lines[i].text));
    if (!help.empty())
        return help;
    const std::string_view line = lines[index].text;
    const std::string_view comment = line.substr(statements::withoutComment(line).size());
    if (!comment.empty()) {
        const std::string_view text = trimmed(comment.substr(1));
        if (!text.empty())
            help.emplace_back(text);
    }
    return help;
}

// The prefix that a field's name starts with, as the field spells it.
std::size_t prefixLength(std::string_view field, std::string_view boxPrefix)
{
    const auto startsWith = [field](std::string_view prefix) {
        return !prefix.empty() && field.size() > prefix.size() &&
               sameFolded(field.substr(0, prefix.size()), prefix);
    };
    if (startsWith(boxPrefix))
        return boxPrefix.size();
    for (const std::string_view prefix : {"m_", "_"}) {
        if (startsWith(prefix))
            return prefix.size();
    }
    if (field.size() > 1 && field[0] == 'm' && field[1] >= 'A' && field[1] <= 'Z')
        return 1;
    return 0;
}

TProperty fieldProperty(const DeclaredField& declared, std::vector<std::string> help,
                        const FieldInputs& inputs)
{
    const std::size_t prefix = prefixLength(declared.field, inputs.prefix);
    TProperty p;
    p.Description = declared.field.substr(prefix);
    p.DefaultValue = declared.defaultValue;
    p.Help = std::move(help);
    p.AType = declared.type;
    p.ARead = true;
    p.AWrite = true;
    p.ATest = inputs.test;
    p.APrefix = declared.field.substr(0, prefix);
    return p;
}

} // namespace

CodeReading readFieldDeclarations(std::string_view text, const FieldInputs& inputs)
{
    // The properties whose Subs are in the text, by their field.
    CodeReading code = readCodeText(text);
    std::unordered_map<std::string, std::size_t> withSubs;
    for (std::size_t i = 0; i < code.properties.size(); ++i) {
        const TProperty& p = code.properties[i];
        if (p.ARead || p.AWrite)
            withSubs.emplace(foldedKey(p.APrefix + p.Description), i);
    }
    std::vector<bool> placed(code.properties.size(), false);

    CodeReading reading;
    const std::vector<CodeLine> lines = splitCodeLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::optional<DeclarationLine> declared = declarationLine(lines[i].text);
        if (!declared)
            continue;
        if (!declared->problem.empty())
            reading.skipped.push_back(
                {lines[i].number, std::string(lines[i].text), std::string(declared->problem)});
        for (const DeclaredField& field : declared->fields) {
            if (const auto found = withSubs.find(foldedKey(field.field)); found != withSubs.end()) {
                if (!placed[found->second]) {
                    placed[found->second] = true;
                    reading.properties.push_back(code.properties[found->second]);
                }
                continue;
            }
            std::vector<std::string> help = helpOf(lines, i);
            reading.properties.push_back(
                fieldProperty(field, help.empty() ? inputs.help : std::move(help), inputs));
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
