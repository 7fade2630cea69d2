#pragma once

#include "ui/list/propertylistmodel.h"
#include "ui/mainwindow/windowinputs.h"

#include <QUndoCommand>

#include <functional>
#include <optional>

class QAbstractItemView;

// What the list's steps act on: the records, through the model that the list view shows, and
// that view's selection. shown puts the list's code in the pane. style is the code style in
// use, whose language the list's defaults are written in: records that a step took out in
// another come back translated to it, and the names of those whose defaults could not be go to
// untranslated. Without a style, records come back as they went.
struct ListStepTarget
{
    PropertyListModel& list;
    QAbstractItemView& view;
    std::function<void()> shown;
    std::function<CodeStyleId()> style{};
    std::function<void(const QStringList& names)> untranslated{};
};

// One undoable command of the list. Done (when pushed), undone and redone, it changes the
// records through their model, which the view follows, and then puts the list's code in the
// pane, once. Erase All, done or redone, leaves the pane as it was.
class ListStep : public QUndoCommand
{
protected:
    ListStep(ListStepTarget target, const QString& text);

    PropertyListModel& list() const { return m_target.list; }
    // Makes the row selected and current.
    void select(int row) const;
    // Takes the rows out of the list. A row stays selected only if one was, outside them: when
    // the selected row goes, none is, as after Delete, rather than a neighbour of the view's
    // choosing.
    ListRecords take(int index, int count) const;
    // Puts records back before index, their defaults in the style in use.
    void putBack(int index, ListRecords& records) const;
    // A default of the inputs from before a step, written in the style given, in the style in
    // use.
    void restyleInputs(WindowInputs& inputs, std::optional<CodeStyleId> writtenIn) const;
    std::optional<CodeStyleId> style() const;
    void show() const { m_target.shown(); }

private:
    ListStepTarget m_target;
};

// Create and the pastes: records put in at a place.
class InsertStep : public ListStep
{
public:
    InsertStep(ListStepTarget target, const QString& text, int index, ListRecords added);
    void redo() override;
    void undo() override;

private:
    int m_index;
    int m_count;
    ListRecords m_held;
};

// Delete, Edit and Erase All: a run of records taken out, put back by undo. A row that Delete or
// Edit took comes back selected and current, as it was when they took it.
class TakeStep : public ListStep
{
public:
    enum class Pane { Rebuilt, Kept };
    enum class RowBack { Selected, Unselected };
    TakeStep(ListStepTarget target, const QString& text, int index, int count,
             Pane onRedo = Pane::Rebuilt, RowBack rowBack = RowBack::Selected);
    void redo() override;
    void undo() override;

protected:
    // The records taken out, while they are out.
    const ListRecords& held() const { return m_held; }

private:
    int m_index;
    int m_count;
    Pane m_onRedo;
    RowBack m_rowBack;
    ListRecords m_held;
};

// Edit: one step over the list and the inputs. Done or redone, it takes the record out and loads
// its values into the inputs; undone, it puts the record back and gives the inputs back what
// they held before, so that neither the property nor what was typed is lost.
class EditStep : public TakeStep
{
public:
    using Load = std::function<void(const WindowInputs&)>;
    EditStep(ListStepTarget target, const QString& text, int index, WindowInputs before, Load load);
    void redo() override;
    void undo() override;

private:
    WindowInputs m_before;
    std::optional<CodeStyleId> m_beforeStyle;
    Load m_load;
};

// Move Up, Move Down and a dragged row: one row to another place, the selection with it.
class MoveStep : public ListStep
{
public:
    MoveStep(ListStepTarget target, const QString& text, int from, int to);
    void redo() override;
    void undo() override;

private:
    int m_from;
    int m_to;
};
