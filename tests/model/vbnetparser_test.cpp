// VB.NET's module grammar: each shape of a file as its members, with the laws of every module.
#include "expectedmembers.h"
#include "model/reading/module.h"
#include "model/reading/parsereasons.h"
#include "model/styles/codestyle.h"
#include "tests/support/modulelaws.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using expectedmembers::M;
using expectedmembers::membersOf;
using K = MemberKind;
using P = ProcedureKind;
using C = ContainerKind;

struct VbNetCase
{
    const char* name;
    std::string text;
    std::vector<M> members;
};

void PrintTo(const VbNetCase& c, std::ostream* os)
{
    *os << c.name;
}

class ParseVbNet : public testing::TestWithParam<VbNetCase>
{
};

TEST_P(ParseVbNet, GivesTheExactMembers)
{
    const VbNetCase& c = GetParam();
    const Module module = parseModule(c.text, codeStyle(CodeStyleId::VbNet));
    EXPECT_EQ(membersOf(module), c.members);
    EXPECT_EQ(modulelaws::brokenLaw(module), "");
}

std::string name(const testing::TestParamInfo<VbNetCase>& info)
{
    return info.param.name;
}

std::string reason(std::string_view r)
{
    return std::string(r);
}

// The frame: options, imports, namespaces and the containers whose members are the module's.
INSTANTIATE_TEST_SUITE_P(
    Frame, ParseVbNet,
    testing::Values(
        VbNetCase{
            "options_imports_and_a_namespace",
            "Option Strict On\r\n"
            "Imports System.Text\r\n"
            "Imports Gen = System.Collections.Generic\r\n"
            "Imports <xmlns:a=\"urn:a\">\r\n"
            "\r\n"
            "Namespace Shop.Models\r\n"
            "End Namespace\r\n",
            {{K::Option, "Option Strict On\r\n", "Strict"},
             {K::Imports, "Imports System.Text\r\n", "System.Text"},
             {K::Imports, "Imports Gen = System.Collections.Generic\r\n",
              "System.Collections.Generic"},
             {K::Imports, "Imports <xmlns:a=\"urn:a\">\r\n"},
             {K::Blank, "\r\n"},
             {.kind = K::Container,
              .span = "Namespace Shop.Models\r\n",
              .name = "Shop.Models",
              .container = C::Namespace},
             {.kind = K::ContainerEnd, .span = "End Namespace\r\n", .container = C::Namespace}}},
        // The attributes' lines go on to the head they stand above, its doc comment above them.
        VbNetCase{
            "a_class_with_its_doc_comment_attributes_inherits_and_implements",
            "''' <summary>\n"
            "''' A customer.\n"
            "''' </summary>\n"
            "<Serializable>\n"
            "<DebuggerDisplay(\"Name = {Name}\")>\n"
            "Partial Public NotInheritable Class Customer(Of T)\n"
            "    Inherits EntityBase\n"
            "    Implements INotifyPropertyChanged, IComparable(Of Customer)\n"
            "End Class\n",
            {{.kind = K::Container,
              .span = "''' <summary>\n''' A customer.\n''' </summary>\n<Serializable>\n"
                      "<DebuggerDisplay(\"Name = {Name}\")>\n"
                      "Partial Public NotInheritable Class Customer(Of T)\n",
              .name = "Customer",
              .comments = "''' <summary>\n''' A customer.\n''' </summary>",
              .access = Access::Public,
              .modifiers = {"Partial", "NotInheritable"},
              .attributes = "<Serializable>\n<DebuggerDisplay(\"Name = {Name}\")>",
              .container = C::Class},
             {K::Inherits, "    Inherits EntityBase\n", "EntityBase"},
             {K::Implements, "    Implements INotifyPropertyChanged, IComparable(Of Customer)\n",
              "INotifyPropertyChanged"},
             {.kind = K::ContainerEnd, .span = "End Class\n", .container = C::Class}}},
        // A Structure outside a class holds the module's members; an Interface its own.
        VbNetCase{"a_module_a_structure_and_an_interface",
                  "Public Module Program\n"
                  "    Sub Main()\n"
                  "    End Sub\n"
                  "End Module\n"
                  "Public Structure Point\n"
                  "    Public X As Integer\n"
                  "    Public Property Y As Integer\n"
                  "End Structure\n"
                  "Public Interface IShape(Of T)\n"
                  "    ReadOnly Property Area As Double\n"
                  "    Sub Draw()\n"
                  "End Interface\n",
                  {{.kind = K::Container,
                    .span = "Public Module Program\n",
                    .name = "Program",
                    .access = Access::Public,
                    .container = C::Module},
                   {.kind = K::Procedure,
                    .span = "    Sub Main()\n    End Sub\n",
                    .name = "Main",
                    .head = "Sub Main()",
                    .end = "End Sub"},
                   {.kind = K::ContainerEnd, .span = "End Module\n", .container = C::Module},
                   {.kind = K::Container,
                    .span = "Public Structure Point\n",
                    .name = "Point",
                    .access = Access::Public,
                    .container = C::Structure},
                   {.kind = K::Field,
                    .span = "    Public X As Integer\n",
                    .access = Access::Public,
                    .variables = {{"X", "Integer"}}},
                   {.kind = K::Property,
                    .span = "    Public Property Y As Integer\n",
                    .name = "Y",
                    .access = Access::Public,
                    .variables = {{"Y", "Integer"}},
                    .type = "Integer"},
                   {.kind = K::ContainerEnd, .span = "End Structure\n", .container = C::Structure},
                   {.kind = K::Interface,
                    .span = "Public Interface IShape(Of T)\n    ReadOnly Property Area As Double\n"
                            "    Sub Draw()\nEnd Interface\n",
                    .name = "IShape",
                    .access = Access::Public,
                    .head = "Public Interface IShape(Of T)",
                    .body = {"ReadOnly Property Area As Double", "Sub Draw()"},
                    .end = "End Interface",
                    .container = C::Interface}}},
        // Inside a class a Structure is a type of the class's: its fields, not its procedures'
        // locals.
        VbNetCase{"a_structure_inside_a_class_is_a_user_type",
                  "Class Shape\n"
                  "    Private Structure Entry\n"
                  "        Public Key As String\n"
                  "        Dim Value As Integer\n"
                  "        Public Sub New(k As String)\n"
                  "            Dim t As Integer\n"
                  "        End Sub\n"
                  "    End Structure\n"
                  "End Class\n",
                  {{.kind = K::Container,
                    .span = "Class Shape\n",
                    .name = "Shape",
                    .container = C::Class},
                   {.kind = K::UserType,
                    .span = "    Private Structure Entry\n        Public Key As String\n"
                            "        Dim Value As Integer\n        Public Sub New(k As String)\n"
                            "            Dim t As Integer\n        End Sub\n    End Structure\n",
                    .name = "Entry",
                    .access = Access::Private,
                    .variables = {{"Key", "String"}, {"Value", "Integer"}},
                    .head = "Private Structure Entry",
                    .body = {"Public Key As String", "Dim Value As Integer",
                             "Public Sub New(k As String)", "Dim t As Integer", "End Sub"},
                    .end = "End Structure"},
                   {.kind = K::ContainerEnd, .span = "End Class\n", .container = C::Class}}},
        // "#Region" leaves conditional compilation as it is.
        VbNetCase{"regions_and_conditionals",
                  "#Region \"Fields\"\n"
                  "#If DEBUG Then\n"
                  "Private _log As Logger\n"
                  "#End If\n"
                  "#End Region\n",
                  {{K::Directive, "#Region \"Fields\"\n"},
                   {K::Directive, "#If DEBUG Then\n"},
                   {.kind = K::Field,
                    .span = "Private _log As Logger\n",
                    .access = Access::Private,
                    .inConditional = true,
                    .variables = {{"_log", "Logger"}}},
                   {K::Directive, "#End If\n"},
                   {K::Directive, "#End Region\n"}}},
        VbNetCase{"attributes_alone",
                  "<Assembly: CLSCompliant(True)>\n\nClass A\nEnd Class\n",
                  {{.kind = K::Attribute,
                    .span = "<Assembly: CLSCompliant(True)>\n",
                    .attributes = "<Assembly: CLSCompliant(True)>"},
                   {K::Blank, "\n"},
                   {.kind = K::Container, .span = "Class A\n", .name = "A", .container = C::Class},
                   {.kind = K::ContainerEnd, .span = "End Class\n", .container = C::Class}}},
        // A container's end without its head is the frame's all the same, as a pasted class's
        // last line; the ends of blocks are not.
        VbNetCase{"ends_without_their_heads",
                  "End Class\nEnd Structure\nEnd Interface\nEnd Event\nEnd Operator\n",
                  {{.kind = K::ContainerEnd, .span = "End Class\n", .container = C::Class},
                   {.kind = K::Unparsed,
                    .span = "End Structure\n",
                    .reason = reason(parsereasons::EndTypeWithoutType)},
                   {.kind = K::Unparsed,
                    .span = "End Interface\n",
                    .reason = reason(parsereasons::EndInterfaceWithoutInterface)},
                   {.kind = K::Unparsed,
                    .span = "End Event\n",
                    .reason = reason(parsereasons::EndEventWithoutEvent)},
                   {.kind = K::Unparsed,
                    .span = "End Operator\n",
                    .reason = reason(parsereasons::EndOperatorWithoutOperator)}}}),
    name);

