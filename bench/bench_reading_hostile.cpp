// Times the code reader and the field reader on texts shaped to make a reader go back over what
// it has read: one long line of repeated separators, long runs of comment lines, many names on
// one line, heads that are never closed, one declaration many times. Each text is about as long
// as a style's own generated code, and a closing table gives its least time against the least
// time of that code read with that style in use (for the field reader, of as many field
// declarations read as fields). A reader that reads each line once keeps a ratio near where it
// is at any size; one that goes back over a run or a line shows it growing with the size. The
// repetitions of all benchmarks run interleaved in a random order, so that a spell of load on
// the machine does not fall on one benchmark's repetitions alone.
//
// --size=N sets the length of every text in bytes, with K or M after it or not; 1M unless told.
// A shape that takes long on a reader is best measured at a few smaller sizes, alone with the
// baselines that its ratios are taken against:
//     bench_reading_hostile --size=64K --benchmark_filter='code/(baseline|open-initializers)/'
// --write-texts=DIR writes each text of the code reader to DIR as shape.style.txt and runs
// nothing, to read one under a profiler, whose counts do not vary with the machine's load as
// times do.

#include "bench/sizeflag.h"
#include "benchmarkflags.h"
#include "model/reading/codereader.h"
#include "model/reading/fieldreader.h"
#include "model/records/propertylist.h"
#include "model/styles/codestyle.h"
#include "model/writing/codetext.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

std::string cat(std::initializer_list<std::string_view> parts)
{
    std::string s;
    for (const std::string_view part : parts)
        s += part;
    return s;
}

