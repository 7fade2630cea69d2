// The lexer, in every style: any bytes lex into tokens that give the text back once, in order,
// none empty, each on the line that the line breaks before it say; only a word is a keyword,
// and only a string, a date or an escaped name is left open by its line's end.
#include "model/reading/lexer.h"
#include "model/styles/codestyle.h"
#include "model/text/codelines.h"
#include "require.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {

void check(std::string_view text, const Lexicon& lexicon)
{
    const std::vector<Token> tokens = lex(text, lexicon);
    std::size_t at = 0;
    std::size_t line = 1;
    for (const Token& token : tokens) {
        require(token.begin == at && token.end > token.begin && token.end <= text.size());
        require(token.line == line);
        require(!token.keyword || token.kind == TokenKind::Word);
        require(!token.unterminated || token.kind == TokenKind::String ||
                token.kind == TokenKind::Date || token.kind == TokenKind::Word);
        // Lines are counted by the breaks inside the tokens that may hold one.
        for (std::size_t i = token.begin; i < token.end;) {
            const std::size_t length = lineBreakAt(text.substr(i, token.end - i));
            if (length == 0) {
                ++i;
                continue;
            }
            require(token.kind == TokenKind::LineBreak || token.kind == TokenKind::Continuation ||
                    token.kind == TokenKind::Comment);
            ++line;
            i += length;
        }
        at = token.end;
    }
    require(at == text.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const CodeStyle& style : codeStyles())
        check(text, style.lexicon);
    return 0;
}
