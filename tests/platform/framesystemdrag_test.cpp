// Where the drawn frame hands the mouse to the window system: a drag on the caption asks for a
// move once it passes the start distance, once per press; a double-click on a border still
// reaches the handler and changes nothing when the handler declines. The move and the resize
// themselves are the window manager's, with the real pointer: tests/x11/frame_drag_test.sh.

#include "framedwindow.h"

#include <QApplication>
#include <QLocale>
#include <QSignalSpy>

class TestFrameSystemDrag : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void dragPastTheStartDistanceAsksForAMove()
    {
        FramedWindow w;
        QVERIFY(w.show());
        QSignalSpy moves(w.bar, &CaptionBar::moveRequested);
        const QPoint start =
            w.inWindow(w.bar, QPoint(w.bar->minimizeButton()->x() - 10, w.bar->height() / 2));
        const int distance = QApplication::startDragDistance();

        QTest::mousePress(w.handle(), Qt::LeftButton, {}, start);
        QTest::mouseMove(w.handle(), start + QPoint(distance - 1, 0));
        QCOMPARE(moves.count(), 0);
        QTest::mouseMove(w.handle(), start + QPoint(distance, 1));
        QCOMPARE(moves.count(), 1);
        QTest::mouseMove(w.handle(), start + QPoint(distance + 5, 2));
        QCOMPARE(moves.count(), 1); // one move per press
        QTest::mouseRelease(w.handle(), Qt::LeftButton, {}, start + QPoint(distance + 5, 2));
    }

    void borderDoubleClickDeclined_data()
    {
        QTest::addColumn<QPoint>("fromBottomRight"); // the point, as an offset from the corner
        QTest::addColumn<bool>("leftEdge");
        QTest::addColumn<int>("hitTest");
        QTest::newRow("left border") << QPoint() << true << int(HitTest::Left);
        QTest::newRow("bottom right corner") << QPoint(1, 1) << false << int(HitTest::BottomRight);
    }

    void borderDoubleClickDeclined()
    {
        QFETCH(QPoint, fromBottomRight);
        QFETCH(bool, leftEdge);
        QFETCH(int, hitTest);
        FramedWindow w;
        QList<int> calls;
        w.frame->setDoubleClickHandler([&calls](HitTest code) {
            calls.append(int(code));
            return false;
        });
        QVERIFY(w.show());
        const QSize before = w.window.size();
        const QPoint at = leftEdge ? QPoint(1, before.height() / 2)
                                   : QPoint(before.width(), before.height()) - fromBottomRight;

        QTest::mouseDClick(w.handle(), Qt::LeftButton, {}, at);
        QCOMPARE(calls, QList<int>{hitTest});
        QVERIFY(!w.window.isMaximized());
        QCOMPARE(w.window.size(), before);
        QVERIFY(w.window.isVisible());
    }
};

QTEST_MAIN(TestFrameSystemDrag)
#include "framesystemdrag_test.moc"
