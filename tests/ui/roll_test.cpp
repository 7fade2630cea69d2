// Stay on top, and the roll up to the caption bar and down again.

#include "tests/support/formtesting.h"

#include "ui/platform/captionbar.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLocale>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>

#include <functional>

class RollTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void init();
    void cleanup() { form.reset(); }

    void rollSteps_data();
    void rollSteps();
    void rollWithTheRealTimer();
    void doubleClickDuringARoll_data();
    void doubleClickDuringARoll();
    void otherHitTestsPassThrough_data();
    void otherHitTestsPassThrough();
    void resizeBetweenTicks_data();
    void resizeBetweenTicks();
    void lateNoticeWhenTheRollEnds_data();
    void lateNoticeWhenTheRollEnds();
    void windowSystemKeepsTheWindowTall();
    void usableSizeHeldButForTheRoll();
    void rollOfAMaximisedWindow_data();
    void rollOfAMaximisedWindow();
    void rollBeforeTheMaximiseArrives_data();
    void rollBeforeTheMaximiseArrives();
    void topMost();

private:
    QTimer* timer() const { return control<QTimer>(*form, "Timer1"); }
    void setClientHeight(int h) { form->resize(form->width(), frameHeight() + h); }
    int frameHeight() const { return form->height() - form->clientArea()->height(); }
    // Ticks by hand until the roll ends; returns the client height after each tick.
    QList<int> tickToEnd();
    void doubleClickCaption();
    // The caption's maximise or restore button, or the system's maximise or restore.
    void clickMaximizeButton();

    std::unique_ptr<TForm1> form;
};

void RollTest::init()
{
    form = std::make_unique<TForm1>();
    form->setMetricsForTesting(FrameMetrics{10, 0, 0}); // a roll-up limit of 10
    QVERIFY(showActive(*form));
    WINDOW_CONTROLS(*form);
}

QList<int> RollTest::tickToEnd()
{
    QList<int> heights;
    while (timer()->isActive() && heights.size() < 1000) {
        form->Timer1Timer();
        heights << form->clientArea()->height();
    }
    return heights;
}

static QList<int> range(int from, int to, int step)
{
    QList<int> r;
    for (int h = from; step > 0 ? h <= to : h >= to; h += step)
        r << h;
    return r;
}

void RollTest::rollSteps_data()
{
    QTest::addColumn<int>("startHeight");  // the client height before the roll-up
    QTest::addColumn<int>("rolledHeight"); // a height the user gives the rolled-up window, or 0
    QTest::addColumn<QList<int>>("up");    // client height after each tick of the roll-up
    QTest::addColumn<QList<int>>("down");

    // The last tick of each roll only ends it, so it repeats the height.
    QTest::newRow("from 375") << 375 << 0 << range(365, 5, -10) + QList<int>{5}
                              << range(15, 375, 10) + QList<int>{375};
    // The roll down ends exactly at the height the window was created with, never part of a
    // step above it.
    QTest::newRow("resized to 402 first") << 402 << 0 << range(392, 2, -10) + QList<int>{2}
                                          << range(12, 372, 10) + QList<int>{375, 375};
    QTest::newRow("from the smallest usable height")
        << 231 << 0 << range(221, 1, -10) + QList<int>{1}
        << range(11, 371, 10) + QList<int>{375, 375};
    QTest::newRow("enlarged while rolled up")
        << 375 << 400 << range(365, 5, -10) + QList<int>{5} << QList<int>{400};
}

void RollTest::rollSteps()
{
    QFETCH(int, startHeight);
    QFETCH(int, rolledHeight);
    QFETCH(QList<int>, up);
    QFETCH(QList<int>, down);

    setClientHeight(startHeight);
    const QRect before = form->geometry();
    QSignalSpy finished(form.get(), &TForm1::rollFinished);

    QVERIFY(form->WMNCLButtonDblClk(HitTest::Caption));
    QVERIFY(timer()->isActive());
    QCOMPARE(tickToEnd(), up);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.takeFirst().at(0).toBool(), true);
    // Only the bottom edge moved.
    QCOMPARE(form->geometry().topLeft(), before.topLeft());
    QCOMPARE(form->width(), before.width());

    if (rolledHeight)
        setClientHeight(rolledHeight);
    QVERIFY(form->WMNCLButtonDblClk(HitTest::Caption));
    QCOMPARE(tickToEnd(), down);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.takeFirst().at(0).toBool(), false);
    QCOMPARE(form->geometry().topLeft(), before.topLeft());
}

