// Times the module parser (lexing included) on about a megabyte of class code as people write
// it, in each style, and on megabytes shaped to make a parser go back over its text: very many
// heads, one line of brackets, very many statements joined by ":", a block that never ends. A
// parser that reads each token once keeps every shape near the rate of the realistic code.
//
// --size=N sets the length of every text in bytes, with K or M after it or not; 1M unless told.

#include "bench/sizeflag.h"
#include "benchmarkflags.h"
#include "model/reading/module.h"
#include "model/records/propertylist.h"
#include "model/styles/codestyle.h"
#include "model/writing/codetext.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::size_t textSize = std::size_t{1} << 20;

std::string repeated(std::string_view unit, std::size_t bytes)
{
    std::string s;
    s.reserve(bytes + unit.size());
    while (s.size() < bytes)
        s += unit;
    return s;
}

// Property code as the writer makes it, for a few properties.
std::string propertyCode(const CodeStyle& style, std::size_t index)
{
    TPropertyList list;
    for (std::size_t k = 0; k < 3; ++k) {
        TProperty& p = list.append();
        p.Description = "Item" + std::to_string(index) + "_" + std::to_string(k);
        p.AType = style.types[(index + k) % style.types.size()];
        p.DefaultValue = k == 1 ? "" : std::to_string(k);
        p.Help = {"what it holds"};
        p.ARead = true;
        p.AWrite = k != 2;
        p.ATest = k == 0;
        p.APrefix = style.id == CodeStyleId::Gambas  ? "$"
                    : style.id == CodeStyleId::VbNet ? "_"
                                                     : "m_";
    }
    return generateCodeText(list, style, std::string(style.lineBreak));
}

// A hand-written part of a class: declarations, a procedure with loops and branches, comments.
std::string handCode(const CodeStyle& style, std::size_t index)
{
    const std::string n = std::to_string(index);
    std::string code;
    const auto line = [&](std::string_view s) {
        code += s;
        code += style.lineBreak;
    };
    switch (style.id) {
    case CodeStyleId::Vba:
        line("' Totals of the account's entries, kept for the report");
        line("Private m_Entries" + n + " As Collection, m_Total" + n + " As Currency");
        line("Private Enum Kind" + n);
        line("    Debit = 1");
        line("    Credit");
        line("End Enum");
        line("");
        line("Public Function Sum" + n +
             "(ByVal fromDate As Date, Optional ByVal toDate As Date) As Currency");
        line("    Dim entry As Variant, total As Currency");
        line("    Static calls As Long");
        line("    calls = calls + 1: total = 0");
        line("    For Each entry In m_Entries" + n);
        line("        If entry.When >= fromDate Then total = total + entry.Amount");
        line("        Select Case entry.Kind");
        line("            Case Debit");
        line("                total = total - entry.Amount ' taken out");
        line("            Case Else");
        line("        End Select");
        line("    Next");
        line("    Sum" + n + " = total + _");
        line("        m_Total" + n);
        line("End Function");
        line("");
        break;
    case CodeStyleId::Gambas:
        line("' Totals of the account's entries, kept for the report");
        line("Private $entries" + n + " As New Collection");
        line("Private $names" + n + " As String[] = [\"debit\", \"credit\"]");
        line("Public Enum Debit" + n + ", Credit" + n + " = 2");
        line("");
        line("Public Function Sum" + n + "(fromDate As Date, Optional toDate As Date) As Float");
        line("  Dim entry As Variant");
        line("  Dim total As Float = 0");
        line("  For Each entry In $entries" + n);
        line("    If entry.When >= fromDate Then total += entry.Amount");
        line("    Select Case entry.Kind");
        line("      Case Debit" + n);
        line("        total -= entry.Amount ' taken out");
        line("      Case Else");
        line("    End Select");
        line("  Next");
        line("  Return total");
        line("End");
        line("");
        break;
    case CodeStyleId::SubGetSet:
        line("' Totals of the account's entries, kept for the report");
        line("Private m_Entries" + n + " As List");
        line("Private m_Total" + n + " As Double=0");
        line("");
        line("Sub Sum" + n + "(fromDate As Long) As Double");
        line("\tDim total As Double");
        line("\tFor Each entry As Entry In m_Entries" + n);
        line("\t\tIf entry.When >= fromDate Then total = total + entry.Amount");
        line("\t\tSelect entry.Kind");
        line("\t\t\tCase 1");
        line("\t\t\t\ttotal = total - entry.Amount 'taken out");
        line("\t\tEnd Select");
        line("\tNext");
        line("\tReturn total + m_Total" + n);
        line("End Sub");
        line("");
        break;
    case CodeStyleId::VbNet:
        line("''' <summary>Totals of the account's entries, kept for the report</summary>");
        line("Private ReadOnly _entries" + n + " As New List(Of Entry)()");
        line("Private _names" + n + " As String() = {\"debit\",");
        line("                                \"credit\"}");
        line("Public Enum Kind" + n);
        line("    Debit = 1");
        line("    Credit");
        line("End Enum");
        line("");
        line("<Obsolete(\"Use Total\")>");
        line("Public Function Sum" + n + "(fromDate As Date,");
        line("                     Optional toDate As Date = Nothing) As Decimal");
        line("    Dim total As Decimal = 0");
        line("    For Each entry As Entry In _entries" + n);
        line("        If entry.When >= fromDate AndAlso");
        line("           entry.When <= toDate Then total += entry.Amount");
        line("        Select Case entry.Kind");
        line("            Case Kind" + n + ".Debit");
        line("                total -= entry.Amount ' taken out");
        line("        End Select");
        line("    Next");
        line("    _entries" + n + ".ForEach(Sub(e)");
        line("                             e.Seen = True");
        line("                         End Sub)");
        line("    Return total");
        line("End Function");
        line("");
        line("Public ReadOnly Property Count" + n + " As Integer");
        line("    Get");
        line("        Return _entries" + n + ".Count");
        line("    End Get");
        line("End Property");
        line("");
        break;
    }
    return code;
}

