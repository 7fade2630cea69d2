// Writes random property tables of VBA's own types, every shape, and the Basic modules that
// check what the generated class modules do when LibreOffice Basic runs them: each readable
// property starts at its default (a second instance too, after the first was written), each
// value written through Let or Set reads back with its type, and the change test lets a new
// value in and keeps a value written twice. vba_test.sh turns the tables into class modules
// with propwright-gen --style vba and runs them all in one LibreOffice start.
//
// A shape that the VBA writer writes wrongly is marked knownWrong and stays out of the tables
// unless --all-shapes is given; none is today.
//
// A Variant takes values of every kind through its Let and its Set in turn, each after one
// that a change test with "<>" would find equal to it (42 then "42", Empty then 0), would give
// Null with (Null), or would raise an error with ("abc" after 42, a text after an object, a
// number after an array).
//
// What LibreOffice Basic takes differently from VBA, and how the checks live with it:
// - it takes an object assigned without Set, Set through a Let-only property, a "String * n"
//   parameter or result, a name starting with "_", and compares 42 = "42" as True. So every
//   value read back is checked for its VarType as well as its value, and vba_rules checks
//   VBA's own rules on the generated text;
// - it neither pads nor cuts a fixed-length String on assignment, so the values written to one
//   have exactly its length;
// - its date literals hold no time (#12/31/1999 23:59:59# does not compile), and Currency's
//   largest values come back wrong, so neither is used;
// - it refuses a class module that declares an Event (New fails with error 420, "Invalid object
//   reference"), so a notifying setter's RaiseEvent cannot run there: vba_test.sh runs the
//   classes without their Event and RaiseEvent lines, and vba_rules checks those lines in the
//   text as written;
// - it gives every instance of a class one shared Private Type variable and ignores Attribute
//   lines (VB_UserMemId makes no default member). The writer writes neither, so a passing run
//   says nothing about them.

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

// How a value read back is checked.
enum class Check {
    Equal,         // equal to an expression, of one VarType
    Null,          // IsNull
    Empty,         // IsEmpty
    Same,          // the very object of a variable of the check
    Nothing,       // Is Nothing
    NewCollection, // a Collection with nothing in it
    Length,        // a String of a length (an unset fixed-length String)
    Array,         // an array whose elements are the expression's (Array(...)) in order
};

// A value as Basic source text (written to a property, or a default in the table) and what
// it reads back as.
struct Value
{
    Value(std::string text, Check check, std::string expected = {}, int varType = 0)
        : text(std::move(text)), check(check), expected(std::move(expected)), varType(varType)
    {
    }

    std::string text;
    Check check;
    std::string expected; // Equal: the expression; Same: the variable; Length: the length
    int varType;          // Equal: the VarType read back
    bool knownWrong = false;
};

Value equal(const std::string& text, int varType)
{
    return {text, Check::Equal, text, varType};
}

[[maybe_unused]] Value wrong(Value v)
{
    v.knownWrong = true;
    return v;
}

enum class Kind { Value, FixedString, Variant, Object };

// A type with the value it has without a default, the defaults it may start from and the
// values written to it, each written twice in turn.
struct VbaType
{
    std::string name;
    Kind kind;
    Value unset;
    std::vector<Value> defaults;
    std::vector<Value> values;
};

// VarType's codes.
constexpr int vbInteger = 2, vbLong = 3, vbSingle = 4, vbDouble = 5, vbCurrency = 6, vbDate = 7,
              vbString = 8, vbBoolean = 11, vbByte = 17;