void RollTest::rollWithTheRealTimer()
{
    QSignalSpy finished(form.get(), &TForm1::rollFinished);
    QList<int> heights;
    connect(timer(), &QTimer::timeout, this, [&] { heights << form->clientArea()->height(); });

    QElapsedTimer clock;
    clock.start();
    form->WMNCLButtonDblClk(HitTest::Caption);
    QVERIFY(finished.wait(5000));
    // One step per tick of a 5 ms timer, never sooner: 37 ticks take 36 intervals at least.
    QVERIFY2(clock.elapsed() >= 36 * 5, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(heights, range(365, 5, -10) + QList<int>{5});
    // A window manager's late notices of earlier steps may still arrive; the last is the end's.
    QTRY_COMPARE(form->clientArea()->height(), 5);
    QVERIFY(!timer()->isActive());

    heights.clear();
    form->WMNCLButtonDblClk(HitTest::Caption);
    QVERIFY(finished.wait(5000));
    QCOMPARE(heights.size(), 38);
    QTRY_COMPARE(form->clientArea()->height(), 375);
    // The layout holds again once the window is back down.
    QCOMPARE(control(*form, "txtCode")->geometry(), QRect(0, 167, 726, 208));
}

void RollTest::doubleClickDuringARoll_data()
{
    QTest::addColumn<bool>("down");
    QTest::newRow("rolling up") << false;
    QTest::newRow("rolling down") << true;
}

void RollTest::doubleClickDuringARoll()
{
    QFETCH(bool, down);
    if (down) {
        form->WMNCLButtonDblClk(HitTest::Caption);
        tickToEnd();
    }
    form->WMNCLButtonDblClk(HitTest::Caption);
    form->Timer1Timer();
    form->Timer1Timer();
    const int h = form->clientArea()->height();
    QVERIFY(form->WMNCLButtonDblClk(HitTest::Caption)); // neither reverses nor restarts
    QVERIFY(timer()->isActive());
    form->Timer1Timer();
    QCOMPARE(form->clientArea()->height(), down ? h + 10 : h - 10);
    const QList<int> rest = tickToEnd();
    QCOMPARE(rest.last(), down ? 375 : 5);
}

void RollTest::otherHitTestsPassThrough_data()
{
    QTest::addColumn<int>("hitTest");
    QTest::newRow("icon") << int(HitTest::SysMenu);
    QTest::newRow("client") << int(HitTest::Client);
    QTest::newRow("left border") << int(HitTest::Left);
    QTest::newRow("bottom border") << int(HitTest::Bottom);
    QTest::newRow("minimise button") << int(HitTest::MinButton);
    QTest::newRow("maximise button") << int(HitTest::MaxButton);
    QTest::newRow("close button") << int(HitTest::Close);
}

void RollTest::otherHitTestsPassThrough()
{
    QFETCH(int, hitTest);
    const QRect before = form->geometry();
    QVERIFY(!form->WMNCLButtonDblClk(static_cast<HitTest>(hitTest)));
    QVERIFY(!timer()->isActive());
    QCOMPARE(form->geometry(), before);
}

void RollTest::resizeBetweenTicks_data()
{
    QTest::addColumn<int>("resizedTo");
    QTest::addColumn<int>("nextHeight");
    // After the ticks 365 and 355: a late notice of the roll's own 365 is an echo...
    QTest::newRow("echo of an earlier step") << 365 << 345;
    // ...while any other height is the user's resize, and the roll goes on from there.
    QTest::newRow("user made it smaller") << 300 << 290;
    QTest::newRow("user made it larger") << 390 << 380;
}

void RollTest::resizeBetweenTicks()
{
    QFETCH(int, resizedTo);
    QFETCH(int, nextHeight);
    form->WMNCLButtonDblClk(HitTest::Caption);
    form->Timer1Timer();
    form->Timer1Timer();
    QCOMPARE(form->clientArea()->height(), 355);
    setClientHeight(resizedTo);
    form->Timer1Timer();
    QCOMPARE(form->clientArea()->height(), nextHeight);
}

void RollTest::lateNoticeWhenTheRollEnds_data()
{
    QTest::addColumn<bool>("down");
    QTest::addColumn<int>("end"); // the height the last step set, from 375 with a limit of 10
    QTest::newRow("rolling up") << false << 5;
    QTest::newRow("rolling down") << true << 375;
}

// The window manager's notice of the last step but one arrives just before the tick that ends
// the roll: the window ends at the height the last step set, not at the stale one.
void RollTest::lateNoticeWhenTheRollEnds()
{
    QFETCH(bool, down);
    QFETCH(int, end);
    if (down) {
        QVERIFY(form->WMNCLButtonDblClk(HitTest::Caption));
        tickToEnd();
    }
    QVERIFY(form->WMNCLButtonDblClk(HitTest::Caption));
    while (form->clientArea()->height() != end)
        form->Timer1Timer();
    setClientHeight(down ? end - 10 : end + 10);
    form->Timer1Timer();
    QVERIFY(!timer()->isActive());
    QCOMPARE(form->clientArea()->height(), end);
}

void RollTest::windowSystemKeepsTheWindowTall()
{
    // A limit below what the window can reach: the roll-up ends where the window stops. A
    // drawn frame lets the client shrink to nothing; where the system draws the frame, the
    // window is the client, and the roll asks for one pixel at least, as Qt hides a top-level
    // widget of no height.
    const int stop = form->findChild<CaptionBar*>() ? 0 : 1;
    form->setMetricsForTesting(FrameMetrics{-20, 0, 0});
    QSignalSpy finished(form.get(), &TForm1::rollFinished);
    form->WMNCLButtonDblClk(HitTest::Caption);
    // Steps of 10 down to 5, then one to where the window stops; the next step leaves the
    // height as it was and ends the roll there.
    QCOMPARE(tickToEnd(), (range(365, 5, -10) + QList<int>{stop, stop}));
    QCOMPARE(finished.size(), 1);
    // And the window rolls down again, in steps of 10 from there, the last one ending exactly
    // at 375.
    form->WMNCLButtonDblClk(HitTest::Caption);
    QCOMPARE(tickToEnd(), (range(stop + 10, stop + 370, 10) + QList<int>{375, 375}));
}

// Not rolled up, the window cannot be made smaller than its fixed controls need plus a list
// and a pane that can still be used; the roll itself goes below that, and the limit is back
// once the window has rolled down.
void RollTest::usableSizeHeldButForTheRoll()
{
    // No more than the screen holds with the frame: at scale 2 the test's screen is smaller.
    const QSize frame = form->frameGeometry().size() - form->clientArea()->size();
    const QSize usable =
        QSize(477, 231).boundedTo(form->screen()->availableGeometry().size() - frame);
    form->resize(100, 100);
    QCOMPARE(form->clientArea()->size(), usable);
    QCOMPARE(control(*form, "cmdCopy")->geometry(), QRect(266, 129, 84, 33));

    form->resize(form->width(), form->height() - form->clientArea()->height() + 375);
    QVERIFY(form->WMNCLButtonDblClk(HitTest::Caption));
    tickToEnd();
    QCOMPARE(form->clientArea()->height(), 5);
    QVERIFY(form->WMNCLButtonDblClk(HitTest::Caption));
    tickToEnd();
    QCOMPARE(form->clientArea()->height(), 375);
    form->resize(100, 100);
    QCOMPARE(form->clientArea()->size(), usable);
}

void RollTest::rollOfAMaximisedWindow_data()
{
    // The accessible name of the caption's maximise button while the window is rolled up from
    // maximised; none where the system draws the caption: the window has no button of its own.
    QTest::addColumn<QString>("maximizeName");
#ifdef Q_OS_WIN
    QTest::newRow("system's caption") << QString();
#else
    QTest::newRow("drawn caption") << "Maximize";
#endif
}

void RollTest::rollOfAMaximisedWindow()
{
    QFETCH(QString, maximizeName);
    const QRect normal = form->geometry();
    clickMaximizeButton();
    // Maximised once the window covers the screen's free area (with its frame, where the
    // system draws one).
    QTRY_VERIFY(form->isMaximized() &&
                form->frameGeometry().contains(form->screen()->availableGeometry()));
    const QRect maximised = form->geometry();
    QCOMPARE(form->normalGeometry(), normal);

    QSignalSpy finished(form.get(), &TForm1::rollFinished);
    QList<int> heights;
    connect(timer(), &QTimer::timeout, this, [&] { heights << form->clientArea()->height(); });
    doubleClickCaption();
    // The window leaves the maximised state at once, keeping its maximised place and size.
    QVERIFY(timer()->isActive());
    QVERIFY(!form->isMaximized());
    QVERIFY(finished.wait(10000));
    QVERIFY(!form->isMaximized());
    QVERIFY(!(form->windowHandle()->windowStates() & Qt::WindowMaximized));
    QCOMPARE(form->geometry().topLeft(), maximised.topLeft());
    QCOMPARE(form->width(), maximised.width());
    // Every step takes 10 pixels, from the kept height on, down to the limit; the last tick only
    // ends the roll.
    const int kept = maximised.height() - frameHeight();
    const int end = heights.value(heights.size() - 1);
    QVERIFY2(end <= 10 && end > 0, qPrintable(QString::number(end)));
    QCOMPARE(heights, range(kept - 10, end, -10) + QList<int>{end});
    // A drawn caption's maximise button offers to maximise again.
    const auto* maximize = form->findChild<QAbstractButton*>("maximizeButton");
    QCOMPARE(maximize ? maximize->accessibleName() : QString(), maximizeName);

    // Rolled down, it goes past the height it was created with, up to the height it had
    // maximised, and is maximised again where it was.
    heights.clear();
    doubleClickCaption();
    QVERIFY(finished.wait(10000));
    // The last tick ends the roll and maximises the window, by way of the size it had before.
    QCOMPARE(heights.mid(0, heights.size() - 1), range(end + 10, kept + 9, 10));
    QTRY_VERIFY(form->isMaximized());
    QTRY_COMPARE(form->geometry(), maximised);
    QCOMPARE(form->normalGeometry(), normal);

    // Restore gives back the size it had before it was maximised.
    clickMaximizeButton();
    QTRY_VERIFY(!form->isMaximized());
    QTRY_COMPARE(form->geometry(), normal);
}

namespace {
// Calls back on the first event of a type that the window system delivers to an object.
class FirstEvent : public QObject
{
public:
    FirstEvent(QObject* watched, QEvent::Type type, std::function<void()> then)
        : m_type(type), m_then(std::move(then))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (m_then && event->type() == m_type && event->spontaneous())
            std::exchange(m_then, {})();
        return false;
    }

private:
    QEvent::Type m_type;
    std::function<void()> m_then;
};

// Whether the window manager of the X session shows the window maximised, asked of the X server
// directly: the window's own events stay queued meanwhile.
bool managerShowsMaximized(WId window)
{
    QProcess xprop;
    xprop.start("xprop", {"-id", QString::number(window), "_NET_WM_STATE"});
    return xprop.waitForFinished() && xprop.readAll().contains("_NET_WM_STATE_MAXIMIZED_VERT");
}

bool signalProcess(const QString& signal, const QString& pid)
{
    return QProcess::execute("kill", {"-" + signal, pid}) == 0;
}
} // namespace

