// Closing the window while the list holds code that Copy has not taken since the list last
// changed: the question, its answers and its keys; closing at once when nothing would be lost.

#include "tests/support/formtesting.h"
#include "tests/support/windowtestcase.h"

#include "model/records/propertylist.h"
#include "tests/support/clipboardstubs.h"
#include "tests/support/clipboardtext.h"
#include "ui/mainwindow/closequestion.h"
#include "ui/services/clipboard.h"
#include "ui/services/errorbox.h"

#include <QAction>
#include <QClipboard>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

const QString Question = "Propwright: The list has changed since its code was last copied, and "
                         "it ends when the window closes. Copy the code before closing?";

} // namespace

class CloseQuestionTest : public WindowTestCase
{
    Q_OBJECT

private slots:
    void closesAtOnce_data();
    void closesAtOnce();
    void asksAfterAChange_data();
    void asksAfterAChange();
    void answers_data();
    void answers();
    void copyAndCloseWhenTheClipboardFails();
    void keysOfTheBox_data();
    void keysOfTheBox();

protected:
    void beforeWindow() override;
    void afterWindow() override;

private:
    void create(const QString& name);
    void copy();
    // Closes the window as the window system asks it to; whether it closed.
    bool close();

    std::unique_ptr<QTimer> watch;
};

void CloseQuestionTest::beforeWindow()
{
    // A test closes the window without ending the run.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QGuiApplication::clipboard()->setText("held before");
}

void CloseQuestionTest::afterWindow()
{
    watch.reset();
    QGuiApplication::setQuitOnLastWindowClosed(true);
}

void CloseQuestionTest::create(const QString& name)
{
    ::create(*form, {name, "Int", "", "", true, true, "m_", true});
}

void CloseQuestionTest::copy()
{
    click(*form, "cmdCopy");
    QCOMPARE(systemClipboardText(), paneText(*form).replace("\n", "\r\n"));
}

bool CloseQuestionTest::close()
{
    const bool closed = form->close();
    // Closed or not, the window shows as close() says.
    if (form->isVisible() == closed)
        qFatal("close() gave %d, but the window is %s", closed, closed ? "shown" : "hidden");
    return closed;
}

void CloseQuestionTest::closesAtOnce_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("an empty list") << QStringList{};
    QTest::newRow("after Copy") << QStringList{"create", "copy"};
    // Nothing is lost: the pane keeps its text, but the list is empty.
    QTest::newRow("after Erase All of everything") << QStringList{"create", "erase"};
    QTest::newRow("after Erase All of what Copy took") << QStringList{"create", "copy", "erase"};
    QTest::newRow("after Delete of the only row") << QStringList{"create", "delete"};
}

// With nothing that closing would lose, the window closes without a question, as it always has.
void CloseQuestionTest::closesAtOnce()
{
    QFETCH(QStringList, steps);
    for (const QString& step : steps) {
        if (step == "create")
            create("A");
        else if (step == "copy")
            copy();
        else if (step == "erase")
            click(*form, "cmdEraseAll");
        else if (step == "delete") {
            setSelectedRow(*form, 0);
            trigger(*form, "mnuDelete");
        }
    }
    ErrorBox::setNextAnswerForTesting(int(CloseAnswer::Cancel));

    QVERIFY(close());
    QVERIFY(takeErrors().isEmpty());
}

void CloseQuestionTest::asksAfterAChange_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("never copied") << "";
    QTest::newRow("Create") << "create";
    QTest::newRow("Delete") << "delete";
    QTest::newRow("Edit") << "edit";
    QTest::newRow("Paste Properties") << "paste properties";
    QTest::newRow("Paste Fields as Properties") << "paste fields";
    QTest::newRow("Move Up") << "move up";
    QTest::newRow("Move Down") << "move down";
    QTest::newRow("a dragged row") << "drag";
    QTest::newRow("Undo") << "undo";
    QTest::newRow("Redo") << "redo";
    QTest::newRow("Erase All, then Undo") << "erase and undo";
}

// Any change to the list after Copy leaves its code to copy again; Cancel keeps the window and
// all it holds.
void CloseQuestionTest::asksAfterAChange()
{
    QFETCH(QString, change);
    create("A");
    create("B");
    create("C");
    if (change == "redo")
        trigger(*form, "mnuUndo");
    if (!change.isEmpty())
        copy();
    if (change == "create") {
        create("D");
    } else if (change == "delete" || change == "edit") {
        setSelectedRow(*form, 1);
        trigger(*form, change == "delete" ? "mnuDelete" : "mnuEdit");
    } else if (change.startsWith("paste")) {
        const bool fields = change == "paste fields";
        QGuiApplication::clipboard()->setText(fields ? "Public Pasted As Long\n"
                                                     : "Private m_Pasted As Long\n");
        trigger(*form, fields ? "keyPasteFields" : "keyPasteProperties");
    } else if (change == "move up" || change == "move down") {
        setSelectedRow(*form, 1);
        trigger(*form, change == "move up" ? "mnuMoveUp" : "mnuMoveDown");
    } else if (change == "drag") {
        form->lvPropertiesRowDragged(0, 2);
    } else if (change == "undo" || change == "redo") {
        trigger(*form, change == "undo" ? "mnuUndo" : "mnuRedo");
    } else if (change == "erase and undo") {
        click(*form, "cmdEraseAll");
        trigger(*form, "mnuUndo");
    }
    const QList<QStringList> rows = allRows(*form);
    QVERIFY(!rows.isEmpty());
    const QString pane = paneText(*form);
    const WindowInputs inputs = inputsOf(*form);
    ErrorBox::setNextAnswerForTesting(int(CloseAnswer::Cancel));

    QVERIFY(!close());

    QCOMPARE(takeErrors(), QStringList{Question});
    QCOMPARE(allRows(*form), rows);
    QCOMPARE(paneText(*form), pane);
    QCOMPARE(inputsOf(*form), inputs);
    // Asked again, as nothing has changed since.
    ErrorBox::setNextAnswerForTesting(int(CloseAnswer::Close));
    QVERIFY(close());
    QCOMPARE(takeErrors(), QStringList{Question});
}

