// Times the encapsulation of whole classes, the check by a second parse included: a megabyte of
// class code as people write it in each style, every public field taken, and megabytes shaped
// to cost more than their size: one declaration of very many names, very many fields that one
// procedure uses, very many procedures whose locals hide the fields. Each field taken writes a
// few hundred bytes of property code, so the figures are given per byte read and per byte
// written: both stay near the realistic code's when every step moves forward.
//
// --size=N sets the length of every text in bytes, with K or M after it or not; 1M unless told.

#include "bench/sizeflag.h"
#include "benchmarkflags.h"
#include "model/encapsulation/encapsulation.h"
#include "model/styles/codestyle.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::size_t textSize = std::size_t{1} << 20;

// Units of a class, numbered so that no two share a name, repeated to the size.
template <typename Unit>
std::string repeated(Unit unit, std::size_t bytes, std::string_view head = {})
{
    std::string s(head);
    for (std::size_t i = 0; s.size() < bytes; ++i)
        s += unit(std::to_string(i));
    return s;
}

std::string vbaClass()
{
    return repeated(
        [](const std::string& n) {
            return "' The holder of the account " + n + "\r\nPublic Holder" + n +
                   " As String\r\nPrivate m_Balance" + n + " As Currency\r\nPublic Entries" + n +
                   " As New Collection\r\n\r\nPublic Sub Deposit" + n +
                   "(ByVal Amount As Currency)\r\n    m_Balance" + n + " = m_Balance" + n +
                   " + Amount\r\n    Entries" + n + ".Add Amount, Holder" + n +
                   "\r\nEnd Sub\r\n\r\n";
        },
        textSize);
}

std::string gambasClass()
{
    return repeated(
        [](const std::string& n) {
            return "'' How far it goes " + n + "\nPublic Limit" + n +
                   " As Integer = 100\nPrivate $iValue" + n + " As Integer\n\nPublic Sub Move" + n +
                   "(Steps As Integer)\n\n  $iValue" + n + " += Steps\n  If $iValue" + n +
                   " > Limit" + n + " Then $iValue" + n + " = Me.Limit" + n + "\n\nEnd\n\n";
        },
        textSize, "' Gambas class file\n\n");
}

std::string subClass()
{
    return repeated(
        [](const std::string& n) {
            return "Public Count" + n + " As Int\r\nPrivate mName" + n +
                   " As String\r\n\r\nSub Bump" + n + "\r\n\tCount" + n + " = Count" + n +
                   " + 1\r\nEnd Sub\r\n\r\n";
        },
        textSize);
}

// A class in a namespace, its members indented, its procedures and Property blocks using the
// fields; "End Class" and "End Namespace" close it.
std::string vbnetClass()
{
    std::string text = repeated(
        [](const std::string& n) {
            return "        ''' <summary>The holder " + n + "</summary>\r\n        Public Holder" +
                   n + " As String = \"x\"\r\n        Private _balance" + n +
                   " As Decimal\r\n        Public Entries" + n +
                   " As New System.Collections.Generic.List(Of String)()\r\n\r\n"
                   "        Public Sub Deposit" +
                   n + "(amount As Decimal)\r\n            _balance" + n +
                   " += amount\r\n            Me.Entries" + n + ".Add(Holder" + n +
                   ")\r\n        End Sub\r\n\r\n        Public ReadOnly Property Count" + n +
                   " As Integer\r\n            Get\r\n                Return Entries" + n +
                   ".Count\r\n            End Get\r\n        End Property\r\n\r\n";
        },
        textSize, "Namespace Bank\r\n    Public Class Account\r\n");
    return text + "    End Class\r\nEnd Namespace\r\n";
}

// One declaration of very many names, each of them taken.
std::string manyNames()
{
    return repeated([](const std::string& n) { return ", n" + n; }, textSize, "Public n") +
           " As Long\r\n";
}

// Very many fields, and one procedure that uses every one of them by both names.
std::string manyUses()
{
    std::string fields;
    std::string uses;
    for (std::size_t i = 0; fields.size() + uses.size() < textSize; ++i) {
        const std::string n = std::to_string(i);
        fields += "Public F" + n + " As Long\r\n";
        uses += "    F" + n + " = F" + n + " + Me.F" + n + "\r\n";
    }
    return fields + "Public Sub Work()\r\n" + uses + "End Sub\r\n";
}

// A few fields, and very many procedures whose locals and parameters have the fields' names.
std::string manyHiding()
{
    return repeated(
        [](const std::string& n) {
            return "Public Sub Hide" + n +
                   "(ByVal Width As Long)\r\n    Dim Height As Long\r\n"
                   "    Height = Width + Me.Width\r\nEnd Sub\r\n";
        },
        textSize, "Public Width As Long\r\nPublic Height As Long\r\n");
}

struct Shape
{
    const char* name;
    CodeStyleId style;
    std::string (*text)();
};

const Shape shapes[] = {
    {"realistic/vba", CodeStyleId::Vba, vbaClass},
    {"realistic/gambas", CodeStyleId::Gambas, gambasClass},
    {"realistic/sub", CodeStyleId::SubGetSet, subClass},
    {"realistic/vbnet", CodeStyleId::VbNet, vbnetClass},
    {"names_in_one_declaration/vba", CodeStyleId::Vba, manyNames},
    {"fields_used_in_one_procedure/vba", CodeStyleId::Vba, manyUses},
    {"procedures_hiding_the_fields/vba", CodeStyleId::Vba, manyHiding},
};

void encapsulateClass(benchmark::State& state, const Shape* shape)
{
    const std::string text = shape->text();
    std::size_t written = 0;
    for (auto _ : state) {
        const Encapsulation result = encapsulate(text, shape->style, {});
        if (!result.written()) {
            state.SkipWithError(result.refusals.front().message.c_str());
            return;
        }
        written = result.text.size();
        benchmark::DoNotOptimize(result.text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["written"] =
        benchmark::Counter(static_cast<double>(written) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate, benchmark::Counter::kIs1024);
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
        const std::string name = std::string("encapsulate/") + shape.name;
        benchmark::RegisterBenchmark(name.c_str(), encapsulateClass, &shape)
            ->Unit(benchmark::kMillisecond);
    }
    if (!initializeBenchmarks(arguments, Interleaving::On))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
