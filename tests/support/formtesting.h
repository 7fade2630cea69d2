#pragma once

// Shared by the window's tests and benchmarks: finding the window's controls by name and driving
// them as a user would.

#include "model/records/propertylist.h"
#include "model/styles/codestyle.h"
#include "ui/list/propertylistview.h"
#include "ui/mainwindow/tform1.h"
#include "ui/mainwindow/windowinputs.h"
#include "ui/widgets/cuelineedit.h"

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <source_location>
#include <string_view>
#include <vector>

// Empty when the window has a child of this class and object name; else the failure to report.
inline QByteArray missingControl(const TForm1& form, const QMetaObject& type, const char* name)
{
    const QObject* found = form.findChild<QObject*>(QString::fromLatin1(name));
    if (found && found->metaObject()->inherits(&type))
        return {};
    return QByteArray("the window has no ") + type.className() + " named " + name;
}

// The window's children that its tests and benchmarks drive, each as the most derived class
// that one of them takes it as.
struct WindowControl
{
    const QMetaObject* type;
    const char* name;
};
inline const WindowControl windowControls[] = {
    {&QCheckBox::staticMetaObject, "chkTopMost"},
    {&QLabel::staticMetaObject, "Label1"},
    {&CueLineEdit::staticMetaObject, "txtPrefix"},
    {&QCheckBox::staticMetaObject, "chkTest"},
    {&CueLineEdit::staticMetaObject, "txtPropertyName"},
    {&QComboBox::staticMetaObject, "cboType"},
    {&QPlainTextEdit::staticMetaObject, "txtHelp"},
    {&QCheckBox::staticMetaObject, "chkRead"},
    {&QCheckBox::staticMetaObject, "chkWrite"},
    {&CueLineEdit::staticMetaObject, "txtDefaultValue"},
    {&QPushButton::staticMetaObject, "cmdNewProperty"},
    {&QPushButton::staticMetaObject, "cmdCreate"},
    {&QPushButton::staticMetaObject, "cmdEraseAll"},
    {&QPushButton::staticMetaObject, "cmdCopy"},
    {&PropertyListView::staticMetaObject, "lvProperties"},
    {&QPlainTextEdit::staticMetaObject, "txtCode"},
    {&QAction::staticMetaObject, "mnuEdit"},
    {&QAction::staticMetaObject, "mnuDelete"},
    {&QAction::staticMetaObject, "mnuMoveUp"},
    {&QAction::staticMetaObject, "mnuMoveDown"},
    {&QAction::staticMetaObject, "mnuPasteProperties"},
    {&QAction::staticMetaObject, "mnuPasteFields"},
    {&QAction::staticMetaObject, "mnuUndo"},
    {&QAction::staticMetaObject, "mnuRedo"},
    {&QMenu::staticMetaObject, "mnuCodeStyle"},
    {&QAction::staticMetaObject, "mnuStyleSub"},
    {&QAction::staticMetaObject, "mnuStyleVba"},
    {&QAction::staticMetaObject, "mnuStyleGambas"},
    {&QTimer::staticMetaObject, "Timer1"},
};

// Fails the calling test function, and returns from it, unless the window has all of
// windowControls. In init() it makes a lost control fail each test function with the control's
// name, and the run goes on with the next function.
#define WINDOW_CONTROLS(form)                                                                      \
    do {                                                                                           \
        for (const WindowControl& control_ : windowControls) {                                     \
            const QByteArray missing_ = missingControl(form, *control_.type, control_.name);       \
            QVERIFY2(missing_.isEmpty(), missing_.constData());                                    \
        }                                                                                          \
    } while (false)

// A child of the window by its object name: a control, a menu entry, the roll's timer. The tests
// check the window for them first (WINDOW_CONTROLS); one missing here, not in windowControls or
// in a benchmark, ends the run with its name and the place that asked for it.
template <typename T = QWidget>
T* control(const TForm1& form, const char* name,
           std::source_location where = std::source_location::current())
{
    T* found = form.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("%s:%u: the window has no %s named %s", where.file_name(), unsigned(where.line()),
               T::staticMetaObject.className(), name);
    return found;
}

inline void click(const TForm1& form, const char* button,
                  std::source_location where = std::source_location::current())
{
    QTest::mouseClick(control(form, button, where), Qt::LeftButton);
}

// Triggers a menu entry's action, as choosing it does.
inline void trigger(const TForm1& form, const char* action,
                    std::source_location where = std::source_location::current())
{
    control<QAction>(form, action, where)->trigger();
}

// Replaces a box's text as typed by the user (select all, then type).
inline void typeInto(QWidget* box, const QString& text)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

inline QString paneText(const TForm1& form,
                        std::source_location where = std::source_location::current())
{
    return control<QPlainTextEdit>(form, "txtCode", where)->toPlainText();
}

// What the inputs show, read from the boxes as the user sees them.
inline WindowInputs inputsOf(const TForm1& form)
{
    return {control<QLineEdit>(form, "txtPropertyName")->text(),
            control<QComboBox>(form, "cboType")->currentText(),
            control<QLineEdit>(form, "txtDefaultValue")->text(),
            control<QPlainTextEdit>(form, "txtHelp")->toPlainText(),
            control<QCheckBox>(form, "chkRead")->isChecked(),
            control<QCheckBox>(form, "chkWrite")->isChecked(),
            control<QLineEdit>(form, "txtPrefix")->text(),
            control<QCheckBox>(form, "chkTest")->isChecked()};
}

