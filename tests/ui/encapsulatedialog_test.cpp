// Encapsulate Fields… in the list's menu: the dialog over the clipboard's class, driven through
// its widgets and by keyboard alone, its preview against encapsulate()'s own answer.

#include "tests/support/clipboardstubs.h"
#include "tests/support/windowtestcase.h"

#include "ui/encapsulation/encapsulatedialog.h"
#include "ui/list/propertylistview.h"
#include "ui/services/openfiledialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// A VBA class with a public field, two private ones (one an array, which cannot be a property)
// and a procedure that uses them.
const QString Account = "Option Explicit\r\n"
                        "Public Title As String\r\n"
                        "Private mBalance As Currency\r\n"
                        "Private mEntries() As String\r\n"
                        "\r\n"
                        "Public Sub Deposit(ByVal amount As Currency)\r\n"
                        "    mBalance = mBalance + amount\r\n"
                        "End Sub\r\n";

QString shown(const std::string& text)
{
    return QString::fromUtf8(text).replace("\r\n", "\n");
}

Encapsulation expected(std::vector<std::string> fields, std::vector<std::string> readOnly = {},
                       std::vector<std::pair<std::string, std::string>> names = {})
{
    EncapsulationRequest request;
    request.fields = std::move(fields);
    request.readOnly = std::move(readOnly);
    request.names = std::move(names);
    return encapsulate(Account.toStdString(), std::nullopt, request);
}

// An exported VBA class, whose header tells its language, and a Gambas one: the options of
// each language.
const QString VbaShelf = "VERSION 1.0 CLASS\r\n"
                         "Attribute VB_Name = \"Shelf\"\r\n"
                         "Option Explicit\r\n"
                         "Public Width As Long\r\n"
                         "\r\n"
                         "Public Sub Widen()\r\n"
                         "    Width = Width + 1\r\n"
                         "End Sub\r\n";
const QString GambasShelf = "' Gambas class file\n"
                            "\n"
                            "Public Width As Integer\n"
                            "\n"
                            "Public Sub Widen()\n"
                            "  Inc Width\n"
                            "End\n";

// The property's name of the row typed as a user types it: F2 on its cell, the name over the
// one selected, Return.
void typeName(QTableWidget* fields, int row, const QString& name)
{
    fields->setCurrentCell(row, EncapsulateDialog::PropertyColumn);
    QTest::keyClick(fields, Qt::Key_F2);
    // The keys go to the dialog's own focus, whether or not the system has made it the active
    // window yet.
    auto* editor = qobject_cast<QLineEdit*>(fields->window()->focusWidget());
    QVERIFY(editor);
    QCOMPARE(editor->selectedText(), editor->text());
    if (name.isEmpty())
        QTest::keyClick(editor, Qt::Key_Delete);
    else
        QTest::keyClicks(editor, name);
    QTest::keyClick(editor, Qt::Key_Return);
}

} // namespace

class EncapsulateDialogTest : public WindowTestCase
{
    Q_OBJECT

private slots:
    void theMenuItemIsOfferedWithAnEmptyClipboardToo();
    void opensOverTheClipboardsClassWithItsPublicFieldsTaken();
    void aPublicFieldThatNoPropertyHoldsStartsUnticked();
    void tickingFieldsByKeyboardWritesThePreviewAgain();
    void aRefusalIsShownInPlaceOfThePreview();
    void returnCopiesTheClassAndCloses();
    void escapeClosesAndCopiesNothing();
    void tabGoesFromTheFieldsToTheOptionsThePreviewAndTheButtons();
    void mnemonicsReachTheControls();
    void editingAPropertysNameWritesThePreviewAndTheCopyAgain();
    void aRefusedNameIsShownAtItsField_data();
    void aRefusedNameIsShownAtItsField();
    void theOptionsAreOfferedWhereTheLanguageTakesThem_data();
    void theOptionsAreOfferedWhereTheLanguageTakesThem();
    void theWindowsStyleReadsAClassThatReadsAsWellInAnother();

private:
    void afterWindow() override
    {
        Clipboard::setSystemForTesting(nullptr);
        OpenFileDialog::setNextAnswerForTesting(std::nullopt);
    }
    void hold(const QString& text);
    QAction* item() const { return form->findChild<QAction*>("mnuEncapsulateFields"); }
    // Encapsulate Fields… from the menu, and check run over its dialog while it is open modal;
    // the dialog is closed after, if check left it open. Returns whether it opened.
    bool withDialog(const std::function<void(EncapsulateDialog&)>& check);

