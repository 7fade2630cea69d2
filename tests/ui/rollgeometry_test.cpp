// The roll's geometry apart from the window: which reported heights are echoes of the roll's
// own steps, where a maximised window is held while it rolls up, and what it rolls down to.

#include "ui/roll/rollgeometry.h"

#include <QLocale>
#include <QTest>

namespace {
// A window maximised on a 1280x800 screen, with a drawn frame of 32 pixels around a client
// of 768, and the geometry it had before it was maximised.
const QRect Maximized(0, 0, 1280, 800);
const QRect Restored(277, 193, 734, 407);
constexpr int FrameHeight = 32;
constexpr int MaximizedClient = 768;
} // namespace

class RollGeometryTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void heightToStepFrom_data()
    {
        QTest::addColumn<QList<int>>("steps"); // the heights the roll's steps set, in order
        QTest::addColumn<int>("reported");
        QTest::addColumn<int>("stepFrom");

        QTest::newRow("no step yet") << QList<int>{} << 300 << 300;
        QTest::newRow("the last step") << QList<int>{365, 355} << 355 << 355;
        QTest::newRow("late echo of an earlier step") << QList<int>{365, 355, 345} << 365 << 345;
        QTest::newRow("user made it smaller") << QList<int>{365, 355} << 300 << 300;
        QTest::newRow("user made it larger") << QList<int>{365, 355} << 390 << 390;
        QTest::newRow("a height between two steps") << QList<int>{365, 355} << 360 << 360;
    }

    void heightToStepFrom()
    {
        QFETCH(QList<int>, steps);
        QFETCH(int, reported);
        QFETCH(int, stepFrom);
        RollGeometry roll;
        roll.begin();
        for (int h : steps)
            roll.stepped(h);
        QCOMPARE(roll.heightToStepFrom(reported), stepFrom);
    }

    void aNewRollForgetsTheStepsOfTheLast()
    {
        RollGeometry roll;
        roll.begin();
        roll.stepped(365);
        roll.stepped(355);
        roll.begin();
        QCOMPARE(roll.heightToStepFrom(365), 365);
    }

    void heldGeometry_data()
    {
        QTest::addColumn<QList<int>>("steps"); // after the roll-up of the maximised window began
        QTest::addColumn<QRect>("now");
        QTest::addColumn<QRect>("held"); // empty: left as it is

        QTest::newRow("at the kept geometry") << QList<int>{} << Maximized << QRect();
        QTest::newRow("stepped up, in place")
            << QList<int>{758, 748} << QRect(0, 0, 1280, 780) << QRect();
        QTest::newRow("the window system restored it at once")
            << QList<int>{} << Restored << QRect(0, 0, 1280, 800);
        QTest::newRow("restored a few steps later")
            << QList<int>{758, 748} << Restored << QRect(0, 0, 1280, 780);
        QTest::newRow("moved to the restored place only")
            << QList<int>{758} << QRect(277, 193, 1280, 790) << QRect(0, 0, 1280, 790);
        QTest::newRow("given the restored width only")
            << QList<int>{758} << QRect(0, 0, 734, 790) << QRect(0, 0, 1280, 790);
        QTest::newRow("a height of the user's stays")
            << QList<int>{758} << QRect(277, 193, 734, 500) << QRect(0, 0, 1280, 500);
    }

    void heldGeometry()
    {
        QFETCH(QList<int>, steps);
        QFETCH(QRect, now);
        QFETCH(QRect, held);
        RollGeometry roll;
        roll.begin();
        roll.beginFromMaximized(Maximized, Restored, MaximizedClient);
        for (int h : steps)
            roll.stepped(h);
        QCOMPARE(roll.heldGeometry(now, FrameHeight).value_or(QRect()), held);
    }

    void heldOnlyWhileAMaximisedWindowRollsUp()
    {
        RollGeometry roll;
        roll.begin();
        QCOMPARE(roll.heldGeometry(Restored, FrameHeight), std::nullopt);

        roll.beginFromMaximized(Maximized, Restored, MaximizedClient);
        QCOMPARE(roll.heldGeometry(Restored, FrameHeight), std::optional<QRect>(Maximized));
        roll.rolledUp();
        QCOMPARE(roll.heldGeometry(Restored, FrameHeight), std::nullopt);
        roll.begin(); // the roll-down
        QCOMPARE(roll.heldGeometry(QRect(0, 0, 1280, 40), FrameHeight), std::nullopt);
    }

    void rollDownOfAWindowThatWasMaximised()
    {
        RollGeometry roll;
        roll.begin();
        roll.beginFromMaximized(Maximized, Restored, MaximizedClient);
        roll.stepped(758);
        roll.rolledUp();
        // Down to the client height it had maximised, not to the created one.
        roll.begin();
        QCOMPARE(roll.rollDownTarget(375), 768);
        QCOMPARE(roll.rolledDown(), std::optional<QRect>(Restored));

        // Maximised again once, and from then on a roll is a plain one.
        QCOMPARE(roll.rollDownTarget(375), 375);
        roll.begin();
        roll.rolledUp();
        roll.begin();
        QCOMPARE(roll.rollDownTarget(375), 375);
        QCOMPARE(roll.rolledDown(), std::nullopt);
    }
};

QTEST_MAIN(RollGeometryTest)
#include "rollgeometry_test.moc"