// Fields, constants, enums, events, delegates and external procedures.
INSTANTIATE_TEST_SUITE_P(
    Declarations, ParseVbNet,
    testing::Values(
        VbNetCase{"fields",
                  "Private _count As Integer = 0\n"
                  "Private ReadOnly _items As New List(Of String)()\n"
                  "Private Shared _instances As Integer\n"
                  "Private WithEvents _timer As Timer\n"
                  "Dim _map As Dictionary(Of String, Integer)\n"
                  "Private _names() As String, _ages As Integer?\n"
                  "Friend _grid As Integer(,)\n"
                  "Protected _tags As String() = {\"a\", \"b\"}\n"
                  "Private _when = Date.Now\n",
                  {{.kind = K::Field,
                    .span = "Private _count As Integer = 0\n",
                    .access = Access::Private,
                    .variables = {{"_count", "Integer", "", "0"}}},
                   {.kind = K::Field,
                    .span = "Private ReadOnly _items As New List(Of String)()\n",
                    .access = Access::Private,
                    .variables = {{"_items", "List(Of String)", "", "", "new"}},
                    .readOnly = true,
                    .modifiers = {"ReadOnly"}},
                   {.kind = K::Field,
                    .span = "Private Shared _instances As Integer\n",
                    .access = Access::Private,
                    .isStatic = true,
                    .variables = {{"_instances", "Integer"}}},
                   {.kind = K::Field,
                    .span = "Private WithEvents _timer As Timer\n",
                    .access = Access::Private,
                    .variables = {{"_timer", "Timer", "", "", "withEvents"}}},
                   {.kind = K::Field,
                    .span = "Dim _map As Dictionary(Of String, Integer)\n",
                    .access = Access::Dim,
                    .variables = {{"_map", "Dictionary(Of String, Integer)"}}},
                   {.kind = K::Field,
                    .span = "Private _names() As String, _ages As Integer?\n",
                    .access = Access::Private,
                    .variables = {{"_names", "String", "()"}, {"_ages", "Integer?"}}},
                   {.kind = K::Field,
                    .span = "Friend _grid As Integer(,)\n",
                    .access = Access::Friend,
                    .variables = {{"_grid", "Integer(,)"}}},
                   {.kind = K::Field,
                    .span = "Protected _tags As String() = {\"a\", \"b\"}\n",
                    .access = Access::Protected,
                    .variables = {{"_tags", "String()", "", "{\"a\", \"b\"}"}}},
                   {.kind = K::Field,
                    .span = "Private _when = Date.Now\n",
                    .access = Access::Private,
                    .variables = {{.name = "_when", .initializer = "Date.Now"}}}}},
        VbNetCase{"new_objects_with_their_initializer_lists",
                  "Private _lookup As New Dictionary(Of String, Integer) From {\n"
                  "    {\"a\", 1},\n"
                  "    {\"b\", 2}\n"
                  "}\n"
                  "Private _point As New Point() With {.X = 1, .Y = 2}\n",
                  {{.kind = K::Field,
                    .span = "Private _lookup As New Dictionary(Of String, Integer) From {\n"
                            "    {\"a\", 1},\n    {\"b\", 2}\n}\n",
                    .access = Access::Private,
                    .variables = {{"_lookup", "Dictionary(Of String, Integer)", "", "", "new"}}},
                   {.kind = K::Field,
                    .span = "Private _point As New Point() With {.X = 1, .Y = 2}\n",
                    .access = Access::Private,
                    .variables = {{"_point", "Point", "", "", "new"}}}}},
        VbNetCase{
            "constants_enums_events_delegates_and_declares",
            "Public Const MaxItems As Integer = 10\n"
            "Public Enum Kind As Byte\n"
            "    Retail = 1\n"
            "    Trade\n"
            "End Enum\n"
            "Public Event Changed(sender As Object)\n"
            "Public Event PropertyChanged As PropertyChangedEventHandler Implements "
            "INotifyPropertyChanged.PropertyChanged\n"
            "Public Delegate Function Check(Of T)(value As T) As Boolean\n"
            "Private Declare Auto Function GetTickCount Lib \"kernel32\" () As Integer\n",
            {{.kind = K::Constant,
              .span = "Public Const MaxItems As Integer = 10\n",
              .access = Access::Public,
              .variables = {{"MaxItems", "Integer", "", "10"}}},
             {.kind = K::Enum,
              .span = "Public Enum Kind As Byte\n    Retail = 1\n    Trade\nEnd Enum\n",
              .name = "Kind",
              .access = Access::Public,
              .variables = {{.name = "Retail", .initializer = "1"}, {"Trade"}},
              .head = "Public Enum Kind As Byte",
              .body = {"Retail = 1", "Trade"},
              .end = "End Enum"},
             {.kind = K::Event,
              .span = "Public Event Changed(sender As Object)\n",
              .name = "Changed",
              .access = Access::Public,
              .parameters = {{"sender", "Object"}}},
             {.kind = K::Event,
              .span = "Public Event PropertyChanged As PropertyChangedEventHandler Implements "
                      "INotifyPropertyChanged.PropertyChanged\n",
              .name = "PropertyChanged",
              .access = Access::Public,
              .type = "PropertyChangedEventHandler",
              .implementsClause = "INotifyPropertyChanged.PropertyChanged"},
             {.kind = K::Delegate,
              .span = "Public Delegate Function Check(Of T)(value As T) As Boolean\n",
              .name = "Check",
              .access = Access::Public,
              .procedure = P::Function,
              .parameters = {{"value", "T"}},
              .returnType = "Boolean"},
             {.kind = K::Declare,
              .span = "Private Declare Auto Function GetTickCount Lib \"kernel32\" () As Integer\n",
              .name = "GetTickCount",
              .access = Access::Private,
              .procedure = P::Function,
              .returnType = "Integer"}}}),
    name);

