#include "ui/list/propertylistmodel.h"

#include "model/records/outofrange.h"
#include "model/records/propertylist.h"
#include "ui/services/boxtext.h"

#include <QCoreApplication>
#include <QMimeData>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

const QString RowFormat = QStringLiteral("application/x-propwright-row");
const QString LineBreak = QStringLiteral("\r\n");

// The help box's text that the lines were split from: the lines with a line break between
// them, and one after the last where the text had it.
QString helpCell(const std::vector<std::string>& lines, bool breakAtEnd)
{
    QString cell;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            cell += LineBreak;
        cell += toQString(lines[i]);
    }
    if (breakAtEnd && !lines.empty())
        cell += LineBreak;
    return cell;
}

template <typename T>
auto at(std::vector<T>& items, std::size_t i)
{
    return std::next(items.begin(), static_cast<std::ptrdiff_t>(i));
}

} // namespace

ListRows ListRows::typed(TProperty record, bool helpEndsWithBreak)
{
    ListRows typed;
    typed.rows.push_back({std::move(record), helpEndsWithBreak});
    return typed;
}

ListRows ListRows::read(std::vector<TProperty> records)
{
    ListRows read;
    read.rows.reserve(records.size());
    for (TProperty& record : records)
        read.rows.push_back({std::move(record), true});
    return read;
}

PropertyListModel::PropertyListModel(TPropertyList& records, QObject* parent)
    : QAbstractTableModel(parent), m_records(records), m_parts(records.count())
{
}

void PropertyListModel::putRows(std::size_t index, std::vector<ListRow>&& rows)
{
    std::vector<TProperty> records;
    std::vector<RowPart> parts;
    records.reserve(rows.size());
    parts.reserve(rows.size());
    for (ListRow& row : rows) {
        records.push_back(std::move(row.record));
        parts.push_back({row.helpEndsWithBreak, row.writtenIn});
    }
    m_parts.insert(at(m_parts, index), parts.begin(), parts.end());
    m_records.insert(index, std::move(records));
}

std::vector<ListRow> PropertyListModel::takeRows(std::size_t index, std::size_t count)
{
    std::vector<TProperty> records = m_records.take(index, count);
    std::vector<ListRow> rows;
    rows.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        rows.push_back({std::move(records[i]), m_parts[index + i].helpEndsWithBreak,
                        m_parts[index + i].writtenIn});
    m_parts.erase(at(m_parts, index), at(m_parts, index + count));
    return rows;
}

void PropertyListModel::moveRow(std::size_t from, std::size_t to)
{
    m_records.move(from, to);
    if (from < to)
        std::rotate(at(m_parts, from), at(m_parts, from + 1), at(m_parts, to + 1));
    else if (to < from)
        std::rotate(at(m_parts, to), at(m_parts, from), at(m_parts, from + 1));
}

bool PropertyListModel::isFlagColumn(int column)
{
    return column == ReadColumn || column == WriteColumn || column == NotifyColumn;
}

QString PropertyListModel::flagText(bool flag)
{
    return flag ? tr("true") : tr("false");
}

int PropertyListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_records.count());
}

int PropertyListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PropertyListModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const std::size_t row = static_cast<std::size_t>(index.row());
    const TProperty& p = m_records.at(row);
    switch (index.column()) {
    case NameColumn:
        return toQString(p.Description);
    case TypeColumn:
        return toQString(p.AType);
    case DefaultColumn:
        return toQString(p.DefaultValue);
    case ReadColumn:
        return flagText(p.ARead);
    case WriteColumn:
        return flagText(p.AWrite);
    case HelpColumn:
        return helpCell(p.Help, m_parts.at(row).helpEndsWithBreak);
    case NotifyColumn:
        return flagText(p.ANotify);
    }
    return {};
}

QVariant PropertyListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case NameColumn:
        return tr("Name");
    case TypeColumn:
        return tr("Type");
    case DefaultColumn:
        return tr("Default");
    case ReadColumn:
        return tr("Read");
    case WriteColumn:
        return tr("Write");
    case HelpColumn:
        return tr("Help");
    case NotifyColumn:
        return tr("Notify");
    }
    return {};
}

Qt::ItemFlags PropertyListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::ItemIsDropEnabled; // between the rows and below them
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled |
           Qt::ItemNeverHasChildren;
}

