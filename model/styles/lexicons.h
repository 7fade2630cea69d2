#pragma once

#include "model/styles/lexicon.h"

// Each style's words and marks, for the one lexer.
namespace codestyles {

inline constexpr Lexicon subLexicon{};
inline constexpr Lexicon vbaLexicon{};
inline constexpr Lexicon gambasLexicon{};
inline constexpr Lexicon vbnetLexicon{};

} // namespace codestyles