// Procedures: modifiers, type parameters, clauses, operators, and the lambdas and With blocks
// whose ends end no procedure.
INSTANTIATE_TEST_SUITE_P(
    Procedures, ParseVbNet,
    testing::Values(
        VbNetCase{
            "modifiers_clauses_and_operators",
            "Public Sub New()\n"
            "    MyBase.New()\n"
            "End Sub\n"
            "Protected Overridable Sub OnPropertyChanged(name As String)\n"
            "    RaiseEvent PropertyChanged(Me, New PropertyChangedEventArgs(name))\n"
            "End Sub\n"
            "Private Sub OnTick(sender As Object, e As EventArgs) Handles _timer.Tick, _b.Tick\n"
            "End Sub\n"
            "Public Overrides Function ToString() As String Implements IFormattable.ToString\n"
            "    Return _name\n"
            "End Function\n"
            "Public Shared Async Function LoadAsync(Of T)(<Out> ByRef id As Integer) As Task(Of "
            "T)\n"
            "End Function\n"
            "Public Shared Operator +(a As Money, b As Money) As Money\n"
            "    Return a\n"
            "End Operator\n"
            "Public MustOverride Sub Render()\n",
            {{.kind = K::Procedure,
              .span = "Public Sub New()\n    MyBase.New()\nEnd Sub\n",
              .name = "New",
              .access = Access::Public,
              .head = "Public Sub New()",
              .body = {"MyBase.New()"},
              .end = "End Sub"},
             {.kind = K::Procedure,
              .span = "Protected Overridable Sub OnPropertyChanged(name As String)\n"
                      "    RaiseEvent PropertyChanged(Me, New PropertyChangedEventArgs(name))\n"
                      "End Sub\n",
              .name = "OnPropertyChanged",
              .access = Access::Protected,
              .parameters = {{"name", "String"}},
              .head = "Protected Overridable Sub OnPropertyChanged(name As String)",
              .body = {"RaiseEvent PropertyChanged(Me, New PropertyChangedEventArgs(name))"},
              .end = "End Sub",
              .modifiers = {"Overridable"}},
             {.kind = K::Procedure,
              .span = "Private Sub OnTick(sender As Object, e As EventArgs) Handles _timer.Tick, "
                      "_b.Tick\nEnd Sub\n",
              .name = "OnTick",
              .access = Access::Private,
              .parameters = {{"sender", "Object"}, {"e", "EventArgs"}},
              .head = "Private Sub OnTick(sender As Object, e As EventArgs) Handles _timer.Tick, "
                      "_b.Tick",
              .end = "End Sub",
              .handlesClause = "_timer.Tick, _b.Tick"},
             {.kind = K::Procedure,
              .span = "Public Overrides Function ToString() As String Implements "
                      "IFormattable.ToString\n    Return _name\nEnd Function\n",
              .name = "ToString",
              .access = Access::Public,
              .procedure = P::Function,
              .returnType = "String",
              .head = "Public Overrides Function ToString() As String Implements "
                      "IFormattable.ToString",
              .body = {"Return _name"},
              .end = "End Function",
              .modifiers = {"Overrides"},
              .implementsClause = "IFormattable.ToString"},
             {.kind = K::Procedure,
              .span = "Public Shared Async Function LoadAsync(Of T)(<Out> ByRef id As Integer) As "
                      "Task(Of T)\nEnd Function\n",
              .name = "LoadAsync",
              .access = Access::Public,
              .isStatic = true,
              .procedure = P::Function,
              .parameters = {{"id", "Integer", "", "", "byRef"}},
              .returnType = "Task(Of T)",
              .head = "Public Shared Async Function LoadAsync(Of T)(<Out> ByRef id As Integer) As "
                      "Task(Of T)",
              .end = "End Function",
              .modifiers = {"Async"}},
             {.kind = K::Procedure,
              .span = "Public Shared Operator +(a As Money, b As Money) As Money\n    Return a\n"
                      "End Operator\n",
              .name = "+",
              .access = Access::Public,
              .isStatic = true,
              .procedure = P::Function,
              .parameters = {{"a", "Money"}, {"b", "Money"}},
              .returnType = "Money",
              .head = "Public Shared Operator +(a As Money, b As Money) As Money",
              .body = {"Return a"},
              .end = "End Operator"},
             {.kind = K::Procedure,
              .span = "Public MustOverride Sub Render()\n",
              .name = "Render",
              .access = Access::Public,
              .head = "Public MustOverride Sub Render()",
              .modifiers = {"MustOverride"}}}},
        VbNetCase{
            "lambdas_and_with_blocks_inside_a_body",
            "Sub Start()\n"
            "    AddHandler _timer.Tick, Sub(s, e)\n"
            "                                _count += 1\n"
            "                            End Sub\n"
            "    Dim twice = Function(x As Integer) As Integer\n"
            "                    Return x * 2\n"
            "                End Function\n"
            "    _items.ForEach(Sub(item) Console.WriteLine(item))\n"
            "    _items.ForEach(Sub(item)\n"
            "                       Console.WriteLine(item)\n"
            "                   End Sub)\n"
            "    With _items\n"
            "        .Add(\"a\")\n"
            "    End With\n"
            "End Sub\n",
            {{.kind = K::Procedure,
              .span = "Sub Start()\n    AddHandler _timer.Tick, Sub(s, e)\n"
                      "                                _count += 1\n"
                      "                            End Sub\n"
                      "    Dim twice = Function(x As Integer) As Integer\n"
                      "                    Return x * 2\n"
                      "                End Function\n"
                      "    _items.ForEach(Sub(item) Console.WriteLine(item))\n"
                      "    _items.ForEach(Sub(item)\n"
                      "                       Console.WriteLine(item)\n"
                      "                   End Sub)\n"
                      "    With _items\n        .Add(\"a\")\n    End With\nEnd Sub\n",
              .name = "Start",
              .head = "Sub Start()",
              .body = {"AddHandler _timer.Tick, Sub(s, e)", "_count += 1", "End Sub",
                       "Dim twice = Function(x As Integer) As Integer", "Return x * 2",
                       "End Function", "_items.ForEach(Sub(item) Console.WriteLine(item))",
                       "_items.ForEach(Sub(item)", "Console.WriteLine(item)", "End Sub)",
                       "With _items", ".Add(\"a\")", "End With"},
              .locals = {{.name = "twice", .initializer = "Function(x As Integer) As Integer"}},
              .end = "End Sub"}}},
        VbNetCase{"a_lambda_in_a_fields_initializer",
                  "Private ReadOnly _f As Func(Of Integer) = Function()\n"
                  "                                              Return 2\n"
                  "                                          End Function\n"
                  "Private _g As Integer\n",
                  {{.kind = K::Field,
                    .span = "Private ReadOnly _f As Func(Of Integer) = Function()\n"
                            "                                              Return 2\n"
                            "                                          End Function\n",
                    .access = Access::Private,
                    .variables = {{"_f", "Func(Of Integer)", "", "Function()"}},
                    .body = {"Return 2"},
                    .end = "End Function",
                    .readOnly = true,
                    .modifiers = {"ReadOnly"}},
                   {.kind = K::Field,
                    .span = "Private _g As Integer\n",
                    .access = Access::Private,
                    .variables = {{"_g", "Integer"}}}}}),
    name);

