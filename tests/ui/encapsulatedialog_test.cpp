// Encapsulate Fields… in the list's menu: the dialog over the clipboard's class, driven through
// its widgets and by keyboard alone, its preview against encapsulate()'s own answer.

#include "tests/support/clipboardstubs.h"
#include "tests/support/windowtestcase.h"

#include "ui/encapsulation/encapsulatedialog.h"
#include "ui/list/propertylistview.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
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

Encapsulation expected(std::vector<std::string> fields, std::vector<std::string> readOnly = {})
{
    EncapsulationRequest request;
    request.fields = std::move(fields);
    request.readOnly = std::move(readOnly);
    return encapsulate(Account.toStdString(), std::nullopt, request);
}

} // namespace

class EncapsulateDialogTest : public WindowTestCase
{
    Q_OBJECT

private slots:
    void theMenuItemIsOfferedWhileTheClipboardHoldsText();
    void opensOverTheClipboardsClassWithItsPublicFieldsTaken();
    void tickingFieldsByKeyboardWritesThePreviewAgain();
    void aRefusalIsShownInPlaceOfThePreview();
    void returnCopiesTheClassAndCloses();
    void escapeClosesAndCopiesNothing();
    void tabGoesFromTheFieldsToThePreviewAndTheButtons();
    void theWindowsStyleReadsAClassThatReadsAsWellInAnother();

private:
    void afterWindow() override { Clipboard::setSystemForTesting(nullptr); }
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

void EncapsulateDialogTest::theMenuItemIsOfferedWhileTheClipboardHoldsText()
{
    auto* list = form->findChild<PropertyListView*>();
    QMenu* menu = form->findChild<QMenu*>("PopupMenu1");
    QVERIFY(item()->text().contains("&E"));
    QVERIFY(menu->actions().contains(item()));
    GivenClipboard empty(nullptr);
    Clipboard::setSystemForTesting(&empty);
    emit list->customContextMenuRequested(QPoint(2, 2));
    QVERIFY(!item()->isEnabled());
    menu->hide();
    hold(Account);
    emit list->customContextMenuRequested(QPoint(2, 2));
    QVERIFY(item()->isEnabled());
    menu->hide();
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

void EncapsulateDialogTest::tabGoesFromTheFieldsToThePreviewAndTheButtons()
{
    hold(Account);
    const bool opened = withDialog([](EncapsulateDialog& dialog) {
        QCOMPARE(dialog.focusWidget(), dialog.findChild<QTableWidget*>("lstFields"));
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
        QCOMPARE(dialog.focusWidget(), dialog.findChild<QPlainTextEdit*>("txtPreview"));
        // Return in the preview still copies: it is not a text box to type in.
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
        QCOMPARE(dialog.focusWidget(), dialog.findChild<QPushButton*>("cmdCopyClass"));
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
        QCOMPARE(dialog.focusWidget(), dialog.findChild<QPushButton*>("cmdClose"));
        // A mnemonic is the active window's, and clicks its button a moment after the key.
        QTRY_VERIFY(QApplication::activeWindow() == &dialog);
        QTest::keyClick(&dialog, Qt::Key_L, Qt::AltModifier);
        QTRY_VERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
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
