// Times Paste Properties of 5,000 properties' code into an empty list (records, the rows
// shown for them and one rebuild of the code pane) against one Create with 5,000 listed, which
// rebuilds the pane with as much code. At the end a line gives the ratio of the medians.
//
// The code is what the generator writes for a list of varied properties, with CR LF as the
// clipboard carries it on Windows; the window reads it from the clipboard, as Ctrl+V does. The
// list for Create is filled by a paste, and each timed Create is undone with Delete outside the
// timed region.

#include "medianratio.h"
#include "model/records/propertylist.h"
#include "sampleproperties.h"
#include "tests/support/formtesting.h"
#include "ui/mainwindow/tform1.h"
#include "windowbenchmarks.h"

#include <benchmark/benchmark.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

#include <cstdio>
#include <string>

namespace {

constexpr int Count = 5000;

void BM_Paste(benchmark::State& state)
{
    TForm1& window = benchmarkWindow();
    for (auto _ : state) {
        state.PauseTiming();
        window.cmdEraseAllClick();
        QCoreApplication::processEvents();
        state.ResumeTiming();

        window.mnuPastePropertiesClick();

        state.PauseTiming();
        QCoreApplication::processEvents(); // paints, outside the time, as for Create
        state.ResumeTiming();
    }
    if (Properties.count() != static_cast<std::size_t>(Count))
        state.SkipWithError("the paste did not list every property");
}

void BM_CreateAt(benchmark::State& state)
{
    TForm1& window = benchmarkWindow();
    window.cmdEraseAllClick();
    window.mnuPastePropertiesClick();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        control<QLineEdit>(window, "txtPropertyName")->setText("Extra");
        state.ResumeTiming();

        window.cmdCreateClick();

        state.PauseTiming();
        setSelectedRow(window, rowCount(window) - 1);
        window.mnuDeleteClick();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    if (Properties.count() != static_cast<std::size_t>(Count))
        state.SkipWithError("the list did not keep its length");
}

} // namespace

BENCHMARK(BM_Paste)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_CreateAt)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

int main(int argc, char** argv)
{
    return windowBenchmarkMain(argc, argv, Interleaving::Off, [] {
        QGuiApplication::clipboard()->setText(QString::fromStdString(sampleCode(Count)));
        MedianRatioReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        const std::string listed = std::to_string(Count);
        reporter.printRatio("BM_Paste", "paste of " + listed, "BM_CreateAt",
                            "Create at " + listed + " listed");
    });
}
