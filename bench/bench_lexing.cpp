// Times the lexer of each style on about a megabyte of its own class code and on hostile
// texts: one line of a megabyte, a megabyte of quotes, of "#", of "_ ", of "[" and of letters
// beyond ASCII. Each reports its bytes a second; a lexer that goes back over its text shows a
// hostile text far slower than the class code. --size=N sets the texts' length in bytes.

#include "benchmarkflags.h"
#include "model/reading/lexer.h"
#include "model/records/propertylist.h"
#include "model/styles/codestyle.h"
#include "model/writing/codetext.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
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

TPropertyList countList(const CodeStyle& style, std::size_t records)
{
    TPropertyList list;
    for (std::size_t i = 0; i < records; ++i) {
        TProperty& p = list.append();
        p.Description = "Count" + std::to_string(i + 1);
        p.AType = style.types[i % style.types.size()];
        p.DefaultValue = i % 3 == 0 ? "" : std::to_string(i);
        p.Help = {"how many there are", "kept for the report"};
        p.ARead = true;
        p.AWrite = true;
        p.ATest = i % 2 == 0;
        p.APrefix = "m_";
    }
    return list;
}

// The style's own code of as many varied properties as fill the size.
std::string classCode(const CodeStyle& style, std::size_t bytes)
{
    constexpr std::size_t sample = 100;
    const std::size_t each =
        generateCodeText(countList(style, sample), style, style.lineBreak).size() / sample;
    return generateCodeText(countList(style, bytes / each + 1), style, style.lineBreak);
}

std::string oneLongLine(const CodeStyle&, std::size_t bytes)
{
    return repeated("a = b + c(1, \"x\") ", bytes);
}

std::string quotes(const CodeStyle&, std::size_t bytes)
{
    return std::string(bytes, '"');
}

std::string hashes(const CodeStyle&, std::size_t bytes)
{
    return std::string(bytes, '#');
}

std::string continuations(const CodeStyle&, std::size_t bytes)
{
    return repeated("_ ", bytes);
}

std::string continuedLines(const CodeStyle&, std::size_t bytes)
{
    return repeated("a _\r\n", bytes);
}

std::string brackets(const CodeStyle&, std::size_t bytes)
{
    return std::string(bytes, '[');
}

std::string nonAscii(const CodeStyle&, std::size_t bytes)
{
    return repeated("Größe \xE2\x80\x94 ", bytes);
}

using Build = std::string (*)(const CodeStyle&, std::size_t);

struct Shape
{
    const char* name;
    Build build;
};

constexpr Shape shapes[] = {
    {"class-code", classCode}, {"one-line", oneLongLine},      {"quotes", quotes},
    {"hashes", hashes},        {"underscores", continuations}, {"continued-lines", continuedLines},
    {"brackets", brackets},    {"non-ascii", nonAscii},
};

struct Case
{
    const CodeStyle* style;
    Build build;
    std::string text;
};

void lexText(benchmark::State& state, Case* c)
{
    if (c->text.empty())
        c->text = c->build(*c->style, textSize);
    std::size_t tokens = 0;
    for (auto _ : state) {
        const std::vector<Token> lexed = lex(c->text, c->style->lexicon);
        benchmark::DoNotOptimize(lexed.data());
        tokens = lexed.size();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * c->text.size()));
    state.counters["tokens"] = static_cast<double>(tokens);
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<char*> arguments{argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--size=", 7) == 0)
            textSize = std::strtoull(argv[i] + 7, nullptr, 10);
        else
            arguments.push_back(argv[i]);
    }
    if (textSize == 0) {
        std::fprintf(stderr, "--size takes a number of bytes\n");
        return 1;
    }
    std::vector<std::unique_ptr<Case>> cases;
    for (const Shape& shape : shapes) {
        for (const CodeStyle& style : codeStyles()) {
            cases.push_back(std::make_unique<Case>(Case{&style, shape.build, {}}));
            const std::string name =
                std::string("lex/") + shape.name + "/" + std::string(style.commandName);
            benchmark::RegisterBenchmark(name.c_str(), lexText, cases.back().get())
                ->Unit(benchmark::kMillisecond);
        }
    }
    if (!initializeBenchmarks(std::move(arguments), Interleaving::Off))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