std::string realistic(const CodeStyle& style)
{
    std::string text;
    if (style.id == CodeStyleId::Vba)
        text = "VERSION 1.0 CLASS\r\nBEGIN\r\n  MultiUse = -1  'True\r\nEND\r\n"
               "Attribute VB_Name = \"Account\"\r\nOption Explicit\r\n\r\n";
    else if (style.id == CodeStyleId::Gambas)
        text = "' Gambas class file\n\nInherits Account\nCreate Static\n\n";
    else if (style.id == CodeStyleId::VbNet)
        text = "Option Strict On\r\nImports System.Collections.Generic\r\n\r\n"
               "Namespace Bank\r\n<Serializable>\r\nPublic Class Account\r\n"
               "    Inherits Ledger\r\n\r\n";
    for (std::size_t i = 0; text.size() < textSize; ++i)
        text += handCode(style, i) + propertyCode(style, i);
    if (style.id == CodeStyleId::VbNet)
        text += "End Class\r\nEnd Namespace\r\n";
    return text;
}

struct Shape
{
    const char* name;
    std::string (*build)(const CodeStyle&);
};

const Shape shapes[] = {
    {"realistic", realistic},
    // Each head ends the procedure before it without an end.
    {"heads", [](const CodeStyle&) { return repeated("Sub x\n", textSize); }},
    {"one-line-of-brackets", [](const CodeStyle&) { return repeated("(", textSize); }},
    {"one-open-declaration",
     [](const CodeStyle&) { return "Private a" + repeated("(", textSize); }},
    {"statements-outside", [](const CodeStyle&) { return repeated("x\n", textSize); }},
    {"joined-by-colons", [](const CodeStyle&) { return repeated("x::::", textSize); }},
    {"comment-lines", [](const CodeStyle&) { return repeated("' c\n", textSize); }},
    {"open-body",
     [](const CodeStyle&) { return "Sub a()\n" + repeated("  Dim b As Long\n", textSize); }},
    {"redims",
     [](const CodeStyle&) {
         std::string text = "Sub s()\n";
         for (std::size_t i = 0; text.size() < textSize; ++i)
             text += "ReDim a" + std::to_string(i) + "(1)\n";
         return text;
     }},
    {"header-blocks", [](const CodeStyle&) { return repeated("BEGIN\n", textSize); }},
    {"names-on-one-line", [](const CodeStyle&) { return "Dim a" + repeated(", a", textSize); }},
    {"open-conditionals", [](const CodeStyle&) { return repeated("#If a Then\n", textSize); }},
    {"open-enums", [](const CodeStyle&) { return repeated("Enum a\n", textSize); }},
    // VB.NET's: one statement that goes on over every line, a head that looks for its parts
    // after it on every line, lambdas that never end, attributes that never close.
    {"continued-lines", [](const CodeStyle&) { return repeated("x = a +\n", textSize); }},
    {"property-heads", [](const CodeStyle&) { return repeated("Property p\n", textSize); }},
    {"open-lambdas",
     [](const CodeStyle&) { return "Sub a()\n" + repeated("f = Function()\n", textSize); }},
    {"open-attributes", [](const CodeStyle&) { return repeated("<A(", textSize); }},
};

void parse(benchmark::State& state, const Shape* shape, const CodeStyle* style)
{
    const std::string text = shape->build(*style);
    std::size_t members = 0;
    std::size_t unparsed = 0;
    for (auto _ : state) {
        const Module module = parseModule(text, *style);
        benchmark::DoNotOptimize(module.members.data());
        members = module.members.size();
        unparsed = 0;
        for (const Member& member : module.members)
            unparsed += member.kind == MemberKind::Unparsed ? 1 : 0;
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    // What the parser made of the text: the realistic code has no Unparsed member.
    state.counters["members"] = static_cast<double>(members);
    state.counters["unparsed"] = static_cast<double>(unparsed);
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<char*> arguments{argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--size=", 7) == 0) {
            const std::optional<std::size_t> size = parseSize(argv[i] + 7);
            if (!size) {
                std::fprintf(stderr, "--size takes a number of bytes, with K or M after it: %s\n",
                             argv[i]);
                return 1;
            }
            textSize = *size;
        } else {
            arguments.push_back(argv[i]);
        }
    }
    for (const Shape& shape : shapes) {
        for (const CodeStyle& style : codeStyles()) {
            const std::string name =
                std::string("parse/") + shape.name + "/" + std::string(style.commandName);
            benchmark::RegisterBenchmark(name.c_str(), parse, &shape, &style)
                ->Unit(benchmark::kMillisecond);
        }
    }
    if (!initializeBenchmarks(arguments, Interleaving::On))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
