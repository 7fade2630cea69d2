#include "model/records/propertylist.h"
#include "model/styles/codestyle.h"
#include "model/writing/codetext.h"
#include "tests/support/testrecords.h"

#include <gtest/gtest.h>

#include <cctype>

#include <string>
#include <vector>

namespace {

struct StyleCase
{
    const char* name;
    CodeStyleId style;
    std::vector<TProperty> records;
    std::string expected;
};

// Each style's text written out in full, in the style's own line break.
const StyleCase styleCases[] = {
    {"vba_empty_list_gives_empty_text", CodeStyleId::Vba, {}, ""},
    {"vba_count_and_items",
     CodeStyleId::Vba,
     {record("Count", "Long", "0", {"gets/sets"}, true, true, true),
      record("Items", "Collection", "New Collection", {}, true, true, false)},
     "Private m_Count As Long\r\n"
     "Private m_Items As Collection\r\n"
     "\r\n"
     "Private Sub Class_Initialize()\r\n"
     "    m_Count = 0\r\n"
     "    Set m_Items = New Collection\r\n"
     "End Sub\r\n"
     "\r\n"
     "'gets/sets\r\n"
     "Public Property Get Count() As Long\r\n"
     "    Count = m_Count\r\n"
     "End Property\r\n"
     "\r\n"
     "'gets/sets\r\n"
     "Public Property Let Count(ByVal value As Long)\r\n"
     "    If m_Count <> value Then\r\n"
     "        m_Count = value\r\n"
     "    End If\r\n"
     "End Property\r\n"
     "\r\n"
     "Public Property Get Items() As Collection\r\n"
     "    Set Items = m_Items\r\n"
     "End Property\r\n"
     "\r\n"
     "Public Property Set Items(ByVal value As Collection)\r\n"
     "    Set m_Items = value\r\n"
     "End Property\r\n"
     "\r\n"},
    {"vba_read_only_write_only_neither_and_no_prefix",
     CodeStyleId::Vba,
     {record("Name", "String", "", {"the name", ""}, true, false, true),
      record("Owner", "Worksheet", "", {}, false, true, true),
      record("Flag", "boolean", "True", {"unused"}, false, false, false),
      record("Size", "String * 8", "\"\"", {}, true, true, false, "")},
     "Private m_Name As String\r\n"
     "Private m_Owner As Worksheet\r\n"
     "Private m_Flag As boolean\r\n"
     "Private Size As String * 8\r\n"
     "\r\n"
     "Private Sub Class_Initialize()\r\n"
     "    m_Flag = True\r\n"
     "    Size = \"\"\r\n"
     "End Sub\r\n"
     "\r\n"
     "'the name\r\n"
     "'\r\n"
     "Public Property Get Name() As String\r\n"
     "    Name = m_Name\r\n"
     "End Property\r\n"
     "\r\n"
     "Public Property Set Owner(ByVal value As Worksheet)\r\n"
     "    If Not m_Owner Is value Then\r\n"
     "        Set m_Owner = value\r\n"
     "    End If\r\n"
     "End Property\r\n"
     "\r\n"
     "Public Property Get Size() As String\r\n"
     "    Size = Size\r\n"
     "End Property\r\n"
     "\r\n"
     "Public Property Let Size(ByVal value As String)\r\n"
     "    Size = value\r\n"
     "End Property\r\n"
     "\r\n"},
    // The setter's parameter never has the property's or the field's name, in any case.
    {"vba_parameter_renamed_where_a_name_is_value",
     CodeStyleId::Vba,
     {record("Value", "Long", "", {}, false, true, true),
      record("lue", "Collection", "", {}, false, true, false, "va"),
      record("Values", "Long", "", {}, false, true, false)},
     "Private m_Value As Long\r\n"
     "Private value As Collection\r\n"
     "Private m_Values As Long\r\n"
     "\r\n"
     "Public Property Let Value(ByVal NewValue As Long)\r\n"
     "    If m_Value <> NewValue Then\r\n"
     "        m_Value = NewValue\r\n"
     "    End If\r\n"
     "End Property\r\n"
     "\r\n"
     "Public Property Set lue(ByVal NewValue As Collection)\r\n"
     "    Set value = NewValue\r\n"
     "End Property\r\n"
     "\r\n"
     "Public Property Let Values(ByVal value As Long)\r\n"
     "    m_Values = value\r\n"
     "End Property\r\n"
     "\r\n"},
    // A default that makes a new object is set with Set whatever the field's type.
    {"vba_new_object_default_set_with_set",
     CodeStyleId::Vba,
     {record("Data", "Variant", "New Collection", {}, false, false, true),
      record("Items", "Collection", "new Collection", {}, false, false, true),
      record("N", "Long", "Newest", {}, false, false, true)},
     "Private m_Data As Variant\r\n"
     "Private m_Items As Collection\r\n"
     "Private m_N As Long\r\n"
     "\r\n"
     "Private Sub Class_Initialize()\r\n"
     "    Set m_Data = New Collection\r\n"
     "    Set m_Items = new Collection\r\n"
     "    m_N = Newest\r\n"
     "End Sub\r\n"
     "\r\n"},
    {"vba_without_defaults_has_no_initializer",
     CodeStyleId::Vba,
     {record("X", "Variant", "", {}, false, false, true)},
     "Private m_X As Variant\r\n"
     "\r\n"},
    // A Variant may hold an object: its getter gives it back with Set when it does, and it
    // has a Let and a Set, neither with a change test, whatever the test box says.
    {"vba_variant_with_and_without_test_and_default",
     CodeStyleId::Vba,
     {record("Data", "Variant", "", {"any value"}, true, true, true),
      record("Items", "variant", "New Collection", {}, true, false, false),
      record("Tag", "Variant", "42", {}, false, true, false, "p")},
     "Private m_Data As Variant\r\n"
     "Private m_Items As variant\r\n"
     "Private pTag As Variant\r\n"
     "\r\n"
     "Private Sub Class_Initialize()\r\n"
     "    Set m_Items = New Collection\r\n"
     "    pTag = 42\r\n"
     "End Sub\r\n"
     "\r\n"
     "'any value\r\n"
     "Public Property Get Data() As Variant\r\n"
     "    If IsObject(m_Data) Then\r\n"
     "        Set Data = m_Data\r\n"
     "    Else\r\n"
     "        Data = m_Data\r\n"
     "    End If\r\n"
     "End Property\r\n"
     "\r\n"
     "'any value\r\n"
     "Public Property Let Data(ByVal value As Variant)\r\n"
     "    m_Data = value\r\n"
     "End Property\r\n"
     "\r\n"
     "'any value\r\n"
     "Public Property Set Data(ByVal value As Variant)\r\n"
     "    Set m_Data = value\r\n"
     "End Property\r\n"
     "\r\n"
     "Public Property Get Items() As variant\r\n"
     "    If IsObject(m_Items) Then\r\n"
     "        Set Items = m_Items\r\n"
     "    Else\r\n"
     "        Items = m_Items\r\n"
     "    End If\r\n"
     "End Property\r\n"
     "\r\n"
     "Public Property Let Tag(ByVal value As Variant)\r\n"
     "    pTag = value\r\n"
     "End Property\r\n"
     "\r\n"
     "Public Property Set Tag(ByVal value As Variant)\r\n"
     "    Set pTag = value\r\n"
     "End Property\r\n"
     "\r\n"},
    {"vba_variant_named_value_renames_both_parameters",
     CodeStyleId::Vba,
     {record("Value", "Variant", "", {}, false, true, true)},
     "Private m_Value As Variant\r\n"
     "\r\n"
     "Public Property Let Value(ByVal NewValue As Variant)\r\n"
     "    m_Value = NewValue\r\n"
     "End Property\r\n"
     "\r\n"
     "Public Property Set Value(ByVal NewValue As Variant)\r\n"
     "    Set m_Value = NewValue\r\n"
     "End Property\r\n"
     "\r\n"},
    // Each notifying setter raises the class's one event after its change; the others do not.
    {"vba_notify_raises_after_each_change",
     CodeStyleId::Vba,
     {record("Count", "Long", "0", {}, true, true, true, "m_", true),
      record("Data", "Variant", "", {}, false, true, true, "m_", true),
      record("Items", "Collection", "", {}, false, true, true, "m_", true),
      record("Quiet", "Long", "", {}, false, true, false),
      record("Shown", "Long", "", {}, true, false, false, "m_", true)},
     "Public Event PropertyChanged(ByVal Name As String)\r\n"
     "\r\n"
     "Private m_Count As Long\r\n"
     "Private m_Data As Variant\r\n"
     "Private m_Items As Collection\r\n"
     "Private m_Quiet As Long\r\n"
     "Private m_Shown As Long\r\n"
     "\r\n"
     "Private Sub Class_Initialize()\r\n"
     "    m_Count = 0\r\n"
     "End Sub\r\n"
     "\r\n"
     "Public Property Get Count() As Long\r\n"
     "    Count = m_Count\r\n"
     "End Property\r\n"
     "\r\n"
     "Public Property Let Count(ByVal value As Long)\r\n"
     "    If m_Count <> value Then\r\n"
     "        m_Count = value\r\n"
     "        RaiseEvent PropertyChanged(\"Count\")\r\n"
     "    End If\r\n"
     "End Property\r\n"
     "\r\n"
     "Public Property Let Data(ByVal value As Variant)\r\n"
     "    m_Data = value\r\n"
     "    RaiseEvent PropertyChanged(\"Data\")\r\n"
     "End Property\r\n"
     "\r\n"
     "Public Property Set Data(ByVal value As Variant)\r\n"
     "    Set m_Data = value\r\n"
     "    RaiseEvent PropertyChanged(\"Data\")\r\n"
     "End Property\r\n"
     "\r\n"
     "Public Property Set Items(ByVal value As Collection)\r\n"
     "    If Not m_Items Is value Then\r\n"
     "        Set m_Items = value\r\n"
     "        RaiseEvent PropertyChanged(\"Items\")\r\n"
     "    End If\r\n"
     "End Property\r\n"
     "\r\n"
     "Public Property Let Quiet(ByVal value As Long)\r\n"
     "    m_Quiet = value\r\n"
     "End Property\r\n"
     "\r\n"
     "Public Property Get Shown() As Long\r\n"
     "    Shown = m_Shown\r\n"
     "End Property\r\n"
     "\r\n"},
    // Without a setter there is nothing to tell: no event either.
    {"vba_notify_without_a_setter_declares_no_event",
     CodeStyleId::Vba,
     {record("Shown", "Long", "", {}, true, false, true, "m_", true)},
     "Private m_Shown As Long\r\n"
     "\r\n"
     "Public Property Get Shown() As Long\r\n"
     "    Shown = m_Shown\r\n"
     "End Property\r\n"
     "\r\n"},
    {"gambas_empty_list_gives_empty_text", CodeStyleId::Gambas, {}, ""},
    // A Variant's change test compares the kinds first: "<>" raises for an object against a
    // value, and finds Null and "" equal.
    {"gambas_variant_with_and_without_test_and_default",
     CodeStyleId::Gambas,
     {record("Data", "Variant", "", {}, true, true, true, "$"),
      record("Tag", "variant", "New Collection", {}, true, true, false, "$"),
      record("N", "Variant", "42", {}, false, true, true, "$")},
     "Property Data As Variant\n"
     "Property Tag As variant\n"
     "Property Write N As Variant\n"
     "\n"
     "Private $Data As Variant\n"
     "Private $Tag As variant = New Collection\n"
     "Private $N As Variant = 42\n"
     "\n"
     "Private Function Data_Read() As Variant\n"
     "  Return $Data\n"
     "End\n"
     "\n"
     "Private Sub Data_Write(Value As Variant)\n"
     "  If TypeOf($Data) <> TypeOf(Value) Or If $Data <> Value Then\n"
     "    $Data = Value\n"
     "  Endif\n"
     "End\n"
     "\n"
     "Private Function Tag_Read() As variant\n"
     "  Return $Tag\n"
     "End\n"
     "\n"
     "Private Sub Tag_Write(Value As variant)\n"
     "  $Tag = Value\n"
     "End\n"
     "\n"
     "Private Sub N_Write(Value As Variant)\n"
     "  If TypeOf($N) <> TypeOf(Value) Or If $N <> Value Then\n"
     "    $N = Value\n"
     "  Endif\n"
     "End\n"
     "\n"},
    {"gambas_every_shape",
     CodeStyleId::Gambas,
     {record("Count", "Integer", "0", {"gets/sets"}, true, true, true),
      record("Title", "String", "", {"shown on top", ""}, true, false, false),
      record("Secret", "Float", "1.5", {}, false, true, true, "p"),
      record("Flag", "Boolean", "True", {"unused"}, false, false, true)},
     "'' gets/sets\n"
     "Property Count As Integer\n"
     "'' shown on top\n"
     "''\n"
     "Property Read Title As String\n"
     "Property Write Secret As Float\n"
     "\n"
     "Private m_Count As Integer = 0\n"
     "Private m_Title As String\n"
     "Private pSecret As Float = 1.5\n"
     "Private m_Flag As Boolean = True\n"
     "\n"
     "Private Function Count_Read() As Integer\n"
     "  Return m_Count\n"
     "End\n"
     "\n"
     "Private Sub Count_Write(Value As Integer)\n"
     "  If m_Count <> Value Then\n"
     "    m_Count = Value\n"
     "  Endif\n"
     "End\n"
     "\n"
     "Private Function Title_Read() As String\n"
     "  Return m_Title\n"
     "End\n"
     "\n"
     "Private Sub Secret_Write(Value As Float)\n"
     "  If pSecret <> Value Then\n"
     "    pSecret = Value\n"
     "  Endif\n"
     "End\n"
     "\n"},
    {"gambas_object_without_prefix_or_change_test",
     CodeStyleId::Gambas,
     {record("Items", "Collection", "New Collection", {}, true, true, false, "")},
     "Property Items As Collection\n"
     "\n"
     "Private Items As Collection = New Collection\n"
     "\n"
     "Private Function Items_Read() As Collection\n"
     "  Return Items\n"
     "End\n"
     "\n"
     "Private Sub Items_Write(Value As Collection)\n"
     "  Items = Value\n"
     "End\n"
     "\n"},
    {"gambas_notify_raises_after_each_change",
     CodeStyleId::Gambas,
     {record("Count", "Integer", "0", {"gets/sets"}, true, true, true, "$", true),
      record("Tag", "Variant", "", {}, false, true, true, "$", true),
      record("Name", "String", "", {}, false, true, false, "$", true),
      record("Quiet", "Float", "", {}, false, true, true, "$")},
     "Event PropertyChanged(Name As String)\n"
     "\n"
     "'' gets/sets\n"
     "Property Count As Integer\n"
     "Property Write Tag As Variant\n"
     "Property Write Name As String\n"
     "Property Write Quiet As Float\n"
     "\n"
     "Private $Count As Integer = 0\n"
     "Private $Tag As Variant\n"
     "Private $Name As String\n"
     "Private $Quiet As Float\n"
     "\n"
     "Private Function Count_Read() As Integer\n"
     "  Return $Count\n"
     "End\n"
     "\n"
     "Private Sub Count_Write(Value As Integer)\n"
     "  If $Count <> Value Then\n"
     "    $Count = Value\n"
     "    Raise PropertyChanged(\"Count\")\n"
     "  Endif\n"
     "End\n"
     "\n"
     "Private Sub Tag_Write(Value As Variant)\n"
     "  If TypeOf($Tag) <> TypeOf(Value) Or If $Tag <> Value Then\n"
     "    $Tag = Value\n"
     "    Raise PropertyChanged(\"Tag\")\n"
     "  Endif\n"
     "End\n"
     "\n"
     "Private Sub Name_Write(Value As String)\n"
     "  $Name = Value\n"
     "  Raise PropertyChanged(\"Name\")\n"
     "End\n"
     "\n"
     "Private Sub Quiet_Write(Value As Float)\n"
     "  If $Quiet <> Value Then\n"
     "    $Quiet = Value\n"
     "  Endif\n"
     "End\n"
     "\n"},
    {"gambas_neither_alone",
     CodeStyleId::Gambas,
     {record("Flag", "Boolean", "", {}, false, false, false)},
     "\n"
     "Private m_Flag As Boolean\n"
     "\n"},
    {"vbnet_empty_list_gives_empty_text", CodeStyleId::VbNet, {}, ""},
    // ReadOnly and WriteOnly where a block has one procedure; none for a field alone.
    {"vbnet_every_shape",
     CodeStyleId::VbNet,
     {record("Count", "Integer", "0", {"gets/sets"}, true, true, true, "_"),
      record("Title", "String", "", {"shown on top", ""}, true, false, false, "_"),
      record("Secret", "Double", "1.5", {}, false, true, true, "p"),
      record("Flag", "Boolean", "True", {"unused"}, false, false, true, "_"),
      record("Ratio", "single", "", {}, true, true, false, "m_")},
     "Private _Count As Integer = 0\r\n"
     "Private _Title As String\r\n"
     "Private pSecret As Double = 1.5\r\n"
     "Private _Flag As Boolean = True\r\n"
     "Private m_Ratio As single\r\n"
     "\r\n"
     "''' <summary>\r\n"
     "''' gets/sets\r\n"
     "''' </summary>\r\n"
     "Public Property Count As Integer\r\n"
     "    Get\r\n"
     "        Return _Count\r\n"
     "    End Get\r\n"
     "    Set(value As Integer)\r\n"
     "        If _Count <> value Then\r\n"
     "            _Count = value\r\n"
     "        End If\r\n"
     "    End Set\r\n"
     "End Property\r\n"
     "\r\n"
     "''' <summary>\r\n"
     "''' shown on top\r\n"
     "'''\r\n"
     "''' </summary>\r\n"
     "Public ReadOnly Property Title As String\r\n"
     "    Get\r\n"
     "        Return _Title\r\n"
     "    End Get\r\n"
     "End Property\r\n"
     "\r\n"
     "Public WriteOnly Property Secret As Double\r\n"
     "    Set(value As Double)\r\n"
     "        If pSecret <> value Then\r\n"
     "            pSecret = value\r\n"
     "        End If\r\n"
     "    End Set\r\n"
     "End Property\r\n"
     "\r\n"
     "Public Property Ratio As single\r\n"
     "    Get\r\n"
     "        Return m_Ratio\r\n"
     "    End Get\r\n"
     "    Set(value As single)\r\n"
     "        m_Ratio = value\r\n"
     "    End Set\r\n"
     "End Property\r\n"
     "\r\n"},
    // "<>" on a Nullable gives Nothing when a side is Nothing, and If takes it for False: any
    // type but the value types compares with Object.Equals.
    {"vbnet_objects_and_nullables_compare_with_equals",
     CodeStyleId::VbNet,
     {record("Items", "System.Collections.Generic.List(Of String)",
             "New System.Collections.Generic.List(Of String)()", {}, true, true, true, "_"),
      record("Tag", "Object", "", {}, false, true, true, "_"),
      record("Stamp", "Integer?", "", {}, false, true, true, "_"),
      record("When", "system.datetime", "", {}, false, true, true, "_")},
     "Private _Items As New System.Collections.Generic.List(Of String)()\r\n"
     "Private _Tag As Object\r\n"
     "Private _Stamp As Integer?\r\n"
     "Private _When As system.datetime\r\n"
     "\r\n"
     "Public Property Items As System.Collections.Generic.List(Of String)\r\n"
     "    Get\r\n"
     "        Return _Items\r\n"
     "    End Get\r\n"
     "    Set(value As System.Collections.Generic.List(Of String))\r\n"
     "        If Not Object.Equals(_Items, value) Then\r\n"
     "            _Items = value\r\n"
     "        End If\r\n"
     "    End Set\r\n"
     "End Property\r\n"
     "\r\n"
     "Public WriteOnly Property Tag As Object\r\n"
     "    Set(value As Object)\r\n"
     "        If Not Object.Equals(_Tag, value) Then\r\n"
     "            _Tag = value\r\n"
     "        End If\r\n"
     "    End Set\r\n"
     "End Property\r\n"
     "\r\n"
     "Public WriteOnly Property Stamp As Integer?\r\n"
     "    Set(value As Integer?)\r\n"
     "        If Not Object.Equals(_Stamp, value) Then\r\n"
     "            _Stamp = value\r\n"
     "        End If\r\n"
     "    End Set\r\n"
     "End Property\r\n"
     "\r\n"
     "Public WriteOnly Property When As system.datetime\r\n"
     "    Set(value As system.datetime)\r\n"
     "        If _When <> value Then\r\n"
     "            _When = value\r\n"
     "        End If\r\n"
     "    End Set\r\n"
     "End Property\r\n"
     "\r\n"},
    // "As New" only makes an object of the field's own type: another type's New stays a
    // default after the type.
    {"vbnet_new_default_stands_for_the_type_only_when_it_is_that_type",
     CodeStyleId::VbNet,
     {record("A", "System.Collections.Generic.IList(Of String)",
             "New System.Collections.Generic.List(Of String)()", {}, false, false, false, "_"),
      record("B", "List", "New List(Of Integer)", {}, false, false, false, "_"),
      record("C", "Point", "new point With {.X = 1}", {}, false, false, false, "_"),
      record("D", "Point", "New Point", {}, false, false, false, "_"),
      record("E", "Object", "Nothing", {}, false, false, false, "_")},
     "Private _A As System.Collections.Generic.IList(Of String) = New "
     "System.Collections.Generic.List(Of String)()\r\n"
     "Private _B As List = New List(Of Integer)\r\n"
     "Private _C As new point With {.X = 1}\r\n"
     "Private _D As New Point\r\n"
     "Private _E As Object = Nothing\r\n"
     "\r\n"},
    // The documentation comment's markup: "<", ">" and "&" as their escapes, quotes as they are.
    {"vbnet_help_lines_escape_the_markup",
     CodeStyleId::VbNet,
     {record("Count", "Integer", "", {"a < b && c > d", "<summary>", "it's \"quoted\""}, true,
             false, false, "_")},
     "Private _Count As Integer\r\n"
     "\r\n"
     "''' <summary>\r\n"
     "''' a &lt; b &amp;&amp; c &gt; d\r\n"
     "''' &lt;summary&gt;\r\n"
     "''' it's \"quoted\"\r\n"
     "''' </summary>\r\n"
     "Public ReadOnly Property Count As Integer\r\n"
     "    Get\r\n"
     "        Return _Count\r\n"
     "    End Get\r\n"
     "End Property\r\n"
     "\r\n"},
    // The language ignores case: a property or field named value in any case renames the
    // parameter, which would hide it.
    {"vbnet_parameter_renamed_where_a_name_is_value",
     CodeStyleId::VbNet,
     {record("VALUE", "Long", "", {}, false, true, true, "_", true),
      record("lue", "Object", "", {}, false, true, true, "va"),
      record("Values", "Long", "", {}, false, true, false, "_")},
     "Implements System.ComponentModel.INotifyPropertyChanged\r\n"
     "\r\n"
     "Private _VALUE As Long\r\n"
     "Private value As Object\r\n"
     "Private _Values As Long\r\n"
     "\r\n"
     "Public Event PropertyChanged As System.ComponentModel.PropertyChangedEventHandler "
     "Implements System.ComponentModel.INotifyPropertyChanged.PropertyChanged\r\n"
     "\r\n"
     "Protected Overridable Sub OnPropertyChanged(name As String)\r\n"
     "    RaiseEvent PropertyChanged(Me, New "
     "System.ComponentModel.PropertyChangedEventArgs(name))\r\n"
     "End Sub\r\n"
     "\r\n"
     "Public WriteOnly Property VALUE As Long\r\n"
     "    Set(NewValue As Long)\r\n"
     "        If _VALUE <> NewValue Then\r\n"
     "            _VALUE = NewValue\r\n"
     "            OnPropertyChanged(NameOf(VALUE))\r\n"
     "        End If\r\n"
     "    End Set\r\n"
     "End Property\r\n"
     "\r\n"
     "Public WriteOnly Property lue As Object\r\n"
     "    Set(NewValue As Object)\r\n"
     "        If Not Object.Equals(value, NewValue) Then\r\n"
     "            value = NewValue\r\n"
     "        End If\r\n"
     "    End Set\r\n"
     "End Property\r\n"
     "\r\n"
     "Public WriteOnly Property Values As Long\r\n"
     "    Set(value As Long)\r\n"
     "        _Values = value\r\n"
     "    End Set\r\n"
     "End Property\r\n"
     "\r\n"},
    // The interface first, as the language wants Implements right after the Class line; the
    // event and the Sub that raises it after the fields; each notifying setter calls it once a
    // change, after the change test where there is one.
    {"vbnet_notify_implements_the_interface_once",
     CodeStyleId::VbNet,
     {record("Count", "Integer", "0", {"gets/sets"}, true, true, true, "_", true),
      record("Name", "String", "", {}, true, true, false, "_", true),
      record("Tag", "Object", "", {}, false, true, true, "_", true),
      record("Shown", "Long", "", {}, true, false, true, "_", true),
      record("Quiet", "Long", "", {}, false, true, true, "_")},
     "Implements System.ComponentModel.INotifyPropertyChanged\r\n"
     "\r\n"
     "Private _Count As Integer = 0\r\n"
     "Private _Name As String\r\n"
     "Private _Tag As Object\r\n"
     "Private _Shown As Long\r\n"
     "Private _Quiet As Long\r\n"
     "\r\n"
     "Public Event PropertyChanged As System.ComponentModel.PropertyChangedEventHandler "
     "Implements System.ComponentModel.INotifyPropertyChanged.PropertyChanged\r\n"
     "\r\n"
     "Protected Overridable Sub OnPropertyChanged(name As String)\r\n"
     "    RaiseEvent PropertyChanged(Me, New "
     "System.ComponentModel.PropertyChangedEventArgs(name))\r\n"
     "End Sub\r\n"
     "\r\n"
     "''' <summary>\r\n"
     "''' gets/sets\r\n"
     "''' </summary>\r\n"
     "Public Property Count As Integer\r\n"
     "    Get\r\n"
     "        Return _Count\r\n"
     "    End Get\r\n"
     "    Set(value As Integer)\r\n"
     "        If _Count <> value Then\r\n"
     "            _Count = value\r\n"
     "            OnPropertyChanged(NameOf(Count))\r\n"
     "        End If\r\n"
     "    End Set\r\n"
     "End Property\r\n"
     "\r\n"
     "Public Property Name As String\r\n"
     "    Get\r\n"
     "        Return _Name\r\n"
     "    End Get\r\n"
     "    Set(value As String)\r\n"
     "        _Name = value\r\n"
     "        OnPropertyChanged(NameOf(Name))\r\n"
     "    End Set\r\n"
     "End Property\r\n"
     "\r\n"
     "Public WriteOnly Property Tag As Object\r\n"
     "    Set(value As Object)\r\n"
     "        If Not Object.Equals(_Tag, value) Then\r\n"
     "            _Tag = value\r\n"
     "            OnPropertyChanged(NameOf(Tag))\r\n"
     "        End If\r\n"
     "    End Set\r\n"
     "End Property\r\n"
     "\r\n"
     "Public ReadOnly Property Shown As Long\r\n"
     "    Get\r\n"
     "        Return _Shown\r\n"
     "    End Get\r\n"
     "End Property\r\n"
     "\r\n"
     "Public WriteOnly Property Quiet As Long\r\n"
     "    Set(value As Long)\r\n"
     "        If _Quiet <> value Then\r\n"
     "            _Quiet = value\r\n"
     "        End If\r\n"
     "    End Set\r\n"
     "End Property\r\n"
     "\r\n"},
    // A record that notifies without a setter tells nothing: the class implements nothing.
    {"vbnet_notify_without_a_setter_implements_nothing",
     CodeStyleId::VbNet,
     {record("Shown", "Long", "", {}, true, false, true, "_", true)},
     "Private _Shown As Long\r\n"
     "\r\n"
     "Public ReadOnly Property Shown As Long\r\n"
     "    Get\r\n"
     "        Return _Shown\r\n"
     "    End Get\r\n"
     "End Property\r\n"
     "\r\n"},
};

class GenerateStyledCode : public testing::TestWithParam<StyleCase>
{
};

} // namespace

