#pragma once

#include "model/reading/readingreport.h"
#include "model/records/property.h"
#include "model/styles/codestyle.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// What a reading of a code text gives: the records of the properties it took, in list order,
// and a report about the properties and fields, not about lines.
struct CodeReading
{
    std::vector<TProperty> properties;
    // One entry for each property left out, each declaration or Property line that could not be
    // read, each field of which no property was made, each thing read that the records do not
    // keep; for a text that is not UTF-8, and for one with no property code at all, one entry
    // for the whole text. In line order, the whole text's first.
    std::vector<ReportEntry> report;
    OtherCode rest;                             // the rest of the class, counted
    CodeStyleId style = CodeStyleId::SubGetSet; // the style the text was read in
    // The types that the text declares as values, or that its procedures take as values,
    // although the style's rule takes their names for objects: the list writes them as values.
    std::vector<std::string> valueTypes;
    std::size_t lines = 0; // the text's lines
};

// Whether the reading took every property and field of the text: --strict fails otherwise.
bool takesEverything(const CodeReading& reading);

// Reads a code text's properties back into records, in any style: the text is read as a class
// module (lexer.h, module.h), and its properties are read from the module (propertyreader.h).
// Lines end at CR LF, LF, a CR alone, U+2028 or U+2029. Text that is not UTF-8 is read as
// Windows-1252 (windows1252.h), and the report says so.
//
// The style: an exported VBA class's header ("VERSION 1.0 CLASS", "Attribute VB_Name") or
// Gambas's first line "' Gambas class file" tells it, and so does VB.NET's frame ("Imports",
// "Namespace", a Class head, "End Class", "End Get"...). Otherwise the text is read in the style
// in use (the window's; the default on the command line), and in each other style whose
// procedures it shows; the style that finds the most properties, taken or left out, reads it, a
// tie going to the style in use (between two others, to the one that takes more of them).
//
// Propwright's own output reads back exactly: writing the records read gives the text again,
// byte for byte, as long as its names and types are single words.
CodeReading readCodeText(std::string_view text, CodeStyleId inUse = CodeStyleId::SubGetSet);
