#include "model/translation/defaulttranslation.h"

#include "model/reading/lexer.h"
#include "model/text/folding.h"
#include "model/text/spaces.h"
#include "model/text/utf8.h"
#include "model/translation/datevalues.h"
#include "model/translation/numbervalues.h"
#include "model/translation/stringvalues.h"
#include "model/translation/untranslatable.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace {

// What a field's type holds, which tells the words for nothing apart.
enum class TypeKind { Text, EitherKind, Value, Object };

// The value types of every style's language, whose nothing is a zero: beside each style's own.
constexpr std::string_view ValueTypeNames[] = {
    "Boolean", "Byte",  "Char",    "Currency", "Date",     "Decimal", "Double",
    "Float",   "Int",   "Integer", "Long",     "LongLong", "LongPtr", "Pointer",
    "SByte",   "Short", "Single",  "UInteger", "ULong",    "UShort"};

// Deeper parentheses than any default holds; the reading goes down one call a pair.
constexpr int DeepestParentheses = 200;

using spaces::trimmed;

bool isNamed(std::span<const std::string_view> names, std::string_view type)
{
    return std::any_of(names.begin(), names.end(),
                       [&](std::string_view name) { return folding::sameFolded(name, type); });
}

TypeKind typeKind(const CodeStyle& style, std::string_view type)
{
    const std::string_view t = trimmed(type);
    const std::string_view first = t.substr(0, t.find_first_of(" \t*"));
    if (folding::sameFolded(first, "String") || folding::sameFolded(first, "System.String"))
        return TypeKind::Text;
    if (holdsEitherKind(style, t))
        return TypeKind::EitherKind;
    if (isNamed(style.valueTypes, t) || isNamed(ValueTypeNames, t))
        return TypeKind::Value;
    return TypeKind::Object;
}

// A byte of a name or a number: a letter, a digit, "_" or a byte of a character beyond ASCII.
bool isNameByte(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return b >= 0x80 || b == '_' || (b >= '0' && b <= '9') || (b >= 'a' && b <= 'z') ||
           (b >= 'A' && b <= 'Z');
}

// A name that every style reads as one: letters, digits, "_" and characters beyond ASCII, no
// type mark and no escaping brackets. A type is written as it stands, so its names must be such.
bool isPlainName(std::string_view word)
{
    return !word.empty() && std::all_of(word.begin(), word.end(), isNameByte);
}

std::string named(const CodeStyle& style)
{
    return std::string(style.name);
}

// A value of an expression, as translated.
struct Operand
{
    std::string text{};
    bool stringValued = false;             // a string, or strings joined
    std::optional<std::string> constant{}; // a string constant's value: a literal, a character
    bool character = false;                // a character's name or call
    bool joined = false;                   // literals and characters joined with " & "
};

struct Expression
{
    std::string text;
    bool stringValued = false;
};

// One default's reading in its style and writing in the target's, token by token, forward.
class Translator
{
public:
    Translator(std::string_view text, std::string_view type, const CodeStyle& from,
               const CodeStyle& to)
        : m_text(text), m_tokens(lex(text, from.lexicon)), m_type(type),
          m_kind(typeKind(from, type)), m_from(from), m_to(to)
    {
    }

    std::string run()
    {
        // A default stands on one line of code.
        for (const Token& t : m_tokens) {
            if (t.kind == TokenKind::LineBreak || t.kind == TokenKind::Continuation)
                throw Untranslatable("a default of more than one line");
        }
        Expression whole = expression();
        if (!atEnd())
            throw Untranslatable(unknown(current()));
        return std::move(whole.text);
    }

private:
    bool atEnd() const { return m_at >= m_tokens.size(); }
    const Token& current() const { return m_tokens[m_at]; }
    std::string_view textOf(const Token& t) const { return t.text(m_text); }
    bool isMark(std::size_t i, std::string_view mark) const
    {
        return i < m_tokens.size() && m_tokens[i].kind == TokenKind::Punctuation &&
               textOf(m_tokens[i]) == mark;
    }
    bool isWord(std::size_t i, std::string_view word) const
    {
        return i < m_tokens.size() && m_tokens[i].kind == TokenKind::Word &&
               folding::sameFolded(textOf(m_tokens[i]), word);
    }
    // Whether the token at i follows the one before it without a space between.
    bool touches(std::size_t i) const
    {
        return i > 0 && i < m_tokens.size() && m_tokens[i - 1].kind != TokenKind::Space;
    }
    std::size_t pastSpaces(std::size_t i) const
    {
        while (i < m_tokens.size() && m_tokens[i].kind == TokenKind::Space)
            ++i;
        return i;
    }
    std::string_view between(std::size_t first, std::size_t end) const
    {
        if (first >= end)
            return {};
        return m_text.substr(m_tokens[first].begin, m_tokens[end - 1].end - m_tokens[first].begin);
    }

