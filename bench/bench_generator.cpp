// Times the code text for lists of realistic records against a memcpy of the same number of
// bytes, the floor for any routine that writes that much text; reading the text back into
// records against writing it; and each code style's writing and reading against the default's.

#include "model/reading/codereader.h"
#include "model/records/propertylist.h"
#include "model/styles/codestyle.h"
#include "model/writing/codetext.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

TPropertyList realisticList(int records)
{
    static const char* const types[] = {"Int", "String", "Boolean", "Double", "List", "EditText"};
    TPropertyList list;
    for (int i = 0; i < records; ++i) {
        TProperty& p = list.append();
        p.Description = "CustomerAddressLine" + std::to_string(i);
        p.AType = types[i % 6];
        p.DefaultValue = i % 3 == 0 ? "" : "\"unknown\"";
        p.Help = {"gets/sets the customer's address line", "shown on the invoice header"};
        p.ARead = i % 5 != 4;
        p.AWrite = i % 7 != 6;
        p.ATest = i % 2 == 0;
        p.APrefix = "m_";
    }
    return list;
}

// As the window calls it: a new text each time, in memory that the system must hand out anew.
void BM_GenerateCode(benchmark::State& state)
{
    const TPropertyList list = realisticList(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = generateCodeText(list, defaultCodeStyle(), "\r\n");
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

// The same number of bytes copied into a new buffer each time.
void BM_Memcpy(benchmark::State& state)
{
    const std::size_t bytes = generateCodeText(realisticList(static_cast<int>(state.range(0))),
                                               defaultCodeStyle(), "\r\n")
                                  .size();
    const std::vector<char> source(bytes, 'x');
    for (auto _ : state) {
        std::string destination;
        destination.resize(bytes);
        std::memcpy(destination.data(), source.data(), bytes);
        benchmark::DoNotOptimize(destination.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

// Both again with their storage kept between runs: the writing alone, without page faults.
void BM_GenerateCodeWarm(benchmark::State& state)
{
    const TPropertyList list = realisticList(static_cast<int>(state.range(0)));
    std::string text;
    for (auto _ : state) {
        generateCodeText(list, defaultCodeStyle(), text, "\r\n");
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_MemcpyWarm(benchmark::State& state)
{
    const std::size_t bytes = generateCodeText(realisticList(static_cast<int>(state.range(0))),
                                               defaultCodeStyle(), "\r\n")
                                  .size();
    const std::vector<char> source(bytes, 'x');
    std::string destination(bytes, '\0');
    for (auto _ : state) {
        std::memcpy(destination.data(), source.data(), bytes);
        benchmark::DoNotOptimize(destination.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

// The records back from their code text, as a paste into the list reads them.
void BM_ReadCodeText(benchmark::State& state)
{
    const std::string text = generateCodeText(realisticList(static_cast<int>(state.range(0))),
                                              defaultCodeStyle(), "\r\n");
    for (auto _ : state) {
        CodeReading reading = readCodeText(text);
        benchmark::DoNotOptimize(reading.properties.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// The same text with a comment of the user's on top: the exact shapes no longer hold, and the
// text is read by meaning as well, the slowest path a paste takes.
void BM_ReadEditedCodeText(benchmark::State& state)
{
    const std::string text =
        "' edited by hand\r\n" + generateCodeText(realisticList(static_cast<int>(state.range(0))),
                                                  defaultCodeStyle(), "\r\n");
    for (auto _ : state) {
        CodeReading reading = readCodeText(text);
        benchmark::DoNotOptimize(reading.properties.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

const CodeStyle& styleOf(const benchmark::State& state)
{
    return codeStyle(static_cast<CodeStyleId>(state.range(0)));
}

// Each style's text, written as the window writes it, and read back with that style in use;
// range(0) is the style, range(1) the number of records.
void BM_GenerateStyledCode(benchmark::State& state)
{
    const CodeStyle& style = styleOf(state);
    state.SetLabel(std::string(style.commandName));
    const TPropertyList list = realisticList(static_cast<int>(state.range(1)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = generateCodeText(list, style, style.lineBreak);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void BM_ReadStyledCode(benchmark::State& state)
{
    const CodeStyle& style = styleOf(state);
    state.SetLabel(std::string(style.commandName));
    const std::string text =
        generateCodeText(realisticList(static_cast<int>(state.range(1))), style, style.lineBreak);
    for (auto _ : state) {
        CodeReading reading = readCodeText(text, style.id);
        benchmark::DoNotOptimize(reading.properties.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// The same texts read as the command line reads them, with the default style in use: a text
// in another style is read in the default style first.
void BM_ReadStyledCodeAsDefault(benchmark::State& state)
{
    const CodeStyle& style = styleOf(state);
    state.SetLabel(std::string(style.commandName));
    const std::string text =
        generateCodeText(realisticList(static_cast<int>(state.range(1))), style, style.lineBreak);
    for (auto _ : state) {
        CodeReading reading = readCodeText(text);
        benchmark::DoNotOptimize(reading.properties.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void everyStyle(benchmark::internal::Benchmark* b)
{
    for (const CodeStyle& style : codeStyles())
        b->Args({static_cast<int64_t>(style.id), 100000});
}

} // namespace

BENCHMARK(BM_GenerateStyledCode)->Apply(everyStyle);
BENCHMARK(BM_ReadStyledCode)->Apply(everyStyle);
BENCHMARK(BM_ReadStyledCodeAsDefault)->Apply(everyStyle);
BENCHMARK(BM_ReadCodeText)->Arg(10)->Arg(1000)->Arg(100000);
BENCHMARK(BM_ReadEditedCodeText)->Arg(100000);
BENCHMARK(BM_GenerateCode)->Arg(10)->Arg(1000)->Arg(100000);
BENCHMARK(BM_Memcpy)->Arg(10)->Arg(1000)->Arg(100000);
BENCHMARK(BM_GenerateCodeWarm)->Arg(10)->Arg(1000)->Arg(100000);
BENCHMARK(BM_MemcpyWarm)->Arg(10)->Arg(1000)->Arg(100000);

BENCHMARK_MAIN();
