// Shaping the list: rows moved by the menu, the keys and a drag within the list; every list
// command undone and redone, by the keys wherever the focus is and by the list's menu; the list
// view following the records and the pane written once through every mix of steps.

#include "tests/support/formtesting.h"
#include "tests/support/windowtestcase.h"

#include "model/records/propertylist.h"
#include "model/text/textlines.h"
#include "model/writing/codetext.h"
#include "ui/list/propertylistmodel.h"
#include "ui/list/propertylistview.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>

namespace {

// Three properties without Subs, so that the pane's text is their declarations alone, newest
// first, and an empty line for each.
const QString CodeOfABC = "Private m_C As Int\nPrivate m_B As Int\nPrivate m_A As Int\n\n\n\n";

QStringList recordNames()
{
    QStringList names;
    for (const TProperty& p : Properties)
        names << QString::fromStdString(p.Description);
    return names;
}

// Empty when the rows that the view has laid out (it learns of them only from the model's
// signals) show the records of Properties, row i record i; else what differs.
QByteArray viewMismatch(const PropertyListView& view)
{
    const QAbstractItemModel& model = *view.model();
    std::size_t shown = 0;
    for (QModelIndex row = model.index(0, 0); row.isValid() && shown <= Properties.count();
         row = view.indexBelow(row), ++shown) {
        if (row.row() != static_cast<int>(shown))
            return "the view's row " + QByteArray::number(shown) + " is the model's row " +
                   QByteArray::number(row.row());
        if (shown >= Properties.count())
            break;
        const TProperty& p = Properties.at(shown);
        QStringList cells;
        for (int c = 0; c < model.columnCount(); ++c)
            cells << model.index(row.row(), c).data().toString();
        const QStringList expected = {QString::fromStdString(p.Description),
                                      QString::fromStdString(p.AType),
                                      QString::fromStdString(p.DefaultValue),
                                      p.ARead ? "true" : "false", p.AWrite ? "true" : "false"};
        if (cells.mid(0, 5) != expected || splitLines(cells.value(5).toStdString()) != p.Help)
            return "row " + QByteArray::number(shown) + " shows " + cells.join('|').toUtf8() +
                   " for the record " + p.Description.c_str();
    }
    if (shown != Properties.count())
        return "the view has " + QByteArray::number(shown) + " rows for " +
               QByteArray::number(Properties.count()) + " records";
    return {};
}

} // namespace

class ListStepsTest : public WindowTestCase
{
    Q_OBJECT

private slots:
    void moveByMenuAndKeys_data();
    void moveByMenuAndKeys();
    void movesOfferedWhereTheyCanGo_data();
    void movesOfferedWhereTheyCanGo();
    void dragWithinTheList_data();
    void dragWithinTheList();
    void undoAndRedoEachCommand_data();
    void undoAndRedoEachCommand();
    void undoAndRedoFromTheMenu();
    void textBoxesKeepTheirOwnUndo_data();
    void textBoxesKeepTheirOwnUndo();
    void takenRowComesBackSelected_data();
    void takenRowComesBackSelected();
    void editCreateUndoRedoLoseNothing_data();
    void editCreateUndoRedoLoseNothing();
    void aHundredStepsAreKept();
    void stepsOutsideTheListChangeNothing_data();
    void stepsOutsideTheListChangeNothing();
    void stepsKeepViewAndRecordsTogether_data();
    void stepsKeepViewAndRecordsTogether();

private:
    void createABC();
    void createWithoutSubs(const QString& name);
    void dragRow(int from, QPoint to);
};

void ListStepsTest::createWithoutSubs(const QString& name)
{
    create(*form, {name, "Int", "", "", false, false, "m_", true});
}

void ListStepsTest::createABC()
{
    for (const char* name : {"A", "B", "C"})
        createWithoutSubs(name);
    QCOMPARE(paneText(*form), CodeOfABC);
}

