#include "model/reading/joinedlines.h"

#include <algorithm>

namespace {

bool breaksLine(const Token& t)
{
    return t.kind == TokenKind::LineBreak || t.kind == TokenKind::Continuation ||
           t.kind == TokenKind::Comment;
}

} // namespace

std::string joinedLines(const Module& module, Span span)
{
    const std::string_view text = span.of(module.text);
    const std::vector<Token>& tokens = module.tokens;
    const auto first =
        std::lower_bound(tokens.begin(), tokens.end(), span.begin,
                         [](const Token& t, std::size_t at) { return t.begin < at; });
    const auto end = std::lower_bound(first, tokens.end(), span.end,
                                      [](const Token& t, std::size_t at) { return t.begin < at; });
    if (std::none_of(first, end, breaksLine))
        return std::string(text);
    std::string joined;
    joined.reserve(text.size());
    // A run of spaces stands as it is; one that holds a line's end is one space.
    std::string_view run;
    bool broken = false;
    for (auto t = first; t != end; ++t) {
        const std::string_view piece = t->text(module.text);
        if (t->kind == TokenKind::Space || breaksLine(*t)) {
            run = run.empty()
                      ? piece
                      : std::string_view(run.data(), static_cast<std::size_t>(
                                                         piece.data() + piece.size() - run.data()));
            broken = broken || breaksLine(*t);
            continue;
        }
        if (!joined.empty())
            joined += broken ? std::string_view(" ") : run;
        run = {};
        broken = false;
        joined += piece;
    }
    return joined;
}