const std::vector<VbaType> types = {
    {"Boolean",
     Kind::Value,
     equal("False", vbBoolean),
     {equal("True", vbBoolean), equal("False", vbBoolean)},
     {equal("True", vbBoolean), equal("False", vbBoolean)}},
    {"Byte",
     Kind::Value,
     equal("0", vbByte),
     {equal("200", vbByte)},
     {equal("7", vbByte), equal("255", vbByte)}},
    {"Integer",
     Kind::Value,
     equal("0", vbInteger),
     {equal("-7", vbInteger), equal("300", vbInteger)},
     {equal("5", vbInteger), equal("-32768", vbInteger)}},
    // Values beyond Integer: a Long cut to 16 bits does not read back.
    {"Long",
     Kind::Value,
     equal("0", vbLong),
     {equal("42", vbLong), equal("-100000", vbLong)},
     {equal("70000", vbLong), equal("-6", vbLong)}},
    {"Single",
     Kind::Value,
     equal("0", vbSingle),
     {equal("2.5", vbSingle)},
     {equal("0.75", vbSingle), equal("-1048576.5", vbSingle)}},
    {"Double",
     Kind::Value,
     equal("0", vbDouble),
     {equal("1.5", vbDouble), equal("-0.25", vbDouble)},
     {equal("0.1", vbDouble), equal("1E+300", vbDouble)}},
    {"Currency",
     Kind::Value,
     equal("0", vbCurrency),
     {equal("1.25@", vbCurrency)},
     {equal("12.3456@", vbCurrency), equal("-922337203685.4@", vbCurrency)}},
    {"Date",
     Kind::Value,
     equal("CDate(0)", vbDate),
     {equal("#1/2/2003#", vbDate), equal("#2/29/2000#", vbDate)},
     {equal("DateSerial(2020, 2, 29)", vbDate),
      equal("DateSerial(1999, 12, 31) + TimeSerial(23, 59, 59)", vbDate)}},
    {"String",
     Kind::Value,
     equal("\"\"", vbString),
     {equal("\"x y\"", vbString), equal("\"it's \"\"quoted\"\"\"", vbString)},
     {equal("\"a\"", vbString), equal("\"\"", vbString), equal("\"b c\"", vbString)}},
    {"String * 4",
     Kind::FixedString,
     {"", Check::Length, "4"},
     {equal("\"abcd\"", vbString)},
     {equal("\"wxyz\"", vbString), equal("\"abcd\"", vbString)}},
    // A Variant's value keeps the type it was given: 42 is an Integer.
    {"Variant",
     Kind::Variant,
     {"", Check::Empty},
     {equal("42", vbInteger),
      equal("\"text\"", vbString),
      {"Null", Check::Null},
      {"New Collection", Check::NewCollection}},
     {equal("42", vbInteger),
      equal("\"42\"", vbString),
      equal("\"abc\"", vbString),
      {"Null", Check::Null},
      equal("5", vbInteger),
      {"Empty", Check::Empty},
      equal("0", vbInteger),
      {"hFirst", Check::Same, "hFirst"},
      equal("\"five\"", vbString),
      {"Array(1, \"b\")", Check::Array, "Array(1, \"b\")"},
      equal("1", vbInteger),
      {"hSecond", Check::Same, "hSecond"},
      {"hFirst", Check::Same, "hFirst"},
      {"Nothing", Check::Nothing},
      {"Null", Check::Null}}},
    {"Collection",
     Kind::Object,
     {"", Check::Nothing},
     {{"New Collection", Check::NewCollection}},
     {{"hFirst", Check::Same, "hFirst"},
      {"hSecond", Check::Same, "hSecond"},
      {"Nothing", Check::Nothing}}},
    {"Object",
     Kind::Object,
     {"", Check::Nothing},
     {{"New Collection", Check::NewCollection}},
     {{"hFirst", Check::Same, "hFirst"},
      {"hSecond", Check::Same, "hSecond"},
      {"Nothing", Check::Nothing}}},
};

struct Property
{
    std::string name;
    const VbaType* type;
    const Value* defaultValue; // null: none
    std::vector<std::string> help;
    bool read, write, test;
    std::string prefix;
    bool notify = false;
};

// Every shape once: each type with each default (and none), read, written or both or neither,
// and a setter with the change test on and off; shuffled and dealt into classes of one to
// seven properties, each with its help lines, prefix and name picked at random.
class Cases
{
public:
    Cases(unsigned seed, bool allShapes) : m_random(seed), m_allShapes(allShapes)
    {
        for (const VbaType& type : types) {
            std::vector<const Value*> starts = {nullptr};
            for (const Value& d : type.defaults)
                if (m_allShapes || !d.knownWrong)
                    starts.push_back(&d);
            for (const Value* start : starts)
                for (const auto& [read, write, test] : accessShapes)
                    m_deck.push_back({{}, &type, start, {}, read, write, test, {}});
        }
        std::shuffle(m_deck.begin(), m_deck.end(), m_random);
    }

