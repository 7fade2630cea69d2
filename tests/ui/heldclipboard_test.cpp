// Copy through the real Windows clipboard while another program holds it open (winprobe, whose
// path comes in PROPWRIGHT_WINPROBE): the error box tells why, and the clipboard keeps what it
// held.

#include "tests/support/formtesting.h"
#include "tests/support/windowtestcase.h"

#include "tests/support/clipboardtext.h"
#include "ui/services/clipboard.h"

#include <QProcess>

#include <windows.h>

class HeldClipboardTest : public WindowTestCase
{
    Q_OBJECT

private slots:
    void copyWhileTheClipboardIsHeld()
    {
        click(*form, "cmdCreate");
        const QString pane = paneText(*form);
        Clipboard::setText(QStringLiteral("held before"));

        QProcess holder;
        holder.start(qEnvironmentVariable("PROPWRIGHT_WINPROBE"),
                     {QStringLiteral("hold-clipboard")});
        QVERIFY2(holder.waitForStarted(20000), qPrintable(holder.errorString()));
        QByteArray said;
        QTRY_VERIFY_WITH_TIMEOUT((said += holder.readAllStandardOutput()).contains("held"), 20000);
        click(*form, "cmdCopy");
        holder.closeWriteChannel(); // the holder lets go when its input ends
        QVERIFY(holder.waitForFinished(20000));

        // The reason is the system's own: another program has the clipboard open.
        QCOMPARE(takeErrors(), QStringList{QString("Propwright") + ": Cannot open clipboard: " +
                                           qt_error_string(ERROR_ACCESS_DENIED)});
        QCOMPARE(systemClipboardText(), QStringLiteral("held before"));
        QCOMPARE(paneText(*form), pane);

        // Freed, the clipboard takes the next Copy.
        click(*form, "cmdCopy");
        QCOMPARE(systemClipboardText(), QString(pane).replace("\n", "\r\n"));
    }
};

QTEST_MAIN(HeldClipboardTest)
#include "heldclipboard_test.moc"
