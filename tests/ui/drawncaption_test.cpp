// A double-click on the window's drawn caption bar, where the window system leaves the caption
// to the program: the caption text rolls the window, the icon closes it as a system frame's does.
// The window menu that the icon and Alt+Space open ends with the About box.

#include "tests/support/formtesting.h"

#include "ui/platform/captionbar.h"
#include "ui/services/aboutbox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLocale>
#include <QMenu>
#include <QTimer>

class DrawnCaptionTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void doubleClick_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("rolls");
        QTest::addColumn<bool>("staysOpen");
        QTest::newRow("caption text") << "title" << true << true;
        QTest::newRow("icon closes, as a system frame's does") << "icon" << false << false;
    }

    void doubleClick()
    {
        QFETCH(QString, where);
        QFETCH(bool, rolls);
        QFETCH(bool, staysOpen);
        TForm1 form;
        QVERIFY(showActive(form));
        WINDOW_CONTROLS(form);
        auto* bar = form.findChild<CaptionBar*>();
        QVERIFY(bar);
        const QPoint at = where == "title" ? bar->titleRect().center() : bar->iconRect().center();
        QTest::mouseDClick(bar, Qt::LeftButton, {}, at);
        QCOMPARE(control<QTimer>(form, "Timer1")->isActive(), rolls);
        // Closing is waited for; the rest is checked once the events that the clicks posted
        // have run.
        QCoreApplication::processEvents();
        if (!staysOpen)
            QTRY_VERIFY(!form.isVisible());
        QCOMPARE(form.isVisible(), staysOpen);
        QVERIFY(!(form.windowState() & Qt::WindowMaximized));
    }

    // From the keyboard: Alt+Space opens the menu, Up wraps to its last item, Enter opens the
    // About box, Escape closes it and the window is as it was.
    void aboutFromTheWindowMenu()
    {
        TForm1 form;
        QVERIFY(showActive(form));
        WINDOW_CONTROLS(form);
        auto* menu = form.findChild<QMenu*>(QStringLiteral("systemMenu"));
        QVERIFY(menu);
        const QList<QAction*> actions = menu->actions();
        QCOMPARE(actions.size(), 7);
        QCOMPARE(actions[4]->objectName(), QStringLiteral("closeAction"));
        QVERIFY(actions[5]->isSeparator());
        QCOMPARE(actions[6]->text(), QStringLiteral("About Propwright..."));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space, Qt::AltModifier);
        QTRY_VERIFY(menu->isVisible());
        QTest::keyClick(menu, Qt::Key_Up);
        QCOMPARE(menu->activeAction(), actions[6]);

        // The box is modal: it is answered from a timer while its own event loop runs.
        QString opened;
        QTimer answer;
        answer.setInterval(10);
        connect(&answer, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<AboutBox*>(QApplication::activeModalWidget())) {
                answer.stop();
                opened = box->windowTitle();
                QTest::keyClick(box, Qt::Key_Escape);
            }
        });
        answer.start();
        QTest::keyClick(menu, Qt::Key_Return);
        QTRY_COMPARE(opened, QStringLiteral("About Propwright"));
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(!menu->isVisible());
        QVERIFY(form.isVisible());
    }
};

QTEST_MAIN(DrawnCaptionTest)
#include "drawncaption_test.moc"