    // The next class's properties; none when every shape has been dealt.
    std::vector<Property> table(int classNumber)
    {
        static const std::vector<std::string> names = {"Count", "Caption", "Tag", "Enabled",
                                                       "Item"};
        static const std::vector<std::string> prefixes = {"m_", "m", "p_", "f"};
        static const std::vector<std::string> helpLines = {
            "gets/sets", "", "it's \"quoted\" ' here", "End Property", "Rem x"};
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
            // two properties of a class share it.
            if (i == 0 && pick(3) == 0)
                p.name = one(names);
            if (i == 0 && pick(5) == 0)
                p.name = "Value";
            for (int n = pick(3); n > 0; --n)
                p.help.push_back(one(helpLines));
            p.prefix = one(prefixes);
            p.notify = pick(2) == 0;
        }
        return properties;
    }

private:
    struct Access
    {
        bool read, write, test;
    };
    // Without a setter the change test writes nothing: it is left off.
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
    bool m_allShapes;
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

// Text as a Basic string literal.
std::string basic(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        out += c;
        if (c == '"')
            out += '"';
    }
    return out + '"';
}

// The Report call that checks what an expression reads as.
std::string expectation(const std::string& read, const Value& v, const std::string& what)
{
    const std::string w = basic(what);
    switch (v.check) {
    case Check::Equal:
        return "Report.Equal " + read + ", " + v.expected + ", " + std::to_string(v.varType) +
               ", " + w;
    case Check::Null:
        return "Report.IsNullValue " + read + ", " + w;
    case Check::Empty:
        return "Report.IsEmptyValue " + read + ", " + w;
    case Check::Same:
        return "Report.Same " + read + ", " + v.expected + ", " + w;
    case Check::Nothing:
        return "Report.IsNothing " + read + ", " + w;
    case Check::NewCollection:
        return "Report.IsNewCollection " + read + ", " + w;
    case Check::Length:
        return "Report.HasLength " + read + ", " + v.expected + ", " + w;
    case Check::Array:
        return "Report.SameArray " + read + ", " + v.expected + ", " + w;
    }
    return {};
}

bool isObject(const Value& v)
{
    return v.check == Check::Same || v.check == Check::Nothing || v.check == Check::NewCollection;
}

// A step of a check Sub: the statement, noted first so that an error names it.
void step(std::ostream& out, const std::string& statement)
{
    out << "    sStep = " << basic(statement) << "\n    " << statement << "\n";
}

void writeFailure(std::ostream& out, const std::string& what)
{
    out << "    Exit Sub\nFailed:\n    Report.Fail " << basic(what)
        << " & \": error \" & Err & \" (\" & Error$ & \") in \" & sStep\nEnd Sub\n";
}

// The check module of one class: Run makes an instance, checks where its properties start,
// writes each, and checks a second instance's start.
void writeCheck(std::ostream& out, const std::string& className,
                const std::vector<Property>& properties)
{
    out << "Option VBASupport 1\nOption Explicit\n\n"
        << "Public Sub Run()\n"
        << "    Dim hThing As " << className << "\n"
        << "    Dim hOther As " << className << "\n"
        << "    If Not Made(hThing) Then Exit Sub\n";
    for (const Property& p : properties)
        if (p.read)
            out << "    Starts_" << p.name << " hThing, \"\"\n";
    for (const Property& p : properties)
        if (p.write)
            out << "    Writes_" << p.name << " hThing\n";
    out << "    ' Every instance has fields of its own.\n"
        << "    If Not Made(hOther) Then Exit Sub\n";
    for (const Property& p : properties)
        if (p.read)
            out << "    Starts_" << p.name << " hOther, \" (a second instance)\"\n";
    out << "End Sub\n\n"
        // LibreOffice reports a class module that does not compile only here, as an error of
        // New.
        << "Private Function Made(hThing As " << className << ") As Boolean\n"
        << "    On Error GoTo Failed\n"
        << "    Set hThing = New " << className << "\n"
        << "    Made = True\n"
        << "    Exit Function\n"
        << "Failed:\n"
        << "    Report.Fail \"New " << className
        << ": error \" & Err & \" (\" & Error$ & \"): a class module that does not compile "
           "fails so\"\n"
        << "End Function\n";

    for (const Property& p : properties) {
        const std::string what = className + "." + p.name;
        const std::string value = "hThing." + p.name;
        if (p.read) {
            out << "\nPrivate Sub Starts_" << p.name << "(hThing As " << className
                << ", sWhich As String)\n"
                << "    Dim sStep As String\n"
                << "    On Error GoTo Failed\n";
            const Value& start = p.defaultValue ? *p.defaultValue : p.type->unset;
            const std::string startWhat =
                what + (p.defaultValue ? " starts at its default " + p.defaultValue->text
                                       : " starts unset");
            out << "    sStep = " << basic("read " + value) << "\n"
                << "    " << expectation(value, start, startWhat) << " & sWhich\n";
            writeFailure(out, what + " at the start");
        }
        if (p.write) {
            const bool objects = p.type->kind == Kind::Object || p.type->kind == Kind::Variant;
            out << "\nPrivate Sub Writes_" << p.name << "(hThing As " << className << ")\n"
                << "    Dim sStep As String\n"
                << "    On Error GoTo Failed\n";
            if (objects)
                out << "    Dim hFirst As Collection\n"
                    << "    Dim hSecond As Collection\n"
                    << "    Set hFirst = New Collection\n"
                    << "    hFirst.Add \"first\"\n"
                    << "    Set hSecond = New Collection\n";
            // Each value twice: the change test lets the new value in and keeps it when it
            // comes again.
            std::string before = p.defaultValue ? p.defaultValue->text : "the start";
            for (const Value& v : p.type->values) {
                for (int time = 0; time < 2; ++time) {
                    step(out, (isObject(v) ? "Set " : "") + value + " = " + v.text);
                    if (!p.read)
                        continue;
                    const std::string readWhat =
                        what + " reads back " + v.text +
                        (time ? " written again" : " written after " + before) +
                        (p.test ? " (change test on)" : "");
                    out << "    sStep = " << basic("read " + value) << "\n"
                        << "    " << expectation(value, v, readWhat) << "\n";
                }
                before = v.text;
            }
            writeFailure(out, what + " written");
        }
    }
}