    std::unique_ptr<TextClipboard> clipboard;
};

void EncapsulateDialogTest::hold(const QString& text)
{
    clipboard = std::make_unique<TextClipboard>(text);
    Clipboard::setSystemForTesting(clipboard.get());
}

bool EncapsulateDialogTest::withDialog(const std::function<void(EncapsulateDialog&)>& check)
{
    bool opened = false;
    QTimer::singleShot(0, this, [&] {
        auto* dialog = qobject_cast<EncapsulateDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        opened = true;
        // The keys go to the dialog's own focus, whether or not the system has made it the
        // active window yet.
        check(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    item()->trigger();
    return opened;
}

// The dialog opens a file too: with no class on the clipboard it opens with none, for Open….
void EncapsulateDialogTest::theMenuItemIsOfferedWithAnEmptyClipboardToo()
{
    auto* list = form->findChild<PropertyListView*>();
    QMenu* menu = form->findChild<QMenu*>("PopupMenu1");
    QVERIFY(item()->text().contains("&E"));
    QVERIFY(menu->actions().contains(item()));
    GivenClipboard empty(nullptr);
    Clipboard::setSystemForTesting(&empty);
    emit list->customContextMenuRequested(QPoint(2, 2));
    QVERIFY(item()->isEnabled());
    menu->hide();
    const bool opened = withDialog([](EncapsulateDialog& dialog) {
        QCOMPARE(dialog.findChild<QTableWidget*>("lstFields")->rowCount(), 0);
        QCOMPARE(dialog.focusWidget(), dialog.findChild<QPushButton*>("cmdOpen"));
        QVERIFY(!dialog.findChild<QPushButton*>("cmdCopyClass")->isEnabled());
        QVERIFY(!dialog.findChild<QPushButton*>("cmdSave")->isEnabled());
        QCOMPARE(dialog.findChild<QLabel*>("lblChanged")->text(),
                 "No class: open a class file, or copy one to the clipboard first.");
    });
    QVERIFY(opened);
}

void EncapsulateDialogTest::opensOverTheClipboardsClassWithItsPublicFieldsTaken()
{
    hold(Account);
    const bool opened = withDialog([](EncapsulateDialog& dialog) {
        auto* fields = dialog.findChild<QTableWidget*>("lstFields");
        QCOMPARE(fields->rowCount(), 3);
        const QStringList names{"Title", "mBalance", "mEntries"};
        const QList<Qt::CheckState> taken{Qt::Checked, Qt::Unchecked, Qt::Unchecked};
        for (int row = 0; row < 3; ++row) {
            QCOMPARE(fields->item(row, EncapsulateDialog::FieldColumn)->text(), names[row]);
            QCOMPARE(fields->item(row, EncapsulateDialog::FieldColumn)->checkState(), taken[row]);
            QCOMPARE(fields->item(row, EncapsulateDialog::ReadOnlyColumn)->checkState(),
                     Qt::Unchecked);
        }
        QCOMPARE(fields->item(1, EncapsulateDialog::PropertyColumn)->text(), "Balance");
        QCOMPARE(fields->item(2, EncapsulateDialog::LineColumn)->text(), "4");

        auto* preview = dialog.findChild<QPlainTextEdit*>("txtPreview");
        const Encapsulation want = expected({"Title"});
        QVERIFY(want.written());
        QVERIFY(preview->isVisible());
        QVERIFY(preview->isReadOnly());
        QCOMPARE(preview->toPlainText(), shown(want.text));
        QCOMPARE(preview->font(),
                 dialog.parentWidget()->findChild<QPlainTextEdit*>("txtCode")->font());
        // The declaration rewritten and the property's procedures added are marked, the
        // untouched lines are not.
        const std::vector<int>& changed = dialog.changedLines();
        QVERIFY(!changed.empty());
        const QList<QTextEdit::ExtraSelection> marks = preview->extraSelections();
        QCOMPARE(marks.size(), qsizetype(changed.size()));
        const QStringList lines = preview->toPlainText().split('\n');
        for (std::size_t i = 0; i < changed.size(); ++i)
            QCOMPARE(marks[qsizetype(i)].cursor.blockNumber(), changed[i]);
        QVERIFY(std::find(changed.begin(), changed.end(), 0) == changed.end()); // Option Explicit
        QVERIFY(std::find(changed.begin(), changed.end(), 1) != changed.end()); // Title
        for (const int line : changed)
            QVERIFY2(!lines[line].contains("mBalance"), qPrintable(lines[line]));
        QCOMPARE(dialog.findChild<QLabel*>("lblChanged")->text(),
                 QString("%1 lines changed").arg(changed.size()));
        QVERIFY(preview->accessibleDescription().contains("lines changed"));
    });
    QVERIFY(opened);
}

// A WithEvents field stays as it is: ticked, it would refuse the whole class.
void EncapsulateDialogTest::aPublicFieldThatNoPropertyHoldsStartsUnticked()
{
    hold("Attribute VB_Name = \"Shelf\"\r\nPublic WithEvents Book As Workbook\r\n"
         "Public Title As String\r\n");
    const bool opened = withDialog([](EncapsulateDialog& dialog) {
        auto* fields = dialog.findChild<QTableWidget*>("lstFields");
        QCOMPARE(fields->rowCount(), 2);
        QTableWidgetItem* book = fields->item(0, EncapsulateDialog::FieldColumn);
        QCOMPARE(book->checkState(), Qt::Unchecked);
        QCOMPARE(book->toolTip(), "a WithEvents field: its event procedures are named after it");
        QVERIFY(!book->icon().isNull());
        QVERIFY(fields->item(1, EncapsulateDialog::FieldColumn)->icon().isNull());
        QCOMPARE(fields->item(1, EncapsulateDialog::FieldColumn)->checkState(), Qt::Checked);
        QVERIFY(dialog.findChild<QPushButton*>("cmdCopyClass")->isEnabled());
        QVERIFY(dialog.findChild<QPlainTextEdit*>("txtPreview")
                    ->toPlainText()
                    .startsWith("Attribute VB_Name = \"Shelf\"\nPublic WithEvents Book As "
                                "Workbook\nPrivate m_Title As String\n"));
    });
    QVERIFY(opened);
}

void EncapsulateDialogTest::tickingFieldsByKeyboardWritesThePreviewAgain()
{
    hold(Account);
    const bool opened = withDialog([](EncapsulateDialog& dialog) {
        auto* fields = dialog.findChild<QTableWidget*>("lstFields");
        auto* preview = dialog.findChild<QPlainTextEdit*>("txtPreview");
        QCOMPARE(dialog.focusWidget(), fields);
        const QString before = preview->toPlainText();
        QTest::keyClick(fields, Qt::Key_Down);
        QTest::keyClick(fields, Qt::Key_Space);
        QCOMPARE(fields->item(1, EncapsulateDialog::FieldColumn)->checkState(), Qt::Checked);
        QVERIFY(preview->toPlainText() != before);
        QCOMPARE(preview->toPlainText(), shown(expected({"Title", "mBalance"}).text));
        QVERIFY(preview->toPlainText().contains("setBalance"));

        // Over to the Read-only box on the same row: a getter alone.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(fields, Qt::Key_Right);
        QCOMPARE(fields->currentColumn(), int(EncapsulateDialog::ReadOnlyColumn));
        QTest::keyClick(fields, Qt::Key_Space);
        QCOMPARE(dialog.request().readOnly, std::vector<std::string>{"mBalance"});
        QCOMPARE(preview->toPlainText(), shown(expected({"Title"}, {"mBalance"}).text));
        QVERIFY(!preview->toPlainText().contains("setBalance"));

        // Read-only on a field not taken takes it; the field left leaves its read-only box.
        QTest::keyClick(fields, Qt::Key_Up);
        QTest::keyClick(fields, Qt::Key_Space);
        QCOMPARE(fields->item(0, EncapsulateDialog::FieldColumn)->checkState(), Qt::Checked);
        QCOMPARE(preview->toPlainText(), shown(expected({}, {"Title", "mBalance"}).text));
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(fields, Qt::Key_Left);
        QTest::keyClick(fields, Qt::Key_Space);
        QCOMPARE(fields->item(0, EncapsulateDialog::ReadOnlyColumn)->checkState(), Qt::Unchecked);
        QCOMPARE(preview->toPlainText(), shown(expected({}, {"mBalance"}).text));
    });
    QVERIFY(opened);
}

void EncapsulateDialogTest::aRefusalIsShownInPlaceOfThePreview()
{
    hold(Account);
    const bool opened = withDialog([](EncapsulateDialog& dialog) {
        auto* fields = dialog.findChild<QTableWidget*>("lstFields");
        fields->item(2, EncapsulateDialog::FieldColumn)->setCheckState(Qt::Checked);
        const Encapsulation want = expected({"Title", "mEntries"});
        QVERIFY(!want.written());
        auto* refusals = dialog.findChild<QListWidget*>("lstRefusals");
        QVERIFY(refusals->isVisible());
        QVERIFY(!dialog.findChild<QPlainTextEdit*>("txtPreview")->isVisible());
        QCOMPARE(refusals->count(), qsizetype(want.refusals.size()));
        QCOMPARE(refusals->item(0)->text(),
                 QString("Line 4: %1").arg(QString::fromStdString(want.refusals[0].message)));
        QVERIFY(!dialog.findChild<QPushButton*>("cmdCopyClass")->isEnabled());
        // Unticked again, the preview is back.
        fields->item(2, EncapsulateDialog::FieldColumn)->setCheckState(Qt::Unchecked);
        QVERIFY(dialog.findChild<QPlainTextEdit*>("txtPreview")->isVisible());
        QVERIFY(dialog.findChild<QPushButton*>("cmdCopyClass")->isEnabled());
    });
    QVERIFY(opened);
}

void EncapsulateDialogTest::returnCopiesTheClassAndCloses()
{
    hold(Account);
    int result = -1;
    const bool opened = withDialog([&](EncapsulateDialog& dialog) {
        connect(&dialog, &QDialog::finished, [&](int r) { result = r; });
        QVERIFY(dialog.findChild<QPushButton*>("cmdCopyClass")->isDefault());
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
    });
    QVERIFY(opened);
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(clipboard->text(), QString::fromStdString(expected({"Title"}).text));
}

void EncapsulateDialogTest::escapeClosesAndCopiesNothing()
{
    hold(Account);
    int result = -1;
    const bool opened = withDialog([&](EncapsulateDialog& dialog) {
        connect(&dialog, &QDialog::finished, [&](int r) { result = r; });
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
    });
    QVERIFY(opened);
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(clipboard->text(), Account);
}

// The disabled controls (Save for the clipboard's class, Use in a VBA class) are passed over.
void EncapsulateDialogTest::tabGoesFromTheFieldsToTheOptionsThePreviewAndTheButtons()
{
    hold(VbaShelf);
    const bool opened = withDialog([](EncapsulateDialog& dialog) {
        const QStringList order{"cboPlace",     "chkWrapInType", "txtPreview", "cmdOpen",
                                "cmdCopyClass", "cmdClose",      "lstFields"};
        QCOMPARE(dialog.focusWidget()->objectName(), "lstFields");
        for (const QString& name : order) {
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
            QCOMPARE(dialog.focusWidget()->objectName(), name);
        }
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Backtab);
        QCOMPARE(dialog.focusWidget()->objectName(), "cmdClose");
        // Return in the preview still copies: it is not a text box to type in.
        QVERIFY(dialog.findChild<QPushButton*>("cmdCopyClass")->isDefault());
        // A mnemonic is the active window's, and clicks its button a moment after the key.
        QTRY_VERIFY(QApplication::activeWindow() == &dialog);
        QTest::keyClick(&dialog, Qt::Key_L, Qt::AltModifier);
        QTRY_VERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    });
    QVERIFY(opened);
}

void EncapsulateDialogTest::mnemonicsReachTheControls()
{
    hold(VbaShelf);
    const bool opened = withDialog([](EncapsulateDialog& dialog) {
        QTRY_VERIFY(QApplication::activeWindow() == &dialog);
        QTest::keyClick(&dialog, Qt::Key_G, Qt::AltModifier);
        QCOMPARE(dialog.focusWidget()->objectName(), "cboPlace");
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Down);
        QCOMPARE(dialog.request().place, PropertyPlace::End);
        QTest::keyClick(&dialog, Qt::Key_P, Qt::AltModifier);
        QCOMPARE(dialog.focusWidget()->objectName(), "txtPreview");
        QTest::keyClick(&dialog, Qt::Key_W, Qt::AltModifier);
        QTRY_VERIFY(dialog.request().wrapInType);
        QVERIFY(dialog.findChild<QPlainTextEdit*>("txtPreview")
                    ->toPlainText()
                    .contains("Private Type TShelf"));
        QTest::keyClick(&dialog, Qt::Key_F, Qt::AltModifier);
        QCOMPARE(dialog.focusWidget()->objectName(), "lstFields");
        // Use is not the VBA class's: its key does nothing.
        QTest::keyClick(&dialog, Qt::Key_U, Qt::AltModifier);
        QVERIFY(!dialog.request().useField);
        QCOMPARE(dialog.focusWidget()->objectName(), "lstFields");

        // Open… (its dialog answered) and Save.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath("Shelf.cls");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(VbaShelf.toUtf8());
        file.close();
        OpenFileDialog::setNextAnswerForTesting(path);
        QTest::keyClick(&dialog, Qt::Key_O, Qt::AltModifier);
        QTRY_COMPARE(dialog.file(), path);
        QTest::keyClick(&dialog, Qt::Key_S, Qt::AltModifier);
        QTRY_VERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(QFile::exists(path + "~"));
    });
    QVERIFY(opened);
}

void EncapsulateDialogTest::editingAPropertysNameWritesThePreviewAndTheCopyAgain()
{
    hold(Account);
    int result = -1;
    const bool opened = withDialog([&](EncapsulateDialog& dialog) {
        connect(&dialog, &QDialog::finished, [&](int r) { result = r; });
        auto* fields = dialog.findChild<QTableWidget*>("lstFields");
        auto* preview = dialog.findChild<QPlainTextEdit*>("txtPreview");
        // The edit gives the focus back to the list only in the active window.
        QTRY_VERIFY(QApplication::activeWindow() == &dialog);
        // Escape leaves the name as it was, and the dialog open.
        fields->setCurrentCell(1, EncapsulateDialog::PropertyColumn);
        QTest::keyClick(fields, Qt::Key_F2);
        QTest::keyClicks(dialog.focusWidget(), "Funds");
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        QCOMPARE(fields->item(1, EncapsulateDialog::PropertyColumn)->text(), "Balance");
        QCOMPARE(preview->toPlainText(), shown(expected({"Title"}).text));

        // F2 on another cell of the row edits the name too.
        fields->setCurrentCell(1, EncapsulateDialog::FieldColumn);
        QTest::keyClick(fields, Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(dialog.focusWidget());
        QVERIFY(editor);
        QCOMPARE(editor->text(), "Balance");
        QCOMPARE(fields->currentColumn(), int(EncapsulateDialog::PropertyColumn));
        QTest::keyClick(editor, Qt::Key_Escape);

        // Return ends the edit, not the dialog; the field named is taken.
        typeName(fields, 1, "Funds");
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.focusWidget(), fields);
        QCOMPARE(fields->item(1, EncapsulateDialog::PropertyColumn)->text(), "Funds");
        QCOMPARE(fields->item(1, EncapsulateDialog::FieldColumn)->checkState(), Qt::Checked);
        using Names = std::vector<std::pair<std::string, std::string>>;
        QCOMPARE(dialog.request().names, (Names{{"mBalance", "Funds"}}));
        const Encapsulation want = expected({"Title", "mBalance"}, {}, {{"mBalance", "Funds"}});
        QVERIFY(want.written());
        QCOMPARE(preview->toPlainText(), shown(want.text));
        QVERIFY(preview->toPlainText().contains("Sub getFunds As Currency"));
        QVERIFY(!preview->toPlainText().contains("Balance"));
        // Its own name again asks for none.
        typeName(fields, 1, "Balance");
        QCOMPARE(dialog.request().names, Names{});
        typeName(fields, 1, "Funds");

        // Return now copies the class with the name.
        QTest::keyClick(fields, Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
    });
    QVERIFY(opened);
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(
        clipboard->text(),
        QString::fromStdString(expected({"Title", "mBalance"}, {}, {{"mBalance", "Funds"}}).text));
}

void EncapsulateDialogTest::aRefusedNameIsShownAtItsField_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no name of the language") << "2nd"
                                             << "its property's name 2nd starts with a digit";
    QTest::newRow("a procedure's name in another case")
        << "deposit"
        << "its property deposit would have the name of the Sub Deposit (line 6)";
    QTest::newRow("another field's, which its property keeps")
        << "TITLE"
        << "its property TITLE would have the name of the field Title (line 2)";
    QTest::newRow("empty") << ""
                           << "it is given an empty name";
}

// The name typed stays as typed, with the reason by it and in the preview's place, until it is
// one that the class can take.
void EncapsulateDialogTest::aRefusedNameIsShownAtItsField()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    hold(Account);
    const bool opened = withDialog([&](EncapsulateDialog& dialog) {
        auto* fields = dialog.findChild<QTableWidget*>("lstFields");
        // The edit gives the focus back to the list only in the active window.
        QTRY_VERIFY(QApplication::activeWindow() == &dialog);
        typeName(fields, 1, name);
        QVERIFY(dialog.isVisible());
        QTableWidgetItem* cell = fields->item(1, EncapsulateDialog::PropertyColumn);
        QCOMPARE(cell->text(), name);
        QCOMPARE(cell->toolTip(), reason);
        QVERIFY(!cell->icon().isNull());
        QVERIFY(fields->item(1, EncapsulateDialog::FieldColumn)->icon().isNull());
        auto* refusals = dialog.findChild<QListWidget*>("lstRefusals");
        QVERIFY(refusals->isVisible());
        QCOMPARE(refusals->count(), 1);
        QVERIFY2(refusals->item(0)->text().endsWith("field mBalance: " + reason),
                 qPrintable(refusals->item(0)->text()));
        QCOMPARE(dialog.findChild<QLabel*>("lblChanged")->text(),
                 "1 reason the class cannot be written");
        QVERIFY(!dialog.findChild<QPushButton*>("cmdCopyClass")->isEnabled());
        // Return copies nothing while the class cannot be written.
        QTest::keyClick(fields, Qt::Key_Return);
        QVERIFY(dialog.isVisible());

        typeName(fields, 1, "Funds");
        QVERIFY(dialog.findChild<QPlainTextEdit*>("txtPreview")->isVisible());
        QVERIFY(cell->icon().isNull());
        QVERIFY(dialog.findChild<QPushButton*>("cmdCopyClass")->isEnabled());
    });
    QVERIFY(opened);
    QCOMPARE(clipboard->text(), Account);
}

