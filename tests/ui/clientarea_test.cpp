// The client area's anchored controls: they keep their distances to the edges they are
// anchored to, stretch between opposite ones, and shrink to nothing and back.

#include "ui/roll/clientarea.h"

#include <QTest>

class ClientAreaTest : public QObject
{
    Q_OBJECT

private slots:
    void anchoredControlsFollowTheArea_data();
    void anchoredControlsFollowTheArea();
};

void ClientAreaTest::anchoredControlsFollowTheArea_data()
{
    QTest::addColumn<int>("edges");
    QTest::addColumn<QRect>("placed"); // in an area of 726 x 375
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QRect>("expected");

    const int all = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge;
    const int acrossTheTop = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge;
    const QRect pane(0, 167, 726, 208), list(357, 0, 369, 167);
    QTest::newRow("all edges, larger") << all << pane << QSize(826, 475) << QRect(0, 167, 826, 308);
    QTest::newRow("all edges, smaller") << all << pane << QSize(700, 200) << QRect(0, 167, 700, 33);
    QTest::newRow("all edges, shorter than its top")
        << all << pane << QSize(726, 40) << QRect(0, 167, 726, 0);
    QTest::newRow("left, top, right, larger")
        << acrossTheTop << list << QSize(826, 475) << QRect(357, 0, 469, 167);
    QTest::newRow("left, top, right, narrower than its left")
        << acrossTheTop << list << QSize(300, 375) << QRect(357, 0, 0, 167);
    QTest::newRow("right and bottom move it")
        << int(Qt::RightEdge | Qt::BottomEdge) << QRect(600, 300, 100, 50) << QSize(826, 475)
        << QRect(700, 400, 100, 50);
    QTest::newRow("left and top keep it")
        << int(Qt::LeftEdge | Qt::TopEdge) << QRect(8, 34, 184, 21) << QSize(826, 475)
        << QRect(8, 34, 184, 21);
}

void ClientAreaTest::anchoredControlsFollowTheArea()
{
    QFETCH(int, edges);
    QFETCH(QRect, placed);
    QFETCH(QSize, area);
    QFETCH(QRect, expected);

    ClientArea client;
    client.resize(726, 375);
    auto* child = new QWidget(&client);
    child->setGeometry(placed);
    client.anchor(child, Qt::Edges::fromInt(edges));
    client.show();
    QVERIFY(QTest::qWaitForWindowExposed(&client));

    client.resize(area);
    QCOMPARE(child->geometry(), expected);
    // Back at its first size, the area has its controls where they were.
    client.resize(726, 375);
    QCOMPARE(child->geometry(), placed);
}

QTEST_MAIN(ClientAreaTest)
#include "clientarea_test.moc"