// The module that every check reports through, to the results file that the driver opened.
void writeReport(std::ostream& out)
{
    out << R"(Option VBASupport 1
Option Explicit

Private m_iFile As Integer

Public Sub Begin(iFile As Integer)
    m_iFile = iFile
End Sub

Public Sub Fail(sWhat As String)
    Print #m_iFile, "failed: " & sWhat
End Sub

Public Sub Expect(bOk As Boolean, sWhat As String, sRead As String)
    If bOk Then
        Print #m_iFile, "ok: " & sWhat
    Else
        Fail sWhat & ": read " & sRead
    End If
End Sub

' A value of another type that compares equal (42 and "42") is no match.
Public Sub Equal(ByVal vRead As Variant, ByVal vExpected As Variant, ByVal iType As Integer, _
                 sWhat As String)
    Dim bOk As Boolean
    If VarType(vRead) = iType Then bOk = (vRead = vExpected)
    Expect bOk, sWhat, Shown(vRead)
End Sub

Public Sub IsNullValue(ByVal vRead As Variant, sWhat As String)
    Expect IsNull(vRead), sWhat, Shown(vRead)
End Sub

Public Sub IsEmptyValue(ByVal vRead As Variant, sWhat As String)
    Expect IsEmpty(vRead), sWhat, Shown(vRead)
End Sub

Public Sub Same(ByVal vRead As Variant, hExpected As Object, sWhat As String)
    Dim bOk As Boolean
    If IsObject(vRead) Then bOk = vRead Is hExpected
    Expect bOk, sWhat, Shown(vRead)
End Sub

Public Sub IsNothing(ByVal vRead As Variant, sWhat As String)
    Dim bOk As Boolean
    If IsObject(vRead) Then bOk = vRead Is Nothing
    Expect bOk, sWhat, Shown(vRead)
End Sub

Public Sub IsNewCollection(ByVal vRead As Variant, sWhat As String)
    Dim bOk As Boolean
    If IsObject(vRead) Then
        If Not vRead Is Nothing Then
            ' LibreOffice's TypeName gives Object for every object.
            If TypeOf vRead Is Collection Then bOk = (vRead.Count = 0)
        End If
    End If
    Expect bOk, sWhat, Shown(vRead)
End Sub

Public Sub SameArray(ByVal vRead As Variant, ByVal vExpected As Variant, sWhat As String)
    Dim bOk As Boolean
    Dim i As Long
    If IsArray(vRead) Then
        If LBound(vRead) = LBound(vExpected) And UBound(vRead) = UBound(vExpected) Then
            bOk = True
            For i = LBound(vRead) To UBound(vRead)
                If VarType(vRead(i)) <> VarType(vExpected(i)) Then
                    bOk = False
                ElseIf vRead(i) <> vExpected(i) Then
                    bOk = False
                End If
            Next
        End If
    End If
    Expect bOk, sWhat, Shown(vRead)
End Sub

Public Sub HasLength(ByVal vRead As Variant, ByVal lLength As Long, sWhat As String)
    Dim bOk As Boolean
    If VarType(vRead) = vbString Then bOk = (Len(vRead) = lLength)
    Expect bOk, sWhat, Shown(vRead)
End Sub

Private Function Shown(ByVal vRead As Variant) As String
    If IsObject(vRead) Then
        If vRead Is Nothing Then
            Shown = "Nothing"
        Else
            Shown = "an object " & TypeName(vRead)
        End If
    ElseIf IsArray(vRead) Then
        Shown = "an array"
    ElseIf IsNull(vRead) Then
        Shown = "Null"
    ElseIf IsEmpty(vRead) Then
        Shown = "Empty"
    Else
        Shown = "[" & vRead & "] of VarType " & VarType(vRead)
    End If
End Function
)";
}

