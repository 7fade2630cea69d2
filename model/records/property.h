#pragma once

#include <string>
#include <vector>

// One property definition as the user entered it. Texts are UTF-8 and kept exactly as
// typed: nothing is trimmed, re-cased or validated.
struct TProperty
{
    std::string Description;       // the property's name
    std::string DefaultValue;      // may be empty; quotes for a text value are the user's own
    std::vector<std::string> Help; // comment lines written above each Sub
    std::string AType;             // type name, free text
    bool ARead = false;            // a getter Sub is generated
    bool AWrite = false;           // a setter Sub is generated
    bool ATest = false;            // the setter assigns only when the value changed
    std::string APrefix;           // put in front of the name to name the backing field
    bool ANotify = false;          // the setter tells the class's listeners of each change

    friend bool operator==(const TProperty&, const TProperty&) = default;
};
