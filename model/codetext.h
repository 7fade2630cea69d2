#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class TPropertyList;
struct TProperty;

// The property code of the whole list: the backing-field declarations of all records at
// the top, last record first, then each record's getter, an empty line and its setter, in
// list order. Every line ends with lineBreak; an empty list gives the empty text.
std::string generateCodeText(const TPropertyList& properties, std::string_view lineBreak = "\r\n");

// The same text written into text, whose storage is reused when it is large enough.
void generateCodeText(const TPropertyList& properties, std::string& text,
                      std::string_view lineBreak = "\r\n");

// How many lines one record's getter, empty line and setter take below the declarations.
std::size_t subsLineCount(const TProperty& property);
