// The drawn frame lays out its caption bar and the client, and gives the metrics from which
// the roll-up limit is computed.

#include "framedwindow.h"

#include <QLayout>
#include <QLocale>
#include <QScreen>

namespace {
// Small enough that the caption bar keeps its least height, 24 pixels, whatever the platform's
// font family: with the borders of 4 the figures below are then the same on every platform.
QFont smallFont()
{
    QFont font;
    font.setPixelSize(6);
    return font;
}
} // namespace

class TestFrameLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void framesTheWindowWithoutALayout()
    {
        FramedWindow w(smallFont());
        QVERIFY(w.drawn);
        QVERIFY(w.bar);
        QVERIFY(w.window.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(w.window.layout(), nullptr);
        QCOMPARE(w.bar->parentWidget(), &w.window);
        // Sized around the client from the margins, the client keeps the size it had.
        QVERIFY(w.show());
        QCOMPARE(w.client->size(), FramedWindow::ClientSize);
        QCOMPARE(w.window.size(), QSize(328, 232));
        QCOMPARE(w.client->geometry(), QRect(4, 28, 320, 200));
    }

    void clientFollowsResizes_data()
    {
        // The window's minimum height is the bar's 24 and the borders' 2 * 4: what is asked for
        // beyond it is the client's height; a window asked to be lower stays at its minimum.
        QTest::addColumn<QSize>("asked");
        QTest::addColumn<QRect>("client");
        QTest::addColumn<QRect>("bar");

        QTest::newRow("larger") << QSize(600, 432) << QRect(4, 28, 592, 400)
                                << QRect(4, 4, 592, 24);
        QTest::newRow("smaller") << QSize(250, 122) << QRect(4, 28, 242, 90)
                                 << QRect(4, 4, 242, 24);
        QTest::newRow("one pixel of client")
            << QSize(300, 33) << QRect(4, 28, 292, 1) << QRect(4, 4, 292, 24);
        QTest::newRow("client height 0")
            << QSize(300, 32) << QRect(4, 28, 292, 0) << QRect(4, 4, 292, 24);
        QTest::newRow("below the minimum")
            << QSize(300, 12) << QRect(4, 28, 292, 0) << QRect(4, 4, 292, 24);
    }

    void clientFollowsResizes()
    {
        QFETCH(QSize, asked);
        QFETCH(QRect, client);
        QFETCH(QRect, bar);
        FramedWindow w(smallFont());
        QVERIFY(w.show());

        w.window.resize(asked);

        QCOMPARE(w.window.minimumHeight(), 32);
        QCOMPARE(w.client->geometry(), client);
        QCOMPARE(w.bar->geometry(), bar);
        // The window is the client grown by the margins, whatever its size.
        QCOMPARE(w.client->size().grownBy(w.frame->clientMargins()), w.window.size());
    }

    void metricsGiveARollUpLimitOfZero()
    {
        FramedWindow w;
        QVERIFY(w.show());
        const FrameMetrics m = w.frame->metrics();
        QCOMPARE(m.cyDlgFrame, DrawnFrame::Border);
        QCOMPARE(m.cyCaption, w.bar->height());
        QCOMPARE(m.cyMin, w.window.minimumHeight());
        QCOMPARE(m.cyMin - m.cyCaption - 2 * m.cyDlgFrame, 0);
        QCOMPARE(w.frame->clientMargins(),
                 QMargins(m.cyDlgFrame, m.cyDlgFrame + m.cyCaption, m.cyDlgFrame, m.cyDlgFrame));
        // The caption bar has room for the title's line and some air above and below it.
        QVERIFY(m.cyCaption >= QFontMetrics(w.bar->titleFont()).height() + 8);
    }

    void maximisedWindowLosesItsBorders()
    {
        FramedWindow w(smallFont());
        QVERIFY(w.show());

        w.window.showMaximized();
        QTRY_VERIFY(w.window.isMaximized());
        const QSize screen = w.window.screen()->availableGeometry().size();
        QTRY_COMPARE(w.window.size(), screen);
        FrameMetrics m = w.frame->metrics();
        QCOMPARE(m.cyDlgFrame, 0);
        QCOMPARE(m.cyMin, 24);
        QCOMPARE(m.cyMin - m.cyCaption - 2 * m.cyDlgFrame, 0);
        QCOMPARE(w.frame->clientMargins(), QMargins(0, 24, 0, 0));
        QCOMPARE(w.bar->geometry(), QRect(0, 0, screen.width(), 24));
        QCOMPARE(w.client->geometry(), QRect(0, 24, screen.width(), screen.height() - 24));

        w.window.showNormal();
        QTRY_VERIFY(!w.window.isMaximized());
        m = w.frame->metrics();
        QCOMPARE(m.cyDlgFrame, DrawnFrame::Border);
        QCOMPARE(m.cyMin, 32);
        QTRY_COMPARE(w.client->geometry(), QRect(4, 28, 320, 200));
    }

    void captionGrowsWithTheWindowsFont()
    {
        FramedWindow w(smallFont());
        QVERIFY(w.show());
        // Wide enough for the buttons of the larger bar, which grow with it.
        w.window.resize(600, 232);
        QCOMPARE(w.frame->metrics().cyCaption, 24);
        QFont large = w.window.font();
        large.setPixelSize(40);
        w.window.setFont(large);

        // How far the bar grows depends on the font family; the client keeps to the space
        // below it in the window, which keeps its size.
        const FrameMetrics m = w.frame->metrics();
        const int caption = m.cyCaption;
        QVERIFY(caption > 24);
        QCOMPARE(w.bar->height(), caption);
        QCOMPARE(m.cyMin - m.cyCaption - 2 * m.cyDlgFrame, 0);
        QCOMPARE(w.window.size(), QSize(600, 232));
        QCOMPARE(w.client->geometry(), QRect(4, 4 + caption, 592, 224 - caption));
    }

    void destroyingTheFrameTakesTheBarAway()
    {
        FramedWindow w;
        QVERIFY(w.show());
        w.frame.reset();
        QCOMPARE(w.window.findChild<CaptionBar*>(), nullptr);
        // The window no longer lays out the client.
        const QRect client = w.client->geometry();
        w.window.resize(w.window.size() + QSize(50, 50));
        QCOMPARE(w.client->geometry(), client);
    }
};

QTEST_MAIN(TestFrameLayout)
#include "framelayout_test.moc"