M getter(std::string span, std::string name, std::string type, std::vector<std::string> body,
         std::string end = "End Get")
{
    return {.kind = K::Procedure,
            .span = std::move(span),
            .name = std::move(name),
            .procedure = P::PropertyGet,
            .returnType = std::move(type),
            .head = "Get",
            .body = std::move(body),
            .end = std::move(end)};
}

// Property blocks with their accessors, and auto-implemented properties on one line.
INSTANTIATE_TEST_SUITE_P(
    Properties, ParseVbNet,
    testing::Values(
        VbNetCase{"a_block_with_its_get_and_set",
                  "''' <summary>The name.</summary>\n"
                  "Public Property Name As String\n"
                  "    ' gives it\n"
                  "    Get\n"
                  "        Return _name\n"
                  "    End Get\n"
                  "\n"
                  "    Private Set(value As String) ' only the class\n"
                  "        If _name <> value Then\n"
                  "            _name = value\n"
                  "        End If\n"
                  "    End Set\n"
                  "End Property\n",
                  {{.kind = K::Property,
                    .span = "''' <summary>The name.</summary>\nPublic Property Name As String\n"
                            "    ' gives it\n    Get\n        Return _name\n    End Get\n\n"
                            "    Private Set(value As String) ' only the class\n"
                            "        If _name <> value Then\n            _name = value\n"
                            "        End If\n    End Set\nEnd Property\n",
                    .name = "Name",
                    .comments = "''' <summary>The name.</summary>",
                    .access = Access::Public,
                    .variables = {{"Name", "String"}},
                    .head = "Public Property Name As String",
                    .end = "End Property",
                    .type = "String",
                    .accessors = {{.kind = K::Procedure,
                                   .span = "    ' gives it\n    Get\n        Return _name\n"
                                           "    End Get\n",
                                   .name = "Name",
                                   .comments = "' gives it",
                                   .procedure = P::PropertyGet,
                                   .returnType = "String",
                                   .head = "Get",
                                   .body = {"Return _name"},
                                   .end = "End Get"},
                                  {.kind = K::Procedure,
                                   .span = "    Private Set(value As String) ' only the class\n"
                                           "        If _name <> value Then\n"
                                           "            _name = value\n        End If\n"
                                           "    End Set\n",
                                   .name = "Name",
                                   .access = Access::Private,
                                   .procedure = P::PropertySet,
                                   .parameters = {{"value", "String"}},
                                   .head = "Private Set(value As String)",
                                   .body = {"If _name <> value Then", "_name = value", "End If"},
                                   .end = "End Set"}}}}},
        // A Set without parameters takes its value as Value; parts may stand on one line.
        VbNetCase{"read_only_write_only_and_a_default_property",
                  "Public ReadOnly Property Count As Integer\n"
                  "    Get\n"
                  "        Return _items.Count\n"
                  "    End Get\n"
                  "End Property\n"
                  "Public WriteOnly Property Secret As String\n"
                  "    Set\n"
                  "        _secret = Value\n"
                  "    End Set\n"
                  "End Property\n"
                  "Default Public ReadOnly Property Item(index As Integer) As String\n"
                  "    Get : Return _items(index) : End Get\n"
                  "End Property\n",
                  {{.kind = K::Property,
                    .span = "Public ReadOnly Property Count As Integer\n    Get\n"
                            "        Return _items.Count\n    End Get\nEnd Property\n",
                    .name = "Count",
                    .access = Access::Public,
                    .variables = {{"Count", "Integer"}},
                    .head = "Public ReadOnly Property Count As Integer",
                    .end = "End Property",
                    .readOnly = true,
                    .type = "Integer",
                    .modifiers = {"ReadOnly"},
                    .accessors = {getter("    Get\n        Return _items.Count\n    End Get\n",
                                         "Count", "Integer", {"Return _items.Count"})}},
                   {.kind = K::Property,
                    .span = "Public WriteOnly Property Secret As String\n    Set\n"
                            "        _secret = Value\n    End Set\nEnd Property\n",
                    .name = "Secret",
                    .access = Access::Public,
                    .variables = {{"Secret", "String"}},
                    .head = "Public WriteOnly Property Secret As String",
                    .end = "End Property",
                    .writeOnly = true,
                    .type = "String",
                    .modifiers = {"WriteOnly"},
                    .accessors = {{.kind = K::Procedure,
                                   .span = "    Set\n        _secret = Value\n    End Set\n",
                                   .name = "Secret",
                                   .procedure = P::PropertySet,
                                   .head = "Set",
                                   .body = {"_secret = Value"},
                                   .end = "End Set"}}},
                   {.kind = K::Property,
                    .span = "Default Public ReadOnly Property Item(index As Integer) As String\n"
                            "    Get : Return _items(index) : End Get\nEnd Property\n",
                    .name = "Item",
                    .access = Access::Public,
                    .variables = {{"Item", "String"}},
                    .parameters = {{"index", "Integer"}},
                    .head = "Default Public ReadOnly Property Item(index As Integer) As String",
                    .end = "End Property",
                    .readOnly = true,
                    .type = "String",
                    .modifiers = {"Default", "ReadOnly"},
                    .accessors = {getter("    Get : Return _items(index) : End Get\n", "Item",
                                         "String", {"Return _items(index)"})}}}},
        // No part after its head: an auto-implemented property, its initializer its own.
        VbNetCase{"auto_implemented_properties",
                  "Public Property Title As String = \"x\"\n"
                  "Public ReadOnly Property Tags As New List(Of String)\n"
                  "Public Overridable Property Count As Integer\n"
                  "Public Property Value As Integer Implements IHolder.Value\n"
                  "' after\n"
                  "Private _x As Integer\n",
                  {{.kind = K::Property,
                    .span = "Public Property Title As String = \"x\"\n",
                    .name = "Title",
                    .access = Access::Public,
                    .variables = {{"Title", "String", "", "\"x\""}},
                    .type = "String"},
                   {.kind = K::Property,
                    .span = "Public ReadOnly Property Tags As New List(Of String)\n",
                    .name = "Tags",
                    .access = Access::Public,
                    .variables = {{"Tags", "List(Of String)", "", "", "new"}},
                    .readOnly = true,
                    .type = "List(Of String)",
                    .modifiers = {"ReadOnly"}},
                   {.kind = K::Property,
                    .span = "Public Overridable Property Count As Integer\n",
                    .name = "Count",
                    .access = Access::Public,
                    .variables = {{"Count", "Integer"}},
                    .type = "Integer",
                    .modifiers = {"Overridable"}},
                   {.kind = K::Property,
                    .span = "Public Property Value As Integer Implements IHolder.Value\n",
                    .name = "Value",
                    .access = Access::Public,
                    .variables = {{"Value", "Integer"}},
                    .type = "Integer",
                    .implementsClause = "IHolder.Value"},
                   {.kind = K::Field,
                    .span = "' after\nPrivate _x As Integer\n",
                    .comments = "' after",
                    .access = Access::Private,
                    .variables = {{"_x", "Integer"}}}}},
        VbNetCase{"a_custom_event",
                  "Public Custom Event Changed As EventHandler\n"
                  "    AddHandler(value As EventHandler)\n"
                  "        _handlers.Add(value)\n"
                  "    End AddHandler\n"
                  "    RemoveHandler(value As EventHandler)\n"
                  "    End RemoveHandler\n"
                  "    RaiseEvent(sender As Object, e As EventArgs)\n"
                  "        RaiseEvent Other(sender, e)\n"
                  "    End RaiseEvent\n"
                  "End Event\n",
                  {{.kind = K::Event,
                    .span = "Public Custom Event Changed As EventHandler\n"
                            "    AddHandler(value As EventHandler)\n        _handlers.Add(value)\n"
                            "    End AddHandler\n    RemoveHandler(value As EventHandler)\n"
                            "    End RemoveHandler\n"
                            "    RaiseEvent(sender As Object, e As EventArgs)\n"
                            "        RaiseEvent Other(sender, e)\n    End RaiseEvent\n"
                            "End Event\n",
                    .name = "Changed",
                    .access = Access::Public,
                    .head = "Public Custom Event Changed As EventHandler",
                    .end = "End Event",
                    .type = "EventHandler",
                    .modifiers = {"Custom"},
                    .accessors = {{.kind = K::Procedure,
                                   .span = "    AddHandler(value As EventHandler)\n"
                                           "        _handlers.Add(value)\n    End AddHandler\n",
                                   .name = "Changed",
                                   .parameters = {{"value", "EventHandler"}},
                                   .head = "AddHandler(value As EventHandler)",
                                   .body = {"_handlers.Add(value)"},
                                   .end = "End AddHandler"},
                                  {.kind = K::Procedure,
                                   .span = "    RemoveHandler(value As EventHandler)\n"
                                           "    End RemoveHandler\n",
                                   .name = "Changed",
                                   .parameters = {{"value", "EventHandler"}},
                                   .head = "RemoveHandler(value As EventHandler)",
                                   .end = "End RemoveHandler"},
                                  {.kind = K::Procedure,
                                   .span = "    RaiseEvent(sender As Object, e As EventArgs)\n"
                                           "        RaiseEvent Other(sender, e)\n"
                                           "    End RaiseEvent\n",
                                   .name = "Changed",
                                   .parameters = {{"sender", "Object"}, {"e", "EventArgs"}},
                                   .head = "RaiseEvent(sender As Object, e As EventArgs)",
                                   .body = {"RaiseEvent Other(sender, e)"},
                                   .end = "End RaiseEvent"}}}}},
        // A part without its end ends at the next part; a block without its end at a
        // statement that only a module holds.
        VbNetCase{"blocks_that_end_early",
                  "Public Property Count As Integer\n"
                  "    Get\n"
                  "        Return _count\n"
                  "    Set(value As Integer)\n"
                  "        _count = value\n"
                  "    End Set\n"
                  "Private _x As Integer\n",
                  {{.kind = K::Property,
                    .span = "Public Property Count As Integer\n    Get\n        Return _count\n"
                            "    Set(value As Integer)\n        _count = value\n    End Set\n",
                    .name = "Count",
                    .access = Access::Public,
                    .variables = {{"Count", "Integer"}},
                    .head = "Public Property Count As Integer",
                    .type = "Integer",
                    .accessors = {getter("    Get\n        Return _count\n", "Count", "Integer",
                                         {"Return _count"}, ""),
                                  {.kind = K::Procedure,
                                   .span = "    Set(value As Integer)\n        _count = value\n"
                                           "    End Set\n",
                                   .name = "Count",
                                   .procedure = P::PropertySet,
                                   .parameters = {{"value", "Integer"}},
                                   .head = "Set(value As Integer)",
                                   .body = {"_count = value"},
                                   .end = "End Set"}}},
                   {.kind = K::Field,
                    .span = "Private _x As Integer\n",
                    .access = Access::Private,
                    .variables = {{"_x", "Integer"}}}}},
        // A keyword names no property (another language's "Property Get"), and a head reads
        // whole.
        VbNetCase{"heads_that_do_not_parse",
                  "Public Property Get Name() As String\nPublic Property A As Integer Extra\n",
                  {{.kind = K::Unparsed,
                    .span = "Public Property Get Name() As String\n",
                    .reason = reason(parsereasons::PropertyWithoutName)},
                   {.kind = K::Unparsed,
                    .span = "Public Property A As Integer Extra\n",
                    .reason = reason(parsereasons::PropertyDoesNotParse)}}}),
    name);

