// Encapsulate Fields… over a class file: Open… and a dropped file, Save over the file with its
// old text in FILE~, every byte of the class kept (CR LF, Windows-1252), and a save that fails
// saying why and losing nothing.

#include "tests/support/filebytes.h"

#include "tests/support/windowtestcase.h"

#include "ui/encapsulation/encapsulatedialog.h"
#include "ui/services/openfiledialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

namespace {

// A class exported by the VBA editor, its lines ended in CR LF.
const QByteArray Account = "VERSION 1.0 CLASS\r\n"
                           "BEGIN\r\n"
                           "  MultiUse = -1  'True\r\n"
                           "END\r\n"
                           "Attribute VB_Name = \"Account\"\r\n"
                           "Option Explicit\r\n"
                           "\r\n"
                           "Public Owner As String\r\n"
                           "Private mBalance As Currency\r\n"
                           "\r\n"
                           "Public Sub Deposit(ByVal Amount As Currency)\r\n"
                           "    mBalance = mBalance + Amount\r\n"
                           "End Sub\r\n";
// Owner made a property, and mBalance a read-only one named Funds.
const QByteArray AccountSaved = "VERSION 1.0 CLASS\r\n"
                                "BEGIN\r\n"
                                "  MultiUse = -1  'True\r\n"
                                "END\r\n"
                                "Attribute VB_Name = \"Account\"\r\n"
                                "Option Explicit\r\n"
                                "\r\n"
                                "Private m_Owner As String\r\n"
                                "Private mFunds As Currency\r\n"
                                "\r\n"
                                "Public Property Get Owner() As String\r\n"
                                "    Owner = m_Owner\r\n"
                                "End Property\r\n"
                                "\r\n"
                                "Public Property Let Owner(ByVal value As String)\r\n"
                                "    If m_Owner <> value Then\r\n"
                                "        m_Owner = value\r\n"
                                "    End If\r\n"
                                "End Property\r\n"
                                "\r\n"
                                "Public Property Get Funds() As Currency\r\n"
                                "    Funds = mFunds\r\n"
                                "End Property\r\n"
                                "\r\n"
                                "Public Sub Deposit(ByVal Amount As Currency)\r\n"
                                "    mFunds = mFunds + Amount\r\n"
                                "End Sub\r\n";

// A class saved in Windows-1252 ("Größe", and the euro sign as 0x80), its property renamed to
// "Maß": the name is written in the class's code page too.
const QByteArray Counter = "Attribute VB_Name = \"Zaehler\"\r\n"
                           "' Gr\xF6\xDF"
                           "e in \x80\r\n"
                           "Public Gr\xF6\xDF"
                           "e As Long\r\n"
                           "\r\n"
                           "Public Sub Mehr()\r\n"
                           "    Gr\xF6\xDF"
                           "e = Gr\xF6\xDF"
                           "e + 1\r\n"
                           "End Sub\r\n";
const QByteArray CounterSaved = "Attribute VB_Name = \"Zaehler\"\r\n"
                                "' Gr\xF6\xDF"
                                "e in \x80\r\n"
                                "Private m_Ma\xDF As Long\r\n"
                                "\r\n"
                                "' Gr\xF6\xDF"
                                "e in \x80\r\n"
                                "Public Property Get Ma\xDF() As Long\r\n"
                                "    Ma\xDF = m_Ma\xDF\r\n"
                                "End Property\r\n"
                                "\r\n"
                                "' Gr\xF6\xDF"
                                "e in \x80\r\n"
                                "Public Property Let Ma\xDF(ByVal value As Long)\r\n"
                                "    If m_Ma\xDF <> value Then\r\n"
                                "        m_Ma\xDF = value\r\n"
                                "    End If\r\n"
                                "End Property\r\n"
                                "\r\n"
                                "Public Sub Mehr()\r\n"
                                "    m_Ma\xDF = m_Ma\xDF + 1\r\n"
                                "End Sub\r\n";

// A Gambas class, its lines ended in LF; its private field taken.
const QByteArray Timer = "' Gambas class file\n"
                         "\n"
                         "Private $fStarted As Float\n"
                         "\n"
                         "Public Sub Start()\n"
                         "  $fStarted = Now\n"
                         "End\n";
const QByteArray TimerSaved = "' Gambas class file\n"
                              "\n"
                              "Property Read Started As Float Use $fStarted\n"
                              "\n"
                              "Public Sub Start()\n"
                              "  $fStarted = Now\n"
                              "End\n";

} // namespace