void ListStepsTest::dragRow(int from, QPoint to)
{
    PropertyListView* list = propertyList(*form);
    QWidget* viewport = list->viewport();
    std::unique_ptr<QMimeData> data(list->model()->mimeData({list->model()->index(from, 0)}));
    QVERIFY(data);
    QDragEnterEvent enter(to, Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &enter);
    QVERIFY(enter.isAccepted());
    QDragMoveEvent move(to, Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &move);
    QVERIFY(move.isAccepted());
    QDropEvent drop(QPointF(to), Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(drop.dropAction(), Qt::MoveAction);
}

void ListStepsTest::moveByMenuAndKeys_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("way");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("code");
    const QString bac = "Private m_C As Int\nPrivate m_A As Int\nPrivate m_B As Int\n\n\n\n";
    const QString acb = "Private m_B As Int\nPrivate m_C As Int\nPrivate m_A As Int\n\n\n\n";
    QTest::newRow("Move Up from the menu") << 1 << "mnuMoveUp" << QStringList{"B", "A", "C"} << bac;
    QTest::newRow("Move Down from the menu")
        << 1 << "mnuMoveDown" << QStringList{"A", "C", "B"} << acb;
    QTest::newRow("Alt+Up") << 1 << "Alt+Up" << QStringList{"B", "A", "C"} << bac;
    QTest::newRow("Alt+Down") << 1 << "Alt+Down" << QStringList{"A", "C", "B"} << acb;
    QTest::newRow("Alt+Up on the first row")
        << 0 << "Alt+Up" << QStringList{"A", "B", "C"} << CodeOfABC;
    QTest::newRow("Alt+Down on the last row")
        << 2 << "Alt+Down" << QStringList{"A", "B", "C"} << CodeOfABC;
}

// The row and its record move together, the row stays selected, and the code is rebuilt once.
void ListStepsTest::moveByMenuAndKeys()
{
    QFETCH(int, row);
    QFETCH(QString, way);
    QFETCH(QStringList, names);
    QFETCH(QString, code);
    createABC();
    clickRow(*form, row);
    PropertyListView* list = propertyList(*form);
    const QString moved = rowNames(*form).value(row);
    QSignalSpy rebuilds(control<QPlainTextEdit>(*form, "txtCode"), &QPlainTextEdit::textChanged);

    if (way.startsWith("mnu")) {
        openListMenu(*form, "key");
        clickInListMenu(*form, qPrintable(way));
    } else {
        list->setFocus();
        QTest::keyClick(list, way == "Alt+Up" ? Qt::Key_Up : Qt::Key_Down, Qt::AltModifier);
    }

    QCOMPARE(rowNames(*form), names);
    QCOMPARE(recordNames(), names);
    QCOMPARE(paneText(*form), code);
    QCOMPARE(selectedRow(*form), names.indexOf(moved));
    QCOMPARE(currentRow(*form), names.indexOf(moved));
    QCOMPARE(rebuilds.count(), names == QStringList({"A", "B", "C"}) ? 0 : 1);
}

void ListStepsTest::movesOfferedWhereTheyCanGo_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("row"); // -1: none selected
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("down");
    QTest::newRow("first of three") << 3 << 0 << false << true;
    QTest::newRow("middle of three") << 3 << 1 << true << true;
    QTest::newRow("last of three") << 3 << 2 << true << false;
    QTest::newRow("the only row") << 1 << 0 << false << false;
    QTest::newRow("none selected") << 3 << -1 << false << false;
    QTest::newRow("empty list") << 0 << -1 << false << false;
}

// Move Up and Move Down follow Delete behind a separator, greyed where the row cannot go.
void ListStepsTest::movesOfferedWhereTheyCanGo()
{
    QFETCH(int, count);
    QFETCH(int, row);
    QFETCH(bool, up);
    QFETCH(bool, down);
    for (int i = 0; i < count; ++i)
        createWithoutSubs(QString(QChar('A' + i)));
    if (row >= 0)
        clickRow(*form, row);
    openListMenu(*form, "key");
    const QList<QAction*> actions = listMenu(*form)->actions();
    QCOMPARE(actions.value(0), control<QAction>(*form, "mnuEdit"));
    QCOMPARE(actions.value(1), control<QAction>(*form, "mnuDelete"));
    QVERIFY(actions.value(2)->isSeparator());
    QCOMPARE(actions.value(3), control<QAction>(*form, "mnuMoveUp"));
    QCOMPARE(actions.value(4), control<QAction>(*form, "mnuMoveDown"));
    QCOMPARE(actions[3]->text(), QString("Move Up"));
    QCOMPARE(actions[4]->text(), QString("Move Down"));
    QCOMPARE(actions[3]->isEnabled(), up);
    QCOMPARE(actions[4]->isEnabled(), down);
    listMenu(*form)->hide();
}

