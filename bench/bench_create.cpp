// Times one Create (the Create button's handler: the record, its row shown, the whole
// code pane rebuilt) with 1,000 and 10,000 properties already listed, against a bare setPlainText
// of the same text into a code pane, the floor for any Create: the pane must show that text.
//
// One window serves every run: the list is filled through the window's own Create once, and
// each timed Create is undone with the window's Delete outside the timed region, so that the
// count stays N. The floor pane likewise holds the text of N properties before each timed call.
// At the end a table gives the ratio of the medians.

#include "model/records/propertylist.h"
#include "model/writing/codetext.h"
#include "sampleproperties.h"
#include "tests/support/formtesting.h"
#include "ui/mainwindow/tform1.h"
#include "ui/services/boxtext.h"
#include "windowbenchmarks.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFont>
#include <QPlainTextEdit>

#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// The inputs of the i-th sample property, as the user types them.
void fillInputs(const TForm1& form, int i)
{
    const TProperty p = sampleProperty(i);
    QStringList help;
    for (const std::string& line : p.Help)
        help << QString::fromStdString(line);
    setInputs(form, {QString::fromStdString(p.Description), QString::fromStdString(p.AType),
                     QString::fromStdString(p.DefaultValue), help.join('\n'), p.ARead, p.AWrite,
                     QString::fromStdString(p.APrefix), p.ATest});
}

// The window, shown, with exactly n properties listed.
TForm1& formWith(int n)
{
    TForm1& form = benchmarkWindow();
    if (static_cast<int>(Properties.count()) > n)
        form.cmdEraseAllClick();
    // Each Create rebuilds the whole pane, so filling takes time in the square of n: minutes
    // for 10,000. Progress goes to stderr.
    QElapsedTimer clock;
    clock.start();
    for (int i = static_cast<int>(Properties.count()); i < n; ++i) {
        fillInputs(form, i);
        form.cmdCreateClick();
        if (i % 100 == 99)
            QCoreApplication::processEvents(); // paints now and then, as a user would see them
        if (i % 1000 == 999)
            std::fprintf(stderr, "filled %d of %d properties in %.0f s\n", i + 1, n,
                         clock.elapsed() / 1000.0);
    }
    QCoreApplication::processEvents();
    return form;
}

// Deletes the last property as the user would: select its row, then Delete.
void deleteLast(TForm1& form)
{
    setSelectedRow(form, rowCount(form) - 1);
    form.mnuDeleteClick();
}

// The code pane's text with n properties listed and after one more Create, as the window
// makes them; kept for the floor, so that its runs need no list of their own.
struct PaneTexts
{
    QString before;
    QString after;
    QFont font;
    QSize size;
};

std::map<int, PaneTexts> paneTextCache;

const PaneTexts& paneTexts(int n)
{
    auto& cache = paneTextCache;
    auto found = cache.find(n);
    if (found != cache.end())
        return found->second;
    TForm1& form = formWith(n);
    const QPlainTextEdit* pane = control<QPlainTextEdit>(form, "txtCode");
    PaneTexts texts;
    texts.before = pane->toPlainText();
    fillInputs(form, n);
    form.cmdCreateClick();
    texts.after = pane->toPlainText();
    texts.font = pane->font();
    texts.size = pane->size();
    deleteLast(form);
    return cache.emplace(n, std::move(texts)).first->second;
}