class EncapsulateFileTest : public WindowTestCase
{
    Q_OBJECT

private slots:
    void openAndSaveByKeyboardKeepEveryByte_data();
    void openAndSaveByKeyboardKeepEveryByte();
    void aFailedSaveSaysWhyAndLosesNothing_data();
    void aFailedSaveSaysWhyAndLosesNothing();
    void aFileThatCannotBeOpenedKeepsTheClassShown_data();
    void aFileThatCannotBeOpenedKeepsTheClassShown();
    void aFileDroppedOnTheDialogIsOpened();

private:
    void beforeWindow() override
    {
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
    }
    void afterWindow() override
    {
        OpenFileDialog::setNextAnswerForTesting(std::nullopt);
        dialog.reset();
        folder.reset();
    }
    // The dialog over the clipboard's class, shown and active.
    bool openDialog(const QString& clipboardText = {});
    QTableWidget* fields() const { return dialog->findChild<QTableWidget*>("lstFields"); }
    QString preview() const
    {
        return dialog->findChild<QPlainTextEdit*>("txtPreview")->toPlainText();
    }

    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<EncapsulateDialog> dialog;
};

bool EncapsulateFileTest::openDialog(const QString& clipboardText)
{
    // A window of its own, which the test owns: the window's children go with it.
    dialog = std::make_unique<EncapsulateDialog>(clipboardText.toStdString(),
                                                 CodeStyleId::SubGetSet, QFont());
    dialog->show();
    return QTest::qWaitForWindowActive(dialog.get());
}

void EncapsulateFileTest::openAndSaveByKeyboardKeepEveryByte_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("row");          // the field given a name, or -1
    QTest::addColumn<QString>("property"); // its name
    QTest::addColumn<int>("readOnly");     // the row made read-only, or -1
    QTest::addColumn<bool>("use");
    QTest::addColumn<QString>("shown"); // a line of the preview, as the characters read
    QTest::addColumn<QByteArray>("saved");
    QTest::newRow("VBA, CR LF") << "Account.cls" << Account << 1 << "Funds" << 1 << false
                                << "Public Property Get Funds() As Currency" << AccountSaved;
    QTest::newRow("Windows-1252, CR LF")
        << "Zaehler.cls" << Counter << 0 << QString::fromUtf8("Maß") << -1 << false
        << QString::fromUtf8("Public Property Get Maß() As Long") << CounterSaved;
    QTest::newRow("Gambas, LF, Use")
        << "Timer.class" << Timer << -1 << "" << 0 << true
        << "Property Read Started As Float Use $fStarted" << TimerSaved;
}

// Alt+O opens the file (the Open dialog answered), Return saves it over the file.
void EncapsulateFileTest::openAndSaveByKeyboardKeepEveryByte()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(int, row);
    QFETCH(QString, property);
    QFETCH(int, readOnly);
    QFETCH(bool, use);
    QFETCH(QString, shown);
    QFETCH(QByteArray, saved);
    const QString path = folder->filePath(name);
    QVERIFY(write(path, bytes));
    QVERIFY(openDialog("Public Clipboard As String\r\n"));
    auto* save = dialog->findChild<QPushButton*>("cmdSave");
    QVERIFY(!save->isEnabled());
    QVERIFY(dialog->findChild<QPushButton*>("cmdCopyClass")->isDefault());

    OpenFileDialog::setNextAnswerForTesting(path);
    QTest::keyClick(dialog.get(), Qt::Key_O, Qt::AltModifier);
    QTRY_COMPARE(dialog->file(), QFileInfo(path).absoluteFilePath());
    QVERIFY(dialog->findChild<QLabel*>("lblSource")->text().contains(name));
    QCOMPARE(dialog->focusWidget(), fields());
    if (row >= 0)
        fields()->item(row, EncapsulateDialog::PropertyColumn)->setText(property);
    if (readOnly >= 0)
        fields()->item(readOnly, EncapsulateDialog::ReadOnlyColumn)->setCheckState(Qt::Checked);
    if (use)
        dialog->findChild<QCheckBox*>("chkUse")->setChecked(true);
    QVERIFY2(dialog->encapsulation().written(),
             dialog->encapsulation().refusals.empty()
                 ? ""
                 : dialog->encapsulation().refusals.front().message.c_str());
    QVERIFY2(preview().split('\n').contains(shown), qPrintable(preview()));
    QVERIFY(save->isEnabled());
    QVERIFY(save->isDefault());

    QTest::keyClick(fields(), Qt::Key_Return);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(contents(path), saved);
    QCOMPARE(contents(path + "~"), bytes);
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList({name, name + "~"}));
}

