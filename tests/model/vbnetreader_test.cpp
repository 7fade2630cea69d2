// Reading VB.NET back: its units (documentation comments, notices of a change, type names), a
// table of class code as people write it, Propwright's own code of random tables, and random
// hand-written classes.
#include "handwriting.h"
#include "model/reading/changenotices.h"
#include "model/reading/codereader.h"
#include "model/reading/doccomments.h"
#include "model/reading/module.h"
#include "model/reading/typenames.h"
#include "model/records/propertylist.h"
#include "model/styles/codestyle.h"
#include "model/writing/codetext.h"
#include "reportlines.h"
#include "tests/support/recordprinters.h"
#include "tests/support/testrecords.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

// Records as a failure shows them, every field.
std::string shown(const std::vector<TProperty>& records)
{
    std::string text;
    for (const TProperty& p : records) {
        text += "\n  {" + p.Description + " As " + p.AType + " = " + p.DefaultValue + ", prefix " +
                p.APrefix + (p.ARead ? ", read" : "") + (p.AWrite ? ", write" : "") +
                (p.ATest ? ", test" : "") + (p.ANotify ? ", notify" : "") + ", help";
        for (const std::string& h : p.Help)
            text += " \"" + h + "\"";
        text += "}";
    }
    return text;
}

const CodeStyle& vbnet()
{
    return codeStyle(CodeStyleId::VbNet);
}

std::string codeOf(const std::vector<TProperty>& records, std::string_view lineBreak = "\r\n")
{
    return generateCodeText(listOf(records), vbnet(), lineBreak);
}

// A record as the VB.NET writer starts it: the prefix "_".
TProperty vb(std::string name, std::string type, std::string defaultValue,
             std::vector<std::string> help, bool read, bool write, bool test, bool notify = false)
{
    return record(std::move(name), std::move(type), std::move(defaultValue), std::move(help), read,
                  write, test, "_", notify);
}

struct DocCase
{
    const char* name;
    std::string block;
    bool isDoc;
    std::vector<std::string> help;
    bool otherTags;
};

void PrintTo(const DocCase& c, std::ostream* os)
{
    *os << c.name;
}

class DocComments : public testing::TestWithParam<DocCase>
{
};