// Implicit line continuation: after a comma, an opening bracket or an operator (a comment
// between), before a closing bracket; and the explicit " _".
INSTANTIATE_TEST_SUITE_P(
    Continuation, ParseVbNet,
    testing::Values(
        VbNetCase{"statements_over_several_lines",
                  "Private _names As String() = {\"a\", ' first\n"
                  "                              \"b\"}\n"
                  "Public Function Sum(a As Integer,\n"
                  "                    b As Integer) As Integer\n"
                  "    Return a +\n"
                  "        b\n"
                  "End Function\n"
                  "Private _x As Integer = Compute(\n"
                  "    1\n"
                  ")\n"
                  "Private _s As String = \"a\" _\n"
                  "    & \"b\"\n",
                  {{.kind = K::Field,
                    .span = "Private _names As String() = {\"a\", ' first\n"
                            "                              \"b\"}\n",
                    .access = Access::Private,
                    .variables = {{"_names", "String()", "",
                                   "{\"a\", ' first\n"
                                   "                              "
                                   "\"b\"}"}}},
                   {.kind = K::Procedure,
                    .span = "Public Function Sum(a As Integer,\n"
                            "                    b As Integer) As Integer\n"
                            "    Return a +\n        b\nEnd Function\n",
                    .name = "Sum",
                    .access = Access::Public,
                    .procedure = P::Function,
                    .parameters = {{"a", "Integer"}, {"b", "Integer"}},
                    .returnType = "Integer",
                    .head = "Public Function Sum(a As Integer,\n"
                            "                    b As Integer) As Integer",
                    .body = {"Return a +\n        b"},
                    .end = "End Function"},
                   {.kind = K::Field,
                    .span = "Private _x As Integer = Compute(\n    1\n)\n",
                    .access = Access::Private,
                    .variables = {{"_x", "Integer", "", "Compute(\n    1\n)"}}},
                   {.kind = K::Field,
                    .span = "Private _s As String = \"a\" _\n    & \"b\"\n",
                    .access = Access::Private,
                    .variables = {{"_s", "String", "", "\"a\" _\n    & \"b\""}}}}},
        // A statement that an empty line or the text's end cuts short after a mark that would
        // carry it on does not parse, nor a value that a comma cuts short so.
        VbNetCase{"a_statement_cut_short",
                  "Private _p As Integer = 1 *, _q As Long\n"
                  "Private _r As Integer = r _, _s As Long\n"
                  "Private _x As Integer =\n\nPublic Property P As Integer = 1 +\n\n"
                  "Private _y As String = \"a\" _",
                  {{.kind = K::Unparsed,
                    .span = "Private _p As Integer = 1 *, _q As Long\n",
                    .reason = reason(parsereasons::DeclarationDoesNotParse)},
                   {.kind = K::Unparsed,
                    .span = "Private _r As Integer = r _, _s As Long\n",
                    .reason = reason(parsereasons::DeclarationDoesNotParse)},
                   {.kind = K::Unparsed,
                    .span = "Private _x As Integer =\n",
                    .reason = reason(parsereasons::DeclarationDoesNotParse)},
                   {K::Blank, "\n"},
                   {.kind = K::Unparsed,
                    .span = "Public Property P As Integer = 1 +\n",
                    .reason = reason(parsereasons::PropertyDoesNotParse)},
                   {K::Blank, "\n"},
                   {.kind = K::Unparsed,
                    .span = "Private _y As String = \"a\" _",
                    .reason = reason(parsereasons::DeclarationDoesNotParse)}}},
        // A line that ends complete, before one that starts with ".", ends its statement.
        VbNetCase{"a_complete_line_ends_its_statement",
                  "Sub A()\n    Foo()\n    .Bar()\n    x = 1\n    ' c\n    (y)\nEnd Sub\n",
                  {{.kind = K::Procedure,
                    .span = "Sub A()\n    Foo()\n    .Bar()\n    x = 1\n    ' c\n    (y)\n"
                            "End Sub\n",
                    .name = "A",
                    .head = "Sub A()",
                    .body = {"Foo()", ".Bar()", "x = 1", "(y)"},
                    .end = "End Sub"}}}),
    name);

} // namespace