inline void setInputs(const TForm1& form, const WindowInputs& in)
{
    control<QLineEdit>(form, "txtPropertyName")->setText(in.name);
    control<QComboBox>(form, "cboType")->setEditText(in.type);
    control<QLineEdit>(form, "txtDefaultValue")->setText(in.defaultValue);
    control<QPlainTextEdit>(form, "txtHelp")->setPlainText(in.help);
    control<QCheckBox>(form, "chkRead")->setChecked(in.read);
    control<QCheckBox>(form, "chkWrite")->setChecked(in.write);
    control<QLineEdit>(form, "txtPrefix")->setText(in.prefix);
    control<QCheckBox>(form, "chkTest")->setChecked(in.test);
}

// Puts the inputs in and clicks Create.
inline void create(const TForm1& form, const WindowInputs& in)
{
    setInputs(form, in);
    click(form, "cmdCreate");
}

// The records of the program's list, in list order.
inline std::vector<TProperty> listedRecords()
{
    return {Properties.begin(), Properties.end()};
}

// The list of properties.
inline PropertyListView* propertyList(const TForm1& form,
                                      std::source_location where = std::source_location::current())
{
    return control<PropertyListView>(form, "lvProperties", where);
}

// How many rows the list has.
inline int rowCount(const TForm1& form)
{
    return propertyList(form)->model()->rowCount();
}

// The six cells of a row of the list; none for a row the list does not have, which no
// expected row matches.
inline QStringList rowTexts(const TForm1& form, int row)
{
    const QAbstractItemModel* model = propertyList(form)->model();
    QStringList texts;
    if (row < 0 || row >= model->rowCount())
        return texts;
    for (int c = 0; c < model->columnCount(); ++c)
        texts << model->index(row, c).data().toString();
    return texts;
}

// The first cell of each row of the list, top to bottom.
inline QStringList rowNames(const TForm1& form)
{
    QStringList names;
    for (int i = 0; i < rowCount(form); ++i)
        names << rowTexts(form, i).value(0);
    return names;
}

// Every row of the list, top to bottom.
inline QList<QStringList> allRows(const TForm1& form)
{
    QList<QStringList> rows;
    for (int i = 0; i < rowCount(form); ++i)
        rows << rowTexts(form, i);
    return rows;
}

// The selected row of the list; -1 when none is.
inline int selectedRow(const TForm1& form)
{
    const QModelIndexList selected = propertyList(form)->selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.first().row();
}

// Makes the row the only one selected, and current, as a click on it would.
inline void setSelectedRow(const TForm1& form, int row)
{
    PropertyListView* list = propertyList(form);
    list->selectionModel()->setCurrentIndex(list->model()->index(row, 0),
                                            QItemSelectionModel::ClearAndSelect |
                                                QItemSelectionModel::Rows);
}

// The list's current row, selected or not; -1 when none is current.
inline int currentRow(const TForm1& form)
{
    const QModelIndex current = propertyList(form)->currentIndex();
    return current.isValid() ? current.row() : -1;
}

// Clicks the row, which selects it; fails the test function unless it is then the selected row.
inline void clickRow(const TForm1& form, int row)
{
    PropertyListView* list = propertyList(form);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRowRect(row).center());
    QCOMPARE(selectedRow(form), row);
}

// The list's menu.
inline QMenu* listMenu(const TForm1& form,
                       std::source_location where = std::source_location::current())
{
    return control<QMenu>(form, "PopupMenu1", where);
}

// Opens the list's menu, closed until now, as the user does: "key" by the keyboard on the list
// (the menu key or Shift+F10), "row" by a right-click on the first row, "empty" below the rows,
// "header" on the header. Fails the test function unless the menu opens.
inline void openListMenu(const TForm1& form, const QString& where)
{
    PropertyListView* list = propertyList(form);
    QMenu* menu = listMenu(form);
    QVERIFY(!menu->isVisible());
    if (where == "key") {
        list->setFocus();
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                list->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(list, &event);
    } else {
        QWidget* over = list->viewport();
        QPoint at(10, list->viewport()->height() - 5); // below any rows
        if (where == "row")
            at = list->visualRowRect(0).center();
        else if (where == "header")
            over = list->header(), at = QPoint(10, list->header()->height() / 2);
        else
            QVERIFY2(where == "empty", qPrintable("no way to open the menu called " + where));
        QTest::mouseClick(form.windowHandle(), Qt::RightButton, {}, over->mapTo(&form, at));
    }
    QTRY_VERIFY(menu->isVisible());
}

// Clicks the action's item in the open list menu; fails the test function unless the menu
// then closes.
inline void clickInListMenu(const TForm1& form, const char* action)
{
    QMenu* menu = listMenu(form);
    QTest::mouseClick(menu, Qt::LeftButton, {},
                      menu->actionGeometry(control<QAction>(form, action)).center());
    QTRY_VERIFY(!menu->isVisible());
}

// A combo box's list, top to bottom.
inline QStringList itemTexts(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// The types a style offers, as the type box lists them.
inline QStringList typesOf(const CodeStyle& style)
{
    QStringList types;
    for (const std::string_view type : style.types)
        types << QString::fromUtf8(type.data(), qsizetype(type.size()));
    return types;
}

// Shows the window and waits until it is the active window, as at start-up.
inline bool showActive(TForm1& form)
{
    form.show();
    form.activateWindow();
    // A window manager on a loaded machine can take seconds to activate a new window.
    return QTest::qWaitForWindowActive(&form, 20000);
}
