#include "model/reading/readingreport.h"

#include "model/reading/reportreasons.h"

#include <algorithm>

void sortByLine(std::vector<ReportEntry>& entries)
{
    const auto byLine = [](const ReportEntry& a, const ReportEntry& b) { return a.line < b.line; };
    if (!std::is_sorted(entries.begin(), entries.end(), byLine))
        std::stable_sort(entries.begin(), entries.end(), byLine);
}

bool isNotTaken(const ReportEntry& entry)
{
    switch (entry.kind) {
    case ReportKind::LeftOut:
    case ReportKind::NotRead:
        return true;
    case ReportKind::NotMade:
        // A field that a property already uses is taken, by that property.
        return entry.reason != reportreasons::UsedByProperty;
    default:
        return false;
    }
}

std::string withThousands(std::size_t n)
{
    std::string digits = std::to_string(n);
    for (std::size_t at = digits.size(); at > 3; at -= 3)
        digits.insert(at - 3, 1, ',');
    return digits;
}

std::string describe(const ReportEntry& entry)
{
    const std::string reason(entry.reason);
    switch (entry.kind) {
    case ReportKind::LeftOut:
        return "property " + entry.name + " left out: " + reason;
    case ReportKind::NotRead:
        return entry.name.empty() ? "not read: " + reason
                                  : "field " + entry.name + " not read: " + reason;
    case ReportKind::NotMade:
        return "field " + entry.name + " not made a property: " + reason;
    case ReportKind::Noted:
        return "property " + entry.name + " read: " + reason;
    case ReportKind::NoPropertyCode:
        return "no property code in " + (entry.lines == 1
                                             ? std::string("this line")
                                             : "these " + withThousands(entry.lines) + " lines");
    case ReportKind::Windows1252:
        return "read as Windows-1252: the text is not UTF-8";
    }
    return reason;
}

std::string describe(const OtherCode& rest)
{
    struct Count
    {
        std::size_t n;
        const char* one;
        const char* many;
    };
    const Count counts[] = {
        {rest.properties, "property", "properties"},
        {rest.procedures, "procedure", "procedures"},
        {rest.fields, "field", "fields"},
        {rest.constants, "constant", "constants"},
        {rest.enums, "enum", "enums"},
        {rest.types, "type", "types"},
        {rest.events, "event", "events"},
        {rest.declares, "external procedure", "external procedures"},
        {rest.statements, "other statement", "other statements"},
        {rest.unread, "statement not read", "statements not read"},
        {rest.comments, "comment line", "comment lines"},
    };
    std::string text;
    for (const Count& c : counts) {
        if (c.n == 0)
            continue;
        text += text.empty() ? "also in the class: " : ", ";
        text += withThousands(c.n) + " " + (c.n == 1 ? c.one : c.many);
    }
    return text;
}
