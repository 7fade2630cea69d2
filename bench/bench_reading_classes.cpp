// Times the code reader and the field reader on class modules as people write them: an
// exported VBA class with its header, enums, events, properties of every shape and procedures
// with bodies; a Gambas class with Property lines, synonyms and procedures; a class of the
// default style with its globals and Subs. Each is read alone, as a paste of one class is, and
// as many such classes one after the other (a folder of classes dropped on the window), with
// the style of the class in use and with the default style in use; and the lexer and module
// parser alone on the same texts, the floor under the readers. The figures are the time of one
// reading and the bytes a second; a change to the readers is measured against the figures of
// the readers before it.

#include "benchmarkflags.h"
#include "model/reading/codereader.h"
#include "model/reading/fieldreader.h"
#include "model/reading/module.h"
#include "model/styles/codestyle.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace {

// "@" in a class's body stands for what tells one copy's names from another's.
std::string instantiated(std::string_view body, std::string_view suffix)
{
    std::string text;
    text.reserve(body.size() + body.size() / 8);
    for (const char c : body) {
        if (c == '@')
            text += suffix;
        else
            text += c;
    }
    return text;
}

// Lines joined with a line break.
std::string joined(std::initializer_list<std::string_view> lines, std::string_view lineBreak)
{
    std::string text;
    for (const std::string_view line : lines) {
        text += line;
        text += lineBreak;
    }
    return text;
}

const std::string& vbaHeader()
{
    static const std::string text = joined(
        {
            "VERSION 1.0 CLASS",
            "BEGIN",
            "  MultiUse = -1  'True",
            "END",
            "Attribute VB_Name = \"Invoice\"",
            "Attribute VB_GlobalNameSpace = False",
            "Attribute VB_Creatable = False",
            "Attribute VB_PredeclaredId = False",
            "Attribute VB_Exposed = True",
            "' An invoice: its customer, its lines and what is still owed.",
            "' Kept in the Invoices sheet, one row each.",
            "Option Explicit",
            "",
        },
        "\r\n");
    return text;
}

