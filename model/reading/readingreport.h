#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What a reading reports about a text: one entry for each property it left out, each
// declaration or Property line it could not read, each field of which it made no property, and
// each thing read that the records do not keep; the rest of the class only counted.

enum class ReportKind : std::uint8_t {
    LeftOut,        // "property RequestFormat left out: its Let does more than store the value"
    NotRead,        // "field m_Lines not read: a property does not hold an array"; a statement
                    // that does not parse has no name: "not read: <why>"
    NotMade,        // "field m_Count not made a property: a property of the class already uses it"
    Noted,          // "property Rate read: written back as Public"
    NoPropertyCode, // "no property code in these 50,000 lines", for the whole text
    Windows1252,    // "read as Windows-1252: the text is not UTF-8", for the whole text
};

struct ReportEntry
{
    std::size_t line = 0; // from 1; 0 for the whole text
    ReportKind kind = ReportKind::LeftOut;
    std::string name;        // the property's or the field's, as the text has it
    std::string_view reason; // one of reportreasons.h, or the module parser's; empty for the
                             // whole text's entries
    std::size_t lines = 0;   // NoPropertyCode: the text's lines

    friend bool operator==(const ReportEntry&, const ReportEntry&) = default;
};

// The rest of the class, which no property or field entry names: counted, not listed.
struct OtherCode
{
    std::size_t properties = 0; // properties that the field reader does not make again
    std::size_t procedures = 0; // Subs, Functions and Property procedures of no property
    std::size_t fields = 0;     // fields that no property uses
    std::size_t constants = 0;
    std::size_t enums = 0;
    std::size_t types = 0;
    std::size_t events = 0;
    std::size_t declares = 0;   // declarations of outside procedures
    std::size_t comments = 0;   // comment lines that stand above no member
    std::size_t statements = 0; // options, directives, Implements, Inherits and the like
    std::size_t unread = 0;     // statements that do not parse, other than declarations

    bool empty() const { return *this == OtherCode{}; }
    friend bool operator==(const OtherCode&, const OtherCode&) = default;
};

// Puts the entries in the order of their lines, those of one line as they were. The readers add
// them mostly in that order already: one pass finds that out before a sort moves any.
void sortByLine(std::vector<ReportEntry>& entries);

// Whether an entry says that something of the text was not taken: --strict fails on it.
bool isNotTaken(const ReportEntry& entry);

// The entry as the command line writes it after "file:line: ", in English.
std::string describe(const ReportEntry& entry);

// The counts as one line, in English: "also in the class: 3 procedures, 1 enum, 12 comment
// lines"; empty when there is nothing.
std::string describe(const OtherCode& rest);

// 50000 as "50,000".
std::string withThousands(std::size_t n);
