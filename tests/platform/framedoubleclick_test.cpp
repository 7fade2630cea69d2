// Double-clicks on the drawn frame reach the program's handler with their hit-test codes; what
// the handler leaves, the frame does as a system frame would.

#include "framedwindow.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMenu>
#include <QScreen>

namespace {
enum Handler { NoHandler, HandlerTakes, HandlerDeclines };

QPoint placeInWindow(const FramedWindow& w, const QString& place)
{
    const CaptionBar* bar = w.bar;
    if (place == QLatin1String("caption text"))
        return w.inWindow(bar, bar->titleRect().topLeft() + QPoint(10, bar->height() / 2));
    if (place == QLatin1String("empty caption"))
        return w.inWindow(bar, QPoint(bar->minimizeButton()->x() - 3, bar->height() / 2));
    if (place == QLatin1String("icon"))
        return w.inWindow(bar, bar->iconRect().center());
    if (place == QLatin1String("close button"))
        return w.inWindow(bar->closeButton());
    return {};
}
} // namespace

class TestFrameDoubleClick : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void doubleClick_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<int>("handler");
        QTest::addColumn<bool>("startMaximized");
        QTest::addColumn<QList<int>>("handled"); // the codes the handler was called with
        QTest::addColumn<bool>("maximized");
        QTest::addColumn<bool>("visible");

        const QList<int> none;
        const QList<int> caption{int(HitTest::Caption)};
        const QList<int> sysMenu{int(HitTest::SysMenu)};

        QTest::newRow("caption, no handler: maximises")
            << "caption text" << int(NoHandler) << false << none << true << true;
        QTest::newRow("caption, no handler: restores")
            << "caption text" << int(NoHandler) << true << none << false << true;
        QTest::newRow("caption, handled: stays")
            << "caption text" << int(HandlerTakes) << false << caption << false << true;
        QTest::newRow("empty caption area, handled: stays")
            << "empty caption" << int(HandlerTakes) << false << caption << false << true;
        QTest::newRow("caption, handled while maximised: stays")
            << "caption text" << int(HandlerTakes) << true << caption << true << true;
        QTest::newRow("caption, declined: maximises")
            << "caption text" << int(HandlerDeclines) << false << caption << true << true;
        QTest::newRow("icon, no handler: closes")
            << "icon" << int(NoHandler) << false << none << false << false;
        QTest::newRow("icon, handled: stays")
            << "icon" << int(HandlerTakes) << false << sysMenu << false << true;
        QTest::newRow("icon, declined: closes")
            << "icon" << int(HandlerDeclines) << false << sysMenu << false << false;
        QTest::newRow("close button: a click")
            << "close button" << int(HandlerTakes) << false << none << false << false;
    }

    void doubleClick()
    {
        QFETCH(QString, place);
        QFETCH(int, handler);
        QFETCH(bool, startMaximized);
        QFETCH(QList<int>, handled);
        QFETCH(bool, maximized);
        QFETCH(bool, visible);

        FramedWindow w;
        QList<int> calls;
        if (handler != NoHandler) {
            w.frame->setDoubleClickHandler([&calls, handler](HitTest hitTest) {
                calls.append(int(hitTest));
                return handler == HandlerTakes;
            });
        }
        QVERIFY(w.show());
        if (startMaximized) {
            w.window.showMaximized();
            QTRY_COMPARE(w.window.size(), w.window.screen()->availableGeometry().size());
        }
        const QSize before = w.window.size();

        // Through the window, as the window system delivers it: press, release, press, release.
        QTest::mouseDClick(w.handle(), Qt::LeftButton, {}, placeInWindow(w, place));

        QCOMPARE(calls, handled);
        // A state that is to change is waited for; one that is to stay is compared once the
        // events that the clicks posted have run (a wait on it would pass at its first look).
        QCoreApplication::processEvents();
        if (!visible)
            QTRY_VERIFY(!w.window.isVisible());
        QCOMPARE(w.window.isVisible(), visible);
        if (maximized != startMaximized)
            QTRY_COMPARE(w.window.isMaximized(), maximized);
        QCOMPARE(w.window.isMaximized(), maximized);
        if (visible && maximized == startMaximized)
            QCOMPARE(w.window.size(), before);
        // The icon's first click opened the system menu; the double-click closed it again.
        QVERIFY(!w.window.findChild<QMenu*>(QStringLiteral("systemMenu"))->isVisible());
    }

    void handlerCanBeReplaced()
    {
        FramedWindow w;
        int first = 0, second = 0;
        w.frame->setDoubleClickHandler([&first](HitTest) {
            ++first;
            return true;
        });
        w.frame->setDoubleClickHandler([&second](HitTest) {
            ++second;
            return true;
        });
        QVERIFY(w.show());
        QTest::mouseDClick(w.handle(), Qt::LeftButton, {},
                           placeInWindow(w, QStringLiteral("caption text")));
        QCOMPARE(first, 0);
        QCOMPARE(second, 1);
        // Without a handler again, the frame's own handling is back.
        w.frame->setDoubleClickHandler(nullptr);
        QTest::mouseDClick(w.handle(), Qt::LeftButton, {},
                           placeInWindow(w, QStringLiteral("caption text")));
        QTRY_VERIFY(w.window.isMaximized());
        QCOMPARE(second, 1);
    }
};

QTEST_MAIN(TestFrameDoubleClick)
#include "framedoubleclick_test.moc"