void RollTest::rollBeforeTheMaximiseArrives_data()
{
    QTest::addColumn<QString>("when");
    // In the same turn of the event loop as the maximise: the window system has answered nothing,
    // and the window still has its normal place and size.
    QTest::newRow("before any answer") << "at once";
    // A window manager answers the request with a state notice and a new geometry, in some
    // order, each a turn of the event loop of its own.
    QTest::newRow("on the state notice") << "state";
    QTest::newRow("on the first resize") << "resize";
    QTest::newRow("on the first move") << "move";
    // The window manager maximised the window but stops before it reads the roll's requests: its
    // notice that the window is maximised comes after the roll has left that state, and the
    // whole roll up and down runs before it takes the requests of the roll.
    QTest::newRow("window manager held") << "held";
}

// A roll that begins while the window system's answers to a maximise are still on their way:
// the window still rolls down maximised, and Restore gives the size it had before.
void RollTest::rollBeforeTheMaximiseArrives()
{
    QFETCH(QString, when);
    const bool answersLater = QGuiApplication::platformName() == "xcb";
    if (when != "at once" && !answersLater)
        QSKIP("the window system answers a maximise within the call");
    const QString managerPid = qEnvironmentVariable("PROPWRIGHT_WM_PID");
    if (when == "held" && managerPid.isEmpty())
        QSKIP("no window manager to hold: run under tests/x11/in_xsession.sh");

    const QRect normal = form->geometry();
    QSignalSpy finished(form.get(), &TForm1::rollFinished);
    bool begun = false;
    const auto begin = [&] {
        begun = true;
        doubleClickCaption();
    };
    // The caption is double-clicked once the event that starts it has been delivered.
    const auto beginNext = [&] { QTimer::singleShot(0, form.get(), begin); };
    std::unique_ptr<FirstEvent> trigger;
    if (when == "state")
        trigger = std::make_unique<FirstEvent>(form->windowHandle(), QEvent::WindowStateChange,
                                               beginNext);
    else if (when == "resize")
        trigger = std::make_unique<FirstEvent>(form.get(), QEvent::Resize, beginNext);
    else if (when == "move")
        trigger = std::make_unique<FirstEvent>(form.get(), QEvent::Move, beginNext);

    form->showMaximized();
    if (when == "at once")
        begin();
    if (when == "held") {
        QTRY_VERIFY(managerShowsMaximized(form->winId()));
        QVERIFY(signalProcess("STOP", managerPid));
        begin();
        const bool rolled = finished.wait(10000) && (doubleClickCaption(), finished.wait(10000));
        QVERIFY(signalProcess("CONT", managerPid));
        QVERIFY(rolled);
    } else {
        QTRY_VERIFY(begun);
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.last().at(0).toBool(), true);
        doubleClickCaption();
        QVERIFY(finished.wait(10000));
    }
    QCOMPARE(finished.last().at(0).toBool(), false);

    // Maximised as the window system has it too, covering the screen's free area.
    QTRY_VERIFY(form->isMaximized());
    QTRY_VERIFY(form->windowHandle()->windowStates() & Qt::WindowMaximized);
    QTRY_VERIFY(form->frameGeometry().contains(form->screen()->availableGeometry()));
    if (answersLater)
        QTRY_VERIFY(managerShowsMaximized(form->winId()));
    QCOMPARE(form->normalGeometry(), normal);
    clickMaximizeButton();
    QTRY_VERIFY(!form->isMaximized());
    QTRY_COMPARE(form->geometry(), normal);
}