bool PropertyListModel::moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                                 const QModelIndex& destinationParent, int destinationChild)
{
    const int rows = rowCount();
    if (sourceParent.isValid() || destinationParent.isValid() || count != 1 || sourceRow < 0 ||
        sourceRow >= rows || destinationChild < 0 || destinationChild > rows)
        return false;
    // Qt's destination is a place between the rows as they are before the move.
    if (!beginMoveRows({}, sourceRow, sourceRow, {}, destinationChild))
        return false; // onto itself
    const int to = destinationChild > sourceRow ? destinationChild - 1 : destinationChild;
    moveRow(static_cast<std::size_t>(sourceRow), static_cast<std::size_t>(to));
    endMoveRows();
    return true;
}

void PropertyListModel::move(int from, int to)
{
    const int rows = rowCount();
    requireInside(from >= 0 && from < rows && to >= 0 && to < rows,
                  "PropertyListModel::move: index out of range");
    if (from != to)
        moveRows({}, from, 1, {}, to > from ? to + 1 : to);
}

void PropertyListModel::insert(int index, ListRows& added)
{
    requireInside(index >= 0 && index <= rowCount(),
                  "PropertyListModel::insert: index out of range");
    const int count = static_cast<int>(added.size());
    if (count == 0)
        return;
    beginInsertRows({}, index, index + count - 1);
    putRows(static_cast<std::size_t>(index), std::move(added.rows));
    added = {};
    endInsertRows();
}

ListRows PropertyListModel::take(int index, int count)
{
    requireInside(index >= 0 && count >= 0 && index <= rowCount() && count <= rowCount() - index,
                  "PropertyListModel::take: range out of range");
    ListRows taken;
    if (count == 0)
        return taken;
    beginRemoveRows({}, index, index + count - 1);
    taken.rows = takeRows(static_cast<std::size_t>(index), static_cast<std::size_t>(count));
    endRemoveRows();
    return taken;
}

void PropertyListModel::clear()
{
    beginResetModel();
    m_records.clear();
    m_parts.clear();
    endResetModel();
}

const TProperty& PropertyListModel::record(int row) const
{
    requireInside(row >= 0 && row < rowCount(), "PropertyListModel::record: row out of range");
    return m_records.at(static_cast<std::size_t>(row));
}

std::optional<CodeStyleId> PropertyListModel::writtenIn(int row) const
{
    requireInside(row >= 0 && row < rowCount(), "PropertyListModel::writtenIn: row out of range");
    return m_parts[static_cast<std::size_t>(row)].writtenIn;
}

void PropertyListModel::setDefaultValue(int row, std::string value,
                                        std::optional<CodeStyleId> writtenIn)
{
    requireInside(row >= 0 && row < rowCount(),
                  "PropertyListModel::setDefaultValue: row out of range");
    m_records.setDefaultValue(static_cast<std::size_t>(row), std::move(value));
    m_parts[static_cast<std::size_t>(row)].writtenIn = writtenIn;
    const QModelIndex cell = index(row, DefaultColumn);
    emit dataChanged(cell, cell, {Qt::DisplayRole});
}

QStringList PropertyListModel::mimeTypes() const
{
    return {RowFormat};
}

namespace {
QByteArray ownerTag(const PropertyListModel* model)
{
    return QByteArray::number(QCoreApplication::applicationPid()) + ':' +
           QByteArray::number(reinterpret_cast<quintptr>(model), 16);
}
} // namespace

QMimeData* PropertyListModel::mimeData(const QModelIndexList& indexes) const
{
    // One row is selected at a time; its cells all name it.
    const auto row = std::find_if(indexes.begin(), indexes.end(), [this](const QModelIndex& i) {
        return checkIndex(i, CheckIndexOption::IndexIsValid);
    });
    if (row == indexes.end())
        return nullptr;
    auto* data = new QMimeData;
    data->setData(RowFormat, ownerTag(this) + ' ' + QByteArray::number(row->row()));
    return data;
}

Qt::DropActions PropertyListModel::supportedDragActions() const
{
    return Qt::MoveAction;
}

bool PropertyListModel::canDropMimeData(const QMimeData* data, Qt::DropAction action, int, int,
                                        const QModelIndex&) const
{
    return action == Qt::MoveAction && draggedRow(data) >= 0;
}

int PropertyListModel::draggedRow(const QMimeData* data) const
{
    if (!data || !data->hasFormat(RowFormat))
        return -1;
    const QList<QByteArray> parts = data->data(RowFormat).split(' ');
    if (parts.size() != 2 || parts[0] != ownerTag(this))
        return -1;
    bool ok = false;
    const int row = parts[1].toInt(&ok);
    return ok && row >= 0 && row < rowCount() ? row : -1;
}