void CloseQuestionTest::answers_data()
{
    QTest::addColumn<int>("answer"); // -1: none given, as Escape answers
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("copied");
    QTest::newRow("Copy and Close") << int(CloseAnswer::CopyAndClose) << true << true;
    QTest::newRow("Close") << int(CloseAnswer::Close) << true << false;
    QTest::newRow("Cancel") << int(CloseAnswer::Cancel) << false << false;
    QTest::newRow("no answer: the escape button") << -1 << false << false;
}

void CloseQuestionTest::answers()
{
    QFETCH(int, answer);
    QFETCH(bool, closed);
    QFETCH(bool, copied);
    create("A");
    const QString code = paneText(*form).replace("\n", "\r\n");
    if (answer >= 0)
        ErrorBox::setNextAnswerForTesting(answer);

    QCOMPARE(close(), closed);

    QCOMPARE(takeErrors(), QStringList{Question});
    QCOMPARE(systemClipboardText(), copied ? code : QString("held before"));
    QCOMPARE(rowNames(*form), QStringList{"A"});
    if (closed)
        return;
    // The window stays as it was; a Copy then lets it close at once.
    copy();
    QVERIFY(close());
    QVERIFY(takeErrors().isEmpty());
}

// A Copy that the clipboard refuses shows why, and the window stays with the code still to copy.
void CloseQuestionTest::copyAndCloseWhenTheClipboardFails()
{
    create("A");
    const QString code = paneText(*form).replace("\n", "\r\n");
    BusyClipboard busy;
    Clipboard::setSystemForTesting(&busy);
    ErrorBox::setNextAnswerForTesting(int(CloseAnswer::CopyAndClose));

    QVERIFY(!close());

    const QStringList shown = takeErrors();
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.first(), Question);
    QVERIFY2(shown.last().startsWith("Propwright: Cannot open clipboard: "),
             qPrintable(shown.last()));
    Clipboard::setSystemForTesting(nullptr);
    ErrorBox::setNextAnswerForTesting(int(CloseAnswer::CopyAndClose));
    QVERIFY(close());
    QCOMPARE(takeErrors(), QStringList{Question});
    QCOMPARE(systemClipboardText(), code);
}

void CloseQuestionTest::keysOfTheBox_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("copied");
    QTest::newRow("Alt+C: Copy and Close")
        << int(Qt::Key_C) << int(Qt::AltModifier) << true << true;
    QTest::newRow("Alt+L: Close") << int(Qt::Key_L) << int(Qt::AltModifier) << true << false;
    QTest::newRow("Alt+N: Cancel") << int(Qt::Key_N) << int(Qt::AltModifier) << false << false;
    QTest::newRow("Escape: Cancel") << int(Qt::Key_Escape) << 0 << false << false;
    QTest::newRow("Return: the default, Copy and Close")
        << int(Qt::Key_Return) << 0 << true << true;
}

// The real box, modal as the user sees it: its caption, text and buttons, and the keys that
// answer it. A watch presses the key once the box is up, and closes it if the key did not.
void CloseQuestionTest::keysOfTheBox()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, closed);
    QFETCH(bool, copied);
    create("A");
    const QString code = paneText(*form).replace("\n", "\r\n");
    ErrorBox::setPresenterForTesting({});
    QString caption;
    QString text;
    QStringList buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool answered = false;
    watch = std::make_unique<QTimer>();
    watch->setInterval(10);
    connect(watch.get(), &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        watch->stop();
        caption = box->windowTitle();
        text = box->text();
        icon = box->icon();
        for (QAbstractButton* button : box->buttons())
            buttons << button->text();
        buttons.sort();
        // A mnemonic clicks its button a moment after the key, as a click is shown.
        if (QTest::qWaitForWindowActive(box)) {
            QTest::keyClick(box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            answered = QTest::qWaitFor([box] { return !box->isVisible(); }, 5000);
        }
        if (!answered)
            box->reject();
    });
    watch->start();

    QCOMPARE(close(), closed);

    QVERIFY2(answered, "the key did not answer the box");
    QCOMPARE(caption, QString("Propwright"));
    QCOMPARE("Propwright: " + text, Question);
    QCOMPARE(icon, QMessageBox::Question);
    QCOMPARE(buttons, QStringList({"&Copy and Close", "C&lose", "Ca&ncel"}));
    QCOMPARE(systemClipboardText(), copied ? code : QString("held before"));
}

QTEST_MAIN(CloseQuestionTest)
#include "closequestion_test.moc"
