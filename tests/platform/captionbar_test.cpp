// The drawn caption bar: its buttons, the system menu, the title, moving the window, and the
// keyboard focus that never lands on it.

#include "framedwindow.h"

#include <QAction>
#include <QApplication>
#include <QLocale>
#include <QMenu>
#include <QSignalSpy>

namespace {
QMenu* systemMenu(const FramedWindow& w)
{
    return w.window.findChild<QMenu*>(QStringLiteral("systemMenu"));
}

QPoint captionPoint(const FramedWindow& w)
{
    return w.inWindow(w.bar, QPoint(w.bar->minimizeButton()->x() - 10, w.bar->height() / 2));
}

bool maximize(FramedWindow& w)
{
    w.window.showMaximized();
    return QTest::qWaitFor([&] { return w.window.isMaximized(); });
}
} // namespace

class TestCaptionBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // The caption's buttons and the system menu's entries do the same things.
    void windowCommands_data()
    {
        QTest::addColumn<bool>("fromMenu");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("startMaximized");
        QTest::addColumn<Qt::WindowState>("state");
        QTest::addColumn<bool>("visible");

        QTest::newRow("minimise button")
            << false << "minimizeButton" << false << Qt::WindowMinimized << true;
        QTest::newRow("maximise button")
            << false << "maximizeButton" << false << Qt::WindowMaximized << true;
        QTest::newRow("restore button")
            << false << "maximizeButton" << true << Qt::WindowNoState << true;
        QTest::newRow("close button")
            << false << "closeButton" << false << Qt::WindowNoState << false;
        QTest::newRow("Restore entry")
            << true << "restoreAction" << true << Qt::WindowNoState << true;
        QTest::newRow("Minimize entry")
            << true << "minimizeAction" << false << Qt::WindowMinimized << true;
        QTest::newRow("Maximize entry")
            << true << "maximizeAction" << false << Qt::WindowMaximized << true;
        QTest::newRow("Close entry")
            << true << "closeAction" << false << Qt::WindowNoState << false;
    }

    void windowCommands()
    {
        QFETCH(bool, fromMenu);
        QFETCH(QString, name);
        QFETCH(bool, startMaximized);
        QFETCH(Qt::WindowState, state);
        QFETCH(bool, visible);
        FramedWindow w;
        QVERIFY(w.show());
        if (startMaximized)
            QVERIFY(maximize(w));

        if (fromMenu) {
            auto* entry = w.drawn->systemMenu()->findChild<QAction*>(name);
            QVERIFY(entry);
            QVERIFY(entry->isEnabled());
            entry->trigger();
        } else {
            auto* target = w.bar->findChild<QAbstractButton*>(name);
            QVERIFY(target);
            QTest::mouseClick(w.handle(), Qt::LeftButton, {}, w.inWindow(target));
        }

        // Closing is waited for; a window that is to stay open is checked once the events that
        // the click posted have run. Every other command changes the window's state.
        QCoreApplication::processEvents();
        if (!visible)
            QTRY_VERIFY(!w.window.isVisible());
        QCOMPARE(w.window.isVisible(), visible);
        if (visible)
            QTRY_COMPARE(w.window.windowState() & ~Qt::WindowActive, Qt::WindowStates(state));
        // The maximise button offers what a click on it would do.
        if (!fromMenu)
            QCOMPARE(w.bar->maximizeButton()->toolTip(), state == Qt::WindowMaximized
                                                             ? QStringLiteral("Restore Down")
                                                             : QStringLiteral("Maximize"));
    }

    void systemMenuOnRightClick_data()
    {
        QTest::addColumn<bool>("maximized");
        QTest::addColumn<bool>("restoreEnabled");
        QTest::addColumn<bool>("maximizeEnabled");

        QTest::newRow("normal") << false << false << true;
        QTest::newRow("maximised") << true << true << false;
    }

    void systemMenuOnRightClick()
    {
        QFETCH(bool, maximized);
        QFETCH(bool, restoreEnabled);
        QFETCH(bool, maximizeEnabled);
        FramedWindow w;
        QVERIFY(w.show());
        if (maximized)
            QVERIFY(maximize(w));
        QMenu* menu = systemMenu(w);
        QVERIFY(menu);
        const QPoint at = captionPoint(w);

        QTest::mouseClick(w.handle(), Qt::RightButton, {}, at);

        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(menu->pos(), w.handle()->mapToGlobal(at));
        const QList<QAction*> actions = menu->actions();
        QCOMPARE(actions.size(), 5);
        QCOMPARE(actions[0]->objectName(), QStringLiteral("restoreAction"));
        QCOMPARE(actions[0]->isEnabled(), restoreEnabled);
        QCOMPARE(actions[1]->objectName(), QStringLiteral("minimizeAction"));
        QVERIFY(actions[1]->isEnabled());
        QCOMPARE(actions[2]->objectName(), QStringLiteral("maximizeAction"));
        QCOMPARE(actions[2]->isEnabled(), maximizeEnabled);
        QVERIFY(actions[3]->isSeparator());
        QCOMPARE(actions[4]->objectName(), QStringLiteral("closeAction"));
        QVERIFY(actions[4]->isEnabled());
        menu->hide();
    }

    void systemMenuOnIconClick()
    {
        FramedWindow w;
        QVERIFY(w.show());
        QMenu* menu = systemMenu(w);
        const QPoint icon = w.inWindow(w.bar, w.bar->iconRect().center());

        QTest::mouseClick(w.handle(), Qt::LeftButton, {}, icon);
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(menu->pos(), w.bar->mapToGlobal(QPoint(0, w.bar->height())));
        QVERIFY(w.window.isVisible()); // a single click does not close

        // Clicked again, later than a double-click, the icon closes the menu and leaves it closed.
        QTest::mouseClick(w.handle(), Qt::LeftButton, {}, icon);
        QTRY_VERIFY(!menu->isVisible());
        QCoreApplication::processEvents();
        QVERIFY(!menu->isVisible());
        QVERIFY(w.window.isVisible());
    }

    void altF4Closes()
    {
        FramedWindow w;
        QVERIFY(w.showActive());
        w.first->setFocus();
        QTest::keyClick(w.first, Qt::Key_F4, Qt::AltModifier);
        QTRY_VERIFY(!w.window.isVisible());
    }

    void focusNeverLandsOnTheBar()
    {
        FramedWindow w;
        QVERIFY(w.showActive());
        w.first->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), w.first);

        // Tab and Backtab go round the client's line edits only.
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            QWidget* expected = QApplication::focusWidget();
            for (int i = 0; i < 5; ++i) {
                QTest::keyClick(QApplication::focusWidget(), key);
                expected = expected == w.first ? w.second : w.first;
                QCOMPARE(QApplication::focusWidget(), expected);
            }
        }

        // Clicks on the bar and its buttons leave the focus where it was.
        QWidget* before = QApplication::focusWidget();
        QTest::mouseClick(w.handle(), Qt::LeftButton, {}, captionPoint(w));
        QTest::mouseClick(w.handle(), Qt::LeftButton, {}, w.inWindow(w.bar->maximizeButton()));
        QTRY_VERIFY(w.window.isMaximized());
        QTest::mouseClick(w.handle(), Qt::LeftButton, {}, w.inWindow(w.bar->maximizeButton()));
        QTRY_VERIFY(!w.window.isMaximized());
        QCOMPARE(QApplication::focusWidget(), before);
    }

    void title_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<int>("width");     // of the window
        QTest::addColumn<QString>("shown"); // empty: elided
        // The room for the title. With a font small enough for the bar's least height of 24,
        // the buttons are 34 wide (1.4 times the height); the room starts 6 right of the 16
        // pixel icon at 7 and ends 6 left of the buttons, inside the borders of 4.
        QTest::addColumn<QRect>("room");

        const QString longTitle = QStringLiteral("Property code for the class module Customer");
        const QRect wide(29, 0, 655, 24); // 800 - 2 * 4 - 3 * 34 - 6 - 29
        QTest::newRow("wide") << longTitle << false << 800 << longTitle << wide;
        QTest::newRow("narrow") << longTitle << false << 205 << QString() << QRect(29, 0, 60, 24);
        QTest::newRow("modified marker, modified")
            << "Class1[*]" << true << 800 << "Class1*" << wide;
        QTest::newRow("modified marker, saved") << "Class1[*]" << false << 800 << "Class1" << wide;
    }

    void title()
    {
        QFETCH(QString, title);
        QFETCH(bool, modified);
        QFETCH(int, width);
        QFETCH(QString, shown);
        QFETCH(QRect, room);
        QFont small;
        small.setPixelSize(6);
        FramedWindow w(small);
        QVERIFY(w.show());
        w.window.setWindowTitle(title);
        w.window.setWindowModified(modified);
        w.window.resize(width, w.window.height());

        QCOMPARE(w.bar->titleRect(), room);
        const QString drawn = w.bar->elidedTitle();
        QVERIFY(QFontMetrics(w.bar->titleFont()).horizontalAdvance(drawn) <= room.width());
        if (!shown.isEmpty()) {
            QCOMPARE(drawn, shown);
        } else {
            QVERIFY2(drawn.endsWith(QChar(0x2026)), qPrintable(drawn));
            QVERIFY(drawn.size() > 1);
            QVERIFY(title.startsWith(drawn.chopped(1)));
        }
        // The title never runs under the buttons.
        QCOMPARE(w.bar->minimizeButton()->x(), room.right() + 1 + 6);
    }

    void clickWithoutMotionMovesNothing()
    {
        FramedWindow w;
        QVERIFY(w.show());
        QSignalSpy moves(w.bar, &CaptionBar::moveRequested);
        const QPoint start = captionPoint(w);
        QTest::mouseClick(w.handle(), Qt::LeftButton, {}, start);
        // Motion after the release, without a button held, does not start a move either.
        QTest::mouseMove(w.handle(), start + QPoint(30, 0));
        QCOMPARE(moves.count(), 0);
        QCOMPARE(w.window.pos(), QPoint(30, 30));
    }

    void activeAndInactiveLook()
    {
        FramedWindow w;
        // Colours of the test's own, the same on every platform and style.
        QPalette palette = w.window.palette();
        palette.setColor(QPalette::Highlight, QColor(0x20, 0x60, 0xa0));
        palette.setColor(QPalette::Window, QColor(240, 224, 208));
        palette.setColor(QPalette::Dark, QColor(140, 124, 108));
        w.window.setPalette(palette);
        QVERIFY(w.showActive());
        const QPoint onBar = w.inWindow(w.bar, QPoint(w.bar->minimizeButton()->x() - 3, 3));
        const QPoint onBorder(1, w.window.height() / 2);
        // Active: the highlight.
        const QRgb active = qRgb(0x20, 0x60, 0xa0);
        QImage image = w.window.grab().toImage();
        QCOMPARE(image.pixel(onBar), active);
        QCOMPARE(image.pixel(onBorder), active);

        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QTRY_VERIFY(!w.window.isActiveWindow());
        // Inactive: 18% of the way from the window colour to the dark one, which is 100 lower
        // on each channel.
        const QRgb inactive = qRgb(222, 206, 190);
        image = w.window.grab().toImage();
        QCOMPARE(image.pixel(onBar), inactive);
        QCOMPARE(image.pixel(onBorder), inactive);
    }
};

QTEST_MAIN(TestCaptionBar)
#include "captionbar_test.moc"
