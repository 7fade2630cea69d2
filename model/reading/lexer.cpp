#include "model/reading/lexer.h"

#include "model/reading/dateliteral.h"
#include "model/text/folding.h"
#include "model/text/radixletter.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

namespace {

constexpr std::size_t none = std::string_view::npos;

unsigned char byteAt(std::string_view text, std::size_t at)
{
    return static_cast<unsigned char>(text[at]);
}

bool isDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}

bool isAsciiLetter(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isSpaceOrTab(unsigned char c)
{
    return c == ' ' || c == '\t';
}

bool contains(std::string_view set, unsigned char c)
{
    return set.find(static_cast<char>(c)) != none;
}

// What a byte of ASCII is to the lexicon: looked up in a table made once a text, so that the
// loop over a name's bytes asks one question a byte.
enum : std::uint8_t {
    NameStart = 1,      // a letter or "_"
    NamePart = 2,       // a letter, a digit, "_" or one of the lexicon's name marks
    StartMark = 4,      // "$" of "$count"
    Punctuation = 8,    // an operator's or a bracket's character
    OperatorStart = 16, // the first of one of the lexicon's operators
    TypeSuffix = 32,    // a name's type mark
    NumberSuffix = 64,  // a number's type mark
    Exponent = 128,     // a letter that starts an exponent
};

using ByteClasses = std::array<std::uint8_t, 256>;

void mark(ByteClasses& classes, std::string_view bytes, std::uint8_t bit)
{
    for (const char c : bytes)
        classes[static_cast<unsigned char>(c)] |= bit;
}

ByteClasses classesOf(const Lexicon& lexicon)
{
    ByteClasses classes{};
    for (unsigned char c = 'A'; c <= 'Z'; ++c)
        classes[c] = classes[c + ('a' - 'A')] = NameStart | NamePart;
    for (unsigned char c = '0'; c <= '9'; ++c)
        classes[c] = NamePart;
    classes['_'] = NameStart | NamePart;
    mark(classes, "()[]{},.;:=<>+-*/\\^&#?!%@$", Punctuation);
    mark(classes, lexicon.nameMarks, NamePart);
    mark(classes, lexicon.nameStartMarks, StartMark);
    for (const std::string_view op : lexicon.operators)
        mark(classes, op.substr(0, 1), OperatorStart);
    mark(classes, lexicon.typeSuffixes, TypeSuffix);
    mark(classes, lexicon.numberSuffixes, NumberSuffix);
    mark(classes, lexicon.exponentLetters, Exponent);
    return classes;
}

// The length of the well-formed UTF-8 character of more than one byte at `at`, 0 when the
// bytes there are none (a stray continuation byte, an overlong form, a surrogate, a cut end).
std::size_t utf8Length(std::string_view text, std::size_t at)
{
    const unsigned char lead = byteAt(text, at);
    const auto follows = [&](std::size_t k, unsigned char low, unsigned char high) {
        return at + k < text.size() && byteAt(text, at + k) >= low && byteAt(text, at + k) <= high;
    };
    if (lead >= 0xC2 && lead <= 0xDF)
        return follows(1, 0x80, 0xBF) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
        return follows(1, low, high) && follows(2, 0x80, 0xBF) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
        return follows(1, low, high) && follows(2, 0x80, 0xBF) && follows(3, 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
}

// U+2028 and U+2029, the line and paragraph separators, and U+FEFF, the zero-width no-break
// space.
bool isSeparator(std::string_view text, std::size_t at)
{
    return byteAt(text, at) == 0xE2 && byteAt(text, at + 1) == 0x80 &&
           (byteAt(text, at + 2) == 0xA8 || byteAt(text, at + 2) == 0xA9);
}

bool isByteOrderMark(std::string_view text, std::size_t at)
{
    return at + 2 < text.size() && byteAt(text, at) == 0xEF && byteAt(text, at + 1) == 0xBB &&
           byteAt(text, at + 2) == 0xBF;
}

// The length of the line break at `at`: CR LF, LF, CR, U+2028 or U+2029; 0 for none.
std::size_t lineBreakAt(std::string_view text, std::size_t at)
{
    if (at >= text.size())
        return 0;
    const unsigned char c = byteAt(text, at);
    if (c == '\n')
        return 1;
    if (c == '\r')
        return at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
    if (c == 0xE2 && at + 2 < text.size() && isSeparator(text, at))
        return 3;
    return 0;
}

// Where the line that `at` is on ends: at its line break, or the text's end.
std::size_t lineEnd(std::string_view text, std::size_t at)
{
    for (; at < text.size(); ++at) {
        const unsigned char c = byteAt(text, at);
        if (c == '\n' || c == '\r' || (c == 0xE2 && lineBreakAt(text, at) != 0))
            return at;
    }
    return at;
}

std::size_t digitsEnd(std::string_view text, std::size_t at, int base)
{
    const auto isDigitOf = [base](unsigned char c) {
        if (base == 16)
            return isDigit(c) || (folding::folded(static_cast<char>(c)) >= 'a' &&
                                  folding::folded(static_cast<char>(c)) <= 'f');
        return c >= '0' && c < '0' + base;
    };
    while (at < text.size() && isDigitOf(byteAt(text, at)))
        ++at;
    return at;
}

// One forward pass over a text, a token at a time; each token's kind is chosen by its first
// byte.
class Lexer
{
public:
    Lexer(std::string_view text, const Lexicon& lexicon, std::vector<Token>& tokens)
        : m_text(text), m_lexicon(lexicon), m_tokens(tokens), m_classes(classesOf(lexicon))
    {
    }

    void run()
    {
        while (m_at < m_text.size())
            next();
    }

private:
    void next()
    {
        const unsigned char c = byteAt(m_text, m_at);
        switch (c) {
        case ' ':
        case '\t':
            space();
            return;
        case '\n':
            lineBreak(1);
            return;
        case '\r':
            lineBreak(lineBreakAt(m_text, m_at));
            return;
        case '\'':
            comment();
            return;
        case '"':
            string();
            return;
        case '0':
        case '1':
        case '2':
        case '3':
        case '4':
        case '5':
        case '6':
        case '7':
        case '8':
        case '9':
            number(m_at);
            return;
        case '.':
            if (m_lexicon.leadingDotNumbers && m_at + 1 < m_text.size() &&
                isDigit(byteAt(m_text, m_at + 1)))
                number(m_at);
            else
                punctuation();
            return;
        case '&':
            ampersand();
            return;
        case '#':
            hash();
            return;
        case '[':
            if (m_lexicon.bracketNames)
                escapedName(']');
            else
                punctuation();
            return;
        case '{':
            if (m_lexicon.braceNames)
                escapedName('}');
            else
                punctuation();
            return;
        case '_':
            underscore();
            return;
        default:
            break;
        }
        if (c >= 0x80) {
            nonAscii();
        } else if (m_classes[c] & NameStart) {
            name(m_at + 1);
        } else if ((m_classes[c] & StartMark) && nameCharAt(m_at + 1) != 0) {
            name(m_at + 1);
        } else if (m_classes[c] & Punctuation) {
            punctuation();
        } else {
            add(TokenKind::Unknown, m_at + 1);
            code();
        }
    }

    // The token from the current place to end; the place moves to end.
    void add(TokenKind kind, std::size_t end, bool keyword = false, bool unterminated = false)
    {
        // A token holds a byte at least: a text of shorter tokens than lex() made room for gets
        // twice the room, up to as many tokens as it has bytes, so that the tokens are copied
        // twice at most. Not all at once: a block that large is mapped afresh by each reading,
        // where one of a few megabytes is taken again from the heap.
        if (m_tokens.size() == m_tokens.capacity())
            m_tokens.reserve(std::min(m_text.size() + 1, 2 * m_tokens.capacity()));
        m_tokens.push_back(Token{kind, keyword, unterminated, static_cast<std::uint32_t>(m_at),
                                 static_cast<std::uint32_t>(end),
                                 static_cast<std::uint32_t>(m_line)});
        m_at = end;
    }

    // After a token of code: the statement has begun, and a "#" follows what it followed.
    void code()
    {
        m_statementStart = false;
        m_lineStart = false;
        m_dotBeforeLastCode = m_lastCode != none && isDot(m_tokens[m_lastCode]);
        m_lastCode = m_tokens.size() - 1;
    }

    void newStatement()
    {
        m_statementStart = true;
        m_lastCode = none;
    }

    bool isDot(const Token& token) const
    {
        return token.kind == TokenKind::Punctuation && token.end - token.begin == 1 &&
               m_text[token.begin] == '.';
    }

    // The length of the name's character at `at`, 0 when none is there.
    std::size_t nameCharAt(std::size_t at) const
    {
        if (at >= m_text.size())
            return 0;
        const unsigned char c = byteAt(m_text, at);
        if (c < 0x80)
            return (m_classes[c] & NamePart) ? 1 : 0;
        const std::size_t length = utf8Length(m_text, at);
        if (length == 0 || isSeparator(m_text, at) || isByteOrderMark(m_text, at))
            return 0;
        return length;
    }

    void space()
    {
        std::size_t end = m_at;
        while (end < m_text.size()) {
            if (isSpaceOrTab(byteAt(m_text, end)))
                ++end;
            else if (isByteOrderMark(m_text, end))
                end += 3;
            else
                break;
        }
        add(TokenKind::Space, end);
    }

    void lineBreak(std::size_t length)
    {
        add(TokenKind::LineBreak, m_at + length);
        ++m_line;
        m_lineStart = true;
        newStatement();
    }

    void nonAscii()
    {
        const std::size_t length = utf8Length(m_text, m_at);
        if (length == 0) {
            add(TokenKind::Unknown, m_at + 1);
            code();
        } else if (isSeparator(m_text, m_at)) {
            lineBreak(length);
        } else if (isByteOrderMark(m_text, m_at)) {
            space();
        } else {
            name(m_at + length);
        }
    }

    // A name from the current place, its first character ending at `end`; "Rem" at a
    // statement's start is a comment instead.
    void name(std::size_t end)
    {
        while (end < m_text.size()) {
            const unsigned char c = byteAt(m_text, end);
            if (c < 0x80) {
                if (!(m_classes[c] & NamePart))
                    break;
                ++end;
            } else if (const std::size_t length = nameCharAt(end)) {
                end += length;
            } else {
                break;
            }
        }
        const std::string_view word = m_text.substr(m_at, end - m_at);
        if (m_lexicon.remComments && m_statementStart && folding::sameFolded(word, "rem") &&
            (end == m_text.size() || isSpaceOrTab(byteAt(m_text, end)) ||
             lineBreakAt(m_text, end) != 0)) {
            comment();
            return;
        }
        bool keyword = m_lexicon.keywords.contains(word);
        // A type's mark ends the name only where no other name goes on right after it: the
        // "!" of "rs!Field" is the member operator, "Print#1" is no name "Print#".
        if (end < m_text.size() && (m_classes[byteAt(m_text, end)] & TypeSuffix) &&
            nameCharAt(end + 1) == 0) {
            ++end;
            keyword = false;
        }
        add(TokenKind::Word, end, keyword);
        code();
    }

    // "_" after a space at a line's end continues the line; elsewhere it starts a name.
    void underscore()
    {
        if (m_lexicon.lineContinuation && m_at > 0 && isSpaceOrTab(byteAt(m_text, m_at - 1))) {
            std::size_t end = m_at + 1;
            while (end < m_text.size() && isSpaceOrTab(byteAt(m_text, end)))
                ++end;
            if (const std::size_t length = lineBreakAt(m_text, end)) {
                add(TokenKind::Continuation, end + length);
                ++m_line;
                return;
            }
        }
        name(m_at + 1);
    }

    // Whether the line [begin, end) ends in a space or a tab, "_" and spaces.
    bool endsInContinuation(std::size_t begin, std::size_t end) const
    {
        while (end > begin && isSpaceOrTab(byteAt(m_text, end - 1)))
            --end;
        return end >= begin + 2 && m_text[end - 1] == '_' && isSpaceOrTab(byteAt(m_text, end - 2));
    }

    // From "'" or "Rem" to the line's end, and on over each line that a continued comment
    // carries.
    void comment()
    {
        std::size_t end = m_at;
        std::size_t breaks = 0;
        for (;;) {
            const std::size_t lineStart = end;
            end = lineEnd(m_text, end);
            if (!m_lexicon.commentContinuation || end == m_text.size() ||
                !endsInContinuation(lineStart, end))
                break;
            end += lineBreakAt(m_text, end);
            ++breaks;
        }
        add(TokenKind::Comment, end);
        m_line += breaks;
    }

    void string()
    {
        std::size_t at = m_at + 1;
        while (at < m_text.size()) {
            const unsigned char c = byteAt(m_text, at);
            if (c == '"') {
                if (m_lexicon.doubledQuotes && at + 1 < m_text.size() && m_text[at + 1] == '"') {
                    at += 2;
                    continue;
                }
                add(TokenKind::String, at + 1);
                code();
                return;
            }
            if (c == '\\' && m_lexicon.backslashEscapes && at + 1 < m_text.size() &&
                lineBreakAt(m_text, at + 1) == 0) {
                at += 2;
                continue;
            }
            if (lineBreakAt(m_text, at) != 0)
                break;
            ++at;
        }
        add(TokenKind::String, at, false, true);
        code();
    }

    // "12", "1.5", ".5", "1E-3", "1.5D2", "&HFF", "&O17", "&FF", each with a type's mark or
    // not; starting at `at`, where the caller saw one.
    void number(std::size_t at)
    {
        std::size_t end = digitsEnd(m_text, at, 10);
        if (end + 1 < m_text.size() && m_text[end] == '.' && isDigit(byteAt(m_text, end + 1)))
            end = digitsEnd(m_text, end + 1, 10);
        if (end < m_text.size() && (m_classes[byteAt(m_text, end)] & Exponent)) {
            std::size_t digits = end + 1;
            if (digits < m_text.size() && (m_text[digits] == '+' || m_text[digits] == '-'))
                ++digits;
            if (digits < m_text.size() && isDigit(byteAt(m_text, digits)))
                end = digitsEnd(m_text, digits, 10);
        }
        numberEnd(end);
    }

    void numberEnd(std::size_t end)
    {
        if (end < m_text.size() && (m_classes[byteAt(m_text, end)] & NumberSuffix) &&
            nameCharAt(end + 1) == 0)
            ++end;
        add(TokenKind::Number, end);
        code();
    }

    // "&H1F", "&O17", "&X101", Gambas's "&1F", or the operator.
    void ampersand()
    {
        if (m_at + 1 < m_text.size()) {
            const char letter = m_text[m_at + 1];
            if (contains(m_lexicon.radixLetters, static_cast<unsigned char>(letter))) {
                const std::size_t end = digitsEnd(m_text, m_at + 2, radixOfLetter(letter));
                if (end > m_at + 2) {
                    numberEnd(end);
                    return;
                }
            }
            if (m_lexicon.bareHexNumbers) {
                const std::size_t end = digitsEnd(m_text, m_at + 1, 16);
                if (end > m_at + 1) {
                    numberEnd(end);
                    return;
                }
            }
        }
        punctuation();
    }

    // "#If" at a line's start, "#1/2/2003#", or the "#" of "Print #1".
    void hash()
    {
        if (m_lexicon.directives && m_lineStart && m_at + 1 < m_text.size() &&
            isAsciiLetter(byteAt(m_text, m_at + 1))) {
            std::size_t end = m_at + 2;
            while (end < m_text.size() && (m_classes[byteAt(m_text, end)] & NamePart))
                ++end;
            add(TokenKind::Directive, end);
            code();
            return;
        }
        if (m_lexicon.dateLiterals && !afterFileNumberWord() && date())
            return;
        punctuation();
    }

    // Whether the statement so far is a file statement's word ("Print", "Line Input") that
    // takes a file's number next, not a member of that name ("Debug.Print").
    bool afterFileNumberWord() const
    {
        if (m_lastCode == none || m_dotBeforeLastCode)
            return false;
        const Token& last = m_tokens[m_lastCode];
        if (last.kind != TokenKind::Word)
            return false;
        const std::string_view word = last.text(m_text);
        return std::any_of(m_lexicon.fileNumberWords.begin(), m_lexicon.fileNumberWords.end(),
                           [&](std::string_view w) { return folding::sameFolded(word, w); });
    }

    // A date from this "#", when the text up to the next "#" on the line reads as one; a date
    // that its line ends is taken only when it shows a date's or a time's marks.
    bool date()
    {
        std::size_t at = m_at + 1;
        while (at < m_text.size()) {
            const unsigned char c = byteAt(m_text, at);
            if (c == '#') {
                if (!readsAsDate(m_text.substr(m_at + 1, at - m_at - 1)))
                    return false;
                add(TokenKind::Date, at + 1);
                code();
                return true;
            }
            if (lineBreakAt(m_text, at) != 0)
                break;
            if (!isDigit(c) && !isAsciiLetter(c) && !contains(" \t/-,:.", c))
                return false;
            ++at;
        }
        const std::string_view content = m_text.substr(m_at + 1, at - m_at - 1);
        if (content.find_first_of("/-:") == none || !readsAsDate(content))
            return false;
        add(TokenKind::Date, at, false, true);
        code();
        return true;
    }

    // "[Some Name]" or "{Left}" to its closing mark, or to the line's end; a mark with no name
    // after it on its line is punctuation.
    void escapedName(char close)
    {
        std::size_t at = m_at + 1;
        if (at >= m_text.size() || m_text[at] == close || lineBreakAt(m_text, at) != 0) {
            punctuation();
            return;
        }
        while (at < m_text.size() && m_text[at] != close && lineBreakAt(m_text, at) == 0)
            ++at;
        if (at < m_text.size() && m_text[at] == close)
            add(TokenKind::Word, at + 1);
        else
            add(TokenKind::Word, at, false, true);
        code();
    }

    // An operator of the lexicon's, the longest that the text goes on with, or one character;
    // a ":" alone separates two statements where the language has them.
    void punctuation()
    {
        std::size_t length = 1;
        if (m_classes[byteAt(m_text, m_at)] & OperatorStart) {
            const std::string_view rest = m_text.substr(m_at);
            for (const std::string_view op : m_lexicon.operators) {
                if (op.size() > length && rest.starts_with(op))
                    length = op.size();
            }
        }
        if (length == 1 && m_text[m_at] == ':' && m_lexicon.colonSeparates) {
            add(TokenKind::Colon, m_at + 1);
            m_lineStart = false;
            newStatement();
            return;
        }
        add(TokenKind::Punctuation, m_at + length);
        code();
    }

    std::string_view m_text;
    const Lexicon& m_lexicon;
    std::vector<Token>& m_tokens;
    const ByteClasses m_classes;
    std::size_t m_at = 0;
    std::size_t m_line = 1;
    bool m_statementStart = true; // no code since the last line break or ":"
    bool m_lineStart = true;      // no code since the last line break
    // The statement's last code token, and whether a "." stood before it.
    std::size_t m_lastCode = none;
    bool m_dotBeforeLastCode = false;
};

} // namespace

bool isKeyword(const Lexicon& lexicon, std::string_view word)
{
    return lexicon.keywords.contains(word);
}

std::vector<Token> lex(std::string_view text, const Lexicon& lexicon)
{
    std::vector<Token> tokens;
    lex(text, lexicon, tokens);
    return tokens;
}

void lex(std::string_view text, const Lexicon& lexicon, std::vector<Token>& tokens)
{
    if (text.size() > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("a text to read holds less than 4 GiB");
    tokens.clear();
    // Room for class code's tokens, about three bytes each; see add() for a text of shorter ones.
    tokens.reserve(text.size() / 3 + 16);
    Lexer(text, lexicon, tokens).run();
}

std::string_view wordName(std::string_view tokenText)
{
    if (tokenText.empty() || (tokenText.front() != '[' && tokenText.front() != '{'))
        return tokenText;
    const char close = tokenText.front() == '[' ? ']' : '}';
    tokenText.remove_prefix(1);
    if (!tokenText.empty() && tokenText.back() == close)
        tokenText.remove_suffix(1);
    return tokenText;
}
