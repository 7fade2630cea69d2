#pragma once

// Shared by the window's tests and benchmarks: finding the window's controls by name and driving
// them as a user would.

#include "model/styles/codestyle.h"
#include "ui/list/propertylistview.h"
#include "ui/mainwindow/tform1.h"
#include "ui/widgets/cuelineedit.h"

#include <QAction>
#include <QByteArray>
#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <source_location>
#include <string_view>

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

// What the user puts into the inputs for one property.
struct Inputs
{
    QString name, type, defaultValue, help;
    bool read = true, write = true;
    QString prefix = "m_";
    bool test = true;

    friend bool operator==(const Inputs&, const Inputs&) = default;
};

inline Inputs inputsOf(const TForm1& form)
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

inline void setInputs(const TForm1& form, const Inputs& in)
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