std::string repeated(std::string_view unit, std::size_t times)
{
    std::string s;
    s.reserve(unit.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        s += unit;
    return s;
}

// How many pieces of each bytes make about bytes; at least one.
std::size_t piecesIn(std::size_t bytes, std::size_t each)
{
    return std::max<std::size_t>(1, bytes / std::max<std::size_t>(1, each));
}

// A text written line by line, each ending with the style's line break.
class Lines
{
public:
    explicit Lines(const CodeStyle& style) : m_break(style.lineBreak) {}

    Lines& add(std::initializer_list<std::string_view> parts)
    {
        for (const std::string_view part : parts)
            m_text += part;
        m_text += m_break;
        return *this;
    }
    // The same line until the text is bytes long.
    Lines& fill(std::string_view line, std::size_t bytes)
    {
        do
            add({line});
        while (m_text.size() < bytes);
        return *this;
    }
    std::size_t size() const { return m_text.size(); }
    std::string take() { return std::move(m_text); }

private:
    std::string_view m_break;
    std::string m_text;
};

// The baselines: code and declarations in the shapes that their readers are made for.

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

std::string generatedCode(const CodeStyle& style, std::size_t bytes)
{
    constexpr std::size_t sample = 100;
    const std::size_t each =
        generateCodeText(countList(style, sample), style, style.lineBreak).size() / sample;
    return generateCodeText(countList(style, piecesIn(bytes, each)), style, style.lineBreak);
}

// A comment line above each declaration, as the field reader takes its help from.
std::string fieldDeclarations(const CodeStyle& style, std::size_t bytes)
{
    const CodeLiterals& l = style.literals;
    Lines text(style);
    for (std::size_t i = 0; text.size() < bytes; ++i) {
        const std::string n = std::to_string(i + 1);
        const std::string_view type = style.types[i % style.types.size()];
        text.add({l.help, "how many there are"});
        if (i % 3 == 0)
            text.add({l.declaration, "m_Count", n, l.as, type});
        else
            text.add({l.declaration, "m_Count", n, l.as, type, l.defaultMark, n});
    }
    return text.take();
}

// Pieces of a style's property code, from its literals.

// How the styles arrange their lines, by the style: the literals say what each line spells,
// not where it stands.
bool hasPropertyLines(const CodeStyle& style)
{
    return !style.literals.property.empty();
}

// "Name = field" rather than the returned field alone.
bool getterAssignsName(const CodeStyle& style)
{
    return style.id == CodeStyleId::Vba;
}

// The first getter right below the declarations, with no empty line between.
bool subsFollowDeclarations(const CodeStyle& style)
{
    return style.id == CodeStyleId::SubGetSet;
}

// Where a style's declarations stand when nothing above them: Gambas first writes the empty line
// that ends its Property lines.
void startDeclarations(Lines& text, const CodeStyle& style)
{
    if (hasPropertyLines(style))
        text.add({});
}

std::string getterHeadLine(const CodeStyle& style, std::string_view name, std::string_view type)
{
    return cat({style.literals.getterHead, name, style.literals.getterType, type});
}

// A whole getter, its empty line after it.
void addGetter(Lines& text, const CodeStyle& style, std::string_view name, std::string_view field,
               std::string_view type)
{
    const CodeLiterals& l = style.literals;
    text.add({getterHeadLine(style, name, type)});
    if (getterAssignsName(style))
        text.add({style.indent, name, l.returned, field});
    else
        text.add({style.indent, l.returned, field});
    text.add({l.endGetter}).add({});
}

std::string_view setterHead(const CodeStyle& style, std::string_view type)
{
    return isObjectType(style, type) ? style.literals.objectSetterHead : style.literals.setterHead;
}

// One long line of repeated parts.

std::string longLine(const CodeStyle& style, std::size_t bytes)
{
    const CodeLiterals& l = style.literals;
    const std::string unit = cat({l.as, "b", l.defaultMark, "c"});
    Lines text(style);
    startDeclarations(text, style);
    text.add({l.declaration, "a", repeated(unit, piecesIn(bytes, unit.size()))});
    return text.take();
}

// A declaration whose type repeats the getter's separator, and a getter whose head repeats it
// too: every split of the one agrees with the other far into both, and fails only at the end.
std::string longLineGetter(const CodeStyle& style, std::size_t bytes)
{
    const CodeLiterals& l = style.literals;
    const std::string unit = cat({l.getterType, "b", l.defaultMark, "c"});
    Lines text(style);
    if (subsFollowDeclarations(style)) {
        // Here the getter's head is split, and its name must end the field that it returns:
        // the field is as long as the head. One part more in the declaration leaves something
        // after every split's type.
        const std::size_t n = piecesIn(bytes, 2 * unit.size());
        const std::string half = "c" + repeated(unit, n / 2);
        text.add({l.declaration, "c", repeated(unit, n + 1)});
        text.add({l.getterHead, half});
        text.add({style.indent, l.returned, half});
        text.add({l.endGetter}).add({});
        return text.take();
    }
    // Here the declaration is split: each split's type must end the getter's head.
    const std::string parts = "c" + repeated(unit, piecesIn(bytes, 2 * unit.size()));
    if (hasPropertyLines(style)) // a Property line to try the getter for
        text.add({l.readProperty, "c", l.as, "b"}).add({});
    text.add({l.declaration, parts}).add({});
    text.add({l.getterHead, parts});
    if (getterAssignsName(style))
        text.add({style.indent, "c", l.returned, "c"});
    else
        text.add({style.indent, l.returned, "c"});
    text.add({l.endGetter}).add({});
    return text.take();
}

// The same with the setter's separator and a setter alone.
std::string longLineSetter(const CodeStyle& style, std::size_t bytes)
{
    const CodeLiterals& l = style.literals;
    const std::string unit = cat({l.setterType, "b", l.defaultMark, "c"});
    Lines text(style);
    if (subsFollowDeclarations(style)) {
        const std::size_t n = piecesIn(bytes, 4 * unit.size());
        const std::string field = "c" + repeated(unit, n);
        text.add({l.declaration, field, l.as, "b", l.defaultMark, "c", repeated(unit, n)});
        text.add({});
        text.add({l.setterHead, field, l.setterEnd});
        text.add({style.indent, field, l.assignment});
        text.add({l.endSetter}).add({});
        return text.take();
    }
    const std::string parts = "c" + repeated(unit, piecesIn(bytes, 2 * unit.size()));
    if (hasPropertyLines(style))
        text.add({l.writeProperty, "c", l.as, "b"}).add({});
    text.add({l.declaration, parts}).add({});
    text.add({setterHead(style, "b"), parts, l.setterEnd});
    text.add({style.indent, "c", l.assignment});
    text.add({l.endSetter}).add({});
    return text.take();
}

// Long runs of comment lines.

std::string commentLine(const CodeStyle& style)
{
    return cat({style.literals.help, "x"});
}

std::string comments(const CodeStyle& style, std::size_t bytes)
{
    return Lines(style).fill(commentLine(style), bytes).take();
}

// A few long runs, each with a line after it that a reader may take them for the help of.
std::string runsFollowedBy(const CodeStyle& style, std::size_t bytes, std::size_t runs,
                           const std::vector<std::string>& after)
{
    Lines text(style);
    const std::string comment = commentLine(style);
    for (std::size_t k = 0; k < runs; ++k)
        text.fill(comment, bytes * (k + 1) / runs).add({after[k % after.size()]});
    return text.take();
}

std::string commentsThenDeclaration(const CodeStyle& style, std::size_t bytes)
{
    const CodeLiterals& l = style.literals;
    return runsFollowedBy(style, bytes, 4, {cat({l.declaration, "m_A", l.as, "Long"})});
}

// Each run with a getter's head after it, of each style in turn from this one: another style's
// head is what makes the reader try that style too.
std::string commentsThenGetterHead(const CodeStyle& style, std::size_t bytes)
{
    std::vector<std::string> heads;
    for (std::size_t k = 0; k < codeStyles().size(); ++k) {
        const std::size_t at = (static_cast<std::size_t>(style.id) + k) % codeStyles().size();
        heads.push_back(getterHeadLine(codeStyles()[at], "A", "Long"));
    }
    return runsFollowedBy(style, bytes, heads.size(), heads);
}

std::string commentRuns(const CodeStyle& style, std::size_t bytes)
{
    return runsFollowedBy(style, bytes, 64, {"x = 1"});
}

// Declarations, then a long run of comments where their getters would stand.
std::string declarationsThenComments(const CodeStyle& style, std::size_t bytes)
{
    const CodeLiterals& l = style.literals;
    Lines text(style);
    const std::size_t part = hasPropertyLines(style) ? bytes / 3 : bytes / 2;
    if (hasPropertyLines(style)) {
        for (std::size_t i = 1; text.size() < part; ++i)
            text.add({l.property, "A", std::to_string(i), l.as, "Long"});
    }
    startDeclarations(text, style);
    const std::size_t declarationsEnd = text.size() + part;
    for (std::size_t i = 1; text.size() < declarationsEnd; ++i)
        text.add({l.declaration, "m_A", std::to_string(i), l.as, "Long"});
    if (!subsFollowDeclarations(style))
        text.add({});
    return text.fill(commentLine(style), bytes).take();
}

// Many names on one declaration's line.

std::string nameList(std::size_t bytes, std::string_view each)
{
    std::string names = "a1";
    for (std::size_t i = 2; names.size() < bytes; ++i)
        names += cat({", a", std::to_string(i), each});
    return names;
}

std::string manyNames(const CodeStyle& style, std::size_t bytes)
{
    const CodeLiterals& l = style.literals;
    Lines text(style);
    startDeclarations(text, style);
    return text.add({l.declaration, nameList(bytes, ""), l.as, "Long"}).take();
}

std::string manyNamesUnderComments(const CodeStyle& style, std::size_t bytes)
{
    const CodeLiterals& l = style.literals;
    Lines text(style);
    text.fill(commentLine(style), bytes / 2);
    return text.add({l.declaration, nameList(bytes / 2, ""), l.as, "Long"}).take();
}

std::string manyTypedNames(const CodeStyle& style, std::size_t bytes)
{
    const CodeLiterals& l = style.literals;
    Lines text(style);
    startDeclarations(text, style);
    const std::string each = cat({l.as, "Long"});
    return text.add({l.declaration, nameList(bytes, each), each}).take();
}

// Heads never closed.

std::string openGetters(const CodeStyle& style, std::size_t bytes)
{
    return Lines(style).fill(getterHeadLine(style, "A", "Long"), bytes).take();
}

// Only VBA writes an initializer; its head makes the reader try VBA whichever style is in use.
std::string openInitializers(const CodeStyle& style, std::size_t bytes)
{
    return Lines(style).fill(codeStyle(CodeStyleId::Vba).literals.initializer, bytes).take();
}

// Each setter's head with its change test, and neither closed.
std::string openChangeTests(const CodeStyle& style, std::size_t bytes)
{
    const CodeLiterals& l = style.literals;
    Lines text(style);
    while (text.size() < bytes) {
        text.add({setterHead(style, "Long"), "A", l.setterType, "Long", l.setterEnd});
        text.add({style.indent, l.testHead, "m_A", l.testTail});
    }
    return text.take();
}

// The same declaration many times.

std::string sameDeclaration(const CodeStyle& style, std::size_t bytes)
{
    const CodeLiterals& l = style.literals;
    Lines text(style);
    startDeclarations(text, style);
    text.fill(cat({l.declaration, "m_A", l.as, "Long"}), bytes);
    if (!subsFollowDeclarations(style))
        text.add({});
    return text.take();
}

std::string sameDeclarationWithGetter(const CodeStyle& style, std::size_t bytes)
{
    const CodeLiterals& l = style.literals;
    Lines text(style);
    if (hasPropertyLines(style))
        text.add({l.readProperty, "A", l.as, "Long"});
    startDeclarations(text, style);
    text.fill(cat({l.declaration, "m_A", l.as, "Long"}), bytes);
    if (!subsFollowDeclarations(style))
        text.add({});
    addGetter(text, style, "A", "m_A", "Long");
    return text.take();
}

using Build = std::string (*)(const CodeStyle&, std::size_t);

struct Shape
{
    const char* name;
    Build build;
};

constexpr Shape shapes[] = {
    {"long-line", longLine},
    {"long-line-getter", longLineGetter},
    {"long-line-setter", longLineSetter},
    {"comments", comments},
    {"comments-declaration", commentsThenDeclaration},
    {"comments-getter-head", commentsThenGetterHead},
    {"comment-runs", commentRuns},
    {"declarations-comments", declarationsThenComments},
    {"many-names", manyNames},
    {"many-names-comments", manyNamesUnderComments},
    {"many-typed-names", manyTypedNames},
    {"open-getters", openGetters},
    {"open-initializers", openInitializers},
    {"open-change-tests", openChangeTests},
    {"same-declaration", sameDeclaration},
    {"same-declaration-getter", sameDeclarationWithGetter},
};

enum class Reader { Code, Fields };

// One benchmark: a text, built when it first runs and kept for its repetitions.
struct Case
{
    Reader reader;
    std::string shape;
    const CodeStyle* style;
    Build build;
    std::string name;     // as the benchmark is registered
    std::string baseline; // the name of the benchmark it is compared with
    std::optional<std::string> text;
};

std::size_t textSize = std::size_t{1} << 20;

void readText(benchmark::State& state, Case* c)
{
    if (!c->text)
        c->text = c->build(*c->style, textSize);
    const std::string& text = *c->text;
    const FieldInputs inputs{"m_", {}, true};
    std::size_t properties = 0;
    std::size_t reported = 0;
    for (auto _ : state) {
        const CodeReading reading = c->reader == Reader::Code ? readCodeText(text, c->style->id)
                                                              : readFieldDeclarations(text, inputs);
        benchmark::DoNotOptimize(reading.properties.data());
        properties = reading.properties.size();
        reported = reading.report.size();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    // What the reader made of the text, to see that each shape is read as it is meant to be.
    state.counters["properties"] = static_cast<double>(properties);
    state.counters["reported"] = static_cast<double>(reported);
}

// The console's report, and the least time of every benchmark for the closing table. The table
// takes the CPU time: a reader runs on one thread, and on a busy machine the wall clock also
// counts the time that other processes had the core. Of the repetitions it takes the least: a
// reading does the same work each time, and whatever the machine does beside it only adds.
class TableReporter : public benchmark::ConsoleReporter
{
public:
    using ConsoleReporter::ConsoleReporter;

    void ReportRuns(const std::vector<Run>& reports) override
    {
        for (const Run& run : reports)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "min")
                m_least[run.run_name.function_name] = run.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(reports);
    }

    std::optional<double> least(const std::string& name) const
    {
        const auto found = m_least.find(name);
        return found == m_least.end() ? std::nullopt : std::optional(found->second);
    }

private:
    std::map<std::string, double> m_least;
};

std::string_view readerName(Reader reader)
{
    return reader == Reader::Code ? "code" : "fields";
}

void printTable(const std::vector<std::unique_ptr<Case>>& cases, const TableReporter& reporter)
{
    std::printf(
        "\nleast CPU time of the repetitions at --size=%zu, each against its baseline (the style's "
        "own code read with it in use; for fields, its field declarations)\n",
        textSize);
    std::printf("%-7s %-24s %-7s %9s %12s %10s\n", "reader", "shape", "style", "KB", "cpu ms",
                "ratio");
    for (const std::unique_ptr<Case>& c : cases) {
        const std::optional<double> ms = reporter.least(c->name);
        if (!ms || !c->text)
            continue;
        const std::optional<double> base = reporter.least(c->baseline);
        std::printf("%-7s %-24s %-7s %9.1f %12.3f", std::string(readerName(c->reader)).c_str(),
                    c->shape.c_str(), std::string(c->style->commandName).c_str(),
                    static_cast<double>(c->text->size()) / 1024.0, *ms);
        if (base && c->name != c->baseline)
            std::printf(" %9.2fx\n", *ms / *base);
        else
            std::printf(" %10s\n", "-");
    }
}

// Each code text as a file; false when one cannot be written.
bool writeTexts(const std::vector<std::unique_ptr<Case>>& cases, const std::string& folder)
{
    for (const std::unique_ptr<Case>& c : cases) {
        if (c->reader != Reader::Code)
            continue;
        const std::string text = c->build(*c->style, textSize);
        const std::string path = cat({folder, "/", c->shape, ".", c->style->commandName, ".txt"});
        std::FILE* file = std::fopen(path.c_str(), "wb");
        const bool written = file && std::fwrite(text.data(), 1, text.size(), file) == text.size();
        if (file && std::fclose(file) != 0)
            return false;
        if (!written) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // --size and --write-texts are this program's own: taken out before the library sees the
    // arguments.
    std::optional<std::string> textsFolder;
    std::vector<char*> arguments{argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--write-texts=", 14) == 0) {
            textsFolder = argv[i] + 14;
        } else if (std::strncmp(argv[i], "--size=", 7) == 0) {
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

    std::vector<std::unique_ptr<Case>> cases;
    const auto add = [&](Reader reader, std::string shape, const CodeStyle& style, Build build) {
        const std::string styleName(style.commandName);
        auto c = std::make_unique<Case>();
        c->reader = reader;
        c->shape = std::move(shape);
        c->style = &style;
        c->build = build;
        c->name = cat({readerName(reader), "/", c->shape, "/", styleName});
        c->baseline = cat({readerName(reader), "/baseline/", styleName});
        // Few iterations, as a reader that goes back over its text takes long at this size.
        benchmark::RegisterBenchmark(c->name.c_str(), readText, c.get())
            ->Unit(benchmark::kMillisecond)
            ->MinTime(0.1)
            ->Repetitions(5)
            ->ComputeStatistics("min",
                                [](const std::vector<double>& times) {
                                    return *std::min_element(times.begin(), times.end());
                                })
            ->ReportAggregatesOnly(true);
        cases.push_back(std::move(c));
    };
    for (const Reader reader : {Reader::Code, Reader::Fields}) {
        for (const CodeStyle& style : codeStyles())
            add(reader, "baseline", style,
                reader == Reader::Code ? generatedCode : fieldDeclarations);
        for (const Shape& shape : shapes)
            for (const CodeStyle& style : codeStyles())
                add(reader, shape.name, style, shape.build);
    }

    if (textsFolder)
        return writeTexts(cases, *textsFolder) ? 0 : 1;

    if (!initializeBenchmarks(std::move(arguments), Interleaving::On))
        return 1;
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printTable(cases, reporter);
    benchmark::Shutdown();
    return 0;
}
