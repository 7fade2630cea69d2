// The drawn frame lays out its caption bar and the client, and gives the metrics from which
// the roll-up limit is computed.

#include "framedwindow.h"

#include <QLayout>
#include <QLocale>
#include <QScreen>

namespace {
QRect expectedClient(const QWidget& window, int caption, int border)
{
    return {border, border + caption, std::max(0, window.width() - 2 * border),
            std::max(0, window.height() - caption - 2 * border)};
}
} // namespace

class TestFrameLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void framesTheWindowWithoutALayout()
    {
        FramedWindow w;
        QVERIFY(w.drawn);
        QVERIFY(w.bar);
        QVERIFY(w.window.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(w.window.layout(), nullptr);
        QCOMPARE(w.bar->parentWidget(), &w.window);
        // Sized around the client from the margins, the client keeps the size it had.
        QVERIFY(w.show());
        QCOMPARE(w.client->size(), FramedWindow::ClientSize);
        QCOMPARE(w.client->geometry(),
                 expectedClient(w.window, w.drawn->captionHeight(), DrawnFrame::Border));
    }

    void clientFollowsResizes_data()
    {
        // The height asked for is given beyond the window's minimum height, which leaves a
        // client height of exactly that much; a window asked to be lower stays at its minimum.
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("beyondMinimum");
        QTest::addColumn<int>("clientHeight");

        QTest::newRow("larger") << 600 << 400 << 400;
        QTest::newRow("smaller") << 250 << 90 << 90;
        QTest::newRow("one pixel of client") << 300 << 1 << 1;
        QTest::newRow("client height 0") << 300 << 0 << 0;
        QTest::newRow("below the minimum") << 300 << -20 << 0;
    }

    void clientFollowsResizes()
    {
        QFETCH(int, width);
        QFETCH(int, beyondMinimum);
        QFETCH(int, clientHeight);
        FramedWindow w;
        QVERIFY(w.show());
        const FrameMetrics m = w.frame->metrics();

        w.window.resize(width, m.cyMin + beyondMinimum);

        QCOMPARE(w.window.minimumHeight(), m.cyMin);
        QCOMPARE(w.client->height(), clientHeight);
        QCOMPARE(w.client->geometry(), expectedClient(w.window, m.cyCaption, m.cyDlgFrame));
        QCOMPARE(w.bar->geometry(),
                 QRect(m.cyDlgFrame, m.cyDlgFrame, width - 2 * m.cyDlgFrame, m.cyCaption));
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
        FramedWindow w;
        QVERIFY(w.show());
        const int caption = w.drawn->captionHeight();

        w.window.showMaximized();
        QTRY_VERIFY(w.window.isMaximized());
        QTRY_COMPARE(w.window.size(), w.window.screen()->availableGeometry().size());
        FrameMetrics m = w.frame->metrics();
        QCOMPARE(m.cyDlgFrame, 0);
        QCOMPARE(m.cyMin, caption);
        QCOMPARE(m.cyMin - m.cyCaption - 2 * m.cyDlgFrame, 0);
        QCOMPARE(w.frame->clientMargins(), QMargins(0, caption, 0, 0));
        QCOMPARE(w.bar->geometry(), QRect(0, 0, w.window.width(), caption));
        QCOMPARE(w.client->geometry(), expectedClient(w.window, caption, 0));

        w.window.showNormal();
        QTRY_VERIFY(!w.window.isMaximized());
        m = w.frame->metrics();
        QCOMPARE(m.cyDlgFrame, DrawnFrame::Border);
        QCOMPARE(m.cyMin, caption + 2 * DrawnFrame::Border);
        QTRY_COMPARE(w.client->geometry(), expectedClient(w.window, caption, DrawnFrame::Border));
    }

    void captionGrowsWithTheWindowsFont()
    {
        FramedWindow w;
        QVERIFY(w.show());
        const int before = w.frame->metrics().cyCaption;
        QFont large = w.window.font();
        large.setPixelSize(40);
        w.window.setFont(large);

        const FrameMetrics m = w.frame->metrics();
        QVERIFY(m.cyCaption > before);
        QCOMPARE(w.bar->height(), m.cyCaption);
        QCOMPARE(m.cyMin - m.cyCaption - 2 * m.cyDlgFrame, 0);
        QCOMPARE(w.client->geometry(), expectedClient(w.window, m.cyCaption, m.cyDlgFrame));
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