void BM_Create(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    TForm1& form = formWith(n);
    paneTexts(n); // while the list has n properties
    int next = n;
    for (auto _ : state) {
        state.PauseTiming();
        fillInputs(form, next++);
        state.ResumeTiming();

        form.cmdCreateClick();

        state.PauseTiming();
        deleteLast(form);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    if (static_cast<int>(Properties.count()) != n)
        state.SkipWithError("the list did not keep its length");
}

// The floor: a code pane like the window's, holding the text of n properties, given the text
// of n + 1 (the list after a Create).
void BM_SetPlainText(benchmark::State& state)
{
    const PaneTexts& texts = paneTexts(static_cast<int>(state.range(0)));
    QPlainTextEdit pane;
    pane.setLineWrapMode(QPlainTextEdit::NoWrap);
    pane.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pane.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pane.setFont(texts.font);
    pane.resize(texts.size);
    pane.show();
    for (auto _ : state) {
        state.PauseTiming();
        pane.setPlainText(texts.before);
        QCoreApplication::processEvents();
        state.ResumeTiming();

        pane.setPlainText(texts.after);
    }
}

// Where the time of a Create goes, beside the floor: the same setPlainText into the window's own
// code pane, and the code text that the window makes for the pane.
void BM_WindowPaneSetPlainText(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const PaneTexts& texts = paneTexts(n);
    QPlainTextEdit* pane = control<QPlainTextEdit>(formWith(n), "txtCode");
    for (auto _ : state) {
        state.PauseTiming();
        pane->setPlainText(texts.before);
        QCoreApplication::processEvents();
        state.ResumeTiming();

        pane->setPlainText(texts.after);
    }
    pane->setPlainText(texts.before); // as the list is: n properties
}

void BM_CodeText(benchmark::State& state)
{
    formWith(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QString text = toQString(generateCodeText(Properties, defaultCodeStyle(), "\n"));
        benchmark::DoNotOptimize(text.data());
    }
}

// The console's report, and a table of the median of each benchmark by list length with the
// ratio of Create to its floor. It serves several passes and tells the context once.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    using ConsoleReporter::ConsoleReporter;

    bool ReportContext(const Context& context) override
    {
        if (m_contextTold)
            return true;
        m_contextTold = true;
        return ConsoleReporter::ReportContext(context);
    }

    void ReportRuns(const std::vector<Run>& reports) override
    {
        for (const Run& run : reports)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                m_medians[std::stoi(run.run_name.args)][run.run_name.function_name] =
                    run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(reports);
    }

    void printTable() const
    {
        std::printf("\nmedians (ms)  %12s %14s %8s   %22s %10s\n", "Create", "setPlainText",
                    "ratio", "window pane setPlainText", "code text");
        for (const auto& [n, medians] : m_medians) {
            const auto get = [&medians](const char* name) {
                const auto found = medians.find(name);
                return found == medians.end() ? -1.0 : found->second;
            };
            const double create = get("BM_Create"), floor = get("BM_SetPlainText");
            std::printf("%-13d %12.3f %14.3f", n, create, floor);
            if (create > 0 && floor > 0)
                std::printf(" %7.2fx", create / floor);
            else
                std::printf(" %8s", "-");
            std::printf("   %22.3f %10.3f\n", get("BM_WindowPaneSetPlainText"), get("BM_CodeText"));
        }
    }

private:
    bool m_contextTold = false;
    std::map<int, std::map<std::string, double>> m_medians; // by list length, by benchmark
};

} // namespace

BENCHMARK(BM_Create)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_SetPlainText)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_WindowPaneSetPlainText)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_CodeText)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The repetitions of the benchmarks of one list length run interleaved in random order, so
// that a burst of load from other processes falls on all of them alike. The lengths run one
// after the other: the list is filled once for each.
int main(int argc, char** argv)
{
    return windowBenchmarkMain(argc, argv, Interleaving::On, [] {
        RatioReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Defaults
                                                     : benchmark::ConsoleReporter::OO_Tabular);
        const std::string filter = benchmark::GetBenchmarkFilter();
        if (filter.empty() || filter == "." || filter == "all") {
            for (const char* n : {"/1000/", "/10000/"})
                benchmark::RunSpecifiedBenchmarks(&reporter, n);
        } else {
            benchmark::RunSpecifiedBenchmarks(&reporter);
        }
        reporter.printTable();
        paneTextCache.clear();
    });
}
