#pragma once

#include <cstddef>
#include <string_view>

// What a reading takes where the text does not show it.
namespace guesses {

// The change test of a property without a setter: as the window starts.
bool changeTest();

// The prefix of a property's field that no getter or setter shows: the previous property's
// prefix, or else the window's starting prefix, when the field starts with it; otherwise none.
std::string_view declaredPrefix(std::string_view field, std::string_view previousPrefix);

// The prefix of a field made into a property: the prefix box's text when the field starts with
// it (in any case) and more follows; otherwise the style's sigil when the field starts with it,
// with a small letter that a capital follows ("$s" of "$sText"); otherwise "m_" or "_" when it
// starts with one; otherwise "m" when a capital letter follows it; otherwise none. Its length
// in the field.
std::size_t fieldPrefixLength(std::string_view field, std::string_view boxPrefix,
                              std::string_view sigil = {});

} // namespace guesses