void RollTest::doubleClickCaption()
{
    // Through the drawn caption where there is one, as the window system delivers the clicks;
    // the system's frame reports the double-click to the handler.
    if (const auto* bar = form->findChild<CaptionBar*>()) {
        QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, {},
                           bar->mapTo(form.get(), bar->titleRect().center()));
    } else {
        QVERIFY(form->WMNCLButtonDblClk(HitTest::Caption));
    }
}

void RollTest::clickMaximizeButton()
{
    auto* button = form->findChild<QAbstractButton*>("maximizeButton");
    if (!button) {
        if (form->isMaximized())
            form->showNormal();
        else
            form->showMaximized();
        return;
    }
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                      button->mapTo(form.get(), button->rect().center()));
}

void RollTest::topMost()
{
    auto* box = control<QCheckBox>(*form, "chkTopMost");
    const QRect before = form->geometry();
    const WId id = form->winId();

    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(form->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(form->winId(), id);
    QVERIFY(form->isVisible());
    QCOMPARE(form->geometry(), before);

    // Switched while rolled up, it changes nothing of the roll.
    form->WMNCLButtonDblClk(HitTest::Caption);
    tickToEnd();
    const QRect rolled = form->geometry();
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(!form->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(form->winId(), id);
    QCOMPARE(form->geometry(), rolled);
    QVERIFY(!timer()->isActive());

    // The keyboard works it too; focus stays where it is.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
    QVERIFY(form->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(QApplication::focusWidget(), box);
}

QTEST_MAIN(RollTest)
#include "roll_test.moc"