    std::string unknown(const Token& t) const
    {
        return "it holds " + std::string(textOf(t)) + ", which the translation does not know";
    }

    bool isBinaryOperator(const Token& t) const
    {
        static constexpr std::string_view marks[] = {"&", "+",  "-", "*", "/",  "\\", "^",
                                                     "=", "<>", "<", ">", "<=", ">="};
        static constexpr std::string_view words[] = {"Mod", "And", "Or", "Xor"};
        if (t.kind == TokenKind::Punctuation)
            return std::find(std::begin(marks), std::end(marks), textOf(t)) != std::end(marks);
        return t.kind == TokenKind::Word && t.keyword && isNamed(words, textOf(t));
    }

    // Whether the target would take an operator's first character, right after the value, for
    // the value's type mark: "Null&" is a name in VBA, "5&" a Long, "&HFF&" unsigned in Gambas.
    bool gluesToValue(std::string_view value, std::string_view op) const
    {
        const std::string text = std::string(value) + op.front();
        const std::vector<Token> tokens = lex(text, m_to.lexicon);
        const Token& last = tokens.back();
        if (last.begin != value.size())
            return true;
        return tokens.size() > 1 && tokens[tokens.size() - 2].kind == TokenKind::Number &&
               isSuffixAfter(textOf(tokens[tokens.size() - 2], text), op.substr(0, 1), m_to);
    }
    static std::string_view textOf(const Token& t, std::string_view text) { return t.text(text); }

    // Whether the target would read a value written right after "&" as a number of its own:
    // "&FA" of "&FALSE" in Gambas, where "&" and hexadecimal digits are one.
    bool joinTakes(std::string_view value) const
    {
        const std::vector<Token> tokens = lex("&" + std::string(value.substr(0, 4)), m_to.lexicon);
        return tokens.front().kind != TokenKind::Punctuation || tokens.front().end != 1;
    }

    // Values and operators up to a "," or ")" of the expression around, or the end.
    Expression expression()
    {
        if (++m_depth > DeepestParentheses)
            throw Untranslatable("parentheses nested deeper than the translation follows");
        std::vector<Operand> operands;
        std::vector<std::string_view> operators;
        // Each piece is an operand's place or text as it stands.
        struct Piece
        {
            std::string_view text;
            std::size_t operand = SIZE_MAX;
        };
        std::vector<Piece> pieces;
        bool sign = false;    // a leading "-" or "+"
        bool negated = false; // a leading "Not"
        bool expectOperand = true;
        while (!atEnd()) {
            const Token& t = current();
            const std::string_view text = textOf(t);
            if (t.kind == TokenKind::Space) {
                pieces.push_back({text});
                ++m_at;
                continue;
            }
            if (isMark(m_at, ")") || isMark(m_at, ","))
                break;
            if (!expectOperand) {
                if (!isBinaryOperator(t))
                    throw Untranslatable(unknown(t));
                // Right after a value, the target would take "&" for its type mark.
                if (touches(m_at) && gluesToValue(operands.back().text, text))
                    pieces.push_back({" "});
                operators.push_back(text);
                pieces.push_back({text});
                ++m_at;
                expectOperand = true;
                continue;
            }
            if (isMark(m_at, "-") || isMark(m_at, "+") || (t.keyword && isWord(m_at, "Not"))) {
                (text == "-" || text == "+" ? sign : negated) = true;
                pieces.push_back({text});
                ++m_at;
                continue;
            }
            operands.push_back(operand());
            pieces.push_back({{}, operands.size() - 1});
            expectOperand = false;
        }
        if (expectOperand && (!operands.empty() || sign || negated))
            throw Untranslatable("an operator without a value after it");
        checkGrouping(operators, operands, sign);
        --m_depth;

        const bool onlyJoins =
            !operators.empty() && std::all_of(operators.begin(), operators.end(),
                                              [](std::string_view op) { return op == "&"; });
        const bool unary = sign || negated;
        // Strings and characters joined are one string in the target: "a" & vbLf is "a\n".
        const bool merged = onlyJoins && !unary &&
                            std::all_of(operands.begin(), operands.end(),
                                        [](const Operand& o) { return o.constant.has_value(); }) &&
                            std::any_of(operands.begin(), operands.end(),
                                        [](const Operand& o) { return o.character; });
        Expression result;
        result.stringValued =
            onlyJoins || (operands.size() == 1 && !unary && operands.front().stringValued);
        if (merged) {
            std::string value;
            for (const Operand& o : operands)
                value += *o.constant;
            bool joined = false;
            const std::string text = stringExpression(value, m_to, joined);
            const auto firstOperand = std::find_if(pieces.begin(), pieces.end(),
                                                   [](const Piece& p) { return p.operand == 0; });
            const auto lastOperand =
                std::find_if(pieces.rbegin(), pieces.rend(),
                             [&](const Piece& p) { return p.operand == operands.size() - 1; });
            for (auto p = pieces.begin(); p != firstOperand; ++p)
                result.text += p->text;
            result.text += text;
            for (auto p = lastOperand.base(); p != pieces.end(); ++p)
                result.text += p->text;
            return result;
        }
        // A string written as parts joined keeps its place among other operators.
        const bool others = unary || !(onlyJoins || operators.empty());
        std::string_view before;
        for (const Piece& piece : pieces) {
            if (piece.operand == SIZE_MAX) {
                result.text += piece.text;
                before = piece.text;
                continue;
            }
            const Operand& o = operands[piece.operand];
            const std::string text = o.joined && others ? '(' + o.text + ')' : o.text;
            // A value that now starts with a letter or a digit ("Not#1/2/2003#" to
            // "Not Date(…)", "Not.5" to "Not 0.5") keeps apart from the word before it.
            if ((before == "&" && joinTakes(text)) ||
                (!before.empty() && !text.empty() && isNameByte(before.back()) &&
                 isNameByte(text.front())))
                result.text += ' ';
            result.text += text;
            before = {};
        }
        return result;
    }

