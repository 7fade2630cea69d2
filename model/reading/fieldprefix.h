#pragma once

#include <cstddef>
#include <string_view>

// Where a field's prefix ends and its property's name begins, for a field that no getter or
// setter names: the given prefix (the prefix box's text, or the previous property's) when the
// field starts with it in any case and more follows; otherwise the style's sigil when the field
// starts with it, with a small letter that a capital follows ("$s" of "$sText"); otherwise "m_"
// or "_" when it starts with one; otherwise "m" when a capital letter follows it; otherwise
// none; never so that the name would start with a digit. Its length in the field.
std::size_t fieldPrefixLength(std::string_view field, std::string_view given,
                              std::string_view sigil = {});