void ListStepsTest::dragWithinTheList_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("onto"); // the row dropped on; -1 below the last row
    QTest::addColumn<bool>("lowerHalf");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("code");
    QTest::newRow("first onto the last's lower half")
        << 0 << 2 << true << QStringList{"B", "C", "A"}
        << "Private m_A As Int\nPrivate m_C As Int\nPrivate m_B As Int\n\n\n\n";
    QTest::newRow("first onto the last's upper half")
        << 0 << 2 << false << QStringList{"B", "A", "C"}
        << "Private m_C As Int\nPrivate m_A As Int\nPrivate m_B As Int\n\n\n\n";
    QTest::newRow("last onto the first's upper half")
        << 2 << 0 << false << QStringList{"C", "A", "B"}
        << "Private m_B As Int\nPrivate m_A As Int\nPrivate m_C As Int\n\n\n\n";
    QTest::newRow("first below the rows")
        << 0 << -1 << false << QStringList{"B", "C", "A"}
        << "Private m_A As Int\nPrivate m_C As Int\nPrivate m_B As Int\n\n\n\n";
    QTest::newRow("onto itself") << 1 << 1 << true << QStringList{"A", "B", "C"} << CodeOfABC;
}

// A row dragged within the list moves where it is dropped, selected, with its record.
void ListStepsTest::dragWithinTheList()
{
    QFETCH(int, from);
    QFETCH(int, onto);
    QFETCH(bool, lowerHalf);
    QFETCH(QStringList, names);
    QFETCH(QString, code);
    createABC();
    clickRow(*form, from);
    PropertyListView* list = propertyList(*form);
    const QString dragged = rowNames(*form).value(from);
    QPoint at(10, list->viewport()->height() - 3);
    if (onto >= 0) {
        const QRect rect = list->visualRowRect(onto);
        at = QPoint(rect.left() + 10, lowerHalf ? rect.bottom() - 1 : rect.top() + 1);
    }

    dragRow(from, at);

    QCOMPARE(rowNames(*form), names);
    QCOMPARE(recordNames(), names);
    QCOMPARE(paneText(*form), code);
    QCOMPARE(selectedRow(*form), names.indexOf(dragged));
    QCOMPARE(currentRow(*form), names.indexOf(dragged));
    // A drag is one step: undone, the first order is back.
    if (names != QStringList({"A", "B", "C"})) {
        QCOMPARE(control<QAction>(*form, "mnuUndo")->text(), QString("Undo Move"));
        control<QAction>(*form, "mnuUndo")->trigger();
        QCOMPARE(rowNames(*form), (QStringList{"A", "B", "C"}));
    }
}

void ListStepsTest::undoAndRedoEachCommand_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("focus"); // where the keys are pressed
    QTest::addColumn<QString>("redoKey");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("paneAfterRedo");
    const QString ac = "Private m_C As Int\nPrivate m_A As Int\n\n\n";
    QTest::newRow("Create") << "Create"
                            << "lvProperties"
                            << "Ctrl+Y" << QStringList{"A", "B", "C", "D"}
                            << "Private m_D As Int\nPrivate m_C As Int\nPrivate m_B As Int\n"
                               "Private m_A As Int\n\n\n\n\n";
    QTest::newRow("Delete") << "Delete"
                            << "cmdCopy"
                            << "Ctrl+Shift+Z" << QStringList{"A", "C"} << ac;
    QTest::newRow("Edit") << "Edit"
                          << "lvProperties"
                          << "Ctrl+Y" << QStringList{"A", "C"} << ac;
    // Redone, Erase All leaves the pane as Erase All does: with the code it had.
    QTest::newRow("Erase All") << "Erase All"
                               << "chkRead"
                               << "Ctrl+Y" << QStringList{} << CodeOfABC;
    QTest::newRow("Paste Properties")
        << "Paste Properties"
        << "lvProperties"
        << "Ctrl+Shift+Z" << QStringList{"A", "B", "C", "P", "Q"}
        << "Private m_Q As Long\nPrivate m_P As Long\nPrivate m_C As Int\nPrivate m_B As Int\n"
           "Private m_A As Int\n\n\n\n\n\n";
    QTest::newRow("Paste Fields as Properties")
        << "Paste Fields as Properties"
        << "chkTest"
        << "Ctrl+Y" << QStringList{"A", "B", "C", "F"}
        << "Private mF As Byte\nPrivate m_C As Int\nPrivate m_B As Int\nPrivate m_A As Int\n"
           "\n\n\n'f\nSub getF As Byte\n\tReturn mF\nEnd Sub\n\n'f\nSub setF(value As Byte)\n"
           "\tIf mF<>value Then 'lets see if its changed\n\t\tmF = value\n\tEnd If\nEnd Sub\n";
    QTest::newRow("Move Up")
        << "Move Up"
        << "cmdCreate"
        << "Ctrl+Y" << QStringList{"B", "A", "C"}
        << "Private m_C As Int\nPrivate m_A As Int\nPrivate m_B As Int\n\n\n\n";
    QTest::newRow("Move Down")
        << "Move Down"
        << "lvProperties"
        << "Ctrl+Y" << QStringList{"A", "C", "B"}
        << "Private m_B As Int\nPrivate m_C As Int\nPrivate m_A As Int\n\n\n\n";
}