const std::string& vbaBody()
{
    static const std::string text = joined(
        {
            "Public Enum InvoiceState@",
            "    isDraft@ = 0",
            "    isSent@ = 1",
            "    isPaid@ = 2",
            "End Enum",
            "",
            "Private Type LineItem@",
            "    Description As String",
            "    Amount As Currency",
            "End Type",
            "",
            "Public Event Changed@(ByVal What As String)",
            "",
            "Private Const MaxLines@ As Long = 200",
            "",
            "Private m_Number@ As Long",
            "Private m_Customer@ As String",
            "Private m_State@ As InvoiceState@",
            "Private m_Items@ As Collection",
            "Private m_Due@ As Date",
            "Private m_Notes@ As Variant",
            "Private m_Lines@() As LineItem@",
            "Private m_Count@ As Long",
            "Private m_Rate@ As Double",
            "Private m_Paid@ As Boolean",
            "Private WithEvents m_Sheet@ As Worksheet",
            "Public Tag@ As String",
            "",
            "Private Sub Class_Initialize()",
            "    m_State@ = isDraft@",
            "    Set m_Items@ = New Collection",
            "    m_Rate@ = 0.19",
            "    ReDim m_Lines@(1 To 10)",
            "End Sub",
            "",
            "Private Sub Class_Terminate()",
            "    Set m_Items@ = Nothing",
            "End Sub",
            "",
            "' The invoice's number, as printed on it.",
            "Public Property Get Number@() As Long",
            "    Number@ = m_Number@",
            "End Property",
            "",
            "Public Property Let Number@(ByVal value As Long)",
            "    If m_Number@ <> value Then",
            "        m_Number@ = value",
            "    End If",
            "End Property",
            "",
            "' Who pays it.",
            "Public Property Get Customer@() As String",
            "    Customer@ = m_Customer@",
            "End Property",
            "",
            "Public Property Let Customer@(ByVal NewCustomer As String)",
            "    m_Customer@ = Trim$(NewCustomer)",
            "    RaiseEvent Changed@(\"Customer\")",
            "End Property",
            "",
            "Public Property Get State@() As InvoiceState@",
            "    State@ = m_State@",
            "End Property",
            "",
            "Public Property Let State@(ByVal value As InvoiceState@)",
            "    m_State@ = value",
            "End Property",
            "",
            "Public Property Get Items@() As Collection",
            "    Set Items@ = m_Items@",
            "End Property",
            "",
            "Public Property Set Items@(ByVal value As Collection)",
            "    If Not m_Items@ Is value Then Set m_Items@ = value",
            "End Property",
            "",
            "Public Property Get Due@() As Date: Due@ = m_Due@: End Property",
            "Public Property Let Due@(ByVal d As Date): m_Due@ = d: End Property",
            "",
            "Public Property Get Notes@() As Variant",
            "    If IsObject(m_Notes@) Then",
            "        Set Notes@ = m_Notes@",
            "    Else",
            "        Notes@ = m_Notes@",
            "    End If",
            "End Property",
            "",
            "Public Property Let Notes@(ByVal value As Variant)",
            "    m_Notes@ = value",
            "End Property",
            "",
            "Public Property Set Notes@(ByVal value As Variant)",
            "    Set m_Notes@ = value",
            "End Property",
            "",
            "' What is still owed, with the tax.",
            "Public Property Get Total@() As Currency",
            "    Dim i As Long",
            "    Dim sum As Currency",
            "    For i = 1 To m_Count@",
            "        sum = sum + m_Lines@(i).Amount",
            "    Next i",
            "    Total@ = sum * (1 + m_Rate@)",
            "End Property",
            "",
            "Friend Property Get Rate@() As Double",
            "    Rate@ = Me.m_Rate@",
            "End Property",
            "",
            "Friend Property Let Rate@(ByVal value As Double)",
            "    Me.m_Rate@ = value",
            "End Property",
            "",
            "Public Property Get Paid@() As Boolean",
            "Attribute Paid@.VB_Description = \"Whether the whole total came in.\"",
            "    Paid@ = m_Paid@",
            "End Property",
            "",
            "' Adds a line and tells whoever listens.",
            "Public Sub AddLine@(ByVal Description As String, ByVal Amount As Currency)",
            "    If m_Count@ >= MaxLines@ Then",
            "        Err.Raise vbObjectError + 513, \"Invoice\", \"Too many lines\"",
            "    End If",
            "    m_Count@ = m_Count@ + 1",
            "    If m_Count@ > UBound(m_Lines@) Then ReDim Preserve m_Lines@(1 To m_Count@ * 2)",
            "    m_Lines@(m_Count@).Description = Description",
            "    m_Lines@(m_Count@).Amount = Amount",
            "    m_Items@.Add Description",
            "    RaiseEvent Changed@(\"Lines\")",
            "End Sub",
            "",
            "Public Function Describe@() As String",
            "    Dim text As String",
            "    text = \"Invoice \" & m_Number@ & \" for \" & m_Customer@",
            "    Select Case m_State@",
            "    Case isDraft@: text = text & \" (draft)\"",
            "    Case isSent@: text = text & \" (sent \" & Format$(m_Due@, \"yyyy-mm-dd\") & \")\"",
            "    Case Else: text = text & \" (paid)\"",
            "    End Select",
            "    Describe@ = text",
            "End Function",
            "",
            "Private Sub m_Sheet@_Change(ByVal Target As Range)",
            "    ' A change in the sheet marks the invoice as edited.",
            "    If Not Intersect(Target, m_Sheet@.Range(\"A1:F200\")) Is Nothing Then",
            "        m_Paid@ = False",
            "    End If",
            "End Sub",
            "",
        },
        "\r\n");
    return text;
}

const std::string& gambasHeader()
{
    static const std::string text = joined(
        {
            "' Gambas class file",
            "",
            "' A panel that shows a gauge with its caption and its levels.",
            "",
            "Inherits UserControl",
            "",
            "Export",
            "",
            "Event Change",
            "",
        },
        "\n");
    return text;
}

