// Writes random property tables of VB.NET types, every shape, and the checking program's module
// that the .NET SDK's compiler builds with the generated classes under Option Strict On and then
// runs: each readable property starts at its default, each value written reads back, the change
// test keeps a value equal to the one held (the very instance held stays, and no one is told),
// and a notifying setter raises PropertyChanged with the property's name once per change, seen
// through the class's INotifyPropertyChanged. vbnet_test.sh turns the tables into classes with
// propwright-gen --style vbnet.
//
// Each value is written twice: the second time it is equal to the value held. Where the value
// can be made anew as another instance equal to the first (a String, a boxed number), the
// second write gives that other instance, so that reading back the first one proves the change
// test kept the field as it was.
//
// Values follow each other so that "<>" and Object.Equals find two in a row equal only when
// their texts are equal: a String never goes from Nothing to "", which "<>" finds equal.

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// How a value read back is compared with the value expected, both VB.NET expressions.
enum class Compare {
    Operator, // R = V, for the types whose "=" compares values
    Text,     // String.Equals(R, V): Nothing is not ""
    Equals,   // Object.Equals(R, V): a boxed value by its type and value, an object by itself;
              // a new list (V "New ...") is one with nothing in it
};

// A value as VB.NET source text, and the text that makes another instance equal to it (empty
// where there is no other instance to tell apart).
struct Value
{
    std::string text;
    std::string again{};
};

struct VbType
{
    std::string name;
    Compare compare;
    Value unset; // what a field holds without a default
    std::vector<Value> defaults;
    std::vector<Value> values;
};

const std::string List = "System.Collections.Generic.List(Of String)";

// Fresh strings: a literal is interned, so the same text twice would be one instance.
Value text(const std::string& literal)
{
    return {literal,
            literal == "\"\"" ? std::string() : "New String(" + literal + ".ToCharArray())"};
}

const std::vector<VbType> types = {
    {"Integer", Compare::Operator, {"0"}, {{"0"}, {"42"}, {"-7"}}, {{"5"}, {"-32768"}}},
    {"Long", Compare::Operator, {"0"}, {{"9000000000"}}, {{"70000000000"}, {"-6"}}},
    {"Short", Compare::Operator, {"0S"}, {{"12S"}}, {{"7S"}, {"-300S"}}},
    {"Byte", Compare::Operator, {"CByte(0)"}, {{"CByte(200)"}}, {{"CByte(7)"}, {"CByte(255)"}}},
    {"Single", Compare::Operator, {"0F"}, {{"1.5F"}}, {{"0.75F"}, {"-1048576.5F"}}},
    {"Double", Compare::Operator, {"0R"}, {{"1.5"}, {"-0.25"}}, {{"0.1"}, {"1E+300"}}},
    {"Decimal", Compare::Operator, {"0D"}, {{"1.25D"}}, {{"12.3456D"}, {"-1D"}}},
    {"Boolean", Compare::Operator, {"False"}, {{"True"}}, {{"True"}, {"False"}}},
    {"Char", Compare::Operator, {"Nothing"}, {{"\"x\"c"}}, {{"\"a\"c"}, {"\"Z\"c"}}},
    {"Date",
     Compare::Operator,
     {"Date.MinValue"},
     {{"#1/2/2003#"}},
     {{"#2/29/2020#"}, {"#12/31/1999 11:59:59 PM#"}}},
    {"String",
     Compare::Text,
     {"Nothing"},
     {text("\"x y\""), text("\"it's \"\"quoted\"\"\"")},
     {text("\"a\""), text("\"\""), text("\"b c\"")}},
    {"System.Guid",
     Compare::Operator,
     {"System.Guid.Empty"},
     {{"New System.Guid(\"00000000-0000-0000-0000-0000000000aa\")"}},
     {{"New System.Guid(\"6f9619ff-8b86-d011-b42d-00c04fc964ff\")"}, {"System.Guid.Empty"}}},
    {"System.TimeSpan",
     Compare::Operator,
     {"System.TimeSpan.Zero"},
     {{"System.TimeSpan.FromMinutes(1)"}},
     {{"System.TimeSpan.FromSeconds(5)"}, {"New System.TimeSpan(1, 2, 3)"}}},
    // An enum, a Nullable and Object are compared with Object.Equals; each evaluation of CObj
    // boxes anew.
    {"System.DayOfWeek",
     Compare::Equals,
     {"System.DayOfWeek.Sunday"},
     {{"System.DayOfWeek.Friday"}},
     {{"System.DayOfWeek.Monday"}, {"System.DayOfWeek.Sunday"}}},
    {"Integer?", Compare::Equals, {"Nothing"}, {{"5"}}, {{"6"}, {"Nothing"}, {"0"}}},
    {"Object",
     Compare::Equals,
     {"Nothing"},
     {{"CObj(42)"}},
     {{"CObj(5)", "CObj(5)"},
      {"CObj(\"5\")", "CObj(New String(\"5\".ToCharArray()))"},
      {"hFirst"},
      {"CObj(5.5)", "CObj(5.5)"},
      {"Nothing"},
      {"hSecond"}}},
    {List,
     Compare::Equals,
     {"Nothing"},
     {{"New " + List + "()"}},
     {{"hFirst"}, {"hSecond"}, {"Nothing"}}},
};