// The driver, in the profile's Standard library: the macro that the command line starts. A
// module that does not compile in the library of the running macro opens the Basic IDE and
// keeps LibreOffice running; one in another library fails only the call. So the driver stays
// this small and the classes and their checks are in the library Checks.
void writeDriver(std::ostream& out, const std::string& resultsFile, int classCount)
{
    out << "Option Explicit\n\n"
        << "Sub Main\n"
        << "    Dim iFile As Integer\n"
        << "    iFile = FreeFile\n"
        << "    Open " << basic(resultsFile) << " For Output As #iFile\n"
        << "    If Loaded(iFile) Then\n";
    for (int k = 1; k <= classCount; ++k)
        out << "        Run" << k << " iFile\n";
    out << "    End If\n"
        << "    Print #iFile, \"end\"\n"
        << "    Close #iFile\n"
        << "    StarDesktop.terminate\n"
        << "End Sub\n\n"
        << "Private Function Loaded(iFile As Integer) As Boolean\n"
        << "    On Error GoTo Failed\n"
        << "    BasicLibraries.LoadLibrary(\"Checks\")\n"
        << "    Checks.Report.Begin(iFile)\n"
        << "    Loaded = True\n"
        << "    Exit Function\n"
        << "Failed:\n"
        << "    Print #iFile, \"failed: the library Checks: error \" & Err & \" (\" & Error$ & "
           "\")\"\n"
        << "End Function\n";
    for (int k = 1; k <= classCount; ++k)
        out << "\nPrivate Sub Run" << k << "(iFile As Integer)\n"
            << "    On Error GoTo Failed\n"
            << "    Checks.Check" << k << ".Run\n"
            << "    Exit Sub\n"
            << "Failed:\n"
            << "    Print #iFile, \"failed: Check" << k
            << ".Run: error \" & Err & \" (\" & Error$ & \")\"\n"
            << "End Sub\n";
}

} // namespace

int main(int argc, char* argv[])
{
    bool allShapes = false;
    int first = 1;
    if (argc > 1 && std::string(argv[1]) == "--all-shapes") {
        allShapes = true;
        ++first;
    }
    if (argc - first != 4) {
        std::cerr << "usage: vba_cases [--all-shapes] TABLE_DIR MODULE_DIR RESULTS_FILE SEED\n"
                     "Writes TABLE_DIR/ClassK.json and MODULE_DIR/CheckK.bas for each class,\n"
                     "MODULE_DIR/Report.bas and MODULE_DIR/Driver.bas.\n";
        return 2;
    }
    const std::string tableDir = argv[first];
    const std::string moduleDir = argv[first + 1];
    const std::string resultsFile = argv[first + 2];
    const unsigned seed = static_cast<unsigned>(std::strtoul(argv[first + 3], nullptr, 10));
    Cases cases(seed, allShapes);
    bool ok = true;
    int classCount = 0;
    for (;;) {
        const std::vector<Property> properties = cases.table(classCount + 1);
        if (properties.empty())
            break;
        const std::string k = std::to_string(++classCount);
        std::ofstream table(tableDir + "/Class" + k + ".json");
        writeTable(table, properties);
        std::ofstream check(moduleDir + "/Check" + k + ".bas");
        writeCheck(check, "Class" + k, properties);
        ok = ok && table && check;
    }
    std::ofstream report(moduleDir + "/Report.bas");
    writeReport(report);
    std::ofstream driver(moduleDir + "/Driver.bas");
    writeDriver(driver, resultsFile, classCount);
    return ok && report && driver ? 0 : 1;
}
