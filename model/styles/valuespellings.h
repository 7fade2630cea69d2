#pragma once

#include "model/styles/valuespelling.h"

#include <string_view>

// Each style's spelling of a default's values, for the translation of defaults between styles.
namespace codestyles {

inline constexpr std::string_view nul{"\0", 1};

// The default style writes a generic BASIC: its words for nothing are Null, and every character
// that a string cannot hold is made by Chr.
inline constexpr CharacterCall subCharacterCalls[] = {{"Chr", CodeRange::Unicode}};

inline constexpr ValueSpelling subValues{
    .trueWord = "True",
    .falseWord = "False",
    .none = {.object = "Null", .string = "Null", .variantNull = "Null"},
    .characterCalls = subCharacterCalls,
};

// VBA: the constants of the characters a string cannot hold, Chr for the ASCII codes and ChrW
// for the others; Currency, Integer (16 bits) and Long (32 bits) by their type marks.
inline constexpr CharacterName vbaCharacterNames[] = {
    {"\r\n", "vbCrLf"},  {"\r", "vbCr"},   {"\n", "vbLf"},       {"\t", "vbTab"},
    {nul, "vbNullChar"}, {"\b", "vbBack"}, {"\f", "vbFormFeed"}, {"\v", "vbVerticalTab"}};
inline constexpr CharacterCall vbaCharacterCalls[] = {{"Chr", CodeRange::Ascii},
                                                      {"Chr$", CodeRange::Ascii},
                                                      {"ChrW", CodeRange::Unicode},
                                                      {"ChrW$", CodeRange::Unicode}};
inline constexpr NumberSuffix vbaNumberSuffixes[] = {{"%", NumberType::Int16},
                                                     {"&", NumberType::Int32},
                                                     {"!", NumberType::Single},
                                                     {"#", NumberType::Double},
                                                     {"@", NumberType::Currency}};

inline constexpr ValueSpelling vbaValues{
    .trueWord = "True",
    .falseWord = "False",
    .none = {.object = "Nothing",
             .string = "vbNullString",
             .variantNull = "Null",
             .variantEmpty = "Empty"},
    .characterNames = vbaCharacterNames,
    .characterCalls = vbaCharacterCalls,
    .numberSuffixes = vbaNumberSuffixes,
    .radixWidth = RadixWidth::ByValueFrom16,
    .dates = DateSpelling::Hashes,
    .newArguments = NewArguments::None,
};

// Gambas: backslash escapes, two strings side by side joined, "&" before arithmetic, no date
// literal but Date() and Time(), TRUE and FALSE as its documentation writes them, Null for every
// nothing.
inline constexpr CharacterName gambasEscapes[] = {
    {"\n", "n"}, {"\r", "r"}, {"\t", "t"}, {nul, "0"},    {"\"", "\""}, {"\\", "\\"},
    {"\b", "b"}, {"\v", "v"}, {"\f", "f"}, {"\x1b", "e"}, {"'", "'"}};
inline constexpr CharacterCall gambasCharacterCalls[] = {{"Chr", CodeRange::Byte},
                                                         {"Chr$", CodeRange::Byte}};
inline constexpr NumberSuffix gambasNumberSuffixes[] = {{"&", NumberType::Digits, true}};

inline constexpr ValueSpelling gambasValues{
    .trueWord = "TRUE",
    .falseWord = "FALSE",
    .none = {.object = "Null", .string = "Null", .variantNull = "Null"},
    .characterCalls = gambasCharacterCalls,
    .escapes = gambasEscapes,
    .numberSuffixes = gambasNumberSuffixes,
    .radixWidth = RadixWidth::ByDigits,
    .binaryMark = "&X",
    .dates = DateSpelling::Calls,
    .dateCall = "Date",
    .timeCall = "Time",
    .joinsBeforeArithmetic = true,
    .plusJoinsStrings = false,
};

// VB.NET: the same constants as VBA's, and the ControlChars fields, written in full as the code
// has no Imports; letters for the type marks, the characters read too; Nothing for every nothing
// but a Variant's Null, which it has no word for.
inline constexpr CharacterName vbnetCharacterNames[] = {{"\r\n", "vbCrLf"},
                                                        {"\r", "vbCr"},
                                                        {"\n", "vbLf"},
                                                        {"\t", "vbTab"},
                                                        {nul, "vbNullChar"},
                                                        {"\b", "vbBack"},
                                                        {"\f", "vbFormFeed"},
                                                        {"\v", "vbVerticalTab"},
                                                        {"\r\n", "ControlChars.CrLf"},
                                                        {"\r", "ControlChars.Cr"},
                                                        {"\n", "ControlChars.Lf"},
                                                        {"\t", "ControlChars.Tab"},
                                                        {nul, "ControlChars.NullChar"},
                                                        {"\b", "ControlChars.Back"},
                                                        {"\f", "ControlChars.FormFeed"},
                                                        {"\v", "ControlChars.VerticalTab"},
                                                        {"\"", "ControlChars.Quote"}};
inline constexpr CharacterCall vbnetCharacterCalls[] = {{"Chr", CodeRange::Ascii},
                                                        {"ChrW", CodeRange::Unicode}};
inline constexpr std::string_view vbnetQuoteLookalikes[] = {"\xE2\x80\x9C", "\xE2\x80\x9D"};
inline constexpr NumberSuffix vbnetNumberSuffixes[] = {
    {"S", NumberType::Int16},   {"US", NumberType::UInt16}, {"I", NumberType::Int32},
    {"UI", NumberType::UInt32}, {"L", NumberType::Int64},   {"UL", NumberType::UInt64},
    {"F", NumberType::Single},  {"R", NumberType::Double},  {"D", NumberType::Decimal},
    {"%", NumberType::Int32},   {"&", NumberType::Int64},   {"!", NumberType::Single},
    {"#", NumberType::Double},  {"@", NumberType::Decimal}};
inline constexpr std::string_view vbnetCharacterTypes[] = {"Char", "System.Char"};

inline constexpr ValueSpelling vbnetValues{
    .trueWord = "True",
    .falseWord = "False",
    .none = {.object = "Nothing", .string = "Nothing", .variantEmpty = "Nothing"},
    .characterNames = vbnetCharacterNames,
    .characterCalls = vbnetCharacterCalls,
    .qualifier = "Microsoft.VisualBasic.",
    .quoteLookalikes = vbnetQuoteLookalikes,
    .numberSuffixes = vbnetNumberSuffixes,
    .radixWidth = RadixWidth::ByValueFrom32,
    .binaryMark = "&B",
    .dates = DateSpelling::Hashes,
    .newArguments = NewArguments::Always,
    .characterMark = "c",
    .characterTypes = vbnetCharacterTypes,
};

} // namespace codestyles
