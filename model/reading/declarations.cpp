#include "model/reading/declarations.h"

#include "model/text/spaces.h"

#include <algorithm>

namespace declarations {

namespace {

// How far a mark opens (+) or closes (-) brackets: "(", "[" and "{" against their ends. Counted
// by character, so that "()" read as one mark is as good as two.
int bracketDepth(const TokenCursor& cursor)
{
    if (cursor.kind() != TokenKind::Punctuation)
        return 0;
    int depth = 0;
    for (const char c : cursor.text()) {
        if (c == '(' || c == '[' || c == '{')
            ++depth;
        else if (c == ')' || c == ']' || c == '}')
            --depth;
    }
    return depth;
}

bool isDots(const TokenCursor& cursor)
{
    const std::string_view text = cursor.text();
    return cursor.kind() == TokenKind::Punctuation && !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c == '.'; });
}

const TypeSuffix* suffixOf(const Grammar& grammar, char c)
{
    const auto found = std::find_if(grammar.typeSuffixes.begin(), grammar.typeSuffixes.end(),
                                    [c](const TypeSuffix& s) { return s.suffix == c; });
    return found == grammar.typeSuffixes.end() ? nullptr : &*found;
}

// Whether a string left open at its line's end stands before the value's last token: on one
// line, as a value is written back, it would take in what follows it.
bool holdsOpenString(const std::vector<Token>& tokens, std::size_t begin, std::size_t end)
{
    for (std::size_t i = begin; i < end; ++i) {
        if (tokens[i].kind != TokenKind::String || !tokens[i].unterminated)
            continue;
        for (std::size_t k = i + 1; k < end; ++k) {
            if (!tokens[k].isTrivia() && tokens[k].kind != TokenKind::LineBreak)
                return true;
        }
    }
    return false;
}

// Whether the last token taken is a mark after which the grammar goes on over a line break: an
// operator, a comma, an opening bracket, " _".
bool endsInContinuation(const TokenCursor& cursor, const Grammar& grammar)
{
    const Token& last = cursor.tokens()[cursor.last()];
    const std::string_view text = last.text(cursor.source());
    // " _", which at a line's end carries it over the next in the languages that continue
    // lines so: a value written back would take the next line with it. A "_" alone is no
    // name, and one on a line of its own is " _" once the value's lines are joined.
    if (last.kind == TokenKind::Word && text == "_")
        return true;
    if (grammar.continuesAfter.empty())
        return false;
    return std::any_of(grammar.continuesAfter.begin(), grammar.continuesAfter.end(),
                       [&](std::string_view mark) {
                           return last.kind == TokenKind::Word
                                      ? folding::sameFolded(text, mark)
                                      : last.kind == TokenKind::Punctuation && text == mark;
                       });
}

// To the "," or ")" that ends a parameter, outside brackets; not past it.
void skipToListEnd(TokenCursor& cursor)
{
    int depth = 0;
    while (!cursor.atEnd()) {
        if (depth == 0 && (cursor.isPunct(",") || cursor.isPunct(")")))
            return;
        depth = std::max(0, depth + bracketDepth(cursor));
        cursor.advance();
    }
}

} // namespace

bool readDottedName(TokenCursor& cursor, std::string_view& name, Span& span)
{
    if (!cursor.isWord())
        return false;
    const std::size_t start = cursor.at();
    const bool single = !cursor.nextIsPunct(".");
    const std::string_view first = cursor.text();
    cursor.advance();
    while (cursor.isPunct(".")) {
        cursor.advance();
        if (cursor.isWord())
            cursor.advance();
    }
    span = cursor.spanFrom(start);
    name = single ? wordName(first) : span.of(cursor.source());
    return true;
}

bool readName(TokenCursor& cursor, const Grammar& grammar, Variable& variable)
{
    if (!cursor.isWord() || cursor.isWord("As"))
        return false;
    const std::string_view raw = cursor.text();
    variable.name = wordName(raw);
    variable.nameSpan = cursor.tokenSpan();
    const char lastChar = raw.back();
    const TypeSuffix* suffix = raw.size() > 1 && lastChar != ']' && lastChar != '}'
                                   ? suffixOf(grammar, lastChar)
                                   : nullptr;
    if (suffix != nullptr && variable.name.size() > 1) {
        variable.name.remove_suffix(1);
        --variable.nameSpan.end;
        variable.type = suffix->type;
        variable.typeSpan = {variable.nameSpan.end, variable.nameSpan.end + 1};
        cursor.advance();
        return true;
    }
    cursor.advance();
    // A suffix that the lexer read as a mark of its own, right after the name.
    if (!cursor.atEnd() && cursor.token().begin == variable.nameSpan.end &&
        cursor.text().size() == 1 && cursor.kind() != TokenKind::Word) {
        if (const TypeSuffix* own = suffixOf(grammar, cursor.text()[0])) {
            variable.type = own->type;
            variable.typeSpan = cursor.tokenSpan();
            cursor.advance();
        }
    }
    return true;
}

