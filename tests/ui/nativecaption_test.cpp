// A double-click on the window's caption as Windows reports it: WM_NCLBUTTONDBLCLK, posted to
// the window's queue as the system posts it, through the message loop, the window's procedure
// and the system's default handling.

#include "tests/support/formtesting.h"
#include "ui/services/aboutbox.h"

#include <QApplication>
#include <QLocale>
#include <QSignalSpy>
#include <QTimer>

#include <windows.h>

namespace {
HWND hwndOf(const TForm1& form)
{
    return reinterpret_cast<HWND>(form.winId());
}

int clientHeightOf(HWND hwnd)
{
    RECT r;
    GetClientRect(hwnd, &r);
    return r.bottom - r.top;
}

void postDoubleClick(HWND hwnd, int hitTest)
{
    RECT r;
    GetWindowRect(hwnd, &r);
    PostMessageW(hwnd, WM_NCLBUTTONDBLCLK, WPARAM(hitTest), MAKELPARAM(r.left + 40, r.top + 8));
}

// The roll-up limit from the system's metrics, at 96 dots per inch as under test.
int rollUpLimit()
{
    return GetSystemMetrics(SM_CYMIN) - GetSystemMetrics(SM_CYCAPTION) -
           2 * GetSystemMetrics(SM_CYDLGFRAME);
}
} // namespace

class NativeCaptionTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void init()
    {
        form = std::make_unique<TForm1>();
        QVERIFY(showActive(*form));
        WINDOW_CONTROLS(*form);
    }
    void cleanup() { form.reset(); }

    void captionRollsUpAndDownAndTheWindowStaysShown()
    {
        const HWND hwnd = hwndOf(*form);
        RECT before;
        GetWindowRect(hwnd, &before);
        const int created = clientHeightOf(hwnd);
        QSignalSpy finished(form.get(), &TForm1::rollFinished);
        // Every step leaves the window shown, down to an empty client area.
        bool alwaysVisible = true;
        connect(control<QTimer>(*form, "Timer1"), &QTimer::timeout, this,
                [&] { alwaysVisible = alwaysVisible && IsWindowVisible(hwnd); });

        postDoubleClick(hwnd, HTCAPTION);
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.takeFirst().at(0).toBool(), true);
        QVERIFY(alwaysVisible);
        QVERIFY(IsWindowVisible(hwnd));
        QVERIFY(!IsZoomed(hwnd));
        const int rolled = clientHeightOf(hwnd);
        QVERIFY2(
            rolled >= 0 && rolled <= std::max(0, rollUpLimit()),
            qPrintable(QStringLiteral("rolled up to %1, limit %2").arg(rolled).arg(rollUpLimit())));
        RECT up;
        GetWindowRect(hwnd, &up);
        QCOMPARE(up.left, before.left);
        QCOMPARE(up.top, before.top);
        QCOMPARE(up.right, before.right);

        postDoubleClick(hwnd, HTCAPTION);
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.takeFirst().at(0).toBool(), false);
        QVERIFY(alwaysVisible);
        // Back down in steps of 10 from where the roll-up ended, the last one ending exactly at
        // the created height.
        const int down = clientHeightOf(hwnd);
        QCOMPARE(down, created);
        QCOMPARE(form->clientHeight(), down);
    }

    void rollUpBelowWhatTheWindowCanReachEnds()
    {
        // A limit below an empty client area: the roll ends where the window stops, shown. Qt
        // hides a top-level widget of no height, so the last step asks for one pixel.
        form->setMetricsForTesting(FrameMetrics{-20, 0, 0});
        const HWND hwnd = hwndOf(*form);
        QSignalSpy finished(form.get(), &TForm1::rollFinished);
        postDoubleClick(hwnd, HTCAPTION);
        QVERIFY(finished.wait(10000));
        QVERIFY(IsWindowVisible(hwnd));
        QVERIFY(clientHeightOf(hwnd) <= 1);
        postDoubleClick(hwnd, HTCAPTION);
        QVERIFY(finished.wait(10000));
        QVERIFY(clientHeightOf(hwnd) >= 375);
    }

    void maximisedWindowRollsBackMaximised()
    {
        const HWND hwnd = hwndOf(*form);
        RECT normal;
        GetWindowRect(hwnd, &normal);
        // Maximised by the system's own command, as its caption button gives it.
        SendMessageW(hwnd, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
        QTRY_VERIFY(IsZoomed(hwnd) && form->isMaximized());
        RECT maximised;
        GetWindowRect(hwnd, &maximised);
        const QRect maximisedClient = form->geometry();
        QSignalSpy finished(form.get(), &TForm1::rollFinished);

        // It rolls up in place, out of the maximised state...
        postDoubleClick(hwnd, HTCAPTION);
        QVERIFY(finished.wait(10000));
        QVERIFY(!IsZoomed(hwnd));
        QCOMPARE(form->geometry().topLeft(), maximisedClient.topLeft());
        QCOMPARE(form->width(), maximisedClient.width());

        // ...and rolls back down maximised, where it was.
        postDoubleClick(hwnd, HTCAPTION);
        QVERIFY(finished.wait(10000));
        QTRY_VERIFY(IsZoomed(hwnd));
        RECT again;
        QTRY_VERIFY(GetWindowRect(hwnd, &again) && EqualRect(&again, &maximised));

        // The system's Restore gives back the size it had before it was maximised.
        SendMessageW(hwnd, WM_SYSCOMMAND, SC_RESTORE, 0);
        QTRY_VERIFY(!IsZoomed(hwnd));
        RECT restored;
        QTRY_VERIFY(GetWindowRect(hwnd, &restored) && EqualRect(&restored, &normal));
    }

    void otherHitTestsGetTheSystemsHandling_data()
    {
        QTest::addColumn<int>("hitTest");
        QTest::addColumn<bool>("staysOpen");
        QTest::newRow("icon closes the window") << int(HTSYSMENU) << false;
        QTest::newRow("left border does nothing") << int(HTLEFT) << true;
        QTest::newRow("bottom border does nothing") << int(HTBOTTOM) << true;
    }

    void otherHitTestsGetTheSystemsHandling()
    {
        QFETCH(int, hitTest);
        QFETCH(bool, staysOpen);
        const HWND hwnd = hwndOf(*form);
        RECT before;
        GetWindowRect(hwnd, &before);
        // Sent, not posted: when it returns, the system's default handling has run.
        SendMessageW(hwnd, WM_NCLBUTTONDBLCLK, WPARAM(hitTest),
                     MAKELPARAM(before.left + 1, before.top + 1));
        QCoreApplication::processEvents();
        QVERIFY(!control<QTimer>(*form, "Timer1")->isActive());
        // Closing is waited for; a window that is to stay open already has its answer.
        if (!staysOpen)
            QTRY_VERIFY(!form->isVisible());
        QCOMPARE(form->isVisible(), staysOpen);
        if (staysOpen) {
            RECT after;
            GetWindowRect(hwnd, &after);
            QVERIFY(EqualRect(&before, &after));
            QVERIFY(!IsZoomed(hwnd));
        }
    }

    // The system menu ends with a separator and About Propwright...; choosing it, which the
    // menu reports as WM_SYSCOMMAND with the item's command, opens the About box.
    void systemMenuEndsWithAbout()
    {
        const HWND hwnd = hwndOf(*form);
        const HMENU menu = GetSystemMenu(hwnd, FALSE);
        QVERIFY(menu);
        const int count = GetMenuItemCount(menu);
        QVERIFY(count >= 2);
        MENUITEMINFOW separator{};
        separator.cbSize = sizeof separator;
        separator.fMask = MIIM_FTYPE;
        QVERIFY(GetMenuItemInfoW(menu, count - 2, TRUE, &separator));
        QVERIFY(separator.fType & MFT_SEPARATOR);
        wchar_t text[64] = {};
        QVERIFY(GetMenuStringW(menu, count - 1, text, 64, MF_BYPOSITION) > 0);
        QCOMPARE(QString::fromWCharArray(text), QStringLiteral("About Propwright..."));

        // The box is modal: it is answered from a timer while its own event loop runs.
        QString opened;
        QTimer answer;
        answer.setInterval(10);
        connect(&answer, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<AboutBox*>(QApplication::activeModalWidget())) {
                answer.stop();
                opened = box->windowTitle();
                box->reject();
            }
        });
        answer.start();
        PostMessageW(hwnd, WM_SYSCOMMAND, GetMenuItemID(menu, count - 1), 0);
        QTRY_COMPARE(opened, QStringLiteral("About Propwright"));
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(form->isVisible());
    }

private:
    std::unique_ptr<TForm1> form;
};

QTEST_MAIN(NativeCaptionTest)
#include "nativecaption_test.moc"
