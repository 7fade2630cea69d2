#include "ui/list/liststeps.h"

#include "ui/list/restyleddefaults.h"

#include <QAbstractItemView>

#include <utility>

ListStep::ListStep(ListStepTarget target, const QString& text)
    : QUndoCommand(text), m_target(std::move(target))
{
}

void ListStep::select(int row) const
{
    // As a click would: the row alone selected, and current. The flags are given rather than left
    // to the view, whose choice depends on the keys held (Ctrl, for Ctrl+Z).
    m_target.view.selectionModel()->setCurrentIndex(
        list().index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

ListRecords ListStep::take(int index, int count) const
{
    const QModelIndexList selected = m_target.view.selectionModel()->selectedRows();
    const bool selectedStays = !selected.isEmpty() && (selected.first().row() < index ||
                                                       selected.first().row() >= index + count);
    ListRecords taken = list().take(index, count);
    // Out of the list, they keep the language that their defaults are written in.
    if (const std::optional<CodeStyleId> now = style()) {
        for (std::optional<CodeStyleId>& writtenIn : taken.writtenIn) {
            if (!writtenIn)
                writtenIn = now;
        }
    }
    // The view selects a neighbour of the current row when that row goes, selected or not.
    if (!selectedStays)
        m_target.view.clearSelection();
    return taken;
}

std::optional<CodeStyleId> ListStep::style() const
{
    return m_target.style ? std::optional(m_target.style()) : std::nullopt;
}

void ListStep::putBack(int index, ListRecords& records) const
{
    QStringList untranslated;
    if (const std::optional<CodeStyleId> now = style())
        untranslated = restyleDefaults(records, codeStyle(*now));
    list().insert(index, records);
    if (!untranslated.isEmpty() && m_target.untranslated)
        m_target.untranslated(untranslated);
}

void ListStep::restyleInputs(WindowInputs& inputs, std::optional<CodeStyleId> writtenIn) const
{
    const std::optional<CodeStyleId> now = style();
    if (!now || !writtenIn || *writtenIn == *now)
        return;
    if (const std::optional<QString> value = restyledDefault(
            inputs.defaultValue, inputs.type, codeStyle(*writtenIn), codeStyle(*now)))
        inputs.defaultValue = *value;
    else if (m_target.untranslated)
        m_target.untranslated({inputs.name});
}

InsertStep::InsertStep(ListStepTarget target, const QString& text, int index, ListRecords added)
    : ListStep(std::move(target), text), m_index(index), m_count(static_cast<int>(added.size())),
      m_held(std::move(added))
{
}

void InsertStep::redo()
{
    putBack(m_index, m_held);
    show();
}

void InsertStep::undo()
{
    m_held = take(m_index, m_count);
    show();
}

TakeStep::TakeStep(ListStepTarget target, const QString& text, int index, int count, Pane onRedo,
                   RowBack rowBack)
    : ListStep(std::move(target), text), m_index(index), m_count(count), m_onRedo(onRedo),
      m_rowBack(rowBack)
{
}

void TakeStep::redo()
{
    m_held = take(m_index, m_count);
    if (m_onRedo == Pane::Rebuilt)
        show();
}

void TakeStep::undo()
{
    putBack(m_index, m_held);
    if (m_rowBack == RowBack::Selected)
        select(m_index);
    show();
}

EditStep::EditStep(ListStepTarget target, const QString& text, int index, WindowInputs before,
                   Load load)
    : TakeStep(std::move(target), text, index, 1), m_before(std::move(before)),
      m_beforeStyle(style()), m_load(std::move(load))
{
}

void EditStep::redo()
{
    TakeStep::redo();
    if (!held().records.empty())
        m_load(WindowInputs::of(held().records.front()));
}

void EditStep::undo()
{
    TakeStep::undo();
    restyleInputs(m_before, m_beforeStyle);
    m_beforeStyle = style();
    m_load(m_before);
}

MoveStep::MoveStep(ListStepTarget target, const QString& text, int from, int to)
    : ListStep(std::move(target), text), m_from(from), m_to(to)
{
}

void MoveStep::redo()
{
    list().move(m_from, m_to);
    select(m_to);
    show();
}

void MoveStep::undo()
{
    list().move(m_to, m_from);
    select(m_from);
    show();
}