// Each command is one step: Ctrl+Z, wherever the focus is but in a text box, puts rows and
// records back exactly where they were and the pane shows their code; Ctrl+Y and Ctrl+Shift+Z
// do the command again. Edit is a step over the inputs too: undone, they hold what they held
// before it; redone, the edited property's values again.
void ListStepsTest::undoAndRedoEachCommand()
{
    QFETCH(QString, command);
    QFETCH(QString, focus);
    QFETCH(QString, redoKey);
    QFETCH(QStringList, after);
    QFETCH(QString, paneAfterRedo);
    createABC();
    const QString inputNameBefore = control<QLineEdit>(*form, "txtPropertyName")->text();
    const QList<QStringList> rowsBefore = allRows(*form);
    const std::vector<TProperty> recordsBefore = listedRecords();

    if (command == "Create") {
        createWithoutSubs("D");
    } else if (command == "Delete" || command == "Edit") {
        clickRow(*form, 1);
        openListMenu(*form, "key");
        clickInListMenu(*form, command == "Edit" ? "mnuEdit" : "mnuDelete");
    } else if (command == "Erase All") {
        click(*form, "cmdEraseAll");
    } else if (command.startsWith("Paste")) {
        const bool fields = command.endsWith("Fields as Properties");
        const QString text =
            fields ? "Dim mF As Byte ' f" : "Private m_Q As Long\nPrivate m_P As Long\n";
        QGuiApplication::clipboard()->setText(text);
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), text);
        PropertyListView* list = propertyList(*form);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_V,
                        fields ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
    } else {
        clickRow(*form, 1);
        openListMenu(*form, "key");
        clickInListMenu(*form, command == "Move Up" ? "mnuMoveUp" : "mnuMoveDown");
    }
    QCOMPARE(rowNames(*form), after);
    const QList<QStringList> rowsAfter = allRows(*form);
    const std::vector<TProperty> recordsAfter = listedRecords();
    QAction* undo = control<QAction>(*form, "mnuUndo");
    QCOMPARE(undo->text(), "Undo " + command);
    const QString inputNameAfter = control<QLineEdit>(*form, "txtPropertyName")->text();

    QWidget* focused = control(*form, qPrintable(focus));
    focused->setFocus();
    QTest::keyClick(focused, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(allRows(*form), rowsBefore);
    QCOMPARE(listedRecords(), recordsBefore);
    QCOMPARE(paneText(*form), CodeOfABC);
    // Only Edit changes the inputs, and its undo gives them back; the others leave them.
    QCOMPARE(control<QLineEdit>(*form, "txtPropertyName")->text(),
             command == "Edit" ? inputNameBefore : inputNameAfter);
    QCOMPARE(undo->text(), QString("Undo Create")); // the list's own third Create
    QCOMPARE(control<QAction>(*form, "mnuRedo")->text(), "Redo " + command);

    if (redoKey == "Ctrl+Y")
        QTest::keyClick(focused, Qt::Key_Y, Qt::ControlModifier);
    else
        QTest::keyClick(focused, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(allRows(*form), rowsAfter);
    QCOMPARE(listedRecords(), recordsAfter);
    QCOMPARE(paneText(*form), paneAfterRedo);
    QCOMPARE(control<QLineEdit>(*form, "txtPropertyName")->text(), inputNameAfter);
    QCOMPARE(undo->text(), "Undo " + command);
}

void ListStepsTest::takenRowComesBackSelected_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("Delete") << "mnuDelete";
    QTest::newRow("Edit") << "mnuEdit";
}

// The row that an undone Delete or Edit puts back is selected and current, as when it was
// taken, so that the next command acts on it.
void ListStepsTest::takenRowComesBackSelected()
{
    QFETCH(QString, command);
    createABC();
    clickRow(*form, 1);
    openListMenu(*form, "key");
    clickInListMenu(*form, qPrintable(command));
    QCOMPARE(selectedRow(*form), -1);
    PropertyListView* list = propertyList(*form);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(rowNames(*form), QStringList({"A", "B", "C"}));
    QCOMPARE(selectedRow(*form), 1);
    QCOMPARE(currentRow(*form), 1);
}

