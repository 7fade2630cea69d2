// A default's translation between every two styles, for a field of each kind of type: any bytes
// give a translation or the text as it stands with a note; an exact translation stays one line
// with no string or date left open in the target, and for a String or an object translates back
// exactly (a Variant's or a number's nothing has no one word in every language).
#include "model/reading/lexer.h"
#include "model/styles/codestyle.h"
#include "model/translation/defaulttranslation.h"
#include "require.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace {

void check(std::string_view text, std::string_view type, const CodeStyle& from, const CodeStyle& to)
{
    const TranslatedDefault there = translateDefault(text, type, from, to);
    if (!there.exact) {
        require(there.text == text && !there.note.empty());
        return;
    }
    require(there.note.empty());
    for (const Token& token : lex(there.text, to.lexicon))
        require(!token.unterminated && token.kind != TokenKind::LineBreak);
    if (type == "String" || type == "Collection")
        require(translateDefault(there.text, type, to, from).exact);
}

} // namespace

// The first byte chooses the two styles and the type, so that an input of a megabyte costs two
// translations, not one for every choice.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    constexpr std::string_view types[] = {"String", "Variant", "Long", "Collection"};
    const std::span<const CodeStyle> styles = codeStyles();
    const std::size_t n = styles.size();
    const std::size_t choice = data[0];
    const CodeStyle& from = styles[choice % n];
    const CodeStyle& to = styles[(choice % n + 1 + (choice / n) % (n - 1)) % n];
    const std::string_view type = types[(choice / (n * (n - 1))) % std::size(types)];
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    check(text, type, from, to);
    return 0;
}
