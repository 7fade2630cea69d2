#include "model/reading/typenames.h"

#include "model/reading/declarations.h"
#include "model/reading/lexer.h"
#include "model/reading/tokencursor.h"
#include "model/styles/codestyle.h"
#include "model/text/folding.h"

#include <cstddef>

namespace {

// Reads a type from the start of a text, forward; each part either takes its characters or
// leaves the position where it was.
class TypeText
{
public:
    explicit TypeText(std::string_view text) : m_text(text) {}

    bool whole()
    {
        // Nested type arguments are as deep as the text is long at most: the depth bounds the
        // recursion where a text would make it run away.
        if (!type(0))
            return false;
        spaces();
        return m_at == m_text.size();
    }

private:
    static constexpr std::size_t MaxDepth = 64;

    bool type(std::size_t depth)
    {
        if (depth > MaxDepth || !name() || !nameStartsAType())
            return false;
        while (take('.')) {
            if (!name())
                return false;
        }
        const std::size_t beforeLength = m_at;
        spaces();
        if (take('*')) {
            spaces();
            if (!name() && !digits())
                return false;
        } else {
            m_at = beforeLength;
        }
        if (opensArguments()) {
            do {
                spaces();
                if (!type(depth + 1))
                    return false;
                spaces();
            } while (take(','));
            if (!take(')'))
                return false;
        }
        take('?');
        while (take('(')) {
            while (take(',') || take(' '))
                ;
            if (!take(')'))
                return false;
        }
        return true;
    }

    // "(Of " before a type's arguments.
    bool opensArguments()
    {
        const std::size_t at = m_at;
        if (take('(') && folding::startsFolded(m_text.substr(m_at), "Of") &&
            m_at + 2 < m_text.size() && (m_text[m_at + 2] == ' ' || m_text[m_at + 2] == '\t')) {
            m_at += 2;
            return true;
        }
        m_at = at;
        return false;
    }

    // The first word of a type is a name, or a keyword that names a type ("Integer", "Global"):
    // one that the language keeps for another use ("Is", "New") starts no type. "Variant" is
    // no type of the language, but the word it keeps for the one VBA had. "Variant" is
    // no type of the language, but a word that it keeps for the one VBA had.
    bool nameStartsAType() const
    {
        const std::string_view word = m_text.substr(m_nameStart, m_at - m_nameStart);
        static constexpr std::string_view typeKeywords[] = {
            "Boolean", "Byte",    "Char",     "Date",   "Decimal", "Double",
            "Global",  "Integer", "Long",     "Object", "SByte",   "Short",
            "Single",  "String",  "UInteger", "ULong",  "UShort",  "Variant"};
        if (word.starts_with('[') || !isKeyword(codeStyle(CodeStyleId::VbNet).lexicon, word))
            return true;
        for (const std::string_view k : typeKeywords) {
            if (folding::sameFolded(k, word))
                return true;
        }
        return false;
    }

    bool name()
    {
        const std::size_t start = m_at;
        m_nameStart = start;
        if (take('[')) {
            while (m_at < m_text.size() && m_text[m_at] != ']' && m_text[m_at] != '\n')
                ++m_at;
            if (m_at > start + 1 && take(']'))
                return true;
            m_at = start;
            return false;
        }
        if (m_at < m_text.size() && (isLetter(m_text[m_at]) || m_text[m_at] == '_')) {
            ++m_at;
            while (m_at < m_text.size() &&
                   (isLetter(m_text[m_at]) || isDigit(m_text[m_at]) || m_text[m_at] == '_'))
                ++m_at;
        }
        if (m_at == start || m_text.substr(start, m_at - start) == "_") {
            m_at = start;
            return false;
        }
        return true;
    }
    bool digits()
    {
        const std::size_t start = m_at;
        while (m_at < m_text.size() && isDigit(m_text[m_at]))
            ++m_at;
        return m_at > start;
    }
    void spaces()
    {
        while (m_at < m_text.size() && (m_text[m_at] == ' ' || m_text[m_at] == '\t'))
            ++m_at;
    }
    bool take(char c)
    {
        if (m_at < m_text.size() && m_text[m_at] == c) {
            ++m_at;
            return true;
        }
        return false;
    }
    static bool isLetter(char c)
    {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
               static_cast<unsigned char>(c) >= 0x80;
    }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    std::size_t m_nameStart = 0; // where the last name read starts
    std::string_view m_text;
    std::size_t m_at = 0;
};

} // namespace

bool isVbNetTypeName(std::string_view type)
{
    return TypeText(type).whole();
}

bool readsAsNewObject(std::string_view value)
{
    const CodeStyle& style = codeStyle(CodeStyleId::VbNet);
    const std::vector<Token> tokens = lex(value, style.lexicon);
    TokenCursor cursor(value, tokens, 0, tokens.size());
    Variable made;
    return cursor.isWord("New") && declarations::readType(cursor, style.grammar, made) &&
           cursor.atEnd();
}
