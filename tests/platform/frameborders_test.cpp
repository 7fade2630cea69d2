// The drawn frame's borders: what each point of the window is, and the cursor shapes that show
// where the window can be resized.

#include "framedwindow.h"

#include <QLocale>
#include <QPainter>

namespace {
// A point given from the window's edges: a negative coordinate counts from the right or the
// bottom edge (-1 is the last pixel).
QPoint fromEdges(const QWidget& window, QPoint p)
{
    return {p.x() < 0 ? window.width() + p.x() : p.x(),
            p.y() < 0 ? window.height() + p.y() : p.y()};
}

// A window that paints all of itself, as a window with a look of its own does.
class PaintingWindow : public QWidget
{
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::green); }
};
} // namespace

class TestFrameBorders : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void hitTest_data()
    {
        QTest::addColumn<QPoint>("point");
        // When given: the centre of the bar's icon or of a named child of the bar, or a point
        // just right of the window.
        QTest::addColumn<QString>("child");
        QTest::addColumn<int>("code");

        QTest::newRow("left border") << QPoint(1, 100) << QString() << int(HitTest::Left);
        QTest::newRow("right border") << QPoint(-2, 100) << QString() << int(HitTest::Right);
        QTest::newRow("top border") << QPoint(150, 0) << QString() << int(HitTest::Top);
        QTest::newRow("bottom border") << QPoint(150, -1) << QString() << int(HitTest::Bottom);
        QTest::newRow("top left") << QPoint(0, 0) << QString() << int(HitTest::TopLeft);
        QTest::newRow("top left, along the top")
            << QPoint(12, 2) << QString() << int(HitTest::TopLeft);
        QTest::newRow("top left, along the left")
            << QPoint(2, 12) << QString() << int(HitTest::TopLeft);
        QTest::newRow("top right") << QPoint(-1, 0) << QString() << int(HitTest::TopRight);
        QTest::newRow("top right, along the right")
            << QPoint(-3, 14) << QString() << int(HitTest::TopRight);
        QTest::newRow("bottom left") << QPoint(0, -1) << QString() << int(HitTest::BottomLeft);
        QTest::newRow("bottom left, along the bottom")
            << QPoint(15, -4) << QString() << int(HitTest::BottomLeft);
        QTest::newRow("bottom right") << QPoint(-1, -1) << QString() << int(HitTest::BottomRight);
        QTest::newRow("bottom right, along the right")
            << QPoint(-1, -16) << QString() << int(HitTest::BottomRight);
        QTest::newRow("left border past the corner")
            << QPoint(0, 40) << QString() << int(HitTest::Left);
        QTest::newRow("caption") << QPoint(150, 15) << QString() << int(HitTest::Caption);
        QTest::newRow("icon") << QPoint() << QStringLiteral("icon") << int(HitTest::SysMenu);
        QTest::newRow("minimise") << QPoint() << QStringLiteral("minimizeButton")
                                  << int(HitTest::MinButton);
        QTest::newRow("maximise") << QPoint() << QStringLiteral("maximizeButton")
                                  << int(HitTest::MaxButton);
        QTest::newRow("close") << QPoint() << QStringLiteral("closeButton") << int(HitTest::Close);
        QTest::newRow("client") << QPoint(150, 100) << QString() << int(HitTest::Client);
        QTest::newRow("outside") << QPoint() << QStringLiteral("outside") << int(HitTest::Nowhere);
    }

    void hitTest()
    {
        QFETCH(QPoint, point);
        QFETCH(QString, child);
        QFETCH(int, code);
        FramedWindow w;
        QVERIFY(w.show());
        if (child == QLatin1String("icon"))
            point = w.inWindow(w.bar, w.bar->iconRect().center());
        else if (child == QLatin1String("outside"))
            point = QPoint(w.window.width(), 10);
        else if (!child.isEmpty())
            point = w.inWindow(w.bar->findChild<QWidget*>(child));
        else
            point = fromEdges(w.window, point);
        QCOMPARE(w.drawn->hitTest(point), static_cast<HitTest>(code));
    }

    void resizeCursors_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<Qt::CursorShape>("shape");

        QTest::newRow("left") << QPoint(1, 100) << Qt::SizeHorCursor;
        QTest::newRow("right") << QPoint(-1, 100) << Qt::SizeHorCursor;
        QTest::newRow("top") << QPoint(150, 1) << Qt::SizeVerCursor;
        QTest::newRow("bottom") << QPoint(150, -2) << Qt::SizeVerCursor;
        QTest::newRow("top left") << QPoint(1, 1) << Qt::SizeFDiagCursor;
        QTest::newRow("bottom right") << QPoint(-1, -1) << Qt::SizeFDiagCursor;
        QTest::newRow("top right") << QPoint(-1, 1) << Qt::SizeBDiagCursor;
        QTest::newRow("bottom left") << QPoint(10, -1) << Qt::SizeBDiagCursor;
    }

    void resizeCursors()
    {
        QFETCH(QPoint, point);
        QFETCH(Qt::CursorShape, shape);
        FramedWindow w;
        QVERIFY(w.show());

        QTest::mouseMove(w.handle(), fromEdges(w.window, point));
        QCOMPARE(w.window.cursor().shape(), shape);
        QCOMPARE(w.handle()->cursor().shape(), shape);

        // Straight on into the client, the arrow is back, and a line edit keeps its own cursor.
        QTest::mouseMove(w.handle(), QPoint(200, 150));
        QCOMPARE(w.handle()->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(w.client->cursor().shape(), Qt::ArrowCursor);
        QTest::mouseMove(w.handle(), fromEdges(w.window, point));
        QTest::mouseMove(w.handle(), w.inWindow(w.first));
        QCOMPARE(w.handle()->cursor().shape(), Qt::IBeamCursor);
        // And into the caption bar.
        QTest::mouseMove(w.handle(), fromEdges(w.window, point));
        QTest::mouseMove(w.handle(), w.inWindow(w.bar, QPoint(120, 10)));
        QCOMPARE(w.handle()->cursor().shape(), Qt::ArrowCursor);
    }

    void bordersShowOverTheWindowsOwnPainting()
    {
        PaintingWindow window;
        auto* client = new QWidget(&window);
        client->resize(FramedWindow::ClientSize);
        DrawnFrame frame(&window, client);
        window.resize(client->size().grownBy(frame.clientMargins()));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const QImage image = window.grab().toImage();
        const QRgb border = window.findChild<CaptionBar*>()->backgroundColor().rgb();
        QCOMPARE(image.pixel(2, 100), border);
        QCOMPARE(image.pixel(window.width() - 3, 100), border);
        QCOMPARE(image.pixel(160, window.height() - 3), border);
        // Inside the borders the window's own painting shows.
        QCOMPARE(image.pixel(160, 100), QColor(Qt::green).rgb());
    }

    void maximisedWindowHasNoResizeBorders()
    {
        FramedWindow w;
        QVERIFY(w.show());
        w.window.showMaximized();
        QTRY_COMPARE(w.bar->geometry().topLeft(), QPoint(0, 0));

        QCOMPARE(w.drawn->hitTest(QPoint(0, 100)), HitTest::Client);
        QCOMPARE(w.drawn->hitTest(fromEdges(w.window, QPoint(-1, -1))), HitTest::Client);
        QCOMPARE(w.drawn->hitTest(QPoint(0, 0)), HitTest::SysMenu);
        QCOMPARE(w.drawn->hitTest(fromEdges(w.window, QPoint(-1, 0))), HitTest::Close);
        QTest::mouseMove(w.handle(), QPoint(0, 100));
        QCOMPARE(w.handle()->cursor().shape(), Qt::ArrowCursor);
    }
};

QTEST_MAIN(TestFrameBorders)
#include "frameborders_test.moc"
