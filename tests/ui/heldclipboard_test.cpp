// Copy through the real Windows clipboard while another program holds it open (winprobe, whose
// path comes in PROPWRIGHT_WINPROBE): the error box tells why, and the clipboard keeps what it
// held.

#include "formtesting.h"

#include "clipboard.h"
#include "clipboardtext.h"
#include "errorbox.h"

#include <QLocale>
#include <QProcess>

#include <windows.h>

class HeldClipboardTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void copyWhileTheClipboardIsHeld()
    {
        QStringList errors;
        ErrorBox::setPresenterForTesting([&errors](const QString& caption, const QString& message) {
            errors << caption + ": " + message;
        });
        TForm1 form;
        QVERIFY(showActive(form));
        WINDOW_CONTROLS(form);
        click(form, "cmdCreate");
        const QString pane = paneText(form);
        Clipboard::setText(QStringLiteral("held before"));

        QProcess holder;
        holder.start(qEnvironmentVariable("PROPWRIGHT_WINPROBE"),
                     {QStringLiteral("hold-clipboard")});
        QVERIFY2(holder.waitForStarted(20000), qPrintable(holder.errorString()));
        QByteArray said;
        QTRY_VERIFY_WITH_TIMEOUT((said += holder.readAllStandardOutput()).contains("held"), 20000);
        click(form, "cmdCopy");
        holder.closeWriteChannel(); // the holder lets go when its input ends
        QVERIFY(holder.waitForFinished(20000));
        ErrorBox::setPresenterForTesting({});

        // The reason is the system's own: another program has the clipboard open.
        QCOMPARE(errors, QStringList{QString("Propwright") + ": Cannot open clipboard: " +
                                     qt_error_string(ERROR_ACCESS_DENIED)});
        QCOMPARE(systemClipboardText(), QStringLiteral("held before"));
        QCOMPARE(paneText(form), pane);

        // Freed, the clipboard takes the next Copy.
        click(form, "cmdCopy");
        QCOMPARE(systemClipboardText(), QString(pane).replace("\n", "\r\n"));
    }
};

QTEST_MAIN(HeldClipboardTest)
#include "heldclipboard_test.moc"