TEST_P(GenerateStyledCode, WritesTheExactText)
{
    const StyleCase& c = GetParam();
    EXPECT_EQ(generateCodeText(listOf(c.records), codeStyle(c.style), codeStyle(c.style).lineBreak),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, GenerateStyledCode, testing::ValuesIn(styleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GenerateStyledCode, TakesTheLineBreakItIsGiven)
{
    const TPropertyList list = listOf({record("N", "Long", "1", {}, false, true, false)});
    EXPECT_EQ(generateCodeText(list, codeStyle(CodeStyleId::Vba), "\n"),
              "Private m_N As Long\n\nPrivate Sub Class_Initialize()\n    m_N = 1\nEnd Sub\n\n"
              "Public Property Let N(ByVal value As Long)\n    m_N = value\nEnd Property\n\n");
    EXPECT_EQ(
        generateCodeText(list, defaultCodeStyle(), defaultCodeStyle().lineBreak),
        "Private m_N As Long=1\r\n\r\nSub setN(value As Long)\r\n\tm_N = value\r\nEnd Sub\r\n");
}

TEST(CodeStyles, AreNamedAndListTheirTypes)
{
    using Types = std::vector<std::string_view>;
    const auto types = [](CodeStyleId id) {
        const auto list = codeStyle(id).types;
        return Types(list.begin(), list.end());
    };
    ASSERT_EQ(codeStyles().size(), 4u);
    EXPECT_EQ(&defaultCodeStyle(), &codeStyles()[0]);

    EXPECT_EQ(codeStyle(CodeStyleId::SubGetSet).name, "Sub get/set");
    EXPECT_EQ(codeStyle(CodeStyleId::SubGetSet).lineBreak, "\r\n");
    EXPECT_EQ(types(CodeStyleId::SubGetSet), (Types{"Int",         "String",
                                                    "Boolean",     "Double",
                                                    "Object",      "Activity",
                                                    "List",        "View",
                                                    "Label",       "EditText",
                                                    "Panel",       "Spinner",
                                                    "ScrollView",  "HorizontalScrollView",
                                                    "HttpJob",     "ProgressBar",
                                                    "RadioButton", "Button",
                                                    "SeekBar",     "WebView",
                                                    "TabHost",     "ImageView",
                                                    "CheckBox"}));

    EXPECT_EQ(codeStyle(CodeStyleId::Vba).name, "VBA / VB6");
    EXPECT_EQ(codeStyle(CodeStyleId::Vba).lineBreak, "\r\n");
    EXPECT_EQ(types(CodeStyleId::Vba),
              (Types{"Boolean", "Byte", "Collection", "Currency", "Date", "Double", "Integer",
                     "Long", "LongLong", "LongPtr", "Object", "Single", "String", "Variant"}));

    EXPECT_EQ(codeStyle(CodeStyleId::Gambas).name, "Gambas");
    EXPECT_EQ(codeStyle(CodeStyleId::Gambas).lineBreak, "\n");
    EXPECT_EQ(types(CodeStyleId::Gambas),
              (Types{"Boolean", "Byte", "Collection", "Date", "Float", "Integer", "Long", "Object",
                     "Pointer", "Short", "Single", "String", "Variant"}));

    EXPECT_EQ(codeStyle(CodeStyleId::VbNet).name, "VB.NET");
    EXPECT_EQ(codeStyle(CodeStyleId::VbNet).lineBreak, "\r\n");
    EXPECT_EQ(codeStyle(CodeStyleId::VbNet).indent, "    ");
    EXPECT_EQ(
        types(CodeStyleId::VbNet),
        (Types{"Boolean", "Byte", "Char", "Date", "Decimal", "Double", "Integer", "Long", "Object",
               "Short", "Single", "String", "System.Collections.Generic.List(Of String)",
               "System.Guid", "System.TimeSpan"}));
}

TEST(CodeStyles, AreFoundByTheirCommandNames)
{
    EXPECT_EQ(findCodeStyle("sub"), &codeStyle(CodeStyleId::SubGetSet));
    EXPECT_EQ(findCodeStyle("vba"), &codeStyle(CodeStyleId::Vba));
    EXPECT_EQ(findCodeStyle("gambas"), &codeStyle(CodeStyleId::Gambas));
    EXPECT_EQ(findCodeStyle("vbnet"), &codeStyle(CodeStyleId::VbNet));
    EXPECT_EQ(findCodeStyle("VBA"), nullptr);
    EXPECT_EQ(findCodeStyle(""), nullptr);
}

struct ObjectCase
{
    const char* type;
    bool object;
};

class ObjectTypes : public testing::TestWithParam<ObjectCase>
{
};

TEST_P(ObjectTypes, AreAllButTheValueTypesInVba)
{
    EXPECT_EQ(isObjectType(codeStyle(CodeStyleId::Vba), GetParam().type), GetParam().object);
    // The other styles assign every type alike.
    EXPECT_FALSE(isObjectType(codeStyle(CodeStyleId::Gambas), GetParam().type));
    EXPECT_FALSE(isObjectType(defaultCodeStyle(), GetParam().type));
}

INSTANTIATE_TEST_SUITE_P(Types, ObjectTypes,
                         testing::Values(ObjectCase{"Long", false}, ObjectCase{"LONGPTR", false},
                                         ObjectCase{"currency", false},
                                         ObjectCase{"Decimal", false},
                                         ObjectCase{"String * 10", false},
                                         ObjectCase{"string*MaxLength", false},
                                         ObjectCase{"Collection", true}, ObjectCase{"Object", true},
                                         ObjectCase{"Worksheet", true},
                                         ObjectCase{"String *", true}, ObjectCase{"Strings", true}),
                         [](const auto& info) {
                             std::string name;
                             for (const char c : std::string_view(info.param.type))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name + "_" + std::to_string(info.index);
                         });

// In VB.NET "<>" serves the types whose "<>" compares values: any other is compared with
// Object.Equals, a Nullable and an enum included.
class VbNetObjectTypes : public testing::TestWithParam<ObjectCase>
{
};

TEST_P(VbNetObjectTypes, AreComparedWithEqualsUnlessValues)
{
    EXPECT_EQ(isObjectType(codeStyle(CodeStyleId::VbNet), GetParam().type), GetParam().object);
}

INSTANTIATE_TEST_SUITE_P(
    Types, VbNetObjectTypes,
    testing::Values(ObjectCase{"Integer", false}, ObjectCase{"ULONG", false},
                    ObjectCase{"decimal", false}, ObjectCase{"Char", false},
                    ObjectCase{"String", false}, ObjectCase{"Date", false},
                    ObjectCase{"System.DateTime", false}, ObjectCase{"System.Guid", false},
                    ObjectCase{"system.timespan", false}, ObjectCase{"Integer?", true},
                    ObjectCase{"System.Nullable(Of Integer)", true}, ObjectCase{"Object", true},
                    ObjectCase{"System.Collections.Generic.List(Of String)", true},
                    ObjectCase{"DayOfWeek", true}, ObjectCase{"Integer()", true},
                    ObjectCase{"Strings", true}),
    [](const auto& info) {
        std::string name;
        for (const char c : std::string_view(info.param.type))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name + "_" + std::to_string(info.index);
    });

struct NewCase
{
    const char* name;
    const char* type;
    const char* value;
    bool makes;
};

class NewOfType : public testing::TestWithParam<NewCase>
{
};

TEST_P(NewOfType, IsAValueThatMakesTheTypeItself)
{
    EXPECT_EQ(makesNewOfType(GetParam().type, GetParam().value), GetParam().makes);
}

INSTANTIATE_TEST_SUITE_P(
    Values, NewOfType,
    testing::Values(
        NewCase{"bare", "Point", "New Point", true},
        NewCase{"arguments", "Point", "New Point(1, 2)", true},
        NewCase{"any_case_and_spaces", "Point", "new  POINT", true},
        NewCase{"initializer", "Point", "New Point With {.X = 1}", true},
        NewCase{"generic", "List(Of String)", "New List(Of String)()", true},
        NewCase{"type_arguments_of_another_type", "List", "New List(Of String)", false},
        NewCase{"type_arguments_after_spaces", "List", "New List( of String)", false},
        NewCase{"a_longer_name", "Point", "New Points", false},
        NewCase{"another_type", "IList(Of String)", "New List(Of String)()", false},
        NewCase{"no_new", "Point", "Point", false},
        NewCase{"newest", "Point", "Newest Point", false},
        NewCase{"new_alone", "Point", "New", false}, NewCase{"empty_type", "", "New Point", false},
        // "As New T" would take the rest for the field's own initializer.
        NewCase{"an_expression_after_it", "Point", "New Point = New Other", false},
        NewCase{"an_expression_after_its_arguments", "Point", "New Point(\")\") = x", false},
        NewCase{"an_initializer_after_its_arguments", "Point", "New Point(1) With {.X = 1}", true}),
    [](const auto& info) { return std::string(info.param.name); });

// The lines of a record's getter and setter, which the window scrolls to after a Create.
TEST(GenerateStyledCode, CountsTheLinesOfARecordsSubs)
{
    const TProperty both = record("N", "Long", "1", {"h"}, true, true, true);
    const TProperty readOnly = record("N", "Long", "", {}, true, false, true);
    const TProperty writeOnly = record("N", "Long", "", {}, false, true, false);
    const TProperty neither = record("N", "Long", "1", {"h"}, false, false, true);
    const CodeStyle& vba = codeStyle(CodeStyleId::Vba);
    const CodeStyle& gambas = codeStyle(CodeStyleId::Gambas);
    EXPECT_EQ(subsLineCount(both, vba), 12u);
    EXPECT_EQ(subsLineCount(readOnly, vba), 4u);
    EXPECT_EQ(subsLineCount(writeOnly, vba), 4u);
    EXPECT_EQ(subsLineCount(neither, vba), 0u);
    // Gambas writes the help on the Property line, above the declarations.
    EXPECT_EQ(subsLineCount(both, gambas), 10u);
    EXPECT_EQ(subsLineCount(readOnly, gambas), 4u);
    EXPECT_EQ(subsLineCount(neither, gambas), 0u);
    // VB.NET's block: the help between its summary lines, the head, Get, Set, End Property
    // and the empty line.
    const CodeStyle& vbnet = codeStyle(CodeStyleId::VbNet);
    EXPECT_EQ(subsLineCount(both, vbnet), 14u);
    EXPECT_EQ(subsLineCount(readOnly, vbnet), 6u);
    EXPECT_EQ(subsLineCount(writeOnly, vbnet), 6u);
    EXPECT_EQ(subsLineCount(neither, vbnet), 0u);
    TProperty notifying = both;
    notifying.ANotify = true;
    EXPECT_EQ(subsLineCount(notifying, vbnet), 15u);
}