void EncapsulateFileTest::aFailedSaveSaysWhyAndLosesNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("message"); // after the file's name
    QTest::newRow("the backup cannot be written") << "backup"
                                                  << " was not saved, and is as it was";
    QTest::newRow("the file changed since it was opened")
        << "changed"
        << " was not saved: it has changed since it was opened. Open it again to encapsulate what "
           "it holds now.";
    QTest::newRow("the file is gone") << "gone"
                                      << " was not saved: ";
}

void EncapsulateFileTest::aFailedSaveSaysWhyAndLosesNothing()
{
    QFETCH(QString, how);
    QFETCH(QString, message);
    const QString path = folder->filePath("Account.cls");
    QVERIFY(write(path, Account));
    QVERIFY(openDialog());
    QVERIFY(dialog->openClassFile(path));
    QByteArray onDisk = Account;
    if (how == "backup") {
        // A folder where the backup goes: nothing can be written there, whoever runs the test.
        QVERIFY(QDir(folder->path()).mkdir("Account.cls~"));
    } else if (how == "changed") {
        onDisk = "Public Owner As String\r\n";
        QVERIFY(write(path, onDisk));
    } else {
        QVERIFY(QFile::remove(path));
        onDisk.clear();
    }
    dialog->findChild<QPushButton*>("cmdSave")->click();
    const QStringList shown = takeErrors();
    QCOMPARE(shown.size(), 1);
    const QString expected = "Propwright: " + QDir::toNativeSeparators(path) + message;
    QVERIFY2(shown.first().startsWith(expected), qPrintable(shown.first()));
    // The dialog stays, with the class to save again once the cause is seen to.
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->encapsulation().written());
    QCOMPARE(contents(path), onDisk);
    if (how != "backup")
        QVERIFY(!QFile::exists(path + "~"));
}

void EncapsulateFileTest::aFileThatCannotBeOpenedKeepsTheClassShown_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes"); // written to the file, unless empty
    QTest::addColumn<QString>("message");  // after the file's name; empty for none
    QTest::newRow("missing") << "Missing.cls" << QByteArray() << " cannot be opened: ";
    QTest::newRow("no text") << "Picture.cls" << QByteArray("GIF89a\0\0", 8)
                             << " holds a zero byte: it is no text.";
    QTest::newRow("cancelled") << "" << QByteArray() << "";
}

void EncapsulateFileTest::aFileThatCannotBeOpenedKeepsTheClassShown()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    const QString path = name.isEmpty() ? QString() : folder->filePath(name);
    if (!bytes.isEmpty())
        QVERIFY(write(path, bytes));
    QVERIFY(openDialog("Public Count As Long\r\n"));
    const QString before = preview();
    OpenFileDialog::setNextAnswerForTesting(path);
    dialog->findChild<QPushButton*>("cmdOpen")->click();
    const QStringList shown = takeErrors();
    if (message.isEmpty()) {
        QCOMPARE(shown, QStringList());
    } else {
        QCOMPARE(shown.size(), 1);
        const QString expected = "Propwright: " + QDir::toNativeSeparators(path) + message;
        QVERIFY2(shown.first().startsWith(expected), qPrintable(shown.first()));
    }
    QCOMPARE(dialog->file(), QString());
    QCOMPARE(preview(), before);
    QCOMPARE(fields()->item(0, EncapsulateDialog::FieldColumn)->text(), "Count");
}

// A file dropped on the dialog is opened as Open… opens it; text dropped is not taken.
void EncapsulateFileTest::aFileDroppedOnTheDialogIsOpened()
{
    const QString path = folder->filePath("Timer.class");
    QVERIFY(write(path, Timer));
    QVERIFY(openDialog());
    QWidget* target = dialog->findChild<QPlainTextEdit*>("txtPreview")->viewport();
    const QPoint at = target->rect().center();
    const auto dropOn = [&](QMimeData* data) {
        QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, {});
        QApplication::sendEvent(target, &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, {});
        QApplication::sendEvent(target, &drop);
        return drop.isAccepted();
    };
    QMimeData text;
    text.setText("Public Dropped As Long");
    QVERIFY(!dropOn(&text));
    QMimeData file;
    file.setUrls({QUrl::fromLocalFile(path)});
    QVERIFY(dropOn(&file));
    // Read once the drop has ended.
    QTRY_COMPARE(dialog->file(), QFileInfo(path).absoluteFilePath());
    QCOMPARE(fields()->item(0, EncapsulateDialog::FieldColumn)->text(), "$fStarted");
}

QTEST_MAIN(EncapsulateFileTest)
#include "encapsulatefile_test.moc"