void ListStepsTest::editCreateUndoRedoLoseNothing_data()
{
    QTest::addColumn<QStringList>("actions");
    QStringList order = {"Create", "Edit", "Edit", "Redo", "Undo"}; // sorted, for every order
    do
        QTest::newRow(qPrintable(order.join(", "))) << order;
    while (std::next_permutation(order.begin(), order.end()));
}

// Every order of two Edits, a Create, an undo and a redo over two properties, each checked
// after every step against a model of what the list and the inputs must hold: Edit takes the
// first row out and loads it into the inputs, Create appends what the inputs hold, undo and
// redo go back and forth over those steps, and an Edit undone gives the inputs back what they
// held. So no property is lost or made twice by anything but the user's own Create.
void ListStepsTest::editCreateUndoRedoLoseNothing()
{
    QFETCH(QStringList, actions);
    struct Step
    {
        bool edit = false;
        WindowInputs record;
        WindowInputs inputsBefore;
    };
    const auto record = [](const QString& name, const QString& type) {
        return WindowInputs{name, type, "1", "about " + name + "\n", true, false, "m_", true};
    };
    std::vector<WindowInputs> list = {record("A", "Long"), record("B", "String")};
    WindowInputs inputs = record("typed", "Byte");
    // The two properties are the list's first two steps, which an undo can reach too.
    std::vector<Step> steps;
    for (const WindowInputs& p : list) {
        create(*form, p);
        steps.push_back({false, p, {}});
    }
    std::size_t done = steps.size();
    setInputs(*form, inputs);
    PropertyListView* listView = propertyList(*form);

    for (const QString& action : actions) {
        if (action == "Edit" && !list.empty()) {
            clickRow(*form, 0);
            openListMenu(*form, "key");
            clickInListMenu(*form, "mnuEdit");
            steps.resize(done);
            steps.push_back({true, list.front(), inputs});
            ++done;
            inputs = list.front();
            list.erase(list.begin());
        } else if (action == "Create") {
            click(*form, "cmdCreate");
            steps.resize(done);
            steps.push_back({false, inputs, {}});
            ++done;
            list.push_back(inputs);
        } else if (action == "Undo") {
            listView->setFocus();
            QTest::keyClick(listView, Qt::Key_Z, Qt::ControlModifier);
            if (done > 0) {
                const Step& step = steps[--done];
                if (step.edit) {
                    list.insert(list.begin(), step.record);
                    inputs = step.inputsBefore;
                } else {
                    list.pop_back();
                }
            }
        } else if (action == "Redo") {
            listView->setFocus();
            QTest::keyClick(listView, Qt::Key_Y, Qt::ControlModifier);
            if (done < steps.size()) {
                const Step& step = steps[done++];
                if (step.edit) {
                    list.erase(list.begin());
                    inputs = step.record;
                } else {
                    list.push_back(step.record);
                }
            }
        }
        const QString where = "after " + action;
        QStringList names;
        TPropertyList expected;
        for (const WindowInputs& p : list) {
            names << p.name;
            TProperty& r = expected.append();
            r.Description = p.name.toStdString();
            r.AType = p.type.toStdString();
            r.DefaultValue = p.defaultValue.toStdString();
            r.Help = {("about " + p.name).toStdString()};
            r.ARead = p.read;
            r.AWrite = p.write;
            r.APrefix = p.prefix.toStdString();
            r.ATest = p.test;
        }
        QVERIFY2(rowNames(*form) == names, qPrintable(where));
        QVERIFY2(recordNames() == names, qPrintable(where));
        QVERIFY2(inputsOf(*form) == inputs, qPrintable(where));
        // The pane shows its lines with its own line breaks.
        const QString code =
            QString::fromStdString(generateCodeText(expected, defaultCodeStyle(), "\r\n"))
                .replace("\r\n", "\n");
        QVERIFY2(paneText(*form) == code, qPrintable(where));
    }
}