    // Where the two languages group the operators of an expression otherwise, or one of them
    // asks for parentheses, the default is theirs to place.
    void checkGrouping(const std::vector<std::string_view>& operators,
                       const std::vector<Operand>& operands, bool sign) const
    {
        if (m_from.values.joinsBeforeArithmetic != m_to.values.joinsBeforeArithmetic) {
            const auto has = [&](std::initializer_list<std::string_view> ops) {
                return std::any_of(operators.begin(), operators.end(), [&](std::string_view op) {
                    return std::any_of(ops.begin(), ops.end(), [&](std::string_view o) {
                        return folding::sameFolded(op, o);
                    });
                });
            };
            const auto powers = std::count(operators.begin(), operators.end(), "^");
            if ((has({"&"}) && has({"+", "-", "*", "/", "\\", "^", "Mod"})) ||
                (has({"\\", "Mod"}) && has({"*", "/"})) || powers > 1 || (sign && powers > 0)) {
                const CodeStyle& other = m_from.values.joinsBeforeArithmetic ? m_from : m_to;
                throw Untranslatable("its operators group otherwise in " + named(other) +
                                     ": put parentheses around each part");
            }
        }
        if (m_from.values.plusJoinsStrings != m_to.values.plusJoinsStrings) {
            for (std::size_t i = 0; i < operators.size() && i + 1 < operands.size(); ++i) {
                if (operators[i] == "+" &&
                    (operands[i].stringValued || operands[i + 1].stringValued)) {
                    const CodeStyle& joining = m_from.values.plusJoinsStrings ? m_from : m_to;
                    const CodeStyle& adding = m_from.values.plusJoinsStrings ? m_to : m_from;
                    throw Untranslatable("+ joins strings in " + named(joining) +
                                         " but adds numbers in " + named(adding) +
                                         ": join them with &");
                }
            }
        }
    }

    Operand operand()
    {
        switch (current().kind) {
        case TokenKind::String:
            return stringOperand();
        case TokenKind::Number:
            return numberOperand();
        case TokenKind::Date:
            return dateOperand();
        case TokenKind::Word:
            return wordOperand();
        default:
            if (isMark(m_at, "("))
                return parenthesized();
            throw Untranslatable(unknown(current()));
        }
    }