struct Property
{
    std::string name;
    const VbType* type;
    const Value* defaultValue; // null: none
    std::vector<std::string> help;
    bool read, write, test, notify;
    std::string prefix;
};

// Every shape once: each type with each default (and none), read, written or both or neither,
// a setter with the change test on and off, notifying or not; shuffled and dealt into classes
// of one to seven properties, each with its help lines, prefix and name picked at random.
class Cases
{
public:
    explicit Cases(unsigned seed) : m_random(seed)
    {
        for (const VbType& type : types) {
            std::vector<const Value*> starts = {nullptr};
            for (const Value& d : type.defaults)
                starts.push_back(&d);
            for (const Value* start : starts)
                for (const auto& [read, write, test] : accessShapes)
                    for (const bool notify : {false, true})
                        m_deck.push_back({{}, &type, start, {}, read, write, test, notify, {}});
        }
        std::shuffle(m_deck.begin(), m_deck.end(), m_random);
    }

    // The next class's properties; none when every shape has been dealt.
    std::vector<Property> table(int classNumber)
    {
        // Names that the language keeps for itself are left out: the writer writes them as
        // they are.
        static const std::vector<std::string> names = {"Count",   "Caption", "Tag",
                                                       "Enabled", "Item",    "Name"};
        static const std::vector<std::string> prefixes = {"_", "m_", "m", "f", "_p"};
        static const std::vector<std::string> helpLines = {
            "gets/sets",           "",
            "a < b & c > d",       "it's \"quoted\" ' here",
            "<summary>",           "End Property",
            "&amp; stays as typed"};
        const std::size_t count =
            std::min(static_cast<std::size_t>(1 + pick(7)), m_deck.size() - m_dealt);
        std::vector<Property> properties(m_deck.begin() + static_cast<std::ptrdiff_t>(m_dealt),
                                         m_deck.begin() +
                                             static_cast<std::ptrdiff_t>(m_dealt + count));
        m_dealt += count;
        for (std::size_t i = 0; i < properties.size(); ++i) {
            Property& p = properties[i];
            p.name = "Prop" + std::to_string(classNumber) + "x" + std::to_string(i);
            // Real names now and then; only the first property of a class takes one, so no
            // two properties of a class share it. Value in any case renames the parameter.
            if (i == 0 && pick(3) == 0)
                p.name = one(names);
            if (i == 0 && pick(5) == 0)
                p.name = pick(2) ? "Value" : "VALUE";
            for (int n = pick(3); n > 0; --n)
                p.help.push_back(one(helpLines));
            p.prefix = one(prefixes);
        }
        return properties;
    }

private:
    struct Access
    {
        bool read, write, test;
    };
    static constexpr Access accessShapes[] = {{true, true, true},   {true, true, false},
                                              {false, true, true},  {false, true, false},
                                              {true, false, false}, {false, false, false}};