// The list's menu ends with the two items that name the step; greyed when there is none.
void ListStepsTest::undoAndRedoFromTheMenu()
{
    openListMenu(*form, "key");
    const QList<QAction*> actions = listMenu(*form)->actions();
    QCOMPARE(actions.size() >= 3, true);
    QVERIFY(actions[actions.size() - 3]->isSeparator());
    QAction* undo = actions[actions.size() - 2];
    QAction* redo = actions.last();
    QCOMPARE(undo, control<QAction>(*form, "mnuUndo"));
    QCOMPARE(redo, control<QAction>(*form, "mnuRedo"));
    QVERIFY(!undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    listMenu(*form)->hide();

    createABC();
    openListMenu(*form, "key");
    QCOMPARE(undo->text(), QString("Undo Create"));
    clickInListMenu(*form, "mnuUndo");
    QCOMPARE(rowNames(*form), (QStringList{"A", "B"}));
    QCOMPARE(paneText(*form), "Private m_B As Int\nPrivate m_A As Int\n\n\n");
    openListMenu(*form, "key");
    QVERIFY(redo->isEnabled());
    QCOMPARE(redo->text(), QString("Redo Create"));
    clickInListMenu(*form, "mnuRedo");
    QCOMPARE(rowNames(*form), (QStringList{"A", "B", "C"}));
    QCOMPARE(paneText(*form), CodeOfABC);
}

void ListStepsTest::textBoxesKeepTheirOwnUndo_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("name") << "txtPropertyName";
    QTest::newRow("default") << "txtDefaultValue";
    QTest::newRow("prefix") << "txtPrefix";
    QTest::newRow("type") << "cboType";
    QTest::newRow("help") << "txtHelp";
    QTest::newRow("code pane") << "txtCode";
}

// In a text box and the code pane Ctrl+Z undoes the typing; the list stays as it is.
void ListStepsTest::textBoxesKeepTheirOwnUndo()
{
    QFETCH(QString, box);
    createABC();
    QWidget* widget = control(*form, qPrintable(box));
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // A type of the user's own: typing after it makes no item current, which would set
        // the box's text anew.
        combo->setEditText("MyType");
        widget = combo->lineEdit();
    }
    widget->setFocus();
    const auto text = [widget] {
        if (auto* line = qobject_cast<QLineEdit*>(widget))
            return line->text();
        return static_cast<QPlainTextEdit*>(widget)->toPlainText();
    };
    const QString before = text();
    QTest::keyClicks(widget, "x");
    QCOMPARE_NE(text(), before);

    QTest::keyClick(widget, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(text(), before);
    QCOMPARE(rowNames(*form), (QStringList{"A", "B", "C"}));
    QCOMPARE(control<QAction>(*form, "mnuUndo")->text(), QString("Undo Create"));
}

// At least a hundred steps can be taken back.
void ListStepsTest::aHundredStepsAreKept()
{
    for (int i = 0; i < 101; ++i)
        createWithoutSubs(QString::number(i));
    PropertyListView* list = propertyList(*form);
    list->setFocus();
    for (int i = 0; i < 100; ++i)
        QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(rowNames(*form), QStringList{"0"});
    QCOMPARE(paneText(*form), "Private m_0 As Int\n\n");
}

void ListStepsTest::stepsOutsideTheListChangeNothing_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("count"); // for a move, the place to
    QTest::newRow("take more rows than there are after the index") << "take" << 2 << 2;
    QTest::newRow("take from after the last row") << "take" << 4 << 1;
    QTest::newRow("take from before the first row") << "take" << -1 << 1;
    QTest::newRow("put rows in after the place after the last") << "insert" << 4 << 1;
    QTest::newRow("move from after the last row") << "move" << 3 << 0;
    QTest::newRow("move to after the last row") << "move" << 0 << 3;
}

// A step whose place is outside the list is refused by the model before any record or row
// moves and before the view hears of it, so that row i still shows record i.
void ListStepsTest::stepsOutsideTheListChangeNothing()
{
    QFETCH(QString, step);
    QFETCH(int, index);
    QFETCH(int, count);
    createABC();
    auto* list = qobject_cast<PropertyListModel*>(propertyList(*form)->model());
    QVERIFY(list);
    QSignalSpy inserting(list, &QAbstractItemModel::rowsAboutToBeInserted);
    QSignalSpy removing(list, &QAbstractItemModel::rowsAboutToBeRemoved);
    QSignalSpy moving(list, &QAbstractItemModel::rowsAboutToBeMoved);
    if (step == "take") {
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, list->take(index, count));
    } else if (step == "insert") {
        ListRecords taken = list->take(0, count);
        removing.clear();
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, list->insert(index, taken));
        QCOMPARE(taken.size(), std::size_t(count));
        QCOMPARE(inserting.count(), 0);
        list->insert(0, taken);
        inserting.clear();
    } else {
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, list->move(index, count));
    }
    QCOMPARE(rowNames(*form), QStringList({"A", "B", "C"}));
    QCOMPARE(recordNames(), rowNames(*form));
    QCOMPARE(inserting.count(), 0);
    QCOMPARE(removing.count(), 0);
    QCOMPARE(moving.count(), 0);
}

