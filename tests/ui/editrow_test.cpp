// Return, Enter, F2 and a double-click on a row of the list edit it, as the list's menu Edit
// does; in the text boxes and the code pane the same keys keep their own meaning.

#include "tests/support/formtesting.h"
#include "tests/support/windowtestcase.h"

#include "model/records/propertylist.h"
#include "ui/list/propertylistview.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>

class EditRowTest : public WindowTestCase
{
    Q_OBJECT

private slots:
    void keysAndDoubleClickEdit_data();
    void keysAndDoubleClickEdit();
    void doubleClickOutsideTheRows_data();
    void doubleClickOutsideTheRows();
    void keysWithoutASelectedRow();
    void keysKeepTheirMeaningInTheBoxes_data();
    void keysKeepTheirMeaningInTheBoxes();

private:
    void createABC();
    // Gives the widget the focus, and waits until the application has it there: only then do
    // its shortcuts see the keys. The window system gives that focus only to the active window,
    // which a window on the same desktop may have taken since the window was shown.
    bool focusOn(QWidget* widget);
};

namespace {

const WindowInputs A{"A", "Int", "1", "a", true, true, "m_", true};
const WindowInputs B{"B", "String", "\"b\"", "b1\nb2", true, false, "q_", false};
const WindowInputs C{"C", "Double", "", "", false, true, "m_", true};

// B as Edit gives it back to the inputs: the help box with a line break after each line.
WindowInputs editedB()
{
    WindowInputs b = B;
    b.help += "\n";
    return b;
}

} // namespace

void EditRowTest::createABC()
{
    for (const WindowInputs& in : {A, B, C})
        create(*form, in);
    QCOMPARE(rowNames(*form), QStringList({"A", "B", "C"}));
}

bool EditRowTest::focusOn(QWidget* widget)
{
    if (!form->isActiveWindow()) {
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form.get(), 20000))
            return false;
    }
    widget->setFocus();
    return QTest::qWaitFor([widget] { return QApplication::focusWidget() == widget; });
}

void EditRowTest::keysAndDoubleClickEdit_data()
{
    QTest::addColumn<int>("key"); // 0: a double-click on the row
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("F2") << int(Qt::Key_F2);
    QTest::newRow("double-click") << 0;
}

// The row leaves the list, its values go into the inputs; undone, as Edit is, the row comes back
// selected and the inputs get back what they held.
void EditRowTest::keysAndDoubleClickEdit()
{
    QFETCH(int, key);
    createABC();
    const WindowInputs before = inputsOf(*form);
    PropertyListView* list = propertyList(*form);
    clickRow(*form, 1);

    if (key) {
        QVERIFY(focusOn(list));
        QTest::keyClick(list, Qt::Key(key));
    } else {
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualRowRect(1).center());
    }

    QCOMPARE(rowNames(*form), QStringList({"A", "C"}));
    QCOMPARE(inputsOf(*form), editedB());
    QCOMPARE(control<QAction>(*form, "mnuUndo")->text(), QString("Undo Edit"));
    trigger(*form, "mnuUndo");
    QCOMPARE(rowNames(*form), QStringList({"A", "B", "C"}));
    QCOMPARE(selectedRow(*form), 1);
    QCOMPARE(inputsOf(*form), before);

    // Create puts the edited row back at the end.
    trigger(*form, "mnuRedo");
    click(*form, "cmdCreate");
    QCOMPARE(rowNames(*form), QStringList({"A", "C", "B"}));
}

void EditRowTest::doubleClickOutsideTheRows_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("below the last row") << "below";
    QTest::newRow("on the header") << "header";
}

// Only a row is edited: a double-click beside the rows edits nothing, even with a row selected.
void EditRowTest::doubleClickOutsideTheRows()
{
    QFETCH(QString, where);
    createABC();
    clickRow(*form, 1);
    PropertyListView* list = propertyList(*form);
    const WindowInputs before = inputsOf(*form);

    if (where == "below") {
        const QRect last = list->visualRowRect(2);
        QVERIFY(last.bottom() + 10 < list->viewport()->height());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                           QPoint(last.center().x(), last.bottom() + 10));
    } else {
        QTest::mouseDClick(list->header()->viewport(), Qt::LeftButton, {},
                           list->header()->rect().center());
    }

    QCOMPARE(rowNames(*form), QStringList({"A", "B", "C"}));
    QCOMPARE(inputsOf(*form), before);
}

// Without a selected row the keys edit nothing, as Edit in the menu does nothing then.
void EditRowTest::keysWithoutASelectedRow()
{
    createABC();
    PropertyListView* list = propertyList(*form);
    QVERIFY(focusOn(list));
    list->selectionModel()->clearSelection();
    const WindowInputs before = inputsOf(*form);

    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_F2})
        QTest::keyClick(list, key);

    QCOMPARE(rowNames(*form), QStringList({"A", "B", "C"}));
    QCOMPARE(inputsOf(*form), before);
}

void EditRowTest::keysKeepTheirMeaningInTheBoxes_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text"); // the box's text after the key, typed at its end
    QTest::newRow("Return in the help box") << "txtHelp" << int(Qt::Key_Return) << "x\n";
    QTest::newRow("Enter in the help box") << "txtHelp" << int(Qt::Key_Enter) << "x\n";
    QTest::newRow("F2 in the help box") << "txtHelp" << int(Qt::Key_F2) << "x";
    QTest::newRow("Return in the name box") << "txtPropertyName" << int(Qt::Key_Return) << "x";
    QTest::newRow("F2 in the name box") << "txtPropertyName" << int(Qt::Key_F2) << "x";
    QTest::newRow("Return in the prefix box") << "txtPrefix" << int(Qt::Key_Return) << "x";
    QTest::newRow("Return in the code pane") << "txtCode" << int(Qt::Key_Return) << "x\n";
    QTest::newRow("F2 in the code pane") << "txtCode" << int(Qt::Key_F2) << "x";
}

// With a row selected in the list, the keys in a box type there, or nothing, and edit no row.
void EditRowTest::keysKeepTheirMeaningInTheBoxes()
{
    QFETCH(QString, box);
    QFETCH(int, key);
    QFETCH(QString, text);
    createABC();
    clickRow(*form, 1);
    QWidget* target = control(*form, qPrintable(box));
    QVERIFY(focusOn(target));
    if (auto* line = qobject_cast<QLineEdit*>(target))
        line->setText("x");
    else
        qobject_cast<QPlainTextEdit*>(target)->setPlainText("x");
    QTest::keyClick(target, Qt::Key_End, Qt::ControlModifier);

    QTest::keyClick(target, Qt::Key(key));

    QCOMPARE(rowNames(*form), QStringList({"A", "B", "C"}));
    QCOMPARE(selectedRow(*form), 1);
    auto* line = qobject_cast<QLineEdit*>(target);
    QCOMPARE(line ? line->text() : qobject_cast<QPlainTextEdit*>(target)->toPlainText(), text);
}

QTEST_MAIN(EditRowTest)
#include "editrow_test.moc"