const std::string& gambasBody()
{
    static const std::string text = joined(
        {
            "'' The gauge's value, from Minimum to Maximum.",
            "Property Value@ As Float",
            "'' The caption under the gauge.",
            "Property Caption@, Text@ As String",
            "Property Read Levels@ As String[]",
            "Property Minimum@ As Float Use $fMinimum@",
            "Property Maximum@ As Float",
            "Property Background@ As Integer",
            "",
            "Private $fValue@ As Float",
            "Private $sCaption@ As String = \"Gauge\"",
            "Private $levels@ As String[] = [\"None\", \"Low\", \"High\"]",
            "Private $fMinimum@ As Float",
            "Private $fMaximum@ As Float = 100",
            "Private $hBackground@ As Integer",
            "Private $hDrawing@ As DrawingArea",
            "Static Public Count@ As Integer",
            "",
            "Public Sub _new@()",
            "",
            "  $hDrawing@ = New DrawingArea(Me) As \"Drawing\"",
            "  $hDrawing@.Expand = True",
            "  Inc Count@",
            "",
            "End",
            "",
            "Private Function Value@_Read() As Float",
            "  Return $fValue@",
            "End",
            "",
            "Private Sub Value@_Write(Value As Float)",
            "  If $fValue@ <> Value Then",
            "    $fValue@ = Value",
            "    $hDrawing@.Refresh",
            "    Raise Change",
            "  Endif",
            "End",
            "",
            "Private Function Caption@_Read() As String",
            "  Return $sCaption@",
            "End",
            "",
            "Private Sub Caption@_Write(Value As String)",
            "  $sCaption@ = Value",
            "End",
            "",
            "Private Function Levels@_Read() As String[]",
            "  Return $levels@",
            "End",
            "",
            "Private Function Maximum@_Read() As Float",
            "  Return $fMaximum@",
            "End",
            "",
            "Private Sub Maximum@_Write(Value As Float)",
            "  If $fMaximum@ = Value Then Return",
            "  $fMaximum@ = Value",
            "End",
            "",
            "Private Function Background@_Read() As Integer",
            "  Return $hBackground@",
            "End",
            "",
            "Private Sub Background@_Write(Value As Integer)",
            "  $hBackground@ = Value",
            "End",
            "",
            "Public Sub Drawing@_Draw()",
            "",
            "  Dim fRatio As Float",
            "  Dim iLevel As Integer",
            "",
            "  fRatio = ($fValue@ - $fMinimum@) / ($fMaximum@ - $fMinimum@)",
            "  Paint.Rectangle(0, 0, $hDrawing@.W * fRatio, $hDrawing@.H)",
            "  Paint.Fill",
            "  For iLevel = 0 To $levels@.Max",
            "    Paint.Text($levels@[iLevel], iLevel * 40, 0)",
            "  Next",
            "  Paint.Text($sCaption@, 0, $hDrawing@.H - 20)",
            "",
            "End",
            "",
        },
        "\n");
    return text;
}

const std::string& subBody()
{
    static const std::string text = joined(
        {
            "'Class module",
            "Sub Class_Globals",
            "\tPrivate m_Name@ As String",
            "\tPrivate m_Size@ As Int = 10",
            "\tPrivate m_Items@ As List",
            "\tPrivate m_Visible@ As Boolean",
            "\tPrivate m_Label@ As Label",
            "\tDim Cache@ As Map",
            "End Sub",
            "",
            "Public Sub Initialize@(Parent As Panel)",
            "\tm_Items@.Initialize",
            "\tCache@.Initialize",
            "\tm_Label@.Initialize(\"lbl\")",
            "\tParent.AddView(m_Label@, 0, 0, 100dip, 40dip)",
            "End Sub",
            "",
            "'the name shown in the title",
            "Sub getName@ As String",
            "\tReturn m_Name@",
            "End Sub",
            "",
            "Sub setName@(value As String)",
            "\tIf m_Name@<>value Then 'lets see if its changed",
            "\t\tm_Name@ = value",
            "\tEnd If",
            "End Sub",
            "",
            "Sub getSize@ As Int",
            "\tReturn m_Size@",
            "End Sub",
            "",
            "Sub setSize@(NewSize As Int)",
            "\tm_Size@ = Max(1, NewSize)",
            "\tm_Label@.TextSize = m_Size@",
            "End Sub",
            "",
            "Sub getItems@ As List",
            "\tReturn m_Items@",
            "End Sub",
            "",
            "Sub getVisible@ As Boolean",
            "\tReturn m_Visible@",
            "End Sub",
            "",
            "Sub setVisible@(value As Boolean)",
            "\tm_Visible@ = value",
            "\tm_Label@.Visible = value",
            "End Sub",
            "",
            "Private Sub Refresh@",
            "\tDim i As Int",
            "\tFor i = 0 To m_Items@.Size - 1",
            "\t\tLog(m_Items@.Get(i))",
            "\tNext",
            "End Sub",
            "",
        },
        "\r\n");
    return text;
}

