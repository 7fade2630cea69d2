#include "liststeps.h"

#include <QTreeWidget>

#include <utility>

TakenProperties::TakenProperties(std::vector<TProperty> records, QList<QTreeWidgetItem*> rows)
    : records(std::move(records)), rows(std::move(rows))
{
}

TakenProperties::TakenProperties(TakenProperties&& other) noexcept
    : records(std::exchange(other.records, {})), rows(std::exchange(other.rows, {}))
{
}

TakenProperties& TakenProperties::operator=(TakenProperties&& other) noexcept
{
    if (this != &other) {
        qDeleteAll(rows);
        records = std::exchange(other.records, {});
        rows = std::exchange(other.rows, {});
    }
    return *this;
}

TakenProperties::~TakenProperties()
{
    qDeleteAll(rows);
}

int PropertyRows::count() const
{
    return m_view.topLevelItemCount();
}

// The records first: the list checks the range and changes nothing when it is wrong, so that
// the rows are never changed without them.
void PropertyRows::insert(int index, TakenProperties& taken)
{
    m_list.insert(static_cast<std::size_t>(index), std::move(taken.records));
    taken.records.clear();
    // All rows in one insertion: the view lays itself out once, not once per row.
    m_view.insertTopLevelItems(index, std::exchange(taken.rows, {}));
}

TakenProperties PropertyRows::take(int index, int count)
{
    std::vector<TProperty> records =
        m_list.take(static_cast<std::size_t>(index), static_cast<std::size_t>(count));
    QList<QTreeWidgetItem*> rows;
    if (count == m_view.topLevelItemCount()) {
        rows = m_view.invisibleRootItem()->takeChildren();
    } else {
        rows.reserve(count);
        for (int i = 0; i < count; ++i)
            rows.append(m_view.takeTopLevelItem(index));
    }
    return {std::move(records), std::move(rows)};
}

void PropertyRows::select(int index)
{
    m_view.setCurrentItem(m_view.topLevelItem(index));
}

void PropertyRows::move(int from, int to)
{
    m_list.move(static_cast<std::size_t>(from), static_cast<std::size_t>(to));
    QTreeWidgetItem* row = m_view.takeTopLevelItem(from);
    m_view.insertTopLevelItem(to, row);
    m_view.setCurrentItem(row);
}

ListStep::ListStep(PropertyRows rows, const QString& text, Shown shown)
    : QUndoCommand(text), m_rows(rows), m_shown(std::move(shown))
{
}

void ListStep::changed(bool redoing, bool quietRedo)
{
    // The first redo is the command itself, which has shown its work already.
    if (redoing && !std::exchange(m_pushed, true))
        return;
    if (redoing && quietRedo)
        return;
    m_shown();
}

InsertStep::InsertStep(PropertyRows rows, const QString& text, Shown shown, int index,
                       TakenProperties added)
    : ListStep(rows, text, std::move(shown)), m_index(index),
      m_count(static_cast<int>(added.rows.size())), m_held(std::move(added))
{
}

void InsertStep::redo()
{
    m_rows.insert(m_index, m_held);
    changed(true);
}

void InsertStep::undo()
{
    m_held = m_rows.take(m_index, m_count);
    changed(false);
}

TakeStep::TakeStep(PropertyRows rows, const QString& text, Shown shown, int index, int count,
                   Pane onRedo, RowBack rowBack)
    : ListStep(rows, text, std::move(shown)), m_index(index), m_count(count), m_onRedo(onRedo),
      m_rowBack(rowBack)
{
}

void TakeStep::redo()
{
    m_held = m_rows.take(m_index, m_count);
    changed(true, m_onRedo == Pane::Kept);
}

void TakeStep::undo()
{
    m_rows.insert(m_index, m_held);
    if (m_rowBack == RowBack::Selected)
        m_rows.select(m_index);
    changed(false);
}

EditStep::EditStep(PropertyRows rows, const QString& text, Shown shown, int index,
                   WindowInputs before, Load load)
    : TakeStep(rows, text, std::move(shown), index, 1), m_before(std::move(before)),
      m_load(std::move(load))
{
}

void EditStep::redo()
{
    TakeStep::redo();
    if (!held().empty())
        m_load(WindowInputs::of(held().front()));
}

void EditStep::undo()
{
    TakeStep::undo();
    m_load(m_before);
}

MoveStep::MoveStep(PropertyRows rows, const QString& text, Shown shown, int from, int to)
    : ListStep(rows, text, std::move(shown)), m_from(from), m_to(to)
{
}

void MoveStep::redo()
{
    m_rows.move(m_from, m_to);
    changed(true);
}

void MoveStep::undo()
{
    m_rows.move(m_to, m_from);
    changed(false);
}