    int pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(m_random); }
    template <typename T>
    const T& one(const std::vector<T>& v)
    {
        return v[static_cast<std::size_t>(pick(static_cast<int>(v.size())))];
    }

    std::mt19937 m_random;
    std::vector<Property> m_deck;
    std::size_t m_dealt = 0;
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
            << ", \"default\": " << json(p.defaultValue ? p.defaultValue->text : std::string())
            << ", \"read\": " << json(p.read) << ", \"write\": " << json(p.write)
            << ", \"test\": " << json(p.test) << ", \"notify\": " << json(p.notify)
            << ", \"prefix\": " << json(p.prefix) << ", \"help\": [";
        for (std::size_t h = 0; h < p.help.size(); ++h)
            out << (h ? ", " : "") << json(p.help[h]);
        out << "]}" << (i + 1 < properties.size() ? "," : "") << '\n';
    }
    out << "]\n";
}

// Text as a VB.NET string literal.
std::string quoted(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        out += c;
        if (c == '"')
            out += '"';
    }
    return out + '"';
}

// Whether the value read back, an expression, is the value expected.
std::string reads(const VbType& type, const std::string& read, const Value& expected)
{
    switch (type.compare) {
    case Compare::Operator:
        return read + " = " + expected.text;
    case Compare::Text:
        if (expected.text == "Nothing")
            return read + " Is Nothing";
        return "String.Equals(" + read + ", " + expected.text + ")";
    case Compare::Equals:
        if (expected.text.rfind("New ", 0) == 0)
            return "IsNewList(" + read + ")";
        return "Object.Equals(" + read + ", " + expected.text + ")";
    }
    return {};
}

bool notifies(const Property& p)
{
    return p.notify && p.write;
}

// The check of one class: it implements INotifyPropertyChanged exactly when a property with a
// setter notifies; each property's start, then its writes with what was heard of each.
void writeCheck(std::ostream& out, const std::string& className,
                const std::vector<Property>& properties)
{
    const bool observed = std::any_of(properties.begin(), properties.end(), notifies);
    out << "\n    Private Sub Check" << className << "()\n"
        << "        Dim hThing As New " << className << "()\n"
        << "        Dim hFirst As New " << List << "()\n"
        << "        Dim hSecond As New " << List << "()\n"
        << "        Dim heard As New Listener()\n"
        << "        Expect((TypeOf CObj(hThing) Is System.ComponentModel.INotifyPropertyChanged) = "
        << (observed ? "True" : "False") << ", \"" << className
        << (observed ? " implements" : " does not implement") << " INotifyPropertyChanged\")\n";
    if (observed)
        out << "        Dim observed As System.ComponentModel.INotifyPropertyChanged = hThing\n"
            << "        AddHandler observed.PropertyChanged, AddressOf heard.Heard\n";
    for (const Property& p : properties) {
        const std::string what = className + "." + p.name;
        const std::string value = "hThing." + p.name;
        if (p.read) {
            const Value& start = p.defaultValue ? *p.defaultValue : p.type->unset;
            out << "        Expect(" << reads(*p.type, value, start) << ", "
                << quoted(what + " starts at " + (p.defaultValue ? start.text : "its type's own"))
                << ")\n";
        }
        if (!p.write)
            continue;
        out << "        Dim first" << p.name << ", second" << p.name << " As " << p.type->name
            << "\n";
        const Value* before = p.defaultValue ? p.defaultValue : &p.type->unset;
        for (const Value& v : p.type->values) {
            const bool changes = v.text != before->text || !p.test;
            // The first write, then an equal value again, as another instance where it can be.
            const std::string again = v.again.empty() ? v.text : v.again;
            for (int time = 0; time < 2; ++time) {
                const bool tells = notifies(p) && (time == 0 ? changes : !p.test);
                const std::string written = (time ? "second" : "first") + p.name;
                const std::string step = what + " = " + v.text + (time ? " again" : "") +
                                         (p.test ? " (change test on)" : "");
                out << "        " << written << " = " << (time ? again : v.text) << "\n";
                if (observed)
                    out << "        heard.Clear()\n";
                out << "        " << value << " = " << written << "\n";
                if (observed)
                    out << "        Expect(heard.Count = " << (tells ? 1 : 0)
                        << (tells ? " AndAlso heard.Name = " + quoted(p.name) +
                                        " AndAlso heard.Sender Is hThing"
                                  : std::string())
                        << ", " << quoted(step + (tells ? " is told once" : " is not told"))
                        << ")\n";
                if (!p.read)
                    continue;
                out << "        Expect(" << reads(*p.type, value, v) << ", "
                    << quoted(step + " reads back") << ")\n";
                if (time == 1 && !v.again.empty())
                    out << "        Expect(" << value << " Is " << (p.test ? "first" : "second")
                        << p.name << ", "
                        << quoted(step + (p.test ? " keeps the instance held"
                                                 : " holds the instance written"))
                        << ")\n";
            }
            before = &v;
        }
    }
    out << "    End Sub\n";
}

