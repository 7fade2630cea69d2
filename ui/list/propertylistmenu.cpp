#include "ui/list/propertylistmenu.h"

#include "ui/list/propertylistview.h"
#include "ui/mainwindow/steptexts.h"
#include "ui/paste/pastedtext.h"
#include "ui/services/clipboard.h"

#include <QAction>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QUndoStack>

PropertyListMenu::PropertyListMenu(QWidget* window, PropertyListView* list, QUndoStack* steps)
    : QObject(window), m_list(list), m_menu(new QMenu(window))
{
    m_menu->setObjectName(QStringLiteral("PopupMenu1"));
    createRowCommands();
    m_menu->addSeparator();
    createPasteCommands();
    m_menu->addSeparator();
    m_encapsulateFields = m_menu->addAction(tr("&Encapsulate Fields…"));
    m_encapsulateFields->setObjectName(QStringLiteral("mnuEncapsulateFields"));
    m_menu->addSeparator();
    createUndoCommands(window, steps);

    connect(list, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { popup(m_list->viewport(), pos); });
    connect(list->header(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { popup(m_list->header(), pos); });
    connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &PropertyListMenu::updateRowCommands);
    const QAbstractItemModel* rows = list->model();
    connect(rows, &QAbstractItemModel::rowsInserted, this, &PropertyListMenu::updateRowCommands);
    connect(rows, &QAbstractItemModel::rowsRemoved, this, &PropertyListMenu::updateRowCommands);
    connect(rows, &QAbstractItemModel::rowsMoved, this, &PropertyListMenu::updateRowCommands);
    connect(rows, &QAbstractItemModel::modelReset, this, &PropertyListMenu::updateRowCommands);
    updateRowCommands();
}

void PropertyListMenu::createRowCommands()
{
    m_edit = m_menu->addAction(tr("Edit"));
    m_edit->setObjectName(QStringLiteral("mnuEdit"));
    // Return, Enter and F2 edit the selected row, as a double-click on it does; the menu shows
    // the first.
    addListKey(m_edit, QKeySequence(Qt::Key_Return));
    m_edit->setShortcuts(
        {m_edit->shortcut(), QKeySequence(Qt::Key_Enter), QKeySequence(Qt::Key_F2)});
    m_delete = m_menu->addAction(tr("Delete"));
    m_delete->setObjectName(QStringLiteral("mnuDelete"));
    addListKey(m_delete, QKeySequence(Qt::Key_Delete));
    m_menu->addSeparator();
    m_moveUp = m_menu->addAction(tr("Move Up"));
    m_moveUp->setObjectName(QStringLiteral("mnuMoveUp"));
    addListKey(m_moveUp, QKeySequence(Qt::ALT | Qt::Key_Up));
    m_moveDown = m_menu->addAction(tr("Move Down"));
    m_moveDown->setObjectName(QStringLiteral("mnuMoveDown"));
    addListKey(m_moveDown, QKeySequence(Qt::ALT | Qt::Key_Down));
}

void PropertyListMenu::createPasteCommands()
{
    // The items show the keys, which are actions of their own.
    const auto item = [this](const QString& text, const char* name, const QKeySequence& key) {
        QAction* action = m_menu->addAction(text);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(key);
        action->setShortcutContext(Qt::WidgetShortcut); // the menu's own, not the window's
        return action;
    };
    const auto listKey = [this](const char* name, const QKeySequence& key) {
        auto* action = new QAction(this);
        action->setObjectName(QLatin1String(name));
        addListKey(action, key);
        return action;
    };
    const QKeySequence pasteFieldsKey(Qt::CTRL | Qt::SHIFT | Qt::Key_V);
    m_pasteProperties = item(tr("Paste Properties"), "mnuPasteProperties", QKeySequence::Paste);
    m_pasteFields = item(tr("Paste Fields as Properties"), "mnuPasteFields", pasteFieldsKey);
    m_pasteAllFields = item(tr("Paste All Fields as Properties"), "mnuPasteAllFields", {});
    m_pastePropertiesKey = listKey("keyPasteProperties", QKeySequence::Paste);
    m_pasteFieldsKey = listKey("keyPasteFields", pasteFieldsKey);
}

void PropertyListMenu::createUndoCommands(QWidget* window, QUndoStack* steps)
{
    // The items name the step they would take back or do again, worded by StepTexts: the
    // stack's own items would put the step's name after a prefix, which reads wrong in some
    // languages. The items' texts change through the items themselves: the stack still signals
    // while the window's destructor takes its children down.
    auto* undo = new QAction(StepTexts::undoItem({}), this);
    undo->setObjectName(QStringLiteral("mnuUndo"));
    undo->setEnabled(false);
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    connect(undo, &QAction::triggered, steps, &QUndoStack::undo);
    connect(steps, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
    connect(steps, &QUndoStack::undoTextChanged, undo,
            [undo](const QString& step) { undo->setText(StepTexts::undoItem(step)); });
    auto* redo = new QAction(StepTexts::redoItem({}), this);
    redo->setObjectName(QStringLiteral("mnuRedo"));
    redo->setEnabled(false);
    connect(redo, &QAction::triggered, steps, &QUndoStack::redo);
    connect(steps, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
    connect(steps, &QUndoStack::redoTextChanged, redo,
            [redo](const QString& step) { redo->setText(StepTexts::redoItem(step)); });
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    for (QAction* action : {undo, redo}) {
        action->setShortcutContext(Qt::WindowShortcut);
        window->addAction(action);
        m_menu->addAction(action);
    }
}

void PropertyListMenu::addListKey(QAction* action, const QKeySequence& key)
{
    action->setShortcut(key);
    action->setShortcutContext(Qt::WidgetShortcut);
    m_list->addAction(action);
}

void PropertyListMenu::updateRowCommands()
{
    const QModelIndexList selected = m_list->selectionModel()->selectedRows();
    const int k = selected.isEmpty() ? -1 : selected.first().row();
    m_edit->setEnabled(k >= 0);
    m_delete->setEnabled(k >= 0);
    m_moveUp->setEnabled(k > 0);
    m_moveDown->setEnabled(k >= 0 && k + 1 < m_list->model()->rowCount());
}

void PropertyListMenu::updatePasteItems()
{
    // The clipboard is looked at only when the menu opens: on X11 each look can wait on the
    // program that owns it, which neither the start nor every copy elsewhere should pay for.
    const bool offered = offersPaste(Clipboard::mimeData());
    m_pasteProperties->setEnabled(offered);
    m_pasteFields->setEnabled(offered);
    m_pasteAllFields->setEnabled(offered);
}

void PropertyListMenu::popup(QWidget* source, const QPoint& pos)
{
    updateRowCommands();
    updatePasteItems();
    m_menu->popup(source->mapToGlobal(pos));
}
