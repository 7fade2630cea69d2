// The About box: what it says, its buttons from the keyboard, and Escape.

#include "ui/services/aboutbox.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <functional>

class AboutBoxTest : public QObject
{
    Q_OBJECT

private:
    // Runs answer on the modal dialog that the action opens, once it is open, and returns
    // whether one opened. The answer must close it.
    static bool onModal(const std::function<void()>& action,
                        const std::function<void(QWidget*)>& answer)
    {
        bool opened = false;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (QWidget* modal = QApplication::activeModalWidget();
                modal && !qobject_cast<AboutBox*>(modal)) {
                poll.stop();
                opened = true;
                answer(modal);
            }
        });
        poll.start();
        action();
        return opened;
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void saysWhatAndWhichVersion()
    {
        AboutBox box;
        QCOMPARE(box.windowTitle(), QStringLiteral("About Propwright"));
        const auto text = [&](const char* name) {
            auto* label = box.findChild<QLabel*>(QLatin1String(name));
            return label ? label->text() : QStringLiteral("<no label %1>").arg(name);
        };
        QCOMPARE(text("aboutName"), QStringLiteral("Propwright"));
        // The version the build states once, in the CMake project.
        QCOMPARE(text("aboutVersion"), QStringLiteral("Version " PROPWRIGHT_VERSION));
        QVERIFY(text("aboutLicence").contains(QStringLiteral("MIT License")));
        QVERIFY(!text("aboutPurpose").isEmpty());
    }

    void escapeCloses()
    {
        AboutBox box;
        box.show();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!box.isVisible());
        QCOMPARE(box.result(), int(QDialog::Rejected));
    }

    // Whatever the style, a button's caption has room on both sides inside its frame.
    void buttonCaptionsHaveRoom()
    {
        AboutBox box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QList<QPushButton*> buttons = box.findChildren<QPushButton*>();
        QCOMPARE(buttons.size(), 3);
        for (const QPushButton* button : buttons) {
            const QFontMetrics metrics = button->fontMetrics();
            const int caption = metrics.size(Qt::TextShowMnemonic, button->text()).width();
            const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
            QVERIFY2((button->width() - caption) / 2 - frame >= metrics.averageCharWidth(),
                     qPrintable(QStringLiteral("%1: %2 pixels for a caption of %3")
                                    .arg(button->text())
                                    .arg(button->width())
                                    .arg(caption)));
        }
    }

    // Each button is reached with Tab from where the box opens and pressed with Space.
    void buttons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("dialogTitle");
        QTest::newRow("notices") << "cmdThirdPartyNotices"
                                 << "Third-Party Notices";
        QTest::newRow("about Qt") << "cmdAboutQt"
                                  << "About Qt";
    }

    void buttons()
    {
        QFETCH(QString, button);
        QFETCH(QString, dialogTitle);
        AboutBox box;
        box.show();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        auto* target = box.findChild<QPushButton*>(button);
        QVERIFY(target);
        for (int i = 0; i < 4 && QApplication::focusWidget() != target; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), target);

        QString title;
        QString notices;
        bool readOnly = false;
        int sideways = -1; // how far the notices scroll sideways
        const bool opened =
            onModal([&] { QTest::keyClick(target, Qt::Key_Space); },
                    [&](QWidget* dialog) {
                        title = dialog->windowTitle();
                        if (auto* view = dialog->findChild<QPlainTextEdit*>("noticesView")) {
                            notices = view->toPlainText();
                            readOnly = view->isReadOnly();
                            sideways = view->horizontalScrollBar()->maximum();
                        }
                        QTest::keyClick(dialog, Qt::Key_Escape);
                    });
        QVERIFY(opened);
        QCOMPARE(title, dialogTitle);
        if (button == "cmdThirdPartyNotices") {
            QVERIFY(readOnly);
            // Long lines wrap at the view's width: nothing to scroll to sideways.
            QCOMPARE(sideways, 0);
            QVERIFY2(notices.contains(QStringLiteral("LGPL-3.0")), qPrintable(notices.left(200)));
        }
        QVERIFY(box.isVisible());
    }
};

QTEST_MAIN(AboutBoxTest)
#include "aboutbox_test.moc"