std::string_view readBracketed(TokenCursor& cursor)
{
    const std::size_t start = cursor.at();
    int depth = 0;
    do {
        depth += bracketDepth(cursor);
        cursor.advance();
    } while (!cursor.atEnd() && depth > 0);
    return cursor.textFrom(start);
}

void readInitializer(TokenCursor& cursor, Variable& variable, bool inParameters)
{
    const std::size_t start = cursor.at();
    int depth = 0;
    bool any = false;
    while (!cursor.atEnd()) {
        if (depth == 0 && (cursor.isPunct(",") || (inParameters && cursor.isPunct(")"))))
            break;
        depth = std::max(0, depth + bracketDepth(cursor));
        cursor.advance();
        any = true;
    }
    if (any) {
        variable.initializerSpan = cursor.spanFrom(start);
        variable.initializer = variable.initializerSpan.of(cursor.source());
    }
}

Span readAttributeBlocks(TokenCursor& cursor, const Grammar& grammar)
{
    if (!grammar.attributeBlocks || !cursor.isPunct("<"))
        return {};
    const std::size_t start = cursor.at();
    while (cursor.isPunct("<")) {
        cursor.advance();
        int depth = 0;
        while (!cursor.atEnd() && !(depth == 0 && cursor.isPunct(">"))) {
            depth = std::max(0, depth + bracketDepth(cursor));
            cursor.advance();
        }
        cursor.takePunct(">");
    }
    return cursor.spanFrom(start);
}

bool readType(TokenCursor& cursor, const Grammar& grammar, Variable& variable)
{
    const bool isNew = cursor.takeWord("New");
    if (!cursor.isWord() || cursor.isWord("As"))
        return false;
    const std::size_t start = cursor.at();
    // An embedded structure: "As Struct Point".
    if (!grammar.userType.empty() && cursor.isWord(grammar.userType))
        cursor.advance();
    if (cursor.isWord())
        cursor.advance();
    while (cursor.isPunct(".")) {
        cursor.advance();
        if (cursor.isWord())
            cursor.advance();
    }
    // A fixed length: "String * 8", "String * MaxName".
    if (cursor.isPunct("*")) {
        cursor.advance();
        if (cursor.kind() == TokenKind::Number || cursor.kind() == TokenKind::Word)
            cursor.advance();
    }
    std::size_t typeEnd = cursor.last();
    for (;;) {
        if (!grammar.nullableMark.empty() && cursor.isPunct(grammar.nullableMark)) {
            cursor.advance();
            typeEnd = cursor.last();
            continue;
        }
        if (!cursor.isPunct("[") && !cursor.isPunct("(") && !cursor.isPunct("[]") &&
            !cursor.isPunct("()"))
            break;
        const bool square = cursor.text()[0] == '[';
        const bool typeArguments =
            grammar.typeParameters && cursor.isPunct("(") && cursor.nextIsWord("Of");
        const std::string_view brackets = readBracketed(cursor);
        if (!isNew || typeArguments)
            typeEnd = cursor.last();
        else if (square)
            variable.dimensions = brackets;
        // A New type's arguments are no part of its type.
    }
    if (isNew && cursor.isWordIn(grammar.newInitializers)) {
        cursor.advance();
        if (cursor.isPunct("{"))
            readBracketed(cursor);
    }
    variable.isNew = isNew;
    const std::vector<Token>& tokens = cursor.tokens();
    variable.typeSpan = {tokens[start].begin, tokens[typeEnd].end};
    variable.type = variable.typeSpan.of(cursor.source());
    return true;
}