void ListStepsTest::stepsKeepViewAndRecordsTogether_data()
{
    QTest::addColumn<QStringList>("steps");
    // "Create X" types the name X first, "Create" takes the inputs as they are. Paste adds P
    // and Q, Paste Fields F. A row number
    // follows each command that acts on a selected row, which is clicked first; Drag drops the
    // row on the upper half of the second row named, or below the rows.
    QTest::newRow("moves, undone and redone")
        << QStringList{"Create A", "Create B", "Create C", "Up 2", "Down 0", "Drag 0 3", "Undo",
                       "Undo",     "Redo",     "Undo",     "Undo", "Redo",   "Redo"};
    QTest::newRow("Delete and Edit, undone and redone")
        << QStringList{"Create A", "Create B", "Create C", "Delete 1", "Edit 0", "Undo",
                       "Redo",     "Create",   "Undo",     "Undo",     "Undo",   "Redo"};
    QTest::newRow("Erase All and back")
        << QStringList{"Create A", "Paste Fields", "Paste",    "Erase All", "Undo", "Redo", "Undo",
                       "Down 1",   "Erase All",    "Create D", "Undo",      "Undo", "Undo"};
    QTest::newRow("undo and redo past either end, moves that go nowhere") << QStringList{
        "Undo", "Redo", "Create A", "Undo", "Undo", "Redo", "Redo", "Up 0", "Down 0", "Drag 0 1"};
    QTest::newRow("a new step drops the steps undone")
        << QStringList{"Create A", "Create B", "Paste",  "Undo", "Undo",   "Create C",
                       "Redo",     "Up 1",     "Edit 1", "Undo", "Create", "Redo"};
    QTest::newRow("pastes between edits") << QStringList{
        "Paste", "Edit 1", "Paste Fields", "Paste", "Up 2", "Drag 3 0", "Delete 0", "Undo", "Undo",
        "Undo",  "Undo",   "Undo",         "Undo",  "Redo", "Redo",     "Redo",     "Redo"};
}

