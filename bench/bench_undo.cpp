// Times the undo of Erase All with 5,000 properties listed (records put back, the list's view
// following them, the pane rebuilt once) against one Create with 5,000 listed, which rebuilds the
// pane with as much code. Then weighs the undo history that Erase All of 5,000 leaves against the
// list's own memory: the heap that the list's records take, and the heap that the history holds
// once the list is erased. Closing lines give both ratios.

#include "medianratio.h"
#include "model/records/propertylist.h"
#include "sampleproperties.h"
#include "tests/support/formtesting.h"
#include "ui/list/propertylistmodel.h"
#include "ui/mainwindow/tform1.h"
#include "windowbenchmarks.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QUndoStack>

#include <malloc.h>

#include <cstdio>
#include <string>

namespace {

constexpr int Count = 5000;

QUndoStack& history(TForm1& window)
{
    return *window.findChild<QUndoStack*>();
}

// The window with exactly the 5,000 pasted properties listed.
void listAll(TForm1& window)
{
    window.cmdEraseAllClick();
    window.mnuPastePropertiesClick();
    QCoreApplication::processEvents();
}

void BM_UndoEraseAll(benchmark::State& state)
{
    TForm1& window = benchmarkWindow();
    listAll(window);
    QAction* undo = control<QAction>(window, "mnuUndo");
    for (auto _ : state) {
        state.PauseTiming();
        window.cmdEraseAllClick();
        QCoreApplication::processEvents();
        state.ResumeTiming();

        undo->trigger();

        state.PauseTiming();
        QCoreApplication::processEvents(); // paints, outside the time, as for Create
        state.ResumeTiming();
    }
    if (Properties.count() != static_cast<std::size_t>(Count))
        state.SkipWithError("the undo did not list every property again");
}

void BM_CreateAt(benchmark::State& state)
{
    TForm1& window = benchmarkWindow();
    listAll(window);
    QAction* undo = control<QAction>(window, "mnuUndo");
    for (auto _ : state) {
        state.PauseTiming();
        control<QLineEdit>(window, "txtPropertyName")->setText("Extra");
        state.ResumeTiming();

        window.cmdCreateClick();

        state.PauseTiming();
        undo->trigger();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    if (Properties.count() != static_cast<std::size_t>(Count))
        state.SkipWithError("the list did not keep its length");
}

// The heap in use, small blocks and mapped ones.
long long heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.uordblks + info.hblkhd);
}

// The heap that the records of the 5,000 take, and the heap that the history holds
// after Erase All of them; each measured as what goes when it is released.
void printMemory()
{
    TForm1& window = benchmarkWindow();
    auto* list = qobject_cast<PropertyListModel*>(propertyList(window)->model());

    listAll(window);
    history(window).clear();
    const long long listed = heapInUse();
    // Taken out whole, the records go with their storage, as the history holds them.
    list->take(0, list->rowCount());
    const long long listMemory = listed - heapInUse();

    listAll(window);
    history(window).clear();
    window.cmdEraseAllClick();
    const long long erased = heapInUse();
    history(window).clear();
    const long long historyMemory = erased - heapInUse();

    std::printf("memory (KiB): list of %d %.0f, history after Erase All %.0f, ratio %.2fx\n", Count,
                listMemory / 1024.0, historyMemory / 1024.0,
                static_cast<double>(historyMemory) / static_cast<double>(listMemory));
}

} // namespace

BENCHMARK(BM_UndoEraseAll)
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
        reporter.printRatio("BM_UndoEraseAll", "undo of Erase All of " + listed, "BM_CreateAt",
                            "Create at " + listed + " listed");
        printMemory();
    });
}
