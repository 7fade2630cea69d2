#include "sampleproperties.h"

#include "model/records/propertylist.h"
#include "model/writing/codetext.h"

#include <string>
#include <vector>

// The i-th property: names, types, defaults and help of the kinds people type.
TProperty sampleProperty(int i)
{
    static const char* const subjects[] = {"Customer", "Invoice", "Order",  "Shipping", "Account",
                                           "Product",  "Header",  "Footer", "Dialog",   "Report"};
    static const char* const aspects[] = {"Name",    "AddressLine", "Total",     "Count",
                                          "Visible", "TextColor",   "CreatedOn", "Id",
                                          "Caption", "IsDirty",     "Width"};
    static const char* const types[] = {"Int",    "String", "Boolean",  "Double",
                                        "Object", "List",   "EditText", "Panel",
                                        "Button", "Long",   "Map",      "Float"};
    static const char* const defaults[] = {"", "0", "\"\"", "True", "\"unknown\"", "", "-1"};
    static const std::vector<std::string> helps[] = {
        {"gets/sets"},
        {"gets/sets the value shown in the header"},
        {"gets/sets the customer's address line", "shown on the invoice"},
        {"gets/sets whether the panel is shown", "false hides it", "see also Width"}};
    const auto n = static_cast<std::size_t>(i);
    TProperty p;
    p.Description = std::string(subjects[n % 10]) + aspects[(n / 10) % 11] + std::to_string(i);
    p.AType = types[n % 12];
    p.DefaultValue = defaults[n % 7];
    p.Help = helps[n % 4];
    p.ARead = n % 5 != 4;
    p.AWrite = n % 7 != 6;
    p.ATest = n % 2 == 0;
    p.APrefix = "m_";
    return p;
}

std::string sampleCode(int count)
{
    TPropertyList list;
    for (int i = 0; i < count; ++i)
        list.append() = sampleProperty(i);
    return generateCodeText(list, defaultCodeStyle(), "\r\n");
}
