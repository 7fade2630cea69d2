// Writes random property tables of Gambas's own types, every shape, and a Main module that
// checks what the generated classes do: each readable property gives its default, each value
// written reads back, the change test lets a new value in, and a notifying setter raises
// PropertyChanged with the property's name once per change, counted by a Listener object
// attached to the class. gambas_test.sh turns the tables into classes with propwright-gen and
// runs the project.
//
// Two values in a row are equal, for "<>" and the Variant's test alike, only when their texts
// are: so whether a write is a change is told from the texts.
//
// A Variant takes values of every kind in turn, each after one that "<>" finds equal to it or
// cannot compare it with: Null then "" (Null = "" is True), 5 then "5", an object then a text.
// Its value read back is checked for its TypeOf as well.

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace {

// A type with the defaults it may start from, the value it has without one, and the values
// to write, each twice in turn; each is Gambas source text.
struct GambasType
{
    std::string name;
    std::vector<std::string> defaults;
    std::string unset;
    std::vector<std::string> values;
};

// Objects: the values written are variables that the check makes first.
const std::vector<GambasType> types = {
    {"Integer", {"0", "42", "-7"}, "0", {"5", "6"}},
    {"String", {"\"x y\"", "\"it's\""}, "\"\"", {"\"a\"", "\"b\""}},
    {"Float", {"1.5", "-0.25"}, "0", {"2.5", "3.75"}},
    {"Boolean", {"True", "False"}, "False", {"True", "False"}},
    {"Collection", {"New Collection"}, "Null", {"hFirst", "hSecond"}},
    {"Variant",
     {"42", "\"x\"", "New Collection"},
     "Null",
     {"5", "\"5\"", "Null", "\"\"", "hFirst", "\"abc\"", "2.5", "hSecond", "hFirst", "Null"}},
};

struct Property
{
    std::string name;
    const GambasType* type;
    std::string defaultValue;
    std::vector<std::string> help;
    bool read, write, test, notify;
    std::string prefix;
};

class Cases
{
public:
    explicit Cases(unsigned seed) : m_random(seed) {}

    std::vector<Property> table(int classNumber)
    {
        static const std::vector<std::string> prefixes = {"m_", "$", "_", "$p"};
        static const std::vector<std::string> helpLines = {"gets/sets", "",
                                                           "it's \"quoted\" ' here", "End"};
        std::vector<Property> properties(static_cast<std::size_t>(1 + pick(7)));
        for (std::size_t i = 0; i < properties.size(); ++i) {
            Property& p = properties[i];
            p.name = "Prop" + std::to_string(classNumber) + "x" + std::to_string(i);
            p.type = &types[static_cast<std::size_t>(pick(static_cast<int>(types.size())))];
            p.defaultValue = pick(2) ? one(p.type->defaults) : std::string();
            for (int n = pick(3); n > 0; --n)
                p.help.push_back(one(helpLines));
            p.read = pick(2);
            p.write = pick(2);
            p.test = pick(2);
            p.notify = pick(2);
            p.prefix = one(prefixes);
        }
        return properties;
    }

private:
    int pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(m_random); }
    const std::string& one(const std::vector<std::string>& v)
    {
        return v[static_cast<std::size_t>(pick(static_cast<int>(v.size())))];
    }

    std::mt19937 m_random;
};

