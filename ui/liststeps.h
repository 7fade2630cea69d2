#pragma once

#include "propertylist.h"
#include "windowinputs.h"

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
    // Makes the row selected and current.
    void select(int index);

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

// Delete, Edit and Erase All: a run of records and rows taken out, put back by undo. A row
// that Delete or Edit took comes back selected and current, as it was when they took it.
class TakeStep : public ListStep
{
public:
    enum class Pane { Rebuilt, Kept };
    enum class RowBack { Selected, Unselected };
    TakeStep(PropertyRows rows, const QString& text, Shown shown, int index, int count,
             Pane onRedo = Pane::Rebuilt, RowBack rowBack = RowBack::Selected);
    void redo() override;
    void undo() override;

protected:
    // The records taken out, while they are out.
    const std::vector<TProperty>& held() const { return m_held.records; }

private:
    int m_index;
    int m_count;
    Pane m_onRedo;
    RowBack m_rowBack;
    TakenProperties m_held;
};

// Edit: one step over the list and the inputs. Done or redone, it takes the row out and loads
// its values into the inputs; undone, it puts the row back and gives the inputs back what they
// held before, so that neither the property nor what was typed is lost.
class EditStep : public TakeStep
{
public:
    using Load = std::function<void(const WindowInputs&)>;
    EditStep(PropertyRows rows, const QString& text, Shown shown, int index, WindowInputs before,
             Load load);
    void redo() override;
    void undo() override;

private:
    WindowInputs m_before;
    Load m_load;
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