    // Whether the target reads the literal as this value, so that it keeps its text.
    bool readsAlike(std::string_view literal, std::string_view value) const
    {
        const std::vector<Token> tokens = lex(literal, m_to.lexicon);
        if (tokens.size() != 1 || tokens.front().kind != TokenKind::String ||
            tokens.front().unterminated)
            return false;
        try {
            return stringValue(literal, m_to) == value;
        } catch (const Untranslatable&) {
            return false;
        }
    }

    Operand stringOperand()
    {
        const std::size_t first = m_at;
        std::string value;
        for (;;) {
            const Token& t = current();
            if (t.unterminated)
                throw Untranslatable("a string without its closing quote");
            value += stringValue(textOf(t), m_from);
            ++m_at;
            // Two strings side by side are one, where a quote is not written doubled.
            const std::size_t next = pastSpaces(m_at);
            if (m_from.lexicon.doubledQuotes || next >= m_tokens.size() ||
                m_tokens[next].kind != TokenKind::String)
                break;
            m_at = next;
        }
        const bool alone = m_at == first + 1;
        // A character's string: "a"c.
        const std::string_view mark = m_from.values.characterMark;
        bool marked = false;
        if (!mark.empty() && touches(m_at) && isWord(m_at, mark)) {
            ++m_at;
            marked = true;
        }
        // Written anew first, which also finds a value that the target cannot hold.
        Operand o{.stringValued = true, .constant = value};
        o.text = stringExpression(value, m_to, o.joined);
        const std::string_view literal = textOf(m_tokens[first]);
        if (alone && !marked && readsAlike(literal, value)) {
            o.text = literal;
            o.joined = false;
        }
        const std::string_view targetMark = m_to.values.characterMark;
        if (!targetMark.empty() && isNamed(m_to.values.characterTypes, trimmed(m_type)) &&
            !value.empty() &&
            utf8::characterAt(value, 0).value_or(utf8::Character{}).bytes == value.size() &&
            !o.joined && o.text.starts_with('"'))
            o.text += targetMark;
        return o;
    }

    Operand numberOperand()
    {
        const std::string_view number = textOf(current());
        ++m_at;
        std::string_view suffix;
        if (touches(m_at) && !atEnd() &&
            (current().kind == TokenKind::Word || current().kind == TokenKind::Punctuation) &&
            isSuffixAfter(number, textOf(current()), m_from)) {
            suffix = textOf(current());
            ++m_at;
        }
        return {.text = translateNumber(number, suffix, m_from, m_to)};
    }

    std::string dateText(const DateValue& date, std::string_view literal) const
    {
        switch (m_to.values.dates) {
        case DateSpelling::Hashes:
            return literal.empty() ? hashText(date) : std::string(literal);
        case DateSpelling::Calls:
            return callText(date, m_to.values);
        case DateSpelling::None:
            break;
        }
        throw Untranslatable(named(m_to) + " has no date literal");
    }

    Operand dateOperand()
    {
        const Token& t = current();
        ++m_at;
        if (t.unterminated)
            throw Untranslatable("a date without its closing #");
        const std::string_view literal = textOf(t);
        const std::optional<DateValue> date = hashDate(literal.substr(1, literal.size() - 2));
        if (!date)
            throw Untranslatable("a date in a form that the translation does not read: write it "
                                 "as #month/day/year#");
        return {.text =
                    dateText(*date, m_from.values.dates == DateSpelling::Hashes ? literal : "")};
    }

    // "Microsoft.VisualBasic.vbLf": words and the dots between them, nothing else between.
    std::string dottedName()
    {
        std::string name(textOf(current()));
        ++m_at;
        while (isMark(m_at, ".") && touches(m_at) && m_at + 1 < m_tokens.size() &&
               m_tokens[m_at + 1].kind == TokenKind::Word && touches(m_at + 1)) {
            name += '.';
            name += textOf(m_tokens[m_at + 1]);
            m_at += 2;
        }
        return name;
    }

    Operand character(std::string value)
    {
        Operand o{.stringValued = true, .character = true};
        o.text = stringExpression(value, m_to, o.joined);
        o.constant = std::move(value);
        return o;
    }

