#pragma once

#include <QObject>

class QAction;
class QMenu;
class QPoint;
class QUndoStack;
class QWidget;
class PropertyListView;

// The list's menu (PopupMenu1) and its commands, in groups behind separators: Edit and Delete,
// Move Up and Move Down, Paste Properties, Paste Fields as Properties and Paste All Fields as
// Properties, Encapsulate Fields…, Undo and Redo. It
// owns their actions, opens over the list, its header and by the keys the list asks it with,
// and keeps each command enabled as the selection and the clipboard allow; the window connects
// its handlers to the actions.
//
// The list's own keys (Return, Enter and F2, Delete, Alt+Up, Alt+Down, Ctrl+V, Ctrl+Shift+V) work
// while it has the focus, and the text boxes and the code pane keep theirs; Undo and Redo (Ctrl+Z,
// Ctrl+Y and Ctrl+Shift+Z) work wherever the focus is in the window, but in the text boxes and the
// code pane, which keep the same keys for their own undo.
class PropertyListMenu : public QObject
{
    Q_OBJECT

public:
    // window is the top-level window, list its list of properties (with its model set) and
    // steps the list's undo stack; none is owned.
    PropertyListMenu(QWidget* window, PropertyListView* list, QUndoStack* steps);

    QMenu* menu() const { return m_menu; }

    QAction* edit() const { return m_edit; }
    QAction* remove() const { return m_delete; }
    QAction* moveUp() const { return m_moveUp; }
    QAction* moveDown() const { return m_moveDown; }
    QAction* pasteProperties() const { return m_pasteProperties; }
    QAction* pasteFields() const { return m_pasteFields; }
    // Of a whole class, Paste Fields as Properties takes the public fields, as its callers see
    // them; this item takes its private fields too.
    QAction* pasteAllFields() const { return m_pasteAllFields; }
    // The list's keys for the two pastes, apart from the menu's items: the items are offered by
    // what the clipboard holds when the menu opens, while the keys always work (with nothing to
    // paste they beep).
    // Encapsulate Fields…: the class on the clipboard or in a file, its fields made properties in
    // place; always offered, as the dialog opens a file too.
    QAction* encapsulateFields() const { return m_encapsulateFields; }
    QAction* pastePropertiesKey() const { return m_pastePropertiesKey; }
    QAction* pasteFieldsKey() const { return m_pasteFieldsKey; }

private:
    void createRowCommands();
    void createPasteCommands();
    void createUndoCommands(QWidget* window, QUndoStack* steps);
    // Makes action one of the list's own keys, working only while the list has the focus.
    void addListKey(QAction* action, const QKeySequence& key);
    // Edit and Delete need a selected row, the moves a row that can go that way. Kept up to date
    // with the selection and the rows, not only when the menu opens: the Delete key and the
    // moves' keys are the same actions as the menu's items.
    void updateRowCommands();
    // The pastes' items are offered while the clipboard holds text or names files.
    void updatePasteItems();
    void popup(QWidget* source, const QPoint& pos);

    PropertyListView* m_list;
    QMenu* m_menu = nullptr;
    QAction* m_edit = nullptr;
    QAction* m_delete = nullptr;
    QAction* m_moveUp = nullptr;
    QAction* m_moveDown = nullptr;
    QAction* m_pasteProperties = nullptr;
    QAction* m_pasteFields = nullptr;
    QAction* m_pasteAllFields = nullptr;
    QAction* m_encapsulateFields = nullptr;
    QAction* m_pastePropertiesKey = nullptr;
    QAction* m_pasteFieldsKey = nullptr;
};