void writeMain(std::ostream& out, int classCount)
{
    out << "' The checks of the generated classes; the exit status is the number of failures.\n"
        << "Module Main\n"
        << "    Private checks As Integer\n"
        << "    Private failures As Integer\n\n"
        << "    Function Main() As Integer\n";
    for (int k = 1; k <= classCount; ++k)
        out << "        CheckClass" << k << "()\n";
    out << "        System.Console.WriteLine(checks & \" checks: \" & (checks - failures) & \" "
           "passed, \" & failures & \" failed\")\n"
        << "        Return System.Math.Min(failures, 100)\n"
        << "    End Function\n\n"
        << "    Private Sub Expect(ok As Boolean, what As String)\n"
        << "        checks += 1\n"
        << "        If Not ok Then\n"
        << "            failures += 1\n"
        << "            System.Console.WriteLine(\"failed: \" & what)\n"
        << "        End If\n"
        << "    End Sub\n\n"
        << "    Private Function IsNewList(read As Object) As Boolean\n"
        << "        Dim list As " << List << " = TryCast(read, " << List << ")\n"
        << "        Return list IsNot Nothing AndAlso list.Count = 0\n"
        << "    End Function\n";
}

// What a class told its listeners since the last Clear.
void writeListener(std::ostream& out)
{
    out << "\nFriend NotInheritable Class Listener\n"
        << "    Public Count As Integer\n"
        << "    Public Name As String\n"
        << "    Public Sender As Object\n\n"
        << "    Public Sub Heard(from As Object, e As "
           "System.ComponentModel.PropertyChangedEventArgs)\n"
        << "        Count += 1\n"
        << "        Name = e.PropertyName\n"
        << "        Sender = from\n"
        << "    End Sub\n\n"
        << "    Public Sub Clear()\n"
        << "        Count = 0\n"
        << "        Name = Nothing\n"
        << "        Sender = Nothing\n"
        << "    End Sub\n"
        << "End Class\n";
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::cerr << "usage: vbnet_cases TABLE_DIR MAIN_FILE SEED\n"
                     "Writes TABLE_DIR/ClassK.json for each class and the checking module.\n";
        return 2;
    }
    const std::string tableDir = argv[1];
    const unsigned seed = static_cast<unsigned>(std::strtoul(argv[3], nullptr, 10));
    Cases cases(seed);
    std::vector<std::vector<Property>> classes;
    bool ok = true;
    for (;;) {
        std::vector<Property> properties = cases.table(static_cast<int>(classes.size()) + 1);
        if (properties.empty())
            break;
        std::ofstream table(tableDir + "/Class" + std::to_string(classes.size() + 1) + ".json");
        writeTable(table, properties);
        ok = ok && table;
        classes.push_back(std::move(properties));
    }
    std::ofstream main(argv[2]);
    writeMain(main, static_cast<int>(classes.size()));
    for (std::size_t k = 0; k < classes.size(); ++k)
        writeCheck(main, "Class" + std::to_string(k + 1), classes[k]);
    main << "End Module\n";
    writeListener(main);
    return ok && main ? 0 : 1;
}
