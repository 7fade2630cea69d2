#pragma once

#include "model/reading/module.h"

#include <cstddef>
#include <string>
#include <string_view>

// Finding one's way in a module's tokens by place: each lookup halves the tokens, so that any
// number of them stays within the text's size times its logarithm.
namespace classtokens {

// The first token that starts at or after the byte.
std::size_t tokenAt(const Module& module, std::size_t byte);

// The line of the byte, from 1.
std::size_t lineAt(const Module& module, std::size_t byte);

// The code token before the token in its statement, or tokens.size() when there is none.
std::size_t codeBefore(const Module& module, std::size_t token);

// The code token after the token in its statement, or tokens.size() when there is none.
std::size_t codeAfter(const Module& module, std::size_t token);

// The spaces and tabs between the start of the byte's line and the byte, or empty when other
// text stands there.
std::string_view indentationAt(const Module& module, std::size_t byte);

// The class's own line break: its first one of CR LF, LF or CR, else the style's.
std::string_view lineBreakOf(const Module& module);

// Whether the byte may stand in a name of the module's language: letters (any beyond ASCII),
// digits, "_" and the lexicon's name marks ("$" in Gambas, where it is no type suffix).
bool isNameByte(const Module& module, char c);

// A name to put in place of the span: with a space before or after it where a name's character
// would touch it ("Public[Count]" with m_Count for "[Count]").
std::string nameInPlace(const Module& module, Span span, std::string_view name);

// Whether a Word token is the word, in any case.
bool isWord(const Module& module, std::size_t token, std::string_view word);

} // namespace classtokens