// One class, or classes one after the other up to about bytes.
std::string classes(const std::string& header, const std::string& body, std::size_t bytes)
{
    std::string text = header + instantiated(body, "");
    for (std::size_t i = 1; text.size() < bytes; ++i)
        text += instantiated(body, std::to_string(i));
    return text;
}

struct Sample
{
    const char* name;
    CodeStyleId style;
    std::string text;
};

std::vector<Sample> samples()
{
    constexpr std::size_t many = 256 * 1024;
    return {
        {"vba-class", CodeStyleId::Vba, classes(vbaHeader(), vbaBody(), 0)},
        {"vba-classes", CodeStyleId::Vba, classes(vbaHeader(), vbaBody(), many)},
        {"gambas-class", CodeStyleId::Gambas, classes(gambasHeader(), gambasBody(), 0)},
        {"gambas-classes", CodeStyleId::Gambas, classes(gambasHeader(), gambasBody(), many)},
        {"sub-class", CodeStyleId::SubGetSet, classes({}, subBody(), 0)},
        {"sub-classes", CodeStyleId::SubGetSet, classes({}, subBody(), many)},
    };
}

void readCode(benchmark::State& state, const Sample* sample, CodeStyleId inUse)
{
    std::size_t properties = 0;
    for (auto _ : state) {
        const CodeReading reading = readCodeText(sample->text, inUse);
        benchmark::DoNotOptimize(reading.properties.data());
        properties = reading.properties.size();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * sample->text.size()));
    state.counters["properties"] = static_cast<double>(properties);
}

// The lexer and the module parser alone, that the readers read over.
void parseOnly(benchmark::State& state, const Sample* sample)
{
    for (auto _ : state) {
        const Module module = parseModule(sample->text, codeStyle(sample->style));
        benchmark::DoNotOptimize(module.members.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * sample->text.size()));
}

void readFields(benchmark::State& state, const Sample* sample)
{
    const FieldInputs inputs{"m_", {"gets/sets"}, true};
    std::size_t properties = 0;
    for (auto _ : state) {
        const CodeReading reading = readFieldDeclarations(sample->text, inputs, sample->style);
        benchmark::DoNotOptimize(reading.properties.data());
        properties = reading.properties.size();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * sample->text.size()));
    state.counters["properties"] = static_cast<double>(properties);
}

} // namespace

int main(int argc, char** argv)
{
    static const std::vector<Sample> all = samples();
    std::vector<std::string> names;
    for (const Sample& sample : all) {
        const std::string style(codeStyle(sample.style).commandName);
        benchmark::RegisterBenchmark(
            ("code/" + std::string(sample.name) + "/in-use:" + style).c_str(), readCode, &sample,
            sample.style)
            ->Unit(benchmark::kMicrosecond);
        if (sample.style != CodeStyleId::SubGetSet)
            benchmark::RegisterBenchmark(
                ("code/" + std::string(sample.name) + "/in-use:sub").c_str(), readCode, &sample,
                CodeStyleId::SubGetSet)
                ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("fields/" + std::string(sample.name)).c_str(), readFields,
                                     &sample)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("parse/" + std::string(sample.name)).c_str(), parseOnly,
                                     &sample)
            ->Unit(benchmark::kMicrosecond);
    }
    if (!initializeBenchmarks(std::vector<char*>(argv, argv + argc), Interleaving::On))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
