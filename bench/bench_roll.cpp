// Times the window's roll up to its caption bar and back down against the floor that its
// 5 ms timer sets: 37 steps of 10 px each way, between a client height of 375 and 5 (the first
// height at or below the roll-up limit of 10).
//     bench_roll [--rolls=N]      N rolls each way (default 9), alternating up and down
// Each roll is timed from the caption double-click to the rollFinished signal, with the time of
// its last step (the last tick that changed the height) beside it. The roll's last tick only
// ends it, so a roll takes 38 ticks: 190 ms at the timer's pace, 185 ms to its last step.
// Run it on a real X server through run_roll_bench.sh, or on any platform Qt is given.

#include "app/icon/appicon.h"
#include "barewindow.h"
#include "median.h"
#include "ui/mainwindow/tform1.h"
#include "ui/services/application.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <tuple>
#include <vector>

namespace {

constexpr int StepsEachWay = 37;
constexpr double TimerFloorMs = StepsEachWay * 5.0;

struct Roll
{
    double finishedMs = 0;    // double-click to rollFinished
    double lastStepMs = 0;    // double-click to the last tick that changed the height
    int ticks = 0;            // timer ticks, the ending one included
    int steps = 0;            // ticks that found the client height changed since the previous one
    double longestTickMs = 0; // the longest wait between two ticks (or the click and a tick)
    int endHeight = 0;
};

// One roll: the double-click, then the event loop runs until the roll has finished.
bool roll(TForm1& form, QTimer* timer, Roll& result)
{
    QElapsedTimer clock;
    QEventLoop loop;
    double previousTick = 0;
    int height = form.clientHeight();
    bool finished = false;

    // Connected after the window's own handler, so it sees the height that the tick has set.
    const auto tick = QObject::connect(timer, &QTimer::timeout, &loop, [&] {
        const double now = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        result.longestTickMs = std::max(result.longestTickMs, now - previousTick);
        previousTick = now;
        ++result.ticks;
        if (form.clientHeight() != height) {
            height = form.clientHeight();
            ++result.steps;
            result.lastStepMs = now;
        }
    });
    const auto done = QObject::connect(&form, &TForm1::rollFinished, &loop, [&] {
        result.finishedMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(5000, &loop, &QEventLoop::quit); // a roll that never ends

    clock.start();
    form.WMNCLButtonDblClk(HitTest::Caption);
    if (!finished)
        loop.exec();
    QObject::disconnect(tick);
    QObject::disconnect(done);
    result.endHeight = form.clientHeight();
    return finished;
}

// The same 37 steps of 10 pixels, on the same timer, done to a plain Qt window of the same
// contents: what resizing a window costs on the platform at all. Returns the milliseconds
// from the start to the ending tick.
double bareRoll(QWidget& window, int step)
{
    QTimer timer;
    timer.setInterval(5);
    timer.setTimerType(Qt::PreciseTimer);
    QEventLoop loop;
    int steps = 0;
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        if (steps == StepsEachWay) {
            timer.stop();
            loop.quit();
            return;
        }
        window.resize(window.width(), window.height() + step);
        ++steps;
    });
    QElapsedTimer clock;
    clock.start();
    timer.start();
    loop.exec();
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

void printRow(const char* name, const std::vector<Roll>& rolls, int expectedHeight)
{
    std::vector<double> finished, lastStep, longest;
    int ticksMin = 1 << 30, ticksMax = 0, stepsMin = 1 << 30, stepsMax = 0;
    QList<int> wrongEnds;
    for (const Roll& r : rolls) {
        finished.push_back(r.finishedMs);
        lastStep.push_back(r.lastStepMs);
        longest.push_back(r.longestTickMs);
        ticksMin = std::min(ticksMin, r.ticks);
        ticksMax = std::max(ticksMax, r.ticks);
        stepsMin = std::min(stepsMin, r.steps);
        stepsMax = std::max(stepsMax, r.steps);
        if (r.endHeight != expectedHeight)
            wrongEnds << r.endHeight;
    }
    const double f = median(finished), l = median(lastStep);
    std::printf("%-6s %12.1f %8.2fx %14.1f %8.2fx %7d-%-3d %6d-%-3d %12.1f", name, f,
                f / TimerFloorMs, l, l / TimerFloorMs, ticksMin, ticksMax, stepsMin, stepsMax,
                median(longest));
    if (!wrongEnds.isEmpty()) {
        std::printf("   %lld ended away from client height %d, at",
                    static_cast<long long>(wrongEnds.size()), expectedHeight);
        for (const int h : wrongEnds)
            std::printf(" %d", h);
    }
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv)
{
    int rolls = 9;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--rolls=", 8) == 0)
            rolls = std::max(1, std::atoi(argv[i] + 8));
    }

    TApplication::preparePlatform();
    TApplication app(argc, argv);
    app.setWindowIcon(applicationIcon()); // as the program starts; the caption bar draws it
    TForm1 form;
    form.show();
    form.activateWindow();
    if (!QTest::qWaitForWindowExposed(&form, 10000)) {
        std::fprintf(stderr, "the window was not exposed\n");
        return 1;
    }
    QTest::qWait(200); // lets the window manager's first notices of the new window arrive
    form.setMetricsForTesting(FrameMetrics{10, 0, 0}); // a roll-up limit of 10
    const int startHeight = form.clientHeight();
    const int rolledHeight = startHeight - 10 * StepsEachWay;
    QTimer* timer = form.findChild<QTimer*>(QStringLiteral("Timer1"));
    if (!timer) {
        std::fprintf(stderr, "the window has no Timer1\n");
        return 1;
    }

    std::vector<Roll> up, down;
    for (int i = 0; i < rolls; ++i) {
        for (std::vector<Roll>* list : {&up, &down}) {
            Roll r;
            if (!roll(form, timer, r)) {
                std::fprintf(stderr, "a roll did not finish within 5 s\n");
                return 1;
            }
            list->push_back(r);
            QTest::qWait(50); // the window system's last notices of this roll, outside the timing
        }
    }

    // The plain window, rolled the same number of times.
    QWidget bare;
    buildBareWindow(bare);
    bare.show();
    if (!QTest::qWaitForWindowExposed(&bare, 10000)) {
        std::fprintf(stderr, "the bare window was not exposed\n");
        return 1;
    }
    std::vector<double> bareUp, bareDown;
    for (int i = 0; i < rolls; ++i) {
        bareUp.push_back(bareRoll(bare, -10));
        QTest::qWait(50);
        bareDown.push_back(bareRoll(bare, 10));
        QTest::qWait(50);
    }

    std::printf("platform %s, client height %d, limit 10, %d rolls each way, medians\n",
                qPrintable(QGuiApplication::platformName()), startHeight, rolls);
    std::printf("floor: %d steps x 5 ms = %.0f ms (the roll's ending tick makes it %.0f ms)\n",
                StepsEachWay, TimerFloorMs, TimerFloorMs + 5);
    std::printf("%-6s %12s %9s %14s %9s %11s %10s %12s\n", "roll", "finished ms", "/floor",
                "last step ms", "/floor", "ticks", "steps", "longest tick");
    printRow("up", up, rolledHeight);
    printRow("down", down, startHeight);
    std::printf("a plain Qt window of the same contents, resized the same way:\n");
    for (const auto& [name, times, ours] :
         {std::tuple{"up", &bareUp, &up}, std::tuple{"down", &bareDown, &down}}) {
        std::vector<double> oursFinished;
        for (const Roll& r : *ours)
            oursFinished.push_back(r.finishedMs);
        const double b = median(*times);
        std::printf("%-6s %12.1f %8.2fx   the window's roll against it: %.2fx\n", name, b,
                    b / TimerFloorMs, median(oursFinished) / b);
    }
    return 0;
}
