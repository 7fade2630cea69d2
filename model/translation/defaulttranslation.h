#pragma once

#include "model/records/property.h"
#include "model/styles/codestyle.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A default's text in another style's language: each literal of it spelt as the other language
// spells the same value, everything between the literals (spaces, operators, parentheses) kept
// as it stands. What it reads:
// - strings: doubled quotes, or backslash escapes and two strings side by side as one (Gambas);
//   the names and calls of characters ("vbLf", "Chr(10)", "ChrW(&H2028)") joined with "&". A
//   string that the other language reads as the same value keeps its text; another is written
//   as one literal with escapes, or as literals and the names of the characters that a literal
//   in doubled quotes cannot hold (line breaks, control characters, U+2028, U+2029, and in
//   VB.NET its typographic quotes) joined with " & ".
// - True and False; the words for nothing (Nothing, Null, Empty, vbNullString), which the
//   field's type tells apart where a language has one word for several;
// - numbers, their type marks and their bases (see numbervalues.h); dates, as "#...#" literals
//   or Date() and Time() calls (see datevalues.h);
// - "New T" with arguments or without, the type as it stands;
// - "(", ")", the operators that every style has (& + - * / \ ^ Mod And Or Xor Not = <> < > <=
//   >=) and a leading "-", "+" or "Not".
// Anything else (a call, a name the translation does not know, an operator of one language
// only), and an expression that the two languages would group differently, leaves the whole
// default as it stands with a note of why. Linear in the text's length.
struct TranslatedDefault
{
    std::string text{}; // in the target's language, or as it stood
    bool exact = true;  // false where it stands as it was, untranslated
    std::string note{}; // why it stands as it was, where it does
};

TranslatedDefault translateDefault(std::string_view value, std::string_view type,
                                   const CodeStyle& from, const CodeStyle& to);

// A record whose default stands as it was, by its place in the records, and why.
struct KeptDefault
{
    std::size_t record = 0;
    std::string note;

    friend bool operator==(const KeptDefault&, const KeptDefault&) = default;
};

// Translates the default of every record, each with its type; returns those kept as they
// stood, in record order.
std::vector<KeptDefault> translateDefaults(std::span<TProperty> records, const CodeStyle& from,
                                           const CodeStyle& to);