TEST_P(DocComments, GiveTheSummarysLines)
{
    const DocCase& c = GetParam();
    const DocComment doc = readDocComment(c.block);
    EXPECT_EQ(doc.isDoc, c.isDoc);
    EXPECT_EQ(doc.help, c.help);
    EXPECT_EQ(doc.otherTags, c.otherTags);
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, DocComments,
    testing::Values(
        DocCase{"as_the_writer_writes_it",
                "''' <summary>\r\n    '''  gets it\r\n    '''\r\n    ''' a &lt;b&gt; &amp;amp;\r\n"
                "    ''' </summary>",
                true,
                {" gets it", "", "a <b> &amp;"},
                false},
        DocCase{"on_one_line", "''' <summary>The name.</summary>", true, {"The name."}, false},
        DocCase{"text_beside_the_tags_and_other_tags",
                "''' <summary>Gets\n''' the name. </summary>\n''' <value>A name.</value>\n"
                "''' <remarks>Never Nothing.</remarks>",
                true,
                {"Gets", "the name."},
                true},
        DocCase{"quotes_and_apostrophes",
                "''' <summary>&quot;it&apos;s&quot;</summary>",
                true,
                {"\"it's\""},
                false},
        DocCase{"plain_text_without_a_summary",
                "''' Just a note\n''' and more",
                true,
                {"Just a note", "and more"},
                false},
        DocCase{"tags_without_a_summary", "''' <remarks>x</remarks>", true, {}, true},
        DocCase{
            "a_plain_comment_is_none", "''' <summary>\n' plain\n''' </summary>", false, {}, false},
        DocCase{"no_comment", "", false, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct NoticeCase
{
    const char* name;
    std::string statement;
    bool notice;
};

void PrintTo(const NoticeCase& c, std::ostream* os)
{
    *os << c.name;
}

class ChangeNotices : public testing::TestWithParam<NoticeCase>
{
};

// The statement inside a setter of "Name", as the module parser gives it.
TEST_P(ChangeNotices, TellTheirPropertysChange)
{
    const NoticeCase& c = GetParam();
    const std::string text = "Public Property Name As String\n    Set\n        " + c.statement +
                             "\n    End Set\nEnd Property\n";
    const Module module = parseModule(text, vbnet());
    ASSERT_EQ(module.members.size(), 1u);
    const Member& setter = module.members[0].accessors.at(0);
    ASSERT_EQ(setter.body.size(), 1u);
    EXPECT_EQ(isChangeNotice(module, setter.body[0], "Name"), c.notice);
}

INSTANTIATE_TEST_SUITE_P(
    Statements, ChangeNotices,
    testing::Values(
        NoticeCase{"name_of", "OnPropertyChanged(NameOf(Name))", true},
        NoticeCase{"name_of_in_any_case_after_me", "Me.onpropertychanged(nameof(Me.NAME))", true},
        NoticeCase{"string", "OnPropertyChanged(\"Name\")", true},
        NoticeCase{"string_in_another_case", "OnPropertyChanged(\"name\")", false},
        NoticeCase{"the_callers_name", "OnPropertyChanged()", true},
        NoticeCase{"raised",
                   "RaiseEvent PropertyChanged(Me, New PropertyChangedEventArgs(\"Name\"))", true},
        NoticeCase{"raised_with_the_namespace",
                   "RaiseEvent PropertyChanged(Me, New "
                   "System.ComponentModel.PropertyChangedEventArgs(NameOf(Name)))",
                   true},
        NoticeCase{"another_property", "OnPropertyChanged(NameOf(Title))", false},
        NoticeCase{"another_event",
                   "RaiseEvent Changed(Me, New PropertyChangedEventArgs(\"Name\"))", false},
        NoticeCase{"more_arguments", "OnPropertyChanged(NameOf(Name), True)", false},
        NoticeCase{"another_call", "Refresh(NameOf(Name))", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VbNetTypeNames, AreTheLanguagesTypes)
{
    for (const char* type :
         {"Integer", "System.Guid", "[Date]", "List(Of String)",
          "System.Collections.Generic.List(Of String)", "Dictionary(Of String, List(Of Integer))",
          "Integer?", "String()", "Byte(,)", "Integer?()", "String * 8", "string*3", "é", "_Kind"})
        EXPECT_TRUE(isVbNetTypeName(type)) << type;
    for (const char* type : {"", "_", "List(Of String", "List(String)", "Endx(ByVal value As",
                             "A B", "Integer()?x", "1st", "List(Of)", "x.", "[]"})
        EXPECT_FALSE(isVbNetTypeName(type)) << type;
}

// What stands in a field's type's place as its new object.
TEST(VbNetNewObjects, ReadWhole)
{
    for (const char* value : {"New Collection", "New List(Of String)()", "New Point(1, 2)",
                              "New Point() With {.X = 1}", "New List(Of Integer) From {1, 2}"})
        EXPECT_TRUE(readsAsNewObject(value)) << value;
    for (const char* value : {"New Collection Extra", "New", "Collection", "New Point() + 1",
                              "New Point() With {.X = 1} x"})
        EXPECT_FALSE(readsAsNewObject(value)) << value;
}

struct VbNetReadCase
{
    const char* name;
    CodeStyleId inUse;
    std::string text;
    std::vector<TProperty> properties;
    std::vector<std::string> report;
};

void PrintTo(const VbNetReadCase& c, std::ostream* os)
{
    *os << c.name;
}

class VbNetReading : public testing::TestWithParam<VbNetReadCase>
{
};

TEST_P(VbNetReading, GivesTheRecordsAndTheReport)
{
    const VbNetReadCase& c = GetParam();
    const CodeReading reading = readCodeText(c.text, c.inUse);
    EXPECT_EQ(reading.style, CodeStyleId::VbNet);
    EXPECT_EQ(reading.properties, c.properties)
        << shown(reading.properties) << "\nexpected" << shown(c.properties);
    EXPECT_EQ(reportLines(reading), c.report);
    if (!reading.properties.empty()) {
        // The records give code that reads back into them, with nothing to report.
        const CodeReading again = readCodeText(codeOf(reading.properties), CodeStyleId::VbNet);
        EXPECT_EQ(again.properties, reading.properties);
        EXPECT_EQ(reportLines(again), std::vector<std::string>());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Classes, VbNetReading,
    testing::Values(
        // The frame tells the style, whatever the style in use: the options, imports, class and
        // notification are read quietly.
        VbNetReadCase{
            "a_class_with_its_frame_and_notification",
            CodeStyleId::Vba,
            "Option Strict On\r\n"
            "Imports System.ComponentModel\r\n"
            "\r\n"
            "Namespace Shop\r\n"
            "    Public Class Customer\r\n"
            "        Implements INotifyPropertyChanged\r\n"
            "\r\n"
            "        Private _count As Integer = 5\r\n"
            "        Private ReadOnly _items As New List(Of String)()\r\n"
            "\r\n"
            "        Public Event PropertyChanged As PropertyChangedEventHandler _\r\n"
            "            Implements INotifyPropertyChanged.PropertyChanged\r\n"
            "\r\n"
            "        Protected Sub OnPropertyChanged(<CallerMemberName> Optional name As String "
            "= Nothing)\r\n"
            "            RaiseEvent PropertyChanged(Me, New PropertyChangedEventArgs(name))\r\n"
            "        End Sub\r\n"
            "\r\n"
            "        ''' <summary>\r\n"
            "        ''' How many &amp; more.\r\n"
            "        ''' </summary>\r\n"
            "        Public Property Count As Integer\r\n"
            "            Get\r\n"
            "                Return _count\r\n"
            "            End Get\r\n"
            "            Set(value As Integer)\r\n"
            "                If _count <> value Then\r\n"
            "                    _count = value\r\n"
            "                    OnPropertyChanged()\r\n"
            "                End If\r\n"
            "            End Set\r\n"
            "        End Property\r\n"
            "\r\n"
            "        Public ReadOnly Property Items As List(Of String)\r\n"
            "            Get\r\n"
            "                Return Me._items\r\n"
            "            End Get\r\n"
            "        End Property\r\n"
            "    End Class\r\n"
            "End Namespace\r\n",
            {vb("Count", "Integer", "5", {"How many & more."}, true, true, true, true),
             vb("Items", "List(Of String)", "New List(Of String)()", {}, true, false, true)},
            {}},
        VbNetReadCase{
            "change_tests_and_notices_as_people_write_them",
            CodeStyleId::SubGetSet,
            "Private _a As Object\n"
            "Private _b As String\n"
            "Private _c As Date\n"
            "Private _d As Object\n"
            "Public Property A As Object\n"
            "    Get : Return _a : End Get\n"
            "    Set(v As Object)\n"
            "        If _a IsNot v Then _a = v\n"
            "    End Set\n"
            "End Property\n"
            "Public Property B As String\n"
            "    Get\n"
            "        B = _b\n"
            "    End Get\n"
            "    Set\n"
            "        If _b = Value Then Return\n"
            "        _b = Value\n"
            "        RaiseEvent PropertyChanged(Me, New PropertyChangedEventArgs(\"B\"))\n"
            "    End Set\n"
            "End Property\n"
            "Public Property C As Date\n"
            "    Get\n"
            "        Return _c\n"
            "    End Get\n"
            "    Set(ByVal value As Date)\n"
            "        If Not Object.Equals(value, _c) Then\n"
            "            _c = value\n"
            "        End If\n"
            "    End Set\n"
            "End Property\n"
            "Public Property D As Object\n"
            "    Get\n"
            "        Return _d\n"
            "    End Get\n"
            "    Set(value As Object)\n"
            "        _d = value\n"
            "        OnPropertyChanged(NameOf(Other))\n"
            "    End Set\n"
            "End Property\n",
            {vb("A", "Object", "", {}, true, true, true),
             vb("B", "String", "", {}, true, true, true, true),
             vb("C", "Date", "", {}, true, true, true)},
            {"31: property D left out: its setter does more than store the value"}},
        // An auto-implemented property is read as a property over the field that the language
        // makes for it; the code written back has them both.
        VbNetReadCase{
            "auto_implemented_properties",
            CodeStyleId::VbNet,
            "' the title\n"
            "Public Property Title As String = \"Untitled\"\n"
            "Public ReadOnly Property Tags As New List(Of String)\n"
            "Public Property Count As Integer\n"
            "Public Property [Error] As Integer\n",
            {vb("Title", "String", "\"Untitled\"", {" the title"}, true, true, true),
             vb("Tags", "List(Of String)", "New List(Of String)", {}, true, false, true),
             vb("Count", "Integer", "", {}, true, true, true)},
            {"2: property Title read: written back in full, with its field, Get and Set",
             "3: property Tags read: written back in full, with its field, Get and Set",
             "4: property Count read: written back in full, with its field, Get and Set",
             "5: property Error left out: its name is a reserved word, which the code written "
             "back would not escape"}},
        // What the records do not keep is noted; what they cannot hold is left out.
        VbNetReadCase{
            "notes_and_properties_left_out",
            CodeStyleId::VbNet,
            "Private _a As Integer\n"
            "Private _b As Integer\n"
            "Private Shared _d As Integer\n"
            "Private _items As New List(Of String)\n"
            "''' <summary>A.</summary>\n"
            "''' <remarks>Kept apart.</remarks>\n"
            "<Browsable(False)>\n"
            "Friend Overridable Property A As Integer\n"
            "    Get\n"
            "        Return _a\n"
            "    End Get\n"
            "    Private Set(value As Integer)\n"
            "        _a = value\n"
            "    End Set\n"
            "End Property\n"
            "Public Property B As Integer Implements IHolder.B\n"
            "    Get\n"
            "        Return _b\n"
            "    End Get\n"
            "    Set(value As Integer)\n"
            "        _b = value\n"
            "    End Set\n"
            "End Property\n"
            "Public Shared Property D As Integer\n"
            "    Get\n"
            "        Return _d\n"
            "    End Get\n"
            "    Set(value As Integer)\n"
            "        _d = value\n"
            "    End Set\n"
            "End Property\n"
            "Default Public ReadOnly Property Item(i As Integer) As String\n"
            "    Get\n"
            "        Return _items(i)\n"
            "    End Get\n"
            "End Property\n"
            "Public MustOverride Property E As Integer\n"
            "Private _F As String\n"
            "Public Property F As String\n"
            "Public Property G As Collection = New Collection Extra\n",
            {vb("A", "Integer", "", {"A."}, true, true, false),
             vb("D", "Integer", "", {}, true, true, false),
             vb("G", "Collection", "New Collection Extra", {}, true, true, true)},
            {"7: property A read: written back as Public",
             "7: property A read: written back without its modifiers (Overridable, Overrides...)",
             "7: property A read: an attribute that the code written back leaves out",
             "7: property A read: documentation beside its summary, which the code written back "
             "leaves out",
             "16: property B left out: it implements a member of an interface",
             "24: property D read: written back as not Shared",
             "32: property Item left out: it takes parameters",
             "37: property E left out: it has no body: it is MustOverride",
             "39: property F left out: the class declares the field that the language makes for "
             "its auto-implemented form",
             "40: property G read: written back in full, with its field, Get and Set"}},
        // A default that goes on over its lines is one line in the record, its comments and
        // continuations left out; the spaces of one line stand.
        VbNetReadCase{"defaults_over_several_lines",
                      CodeStyleId::VbNet,
                      "Private _map As New Dictionary(Of String, Integer) From { ' by name\n"
                      "    {\"a\", 1},\n"
                      "    {\"b\", 2}\n"
                      "}\n"
                      "Private _text As String = \"a\" _\n"
                      "    & \"b\"\n"
                      "Private _sum As Integer = 1  +  2\n",
                      {vb("map", "Dictionary(Of String, Integer)",
                          "New Dictionary(Of String, Integer) From { {\"a\", 1}, {\"b\", 2} }", {},
                          false, false, true),
                       vb("text", "String", "\"a\" & \"b\"", {}, false, false, true),
                       vb("sum", "Integer", "1  +  2", {}, false, false, true)},
                      {}},
        // A new object of the field's own type is written in the type's place: the type as the
        // default spells it, so that the code reads back.
        VbNetReadCase{"a_new_object_of_the_fields_own_type",
                      CodeStyleId::VbNet,
                      "Private _items As collection = New Collection()\n",
                      {vb("items", "Collection", "New Collection()", {}, false, false, true)},
                      {}},
        // A Structure of the class is compared as an object; an Enum with "<>".
        VbNetReadCase{"a_structure_and_an_enum_of_the_class",
                      CodeStyleId::VbNet,
                      "Public Class Shape\n"
                      "    Public Structure Point\n"
                      "        Public X As Integer\n"
                      "    End Structure\n"
                      "    Public Enum Kind\n"
                      "        Round\n"
                      "    End Enum\n"
                      "    Private _at As Point\n"
                      "    Private _kind As Kind\n"
                      "    Public Property At As Point\n"
                      "        Get\n"
                      "            Return _at\n"
                      "        End Get\n"
                      "    End Property\n"
                      "End Class\n",
                      {vb("At", "Point", "", {}, true, false, true)},
                      {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The value types that the reading gives the writer: a Structure's "<>" would not compile.
TEST(VbNetReading, TakesTheClasssEnumsForValues)
{
    const CodeReading reading = readCodeText("Public Structure Point\nEnd Structure\n"
                                             "Public Class C\n"
                                             "    Public Structure Inner\n    End Structure\n"
                                             "    Public Enum Kind\n        Round\n    End Enum\n"
                                             "End Class\n",
                                             CodeStyleId::VbNet);
    EXPECT_EQ(reading.valueTypes, std::vector<std::string>{"Kind"});
}

struct StyleCase
{
    const char* name;
    CodeStyleId inUse;
    std::string text;
    CodeStyleId readAs;
};

void PrintTo(const StyleCase& c, std::ostream* os)
{
    *os << c.name;
}

class VbNetStyle : public testing::TestWithParam<StyleCase>
{
};

TEST_P(VbNetStyle, IsToldByTheText)
{
    const StyleCase& c = GetParam();
    EXPECT_EQ(readCodeText(c.text, c.inUse).style, c.readAs);
}

const std::string gambasProperty = "Property Size As Long\n"
                                   "Private $Size As Long\n"
                                   "Private Function Size_Read() As Long\n"
                                   "  Return $Size\n"
                                   "End\n";
const std::string vbaProperty = "Private m_Size As Long\n"
                                "Public Property Get Size() As Long\n"
                                "    Size = m_Size\n"
                                "End Property\n";
const std::string autoProperty = "Public Property Size As Long\n";

INSTANTIATE_TEST_SUITE_P(
    Texts, VbNetStyle,
    testing::Values(
        // VB.NET's frame and blocks tell it as a header does.
        StyleCase{"end_class_while_vba_is_in_use", CodeStyleId::Vba,
                  "Class A\n" + autoProperty + "End Class\n", CodeStyleId::VbNet},
        StyleCase{"imports_while_gambas_is_in_use", CodeStyleId::Gambas,
                  "Imports System\n" + autoProperty, CodeStyleId::VbNet},
        StyleCase{"end_get_in_the_default_style", CodeStyleId::SubGetSet,
                  "Private _n As Long\nProperty N As Long\n Get\n  Return _n\n End Get\n"
                  "End Property\n",
                  CodeStyleId::VbNet},
        // A Property line alone is either language's: the one in use, else the one that takes
        // it; Gambas's accessors make it Gambas's.
        StyleCase{"a_property_line_while_the_default_is_in_use", CodeStyleId::SubGetSet,
                  autoProperty, CodeStyleId::VbNet},
        StyleCase{"a_property_line_while_gambas_is_in_use", CodeStyleId::Gambas, autoProperty,
                  CodeStyleId::Gambas},
        StyleCase{"gambas_code_while_vbnet_is_in_use", CodeStyleId::VbNet, gambasProperty,
                  CodeStyleId::Gambas},
        StyleCase{"vba_code_while_vbnet_is_in_use", CodeStyleId::VbNet, vbaProperty,
                  CodeStyleId::Vba},
        // A field named by a frame's word is a field: VBA names no statement so.
        StyleCase{"a_field_named_imports_in_vba", CodeStyleId::Vba,
                  "Private Imports As Variant\nPrivate Class As Long\n" + vbaProperty,
                  CodeStyleId::Vba}),
    [](const auto& info) { return std::string(info.param.name); });

// Random tables of VB.NET's types, notification and help lines with markup: the writer's code
// reads back into the same records, in a class or not, and writes the same code again.
class RandomVbNetTables
{
public:
    explicit RandomVbNetTables(unsigned seed) : m_random(seed) {}

    std::vector<TProperty> list()
    {
        static const std::vector<std::string> types = {
            "Integer",
            "String",
            "Boolean",
            "Date",
            "Decimal",
            "Object",
            "System.Guid",
            "System.Collections.Generic.List(Of String)",
            "System.Collections.Generic.Dictionary(Of String, Integer)",
            "Integer?",
            "Byte()",
            "DayOfWeek"};
        static const std::vector<std::string> defaults = {
            "",
            "",
            "0",
            "\"a & b\"",
            "Nothing",
            "#1/2/2003#",
            "New System.Collections.Generic.List(Of String)()"};
        static const std::vector<std::string> prefixes = {"_", "m_", "p"};
        static const std::vector<std::string> helpLines = {
            "", " gets <it>", "a & b", "&lt; stays", "x = 'y'", "End Sub", "</summary>", "é"};
        std::vector<TProperty> records(static_cast<std::size_t>(pick(6)));
        for (std::size_t i = 0; i < records.size(); ++i) {
            std::string name = "N" + std::to_string(i);
            if (pick(2))
                name += "é_x";
            if (i == 0 && pick(5) == 0)
                name = pick(2) ? "Value" : "value";
            records[i] = record(std::move(name), one(types), one(defaults), {}, pick(2), pick(2),
                                pick(2), one(prefixes), pick(2));
            for (int n = pick(3); n > 0; --n)
                records[i].Help.push_back(one(helpLines));
        }
        return records;
    }

private:
    int pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(m_random); }
    const std::string& one(const std::vector<std::string>& v)
    {
        return v[static_cast<std::size_t>(pick(static_cast<int>(v.size())))];
    }

    std::mt19937 m_random;
};

// What the code keeps of a record: a notice only with a setter, the change test only in a
// setter (without one it reads as the window starts), and with neither getter nor setter only
// its field, so nothing to compare but that.
bool leavesNoChoice(const TProperty& p)
{
    return (p.ARead || p.AWrite) && (p.AWrite || p.ATest);
}

TEST(VbNetRoundTrip, RandomTablesComeBack)
{
    const unsigned seed = 20261220;
    RandomVbNetTables random(seed);
    for (int round = 0; round < 2000; ++round) {
        const std::vector<TProperty> list = random.list();
        const std::string_view lineBreak = round % 2 ? "\r\n" : "\n";
        const std::string code = codeOf(list, lineBreak);
        SCOPED_TRACE("seed " + std::to_string(seed) + ", round " + std::to_string(round) +
                     ", code:\n" + code);
        const CodeReading reading = readCodeText(code, CodeStyleId::VbNet);
        ASSERT_EQ(reading.style, CodeStyleId::VbNet);
        ASSERT_EQ(reportLines(reading), std::vector<std::string>());
        ASSERT_EQ(codeOf(reading.properties, lineBreak), code);
        ASSERT_EQ(reading.properties.size(), list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (!leavesNoChoice(list[i]))
                continue;
            TProperty expected = list[i];
            expected.ANotify = expected.ANotify && expected.AWrite;
            EXPECT_EQ(reading.properties[i], expected)
                << "record " << i << shown({reading.properties[i]}) << shown({expected});
        }
        // Inside its class, after the file's options and imports, and read while another
        // style is in use: the frame is read quietly.
        if (list.empty())
            continue;
        const std::string lb(lineBreak);
        const std::string inClass = "Option Strict On" + lb + "Imports System" + lb + lb +
                                    "Public Class Sample" + lb + code + "End Class" + lb;
        const CodeReading framed = readCodeText(inClass, CodeStyleId::Gambas);
        ASSERT_EQ(framed.style, CodeStyleId::VbNet) << inClass;
        ASSERT_EQ(framed.properties, reading.properties) << inClass;
        ASSERT_EQ(reportLines(framed), std::vector<std::string>()) << inClass;
    }
}

// A random class written by hand: keywords in any case, spaces and comments, the class's frame
// or not, auto-implemented properties, the change tests and notices that people write, colons,
// "Me.", a Set without its parameter, help as a documentation comment or plain comments, other
// members between. What the list does not keep is noted.
class VbNetHandWriter : public HandWriting
{
public:
    explicit VbNetHandWriter(unsigned seed) : HandWriting(seed) {}

    std::vector<TProperty> list()
    {
        static const std::vector<std::string> types = {
            "Integer", "String", "Date", "Boolean", "Object", "List(Of String)", "Integer?"};
        static const std::vector<std::string> helps = {"how many", "the <b> & c", "", " a note",
                                                       "what it holds"};
        std::vector<TProperty> records(static_cast<std::size_t>(1 + pick(5)));
        for (std::size_t i = 0; i < records.size(); ++i) {
            TProperty& p = records[i];
            p.Description = "P" + std::to_string(i);
            p.AType = one(types);
            p.ARead = pick(4) != 0;
            p.AWrite = !p.ARead || pick(3) != 0;
            // Without a setter the code shows no test: it reads as the window starts.
            p.ATest = !p.AWrite || pick(2);
            p.APrefix = pick(3) ? "_" : "m_";
            p.ANotify = p.AWrite && pick(2);
            if (pick(2))
                p.DefaultValue = p.AType == "String"            ? "\"x\""
                                 : p.AType == "Integer"         ? "7"
                                 : p.AType == "List(Of String)" ? "New List(Of String)"
                                                                : "";
            for (int n = pick(3); n > 0; --n)
                p.Help.push_back(one(helps));
            // The auto-implemented form: the language's field, the change test as the window
            // starts, no notice.
            m_auto.push_back(p.ARead && p.APrefix == "_" && !p.ANotify && pick(3) == 0 &&
                             p.AType != "Integer?");
            if (m_auto.back())
                p.ATest = true;
        }
        return records;
    }

    std::string code(const std::vector<TProperty>& records)
    {
        const bool framed = pick(2);
        if (framed) {
            if (pick(2))
                line(keyword("Option") + " " + keyword("Strict") + " " + keyword("On"));
            line(keyword("Imports") + spaces(1) + "System.ComponentModel");
            line("");
            line(keyword("Public") + spaces(1) + keyword("Class") + spaces(1) + "Sample");
        }
        const bool notifies = std::any_of(records.begin(), records.end(),
                                          [](const TProperty& p) { return p.ANotify; });
        if (notifies)
            line(spaces(0) + keyword("Implements") + spaces(1) + "INotifyPropertyChanged");
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (!m_auto[i])
                declaration(records[i]);
        }
        gap();
        if (notifies) {
            line(keyword("Public") + spaces(1) + keyword("Event") + spaces(1) +
                 "PropertyChanged As PropertyChangedEventHandler " + keyword("Implements") +
                 " INotifyPropertyChanged.PropertyChanged");
            line(keyword("Protected") + " " + keyword("Sub") + " OnPropertyChanged(" +
                 keyword("ByVal") + " name As String)");
            line("    " + keyword("RaiseEvent") +
                 " PropertyChanged(Me, New PropertyChangedEventArgs(name))");
            end("Sub");
            gap();
        }
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (m_auto[i])
                autoProperty(records[i]);
            else
                block(records[i]);
            gap();
        }
        if (framed)
            line(keyword("End") + spaces(1) + keyword("Class"));
        return takeText();
    }

    std::vector<std::string> notes() const { return m_noted; }

private:
    void note(const TProperty& p, const std::string& reason)
    {
        m_noted.push_back(std::to_string(lineNumber()) + ": property " + p.Description +
                          " read: " + reason);
    }

    std::string value(const TProperty& p) const { return p.DefaultValue; }

    void declaration(const TProperty& p)
    {
        std::string s = spaces(0) + keyword(pick(3) ? "Private" : "Dim") + spaces(1) + field(p) +
                        spaces(1) + keyword("As") + spaces(1);
        if (p.AType == "List(Of String)" && pick(2) && !p.DefaultValue.empty())
            s += keyword("New") + " " + p.AType;
        else
            s += p.AType + (p.DefaultValue.empty() ? "" : spaces(0) + "=" + spaces(0) + value(p));
        line(s + comment());
    }

    void help(const TProperty& p)
    {
        if (p.Help.empty())
            return;
        // A documentation comment, or plain comments of text that is no code.
        if (pick(2)) {
            line(spaces(0) + "''' <summary>");
            for (const std::string& h : p.Help) {
                std::string escaped;
                for (const char c : h)
                    escaped += c == '<'   ? "&lt;"
                               : c == '>' ? "&gt;"
                               : c == '&' ? "&amp;"
                                          : std::string(1, c);
                line(spaces(0) + "'''" + (escaped.empty() ? "" : " " + escaped));
            }
            line(spaces(0) + "''' </summary>");
        } else {
            for (const std::string& h : p.Help)
                line(spaces(0) + "'" + h);
        }
    }

    void autoProperty(const TProperty& p)
    {
        help(p);
        std::string s = spaces(0) + keyword("Public") + spaces(1) +
                        (p.AWrite ? "" : keyword("ReadOnly") + spaces(1)) + keyword("Property") +
                        spaces(1) + p.Description + spaces(1) + keyword("As") + spaces(1) + p.AType;
        if (!p.DefaultValue.empty())
            s += spaces(0) + "=" + spaces(0) + p.DefaultValue;
        line(s + comment());
        note(p, "written back in full, with its field, Get and Set");
    }

    void block(const TProperty& p)
    {
        help(p);
        const std::string kind = p.ARead && p.AWrite ? ""
                                 : p.ARead           ? keyword("ReadOnly") + spaces(1)
                                                     : keyword("WriteOnly") + spaces(1);
        line(spaces(0) + keyword("Public") + spaces(1) + kind + keyword("Property") + spaces(1) +
             p.Description + spaces(1) + keyword("As") + spaces(1) + p.AType + comment());
        if (p.ARead)
            getter(p);
        if (p.AWrite)
            setter(p);
        end("Property");
    }

    std::string fieldName(const TProperty& p) { return (pick(3) == 0 ? "Me." : "") + field(p); }

    void getter(const TProperty& p)
    {
        const std::string gives = pick(3)
                                      ? keyword("Return") + spaces(1) + fieldName(p)
                                      : p.Description + spaces(0) + "=" + spaces(0) + fieldName(p);
        if (pick(4) == 0) {
            line(spaces(1) + keyword("Get") + " : " + gives + " : " + keyword("End") + " " +
                 keyword("Get"));
            return;
        }
        line(spaces(1) + keyword("Get") + comment());
        line(spaces(1) + gives + comment());
        end("Get");
    }

    void setter(const TProperty& p)
    {
        // A Set without a parameter takes its value as Value.
        const int form = pick(3);
        const std::string value = form == 0 ? "Value" : form == 1 ? "value" : "v";
        const bool hidden = p.Description == "Value";
        std::string head = spaces(1);
        if (pick(6) == 0) {
            head += keyword("Friend") + spaces(1);
            m_accessLost = true;
        }
        head += keyword("Set");
        if (form != 0 || hidden)
            head += "(" + (pick(2) ? keyword("ByVal") + " " : std::string()) + value + " " +
                    keyword("As") + " " + p.AType + ")";
        line(head + comment());
        if (m_accessLost) {
            note(p, "written back as Public");
            m_accessLost = false;
        }
        const std::string store = spaces(1) + fieldName(p) + spaces(0) + "=" + spaces(0) + value;
        const std::string notice = p.ANotify ? this->notice(p) : "";
        if (!p.ATest) {
            line(store);
            if (!notice.empty())
                line(spaces(1) + notice);
        } else if (pick(3) == 0) {
            // The change test that returns before the store.
            line(spaces(1) + keyword("If") + " " + field(p) + " = " + value + " " +
                 keyword("Then") + " " + keyword(pick(2) ? "Return" : "Exit Property"));
            line(store);
            if (!notice.empty())
                line(spaces(1) + notice);
        } else {
            const bool plain = p.AType == "Integer" || p.AType == "String" || p.AType == "Date" ||
                               p.AType == "Boolean";
            const std::string test = plain ? field(p) + spaces(0) + "<>" + spaces(0) + value
                                     : p.AType == "List(Of String)" && pick(2)
                                         ? field(p) + " " + keyword("IsNot") + " " + value
                                         : keyword("Not") + " " + keyword("Object") + ".Equals(" +
                                               field(p) + ", " + value + ")";
            line(spaces(1) + keyword("If") + spaces(1) + test + spaces(1) + keyword("Then"));
            line(store);
            if (!notice.empty())
                line(spaces(1) + notice);
            if (pick(3) == 0)
                line(spaces(1) + keyword("EndIf"));
            else
                end("If");
        }
        end("Set");
    }

    std::string notice(const TProperty& p)
    {
        switch (pick(4)) {
        case 0:
            return "OnPropertyChanged(" + keyword("NameOf") + "(" + p.Description + "))";
        case 1:
            return "OnPropertyChanged(\"" + p.Description + "\")";
        case 2:
            return "OnPropertyChanged()";
        default:
            return keyword("RaiseEvent") +
                   " PropertyChanged(Me, New PropertyChangedEventArgs(NameOf(" + p.Description +
                   ")))";
        }
    }

    void end(const std::string& block)
    {
        line(spaces(0) + keyword("End") + spaces(1) + keyword(block) + comment());
    }

    // Blank lines, and now and then other code of the class.
    void gap()
    {
        for (int n = pick(3); n > 0; --n)
            line(pick(2) ? "" : spaces(0));
        switch (pick(6)) {
        case 0:
            other("Public Function Twice(x As Integer) As Integer");
            other("    Dim f = Function(y As Integer)");
            other("                Return y * 2");
            other("            End Function");
            other("    Return f(x)");
            other("End Function");
            break;
        case 1:
            other("' a note on the class");
            line("");
            break;
        default:
            break;
        }
    }

    std::vector<bool> m_auto;
    bool m_accessLost = false;
    std::vector<std::string> m_noted;
};

TEST(VbNetHandWritten, RandomClassesComeBack)
{
    const unsigned seed = 20261221;
    for (int round = 0; round < 2000; ++round) {
        VbNetHandWriter writer(seed + static_cast<unsigned>(round));
        const std::vector<TProperty> list = writer.list();
        const std::string code = writer.code(list);
        SCOPED_TRACE("seed " + std::to_string(seed) + ", round " + std::to_string(round) +
                     ", code:\n" + code);
        const CodeReading reading = readCodeText(code);
        ASSERT_EQ(reading.style, CodeStyleId::VbNet);
        ASSERT_EQ(reading.properties, list)
            << shown(reading.properties) << "\nexpected" << shown(list);
        ASSERT_EQ(reportLines(reading), writer.notes());
    }
}

} // namespace
