#pragma once

#include "propertylist.h"

#include <QList>
#include <QUndoCommand>

#include <functional>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

// Records and their rows taken out of the list, waiting to be put back. The rows are owned
// while they wait.
struct TakenProperties
{
    TakenProperties() = default;
    TakenProperties(std::vector<TProperty> records, QList<QTreeWidgetItem*> rows);
    TakenProperties(TakenProperties&& other) noexcept;
    TakenProperties& operator=(TakenProperties&& other) noexcept;
    ~TakenProperties();

    std::vector<TProperty> records;
    QList<QTreeWidgetItem*> rows;
};

// The list view and the records it shows, changed together: row i beside record i.
class PropertyRows
{
public:
    PropertyRows(QTreeWidget& view, TPropertyList& list) : m_view(view), m_list(list) {}

    int count() const;
    // Puts the records and rows in before index; taken is left empty.
    void insert(int index, TakenProperties& taken);
    TakenProperties take(int index, int count);
    // Moves row and record from one place to another and selects the row there.
    void move(int from, int to);

private:
    QTreeWidget& m_view;
    TPropertyList& m_list;
};

// One undoable command of the list. The command has done its work, and shown it in the code
// pane, when it is pushed; each later undo and redo changes the list and then calls shown,
// which puts the list's code in the pane. Erase All, redone, leaves the pane as Erase All does.
class ListStep : public QUndoCommand
{
public:
    using Shown = std::function<void()>;

protected:
    ListStep(PropertyRows rows, const QString& text, Shown shown);
    // After each undo, and each redo but the first, unless quietRedo.
    void changed(bool redoing, bool quietRedo = false);

    PropertyRows m_rows;

private:
    Shown m_shown;
    bool m_pushed = false;
};

// Create and the pastes: records and rows put in at a place.
class InsertStep : public ListStep
{
public:
    InsertStep(PropertyRows rows, const QString& text, Shown shown, int index,
               TakenProperties added);
    void redo() override;
    void undo() override;

private:
    int m_index;
    int m_count;
    TakenProperties m_held;
};

// Delete, Edit and Erase All: a run of records and rows taken out, put back by undo.
class TakeStep : public ListStep
{
public:
    enum class Pane { Rebuilt, Kept };
    TakeStep(PropertyRows rows, const QString& text, Shown shown, int index, int count,
             Pane onRedo = Pane::Rebuilt);
    void redo() override;
    void undo() override;

private:
    int m_index;
    int m_count;
    Pane m_onRedo;
    TakenProperties m_held;
};

// Move Up, Move Down and a dragged row: one row to another place, the selection with it.
class MoveStep : public ListStep
{
public:
    MoveStep(PropertyRows rows, const QString& text, Shown shown, int from, int to);
    void redo() override;
    void undo() override;

private:
    int m_from;
    int m_to;
};