    // The whole numbers of a call, from its "(" to its ")".
    std::vector<std::uint64_t> wholeArguments()
    {
        std::vector<std::uint64_t> arguments;
        ++m_at; // "("
        for (;;) {
            m_at = pastSpaces(m_at);
            const std::optional<std::uint64_t> value =
                !atEnd() && current().kind == TokenKind::Number
                    ? wholeNumber(textOf(current()), m_from)
                    : std::nullopt;
            if (!value)
                throw Untranslatable("a call whose arguments are not whole numbers alone");
            arguments.push_back(*value);
            m_at = pastSpaces(m_at + 1);
            if (isMark(m_at, ",")) {
                ++m_at;
                continue;
            }
            if (!isMark(m_at, ")"))
                throw Untranslatable("a call whose arguments are not whole numbers alone");
            ++m_at;
            return arguments;
        }
    }

    // A word for nothing, as the field's type tells which nothing it is.
    std::optional<Operand> noneWord(std::string_view word) const
    {
        const NoneWords& words = m_from.values.none;
        const auto is = [&](std::string_view w) {
            return !w.empty() && folding::sameFolded(word, w);
        };
        const bool object = is(words.object);
        const bool string = is(words.string);
        const bool null = is(words.variantNull);
        const bool empty = is(words.variantEmpty);
        const int meanings = object + string + null + empty;
        if (meanings == 0)
            return std::nullopt;
        const NoneWords& target = m_to.values.none;
        std::string_view written;
        if (meanings > 1 && m_kind == TypeKind::Value)
            throw Untranslatable(std::string(word) + " stands for the zero of " +
                                 std::string(trimmed(m_type)) + ": write the zero");
        if (meanings > 1 && m_kind == TypeKind::Text && string)
            written = target.string;
        else if (meanings > 1 && m_kind == TypeKind::EitherKind && (null || empty))
            written = null ? target.variantNull : target.variantEmpty;
        else if (object)
            written = target.object;
        else if (string)
            written = target.string;
        else if (null)
            written = target.variantNull;
        else
            written = target.variantEmpty;
        if (written.empty())
            throw Untranslatable(named(m_to) + " has no " + std::string(word));
        return Operand{.text = std::string(written)};
    }

    Operand wordOperand()
    {
        const bool keyword = current().keyword;
        std::string name = dottedName();
        std::string_view bare = name;
        const std::string_view qualifier = m_from.values.qualifier;
        const bool qualified = !qualifier.empty() && folding::startsFolded(name, qualifier);
        if (qualified)
            bare.remove_prefix(qualifier.size());
        const bool plain = name.find('.') == std::string::npos;
        if (plain) {
            if (folding::sameFolded(name, m_from.values.trueWord))
                return {.text = std::string(m_to.values.trueWord)};
            if (folding::sameFolded(name, m_from.values.falseWord))
                return {.text = std::string(m_to.values.falseWord)};
            if (std::optional<Operand> nothing = noneWord(name))
                return std::move(*nothing);
            if (keyword && folding::sameFolded(name, "New"))
                return newOperand();
        }
        for (const CharacterName& c : m_from.values.characterNames) {
            if (folding::sameFolded(bare, c.name))
                return character(std::string(c.value));
        }
        const std::size_t open = pastSpaces(m_at);
        if (isMark(open, "(")) {
            for (const CharacterCall& call : m_from.values.characterCalls) {
                if (folding::sameFolded(bare, call.name)) {
                    m_at = open;
                    const std::vector<std::uint64_t> code = wholeArguments();
                    if (code.size() != 1)
                        throw Untranslatable(name + " takes one character's code");
                    return character(characterOfCode(code.front(), call.range));
                }
            }
            const bool time = plain && folding::sameFolded(name, m_from.values.timeCall);
            if (m_from.values.dates == DateSpelling::Calls &&
                (time || (plain && folding::sameFolded(name, m_from.values.dateCall)))) {
                m_at = open;
                const std::optional<DateValue> date = callDate(time, wholeArguments());
                if (!date)
                    throw Untranslatable("a date in a form that the translation does not read: "
                                         "write it as " +
                                         std::string(m_from.values.dateCall) +
                                         "(year, month, day)");
                return {.text = dateText(*date, {})};
            }
        }
        throw Untranslatable("it names " + name + ", which the translation does not know");
    }

    // The index of the ")" that closes the "(" at open.
    std::size_t closing(std::size_t open) const
    {
        int depth = 0;
        for (std::size_t i = open; i < m_tokens.size(); ++i) {
            if (isMark(i, "("))
                ++depth;
            else if (isMark(i, ")") && --depth == 0)
                return i;
        }
        throw Untranslatable("a parenthesis without its closing one");
    }