std::string json(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

std::string json(bool b)
{
    return b ? "true" : "false";
}

void writeTable(std::ostream& out, const std::vector<Property>& properties)
{
    out << "[\n";
    for (std::size_t i = 0; i < properties.size(); ++i) {
        const Property& p = properties[i];
        out << "  {\"name\": " << json(p.name) << ", \"type\": " << json(p.type->name)
            << ", \"default\": " << json(p.defaultValue) << ", \"read\": " << json(p.read)
            << ", \"write\": " << json(p.write) << ", \"test\": " << json(p.test)
            << ", \"notify\": " << json(p.notify) << ", \"prefix\": " << json(p.prefix)
            << ", \"help\": [";
        for (std::size_t h = 0; h < p.help.size(); ++h)
            out << (h ? ", " : "") << json(p.help[h]);
        out << "]}" << (i + 1 < properties.size() ? "," : "") << '\n';
    }
    out << "]\n";
}

// Text as a Gambas string literal.
std::string quoted(const std::string& text)
{
    std::string out;
    for (const char c : text)
        out += c == '"' ? std::string("\\\"") : std::string(1, c);
    return out;
}

bool notifies(const Property& p)
{
    return p.notify && p.write;
}

// The check of one class: its properties' starting values, then writes and reads, with what a
// Listener attached to the class heard of each write where a property notifies.
void writeCheck(std::ostream& out, const std::string& className,
                const std::vector<Property>& properties)
{
    const bool observed = std::any_of(properties.begin(), properties.end(), notifies);
    out << "\nPrivate Sub Check" << className << "()\n"
        << "  Dim hThing As New " << className << "\n"
        << "  Dim hFirst As New Collection\n"
        << "  Dim hSecond As New Collection\n"
        << "  Dim hHeard As New Listener\n\n";
    if (observed)
        out << "  Object.Attach(hThing, hHeard, \"Thing\")\n";
    for (const Property& p : properties) {
        const std::string what = className + "." + p.name;
        const std::string value = "hThing." + p.name;
        const bool object = p.type->name == "Collection";
        const bool variant = p.type->name == "Variant";
        // A Variant's value must be of the kind written: "=" finds 5 and "5" equal.
        const auto reads = [&](const std::string& v) {
            return variant ? "Holds(" + value + ", " + v + ")" : value + " = " + v;
        };
        if (p.read) {
            if ((object || variant) && p.defaultValue == "New Collection")
                out << "  Expect(Not IsNull(" << value << ") And " << value << ".Count = 0, \""
                    << what << " starts as a new collection\")\n";
            else if (object)
                out << "  Expect(IsNull(" << value << "), \"" << what << " starts as Null\")\n";
            else
                out << "  Expect(" << reads(p.defaultValue.empty() ? p.type->unset : p.defaultValue)
                    << ", \"" << what << " starts at its default\")\n";
        }
        if (p.write) {
            std::string before = p.defaultValue.empty() ? p.type->unset : p.defaultValue;
            // Each value twice: the change test lets the new value in and keeps it when it
            // comes again.
            for (const std::string& v : p.type->values) {
                for (int time = 0; time < 2; ++time) {
                    const bool changes = !p.test || (time == 0 && v != before);
                    const bool tells = notifies(p) && changes;
                    const std::string step = what + " = " + quoted(v) + (time ? " again" : "") +
                                             (p.test ? " (change test on)" : "");
                    if (observed)
                        out << "  hHeard.Clear()\n";
                    out << "  " << value << " = " << v << "\n";
                    if (observed)
                        out << "  Expect(hHeard.Count = " << (tells ? 1 : 0)
                            << (tells ? " And hHeard.Name = \"" + p.name + "\"" : std::string())
                            << ", \"" << step << (tells ? " is told once" : " is not told")
                            << "\")\n";
                    if (p.read)
                        out << "  Expect(" << reads(v) << ", \"" << step << " reads back\")\n";
                }
                before = v;
            }
        }
    }
    out << "End\n";
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::cerr << "usage: gambas_cases TABLE_DIR MAIN_MODULE SEED\n";
        return 2;
    }
    const std::string tableDir = argv[1];
    const unsigned seed = static_cast<unsigned>(std::strtoul(argv[3], nullptr, 10));
    Cases cases(seed);
    std::ofstream main(argv[2]);
    main << "' Gambas module file\n\n"
         << "Private $iFailed As Integer\n\n"
         << "Public Sub Main()\n";
    constexpr int classCount = 12;
    for (int k = 1; k <= classCount; ++k)
        main << "  CheckClass" << k << "()\n";
    main << "  If $iFailed > 0 Then Quit 1\n"
         << "  Print \"ok\"\n"
         << "End\n\n"
         << "Private Function Holds(vRead As Variant, vExpected As Variant) As Boolean\n"
         << "  If TypeOf(vRead) <> TypeOf(vExpected) Then Return False\n"
         << "  Return vRead = vExpected\n"
         << "End\n\n"
         << "Private Sub Expect(bOk As Boolean, sWhat As String)\n"
         << "  If Not bOk Then\n"
         << "    Print \"failed: \"; sWhat\n"
         << "    Inc $iFailed\n"
         << "  Endif\n"
         << "End\n";
    for (int k = 1; k <= classCount; ++k) {
        const std::string className = "Class" + std::to_string(k);
        const std::vector<Property> properties = cases.table(k);
        std::ofstream table(tableDir + "/" + className + ".json");
        writeTable(table, properties);
        writeCheck(main, className, properties);
        if (!table)
            return 1;
    }
    return main ? 0 : 1;
}
