#pragma once

#include "model/styles/codestyle.h"

#include <cstddef>
#include <string>
#include <string_view>

class TPropertyList;
struct TProperty;

// The property code of the whole list in a style; every line ends with lineBreak, and an empty
// list gives the empty text in every style.
//
// The default style: the backing-field declarations of all records at the top, last record
// first, then each record's getter, an empty line and its setter, in list order.
std::string generateCodeText(const TPropertyList& properties, const CodeStyle& style,
                             std::string_view lineBreak);

// The same text written into text, whose storage is reused when it is large enough.
void generateCodeText(const TPropertyList& properties, const CodeStyle& style, std::string& text,
                      std::string_view lineBreak);

// How many lines one record's getter and setter take below the declarations (in the default
// style with the empty line between them); the last record's are the last lines of the text.
std::size_t subsLineCount(const TProperty& property, const CodeStyle& style = defaultCodeStyle());
