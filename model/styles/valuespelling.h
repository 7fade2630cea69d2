#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// How a style's language spells the values that a default is made of, beyond what its Lexicon
// says of strings and numbers: the translation of a default reads them in one style's spelling
// and writes them in another's.

// The type that a number's type mark gives it.
enum class NumberType : std::uint8_t {
    Int16,
    Int32,
    Int64,
    UInt16,
    UInt32,
    UInt64,
    Single,
    Double,
    Currency,
    Decimal,
    Digits, // the digits' value as it is, never negative (Gambas's "&" after "&HFFFF")
};

// A number's type mark: "%" of "5%", "UI" of "5UI", "&" of "&HFFFF&". Where a style has more
// than one for a type, the first is written.
struct NumberSuffix
{
    std::string_view text;
    NumberType type;
    bool radixOnly = false; // taken only after "&H", "&O" or "&X" digits
};

// How a hexadecimal, octal or binary number without a type mark is read.
enum class RadixWidth : std::uint8_t {
    // In 16 bits where its value fits them, else in 32, the top bit the sign: "&HFFFF" is -1,
    // "&H10000" 65536 (VBA).
    ByValueFrom16,
    // In 32 bits where it fits them, else in 64: "&HFFFF" is 65535, "&HFFFFFFFF" -1 (VB.NET).
    ByValueFrom32,
    // Digits of exactly 16, 32 or 64 bits have the top one for the sign; fewer or more are the
    // value as it is: "&HFFFF" is -1, "&H0FFFF" 65535 (Gambas).
    ByDigits,
    // The value as it is.
    Unsigned,
};

// A character that a string cannot hold as it stands, written as a name of the language's:
// "vbLf", or a string escape's letter ("n" of "\n").
struct CharacterName
{
    std::string_view value; // one or more characters: "\r\n" of "vbCrLf"
    std::string_view name;
};

// What a call that makes a character from its code ("Chr(10)") takes.
enum class CodeRange : std::uint8_t {
    Ascii,   // 0 to 127; beyond, the code page decides
    Byte,    // 0 to 255, one byte, as Gambas's strings are bytes
    Unicode, // a code point of the Basic Multilingual Plane
};

struct CharacterCall
{
    std::string_view name; // "ChrW", "Chr$"
    CodeRange range;
};

// How a date is written.
enum class DateSpelling : std::uint8_t {
    Hashes, // "#1/2/2003#", "#1/2/2003 10:30:00 PM#", "#10:30:00 PM#": month, day, year
    Calls,  // "Date(2003, 1, 2)", "Date(2003, 1, 2, 22, 30, 0)", "Time(22, 30, 0)"
    None,
};

// What follows "New T" where the language makes an object with it.
enum class NewArguments : std::uint8_t {
    Optional, // "New T" and "New T(1, 2)"; empty parentheses are left out
    Always,   // "New T()" and "New T(1, 2)"
    None,     // "New T" alone
};

// The word for a value that is nothing; empty where the language has none. A language with one
// word for several (Gambas's Null, VB.NET's Nothing) has it in each: the field's type tells which
// it is when it is read.
struct NoneWords
{
    std::string_view object{};       // no object: "Nothing"
    std::string_view string{};       // the null string: "vbNullString"
    std::string_view variantNull{};  // a Variant that holds Null: "Null"
    std::string_view variantEmpty{}; // a Variant that was never given a value: "Empty"
};

struct ValueSpelling
{
    std::string_view trueWord;
    std::string_view falseWord;
    NoneWords none;
    // Names of characters that a string written in doubled quotes cannot hold, and the calls
    // that make the others; a qualifier that the language's own names may be read with and
    // are written with ("Microsoft.VisualBasic."), where code has no Imports.
    std::span<const CharacterName> characterNames{};
    std::span<const CharacterCall> characterCalls{}; // read; the first of a range is written
    std::string_view qualifier{};
    // Characters that end a string in doubled quotes too ("“" and "”" in VB.NET).
    std::span<const std::string_view> quoteLookalikes{};
    // A string with backslash escapes: the letters after "\" that stand for a character, the
    // first for a character is written; others are written "\xHH".
    std::span<const CharacterName> escapes{};
    // Numbers: the type marks, how digits after "&H", "&O" or "&X" are read, and the marks
    // written for a base ("&B" or "&X" for binary; empty where the language has none).
    std::span<const NumberSuffix> numberSuffixes{};
    RadixWidth radixWidth = RadixWidth::Unsigned;
    std::string_view binaryMark{};
    DateSpelling dates = DateSpelling::None;
    std::string_view dateCall{}; // "Date", with the calls' spelling
    std::string_view timeCall{}; // "Time"
    NewArguments newArguments = NewArguments::Optional;
    // How the language groups "&" among other operators: before "+", "*" and "^" in Gambas
    // ("a" & 2 * 3 is ("a" & 2) * 3), after them elsewhere.
    bool joinsBeforeArithmetic = false;
    // Whether "+" joins two strings, or takes them for numbers (Gambas).
    bool plusJoinsStrings = true;
    // A single character's string ("a"c in VB.NET) after a string for a field of these types.
    std::string_view characterMark{};
    std::span<const std::string_view> characterTypes{};
};