// Every command and its undo and redo, in mixed orders, checked after each step against a
// plain account of the list: the names in order, the selected row and the name input. After
// each step the rows that the view has laid out show the records, row i record i, the model
// passes Qt's checks, and the pane was written once, with the records' code, or not at all
// (a step that changes nothing, Erase All and its redo).
void ListStepsTest::stepsKeepViewAndRecordsTogether()
{
    QFETCH(QStringList, steps);
    PropertyListView* list = propertyList(*form);
    QAbstractItemModelTester tester(list->model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    auto* pane = control<QPlainTextEdit>(*form, "txtCode");
    QSignalSpy writes(pane, &QPlainTextEdit::textChanged);
    auto* nameBox = control<QLineEdit>(*form, "txtPropertyName");

    // The account: a step taken is kept as what it did, to be done again or undone.
    struct Step
    {
        enum Kind { Insert, Take, Move } kind;
        int at = 0;               // Insert, Take: the first row; Move: from
        int to = 0;               // Move: the place to
        QStringList names = {};   // Insert, Take: the rows' names
        bool edit = false;        // Take: by Edit, which loads the name input
        bool erase = false;       // Take: by Erase All, which keeps the pane
        QString inputBefore = {}; // Edit: the name input before it
    };
    QStringList names;
    int selected = -1;
    QString input = nameBox->text();
    std::vector<Step> done;
    std::size_t now = 0;
    const auto apply = [&](const Step& step) {
        if (step.kind == Step::Insert) {
            for (int i = 0; i < step.names.size(); ++i)
                names.insert(step.at + i, step.names[i]);
        } else if (step.kind == Step::Take) {
            names.remove(step.at, step.names.size());
            if (selected >= step.at + step.names.size())
                selected -= int(step.names.size());
            else if (selected >= step.at)
                selected = -1;
            if (step.edit)
                input = step.names.first();
        } else {
            names.move(step.at, step.to);
            selected = step.to;
        }
    };
    const auto unapply = [&](const Step& step) {
        if (step.kind == Step::Insert) {
            names.remove(step.at, step.names.size());
            if (selected >= step.at)
                selected = -1;
        } else if (step.kind == Step::Take) {
            for (int i = 0; i < step.names.size(); ++i)
                names.insert(step.at + i, step.names[i]);
            if (selected >= step.at)
                selected += int(step.names.size());
            if (!step.erase)
                selected = step.at;
            if (step.edit)
                input = step.inputBefore;
        } else {
            names.move(step.to, step.at);
            selected = step.at;
        }
    };
    const auto take = [&](Step step) {
        done.resize(now);
        done.push_back(step);
        ++now;
        apply(step);
    };

    for (const QString& command : steps) {
        const QStringList words = command.split(' ');
        const QString paneBefore = paneText(*form);
        writes.clear();
        bool paneWritten = true;
        if (command.startsWith("Create")) {
            if (words.size() > 1) {
                createWithoutSubs(words[1]);
                input = words[1];
            } else {
                click(*form, "cmdCreate");
            }
            take({.kind = Step::Insert, .at = int(names.size()), .names = {input}});
        } else if (command.startsWith("Paste")) {
            const bool fields = command == "Paste Fields";
            const QString text =
                fields ? "Dim mF As Byte ' f" : "Private m_Q As Long\r\nPrivate m_P As Long\r\n";
            QGuiApplication::clipboard()->setText(text);
            QTRY_COMPARE(QGuiApplication::clipboard()->text(), text);
            if (fields)
                form->mnuPasteFieldsClick();
            else
                form->mnuPastePropertiesClick();
            take({.kind = Step::Insert,
                  .at = int(names.size()),
                  .names = fields ? QStringList{"F"} : QStringList{"P", "Q"}});
        } else if (command == "Erase All") {
            click(*form, "cmdEraseAll");
            if (!names.isEmpty())
                take({.kind = Step::Take, .at = 0, .names = names, .erase = true});
            paneWritten = false;
        } else if (command == "Undo") {
            control<QAction>(*form, "mnuUndo")->trigger();
            paneWritten = now > 0;
            if (now > 0)
                unapply(done[--now]);
        } else if (command == "Redo") {
            control<QAction>(*form, "mnuRedo")->trigger();
            paneWritten = now < done.size() && !done[now].erase;
            if (now < done.size())
                apply(done[now++]);
        } else {
            const int row = words.value(1).toInt();
            QVERIFY2(row < names.size(), qPrintable(command + ": no such row"));
            clickRow(*form, row);
            if (QTest::currentTestFailed())
                return;
            selected = row;
            if (words[0] == "Delete" || words[0] == "Edit") {
                const bool edit = words[0] == "Edit";
                control<QAction>(*form, edit ? "mnuEdit" : "mnuDelete")->trigger();
                take({.kind = Step::Take,
                      .at = row,
                      .names = {names[row]},
                      .edit = edit,
                      .inputBefore = input});
            } else {
                int to = row;
                if (words[0] == "Up") {
                    control<QAction>(*form, "mnuMoveUp")->trigger();
                    to = std::max(0, row - 1);
                } else if (words[0] == "Down") {
                    control<QAction>(*form, "mnuMoveDown")->trigger();
                    to = std::min(int(names.size()) - 1, row + 1);
                } else {
                    const int onto = words.value(2).toInt();
                    dragRow(row, onto < names.size()
                                     ? list->visualRowRect(onto).topLeft() + QPoint(10, 1)
                                     : QPoint(10, list->viewport()->height() - 3));
                    to = onto > row ? onto - 1 : onto;
                }
                if (to != row)
                    take({.kind = Step::Move, .at = row, .to = to});
                paneWritten = to != row;
            }
        }

        const QByteArray where = "after " + command.toUtf8() + " (" + names.join(' ').toUtf8() +
                                 ", row " + QByteArray::number(selected) + " selected)";
        QVERIFY2(rowNames(*form) == names,
                 (where + ": " + rowNames(*form).join(' ').toUtf8()).constData());
        const QByteArray mismatch = viewMismatch(*list);
        QVERIFY2(mismatch.isEmpty(), (where + ": " + mismatch).constData());
        QVERIFY2(
            selectedRow(*form) == selected,
            (where + ": row " + QByteArray::number(selectedRow(*form)) + " selected").constData());
        QVERIFY2(nameBox->text() == input,
                 (where + ": the name input holds " + nameBox->text().toUtf8()).constData());
        QVERIFY2(writes.count() == (paneWritten ? 1 : 0),
                 (where + ": the pane was written " + QByteArray::number(writes.count()) + " times")
                     .constData());
        const QString code =
            paneWritten
                ? QString::fromStdString(generateCodeText(Properties, defaultCodeStyle(), "\r\n"))
                      .replace("\r\n", "\n")
                : paneBefore;
        QVERIFY2(paneText(*form) == code, where.constData());
    }
}

QTEST_MAIN(ListStepsTest)
#include "liststeps_test.moc"
