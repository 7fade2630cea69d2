// A double-click on the window's drawn caption bar, where the window system leaves the caption
// to the program: the caption text rolls the window, the icon closes it as a system frame's does.

#include "formtesting.h"

#include "platform/captionbar.h"

#include <QCoreApplication>
#include <QLocale>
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
};

QTEST_MAIN(DrawnCaptionTest)
#include "drawncaption_test.moc"