    // After "New": the type as it stands, with a generic type's "(Of T)", and the arguments.
    Operand newOperand()
    {
        const std::size_t type = pastSpaces(m_at);
        if (type == m_at || type >= m_tokens.size() || m_tokens[type].kind != TokenKind::Word)
            throw Untranslatable("New without a type after it");
        std::string text = "New" + std::string(between(m_at, type));
        m_at = type;
        const std::string typeName = dottedName();
        for (std::size_t i = type; i < m_at; ++i) {
            if (m_tokens[i].kind == TokenKind::Word && !isPlainName(textOf(m_tokens[i])))
                throw Untranslatable(unknown(m_tokens[i]));
        }
        text += typeName;
        std::size_t open = pastSpaces(m_at);
        // "(Of T)" is a type's parameters only in a language that has them; elsewhere it is a
        // list of arguments, and a language without them would read it as one.
        if (m_from.grammar.typeParameters && isMark(open, "(") &&
            isWord(pastSpaces(open + 1), "Of")) {
            if (!m_to.grammar.typeParameters)
                throw Untranslatable(named(m_to) + " has no type parameters (\"(Of T)\")");
            const std::size_t close = closing(open);
            // The type's arguments are types: names, dots, commas and parentheses.
            for (std::size_t i = open; i < close; ++i) {
                const Token& t = m_tokens[i];
                if ((t.kind == TokenKind::Word && !isPlainName(textOf(t))) ||
                    (t.kind != TokenKind::Word && t.kind != TokenKind::Space && !isMark(i, ".") &&
                     !isMark(i, ",") && !isMark(i, "(") && !isMark(i, ")")))
                    throw Untranslatable(unknown(t));
            }
            text += between(m_at, close + 1);
            m_at = close + 1;
            open = pastSpaces(m_at);
        }
        bool parentheses = false;
        std::string gap;
        std::string arguments;
        if (isMark(open, "(")) {
            parentheses = true;
            gap = between(m_at, open);
            m_at = open + 1;
            for (;;) {
                arguments += expression().text;
                if (isMark(m_at, ",")) {
                    arguments += ',';
                    ++m_at;
                    continue;
                }
                if (!isMark(m_at, ")"))
                    throw Untranslatable("a parenthesis without its closing one");
                ++m_at;
                break;
            }
        }
        const bool given = !trimmed(arguments).empty();
        // What the language read refuses is no value of it.
        if (given && m_from.values.newArguments == NewArguments::None)
            throw Untranslatable(named(m_from) + " makes an object with New without arguments");
        switch (m_to.values.newArguments) {
        case NewArguments::Always:
            return {.text = text + (parentheses ? gap + '(' + arguments + ')' : "()")};
        case NewArguments::None:
            if (given)
                throw Untranslatable(named(m_to) + " makes an object with New without arguments");
            return {.text = text};
        case NewArguments::Optional:
            break;
        }
        return {.text = given ? text + gap + '(' + arguments + ')' : text};
    }

    Operand parenthesized()
    {
        ++m_at;
        Expression inner = expression();
        if (!isMark(m_at, ")"))
            throw Untranslatable("a parenthesis without its closing one");
        ++m_at;
        return {.text = '(' + inner.text + ')', .stringValued = inner.stringValued};
    }

    std::string_view m_text;
    std::vector<Token> m_tokens;
    std::string_view m_type;
    TypeKind m_kind;
    const CodeStyle& m_from;
    const CodeStyle& m_to;
    std::size_t m_at = 0;
    int m_depth = 0;
};

} // namespace

TranslatedDefault translateDefault(std::string_view value, std::string_view type,
                                   const CodeStyle& from, const CodeStyle& to)
{
    if (from.id == to.id || value.empty())
        return {std::string(value)};
    try {
        return {Translator(value, type, from, to).run()};
    } catch (const Untranslatable& untranslatable) {
        return {std::string(value), false, untranslatable.note};
    }
}

std::vector<KeptDefault> translateDefaults(std::span<TProperty> records, const CodeStyle& from,
                                           const CodeStyle& to)
{
    std::vector<KeptDefault> kept;
    for (std::size_t i = 0; i < records.size(); ++i) {
        TranslatedDefault translated =
            translateDefault(records[i].DefaultValue, records[i].AType, from, to);
        if (translated.exact)
            records[i].DefaultValue = std::move(translated.text);
        else
            kept.push_back({i, std::move(translated.note)});
    }
    return kept;
}