ListRead readVariables(TokenCursor& cursor, const Grammar& grammar, bool withEvents,
                       std::vector<Variable>& variables)
{
    for (;;) {
        Variable variable;
        const std::size_t start = cursor.at();
        if (withEvents && cursor.takeWord("WithEvents"))
            variable.withEvents = true;
        if (!readName(cursor, grammar, variable))
            return ListRead::NoName;
        if (cursor.isPunct("(") || cursor.isPunct("[") || cursor.isPunct("()") ||
            cursor.isPunct("[]"))
            variable.dimensions = readBracketed(cursor);
        bool typed = true;
        if (cursor.takeWord("As"))
            typed = readType(cursor, grammar, variable);
        // A New object's arguments left open at the list's end, "As New T(_": written back as
        // its default ("= New T(_") they would carry the line over the next, as such a value
        // after "=" does.
        bool valueEndsOpen = typed && variable.isNew && endsInContinuation(cursor, grammar);
        if (typed && cursor.takePunct("=")) {
            const std::size_t valueStart = cursor.at();
            readInitializer(cursor, variable, false);
            // A value that ends in " _", whatever its last token (a string left open, a "_"
            // with spaces after it), would carry its line over the next once written back; one
            // with a string left open before its end would take in the rest of its one line.
            valueEndsOpen =
                valueEndsOpen || (!variable.initializer.empty() &&
                                  (endsInContinuation(cursor, grammar) ||
                                   spaces::endsInContinuationMark(variable.initializer) ||
                                   holdsOpenString(cursor.tokens(), valueStart, cursor.at())));
        }
        variable.span = cursor.spanFrom(start);
        // A list of very many names grows the vector once to hold all that its commas part,
        // not by doubling over and over, each time copying the names read so far.
        if (variables.size() == variables.capacity() && variables.size() >= 8)
            variables.reserve(
                std::max(2 * variables.capacity(), variables.size() + 1 + cursor.countAhead(",")));
        variables.push_back(variable);
        // "= a +," ends before its expression does.
        if (!typed || valueEndsOpen)
            return ListRead::DoesNotParse;
        if (cursor.takePunct(","))
            continue;
        return cursor.atEnd() ? ListRead::Read : ListRead::DoesNotParse;
    }
}

void readParameters(TokenCursor& cursor, const Grammar& grammar, std::vector<Variable>& parameters)
{
    if (cursor.isPunct("()")) {
        cursor.advance();
        return;
    }
    cursor.advance(); // the "("
    if (cursor.takePunct(")"))
        return;
    bool optionalFromHere = false;
    while (!cursor.atEnd()) {
        Variable parameter;
        const std::size_t start = cursor.at();
        readAttributeBlocks(cursor, grammar);
        for (;;) {
            if (cursor.takeWord("Optional"))
                parameter.optional = true;
            else if (cursor.takeWord("ByVal"))
                parameter.byVal = true;
            else if (cursor.takeWord("ByRef"))
                parameter.byRef = true;
            else if (cursor.takeWord("ParamArray"))
                parameter.paramArray = true;
            else
                break;
        }
        if (parameter.optional && grammar.optionalCarriesOver)
            optionalFromHere = true;
        parameter.optional = parameter.optional || optionalFromHere;
        bool named = readName(cursor, grammar, parameter);
        if (!named && isDots(cursor)) {
            // Any number of arguments more: "...".
            const std::size_t dots = cursor.at();
            while (isDots(cursor))
                cursor.advance();
            parameter.nameSpan = cursor.spanFrom(dots);
            parameter.name = parameter.nameSpan.of(cursor.source());
            parameter.paramArray = true;
            named = true;
        }
        if (named) {
            if (cursor.isPunct("(") || cursor.isPunct("[") || cursor.isPunct("()") ||
                cursor.isPunct("[]"))
                parameter.dimensions = readBracketed(cursor);
            if (!cursor.takeWord("As") || readType(cursor, grammar, parameter)) {
                if (cursor.takePunct("="))
                    readInitializer(cursor, parameter, true);
            }
        }
        skipToListEnd(cursor);
        if (named) {
            parameter.span = cursor.spanFrom(start);
            parameters.push_back(parameter);
        }
        if (cursor.takePunct(","))
            continue;
        cursor.takePunct(")");
        return;
    }
}

std::string_view readReturnType(TokenCursor& cursor, const Grammar& grammar,
                                std::string_view suffixType)
{
    if (!cursor.takeWord("As"))
        return suffixType;
    Variable returned;
    return readType(cursor, grammar, returned) ? returned.type : std::string_view{};
}

} // namespace declarations