void EncapsulateDialogTest::theOptionsAreOfferedWhereTheLanguageTakesThem_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("option"); // the box offered, or none
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("greyedWhy");
    QTest::newRow("VBA: a Private Type") << VbaShelf << "chkWrapInType"
                                         << "Private Type TShelf"
                                         << "Only a Gambas class";
    QTest::newRow("Gambas: Use") << GambasShelf << "chkUse"
                                 << "Property Width As Integer Use"
                                 << "Only a VBA class";
    QTest::newRow("VB.NET: change notification")
        << QString("Public Class Shelf\r\n    Public Width As Integer\r\nEnd Class\r\n")
        << "chkNotify"
        << "OnPropertyChanged(NameOf(Width))"
        << "Only a Gambas class";
    QTest::newRow("the default style: neither") << Account << ""
                                                << ""
                                                << "";
}

void EncapsulateDialogTest::theOptionsAreOfferedWhereTheLanguageTakesThem()
{
    QFETCH(QString, text);
    QFETCH(QString, option);
    QFETCH(QString, written);
    QFETCH(QString, greyedWhy);
    hold(text);
    const bool opened = withDialog([&](EncapsulateDialog& dialog) {
        auto* preview = dialog.findChild<QPlainTextEdit*>("txtPreview");
        const std::string bytes = text.toStdString();
        const CodeStyleId style = encapsulationStyle(bytes, CodeStyleId::SubGetSet);
        EncapsulationRequest request;
        request.fields = dialog.request().fields;
        QVERIFY(!request.fields.empty());
        QCOMPARE(preview->toPlainText(), shown(encapsulate(bytes, style, request).text));

        // The properties at the class's end.
        dialog.findChild<QComboBox*>("cboPlace")->setCurrentIndex(1);
        request.place = PropertyPlace::End;
        QCOMPARE(dialog.request().place, PropertyPlace::End);
        const Encapsulation atEnd = encapsulate(bytes, style, request);
        QVERIFY(atEnd.written());
        QCOMPARE(preview->toPlainText(), shown(atEnd.text));

        for (const char* name : {"chkWrapInType", "chkUse", "chkNotify"}) {
            auto* box = dialog.findChild<QCheckBox*>(name);
            QCOMPARE(box->isEnabled(), option == name);
            if (option != name) {
                QVERIFY2(box->toolTip().startsWith("Only a"), qPrintable(box->toolTip()));
                QVERIFY(box->toolTip().endsWith(
                    QString(" this class is read as %1.").arg(codeStyle(style).name.data())));
            } else {
                QVERIFY(!box->toolTip().startsWith("Only a"));
            }
        }
        if (option.isEmpty())
            return;
        QVERIFY(dialog.findChild<QCheckBox*>(option == "chkUse" ? "chkWrapInType" : "chkUse")
                    ->toolTip()
                    .startsWith(greyedWhy));
        dialog.findChild<QCheckBox*>(option)->setChecked(true);
        request.wrapInType = option == "chkWrapInType";
        request.useField = option == "chkUse";
        request.notify = option == "chkNotify";
        QCOMPARE(dialog.request().wrapInType, request.wrapInType);
        QCOMPARE(dialog.request().useField, request.useField);
        QCOMPARE(dialog.request().notify, request.notify);
        const Encapsulation optioned = encapsulate(bytes, style, request);
        QVERIFY(optioned.written());
        QCOMPARE(preview->toPlainText(), shown(optioned.text));
        QVERIFY(preview->toPlainText().contains(written));
    });
    QVERIFY(opened);
}

QTEST_MAIN(EncapsulateDialogTest)
// A class without property code reads alike in every style: the window's style writes its
// properties, as a paste prefers it.
void EncapsulateDialogTest::theWindowsStyleReadsAClassThatReadsAsWellInAnother()
{
    form->findChild<QAction*>("mnuStyleVba")->trigger();
    hold(Account);
    const bool opened = withDialog([](EncapsulateDialog& dialog) {
        auto* preview = dialog.findChild<QPlainTextEdit*>("txtPreview");
        QVERIFY(preview->toPlainText().contains("Public Property Get Title() As String"));
        QVERIFY(!preview->toPlainText().contains("getTitle"));
    });
    QVERIFY(opened);
}

#include "encapsulatedialog_test.moc"
