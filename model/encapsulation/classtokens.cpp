#include "model/encapsulation/classtokens.h"

#include "model/text/folding.h"

#include <algorithm>

namespace classtokens {

std::size_t tokenAt(const Module& module, std::size_t byte)
{
    const auto found =
        std::lower_bound(module.tokens.begin(), module.tokens.end(), byte,
                         [](const Token& t, std::size_t offset) { return t.begin < offset; });
    return static_cast<std::size_t>(found - module.tokens.begin());
}

std::size_t lineAt(const Module& module, std::size_t byte)
{
    const std::size_t token = tokenAt(module, byte);
    if (token < module.tokens.size() && module.tokens[token].begin == byte)
        return module.tokens[token].line;
    if (token == 0)
        return 1;
    const Token& before = module.tokens[token - 1];
    return before.kind == TokenKind::LineBreak ? before.line + 1 : before.line;
}

std::size_t codeBefore(const Module& module, std::size_t token)
{
    for (std::size_t i = token; i > 0; --i) {
        const Token& t = module.tokens[i - 1];
        if (t.kind == TokenKind::LineBreak || t.kind == TokenKind::Colon)
            break;
        if (!t.isTrivia())
            return i - 1;
    }
    return module.tokens.size();
}

std::size_t codeAfter(const Module& module, std::size_t token)
{
    const std::size_t n = module.tokens.size();
    for (std::size_t i = token + 1; i < n; ++i) {
        const Token& t = module.tokens[i];
        if (t.kind == TokenKind::LineBreak || t.kind == TokenKind::Colon)
            return n;
        if (!t.isTrivia())
            return i;
    }
    return n;
}

std::string_view indentationAt(const Module& module, std::size_t byte)
{
    const std::size_t token = tokenAt(module, byte);
    if (token == 0)
        return {};
    const Token& before = module.tokens[token - 1];
    if (before.kind == TokenKind::LineBreak)
        return {};
    if (before.kind != TokenKind::Space ||
        (token >= 2 && module.tokens[token - 2].kind != TokenKind::LineBreak))
        return {};
    return before.text(module.text);
}

std::string_view lineBreakOf(const Module& module)
{
    for (const Token& t : module.tokens) {
        if (t.kind != TokenKind::LineBreak)
            continue;
        const std::string_view text = t.text(module.text);
        if (text == "\r\n" || text == "\n" || text == "\r")
            return text;
    }
    return module.style->lineBreak;
}

bool isNameByte(const Module& module, char c)
{
    const auto b = static_cast<unsigned char>(c);
    return b >= 0x80 || (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') ||
           (b >= '0' && b <= '9') || c == '_' ||
           module.style->lexicon.nameMarks.find(c) != std::string_view::npos;
}

std::string nameInPlace(const Module& module, Span span, std::string_view name)
{
    const std::string_view text = module.text;
    std::string out;
    if (span.begin > 0 && isNameByte(module, text[span.begin - 1]))
        out += ' ';
    out += name;
    if (span.end < text.size() && isNameByte(module, text[span.end]))
        out += ' ';
    return out;
}

bool isWord(const Module& module, std::size_t token, std::string_view word)
{
    return token < module.tokens.size() && module.tokens[token].kind == TokenKind::Word &&
           folding::sameFolded(module.tokens[token].text(module.text), word);
}

} // namespace classtokens
