#pragma once

#include "model/styles/grammar.h"

// Each style's statements beyond the shared ones, for the one module parser.
namespace codestyles {

inline constexpr Grammar subGrammar{};
inline constexpr Grammar vbaGrammar{};
inline constexpr Grammar gambasGrammar{};
inline constexpr Grammar vbnetGrammar{};

} // namespace codestyles
