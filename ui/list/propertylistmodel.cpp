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

template <typename Flags>
auto at(Flags& flags, int i)
{
    return std::next(flags.begin(), i);
}

} // namespace

ListRecords ListRecords::typed(TProperty record, bool helpEndsWithBreak)
{
    ListRecords typed;
    typed.records.push_back(std::move(record));
    typed.helpEndsWithBreak.push_back(helpEndsWithBreak);
    return typed;
}

ListRecords ListRecords::read(std::vector<TProperty> records)
{
    ListRecords read;
    read.helpEndsWithBreak.assign(records.size(), true);
    read.records = std::move(records);
    return read;
}

PropertyListModel::PropertyListModel(TPropertyList& records, QObject* parent)
    : QAbstractTableModel(parent), m_records(records), m_helpEndsWithBreak(records.count(), true),
      m_writtenIn(records.count())
{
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
        return p.ARead ? tr("true") : tr("false");
    case WriteColumn:
        return p.AWrite ? tr("true") : tr("false");
    case HelpColumn:
        return helpCell(p.Help, m_helpEndsWithBreak.at(row));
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
    m_records.move(static_cast<std::size_t>(sourceRow), static_cast<std::size_t>(to));
    const bool flag = m_helpEndsWithBreak[static_cast<std::size_t>(sourceRow)];
    m_helpEndsWithBreak.erase(at(m_helpEndsWithBreak, sourceRow));
    m_helpEndsWithBreak.insert(at(m_helpEndsWithBreak, to), flag);
    const std::optional<CodeStyleId> style = m_writtenIn[static_cast<std::size_t>(sourceRow)];
    m_writtenIn.erase(at(m_writtenIn, sourceRow));
    m_writtenIn.insert(at(m_writtenIn, to), style);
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

void PropertyListModel::insert(int index, ListRecords& added)
{
    requireInside(index >= 0 && index <= rowCount() &&
                      added.helpEndsWithBreak.size() == added.records.size() &&
                      (added.writtenIn.empty() || added.writtenIn.size() == added.records.size()),
                  "PropertyListModel::insert: index out of range");
    const int count = static_cast<int>(added.size());
    if (count == 0)
        return;
    beginInsertRows({}, index, index + count - 1);
    m_records.insert(static_cast<std::size_t>(index), std::move(added.records));
    m_helpEndsWithBreak.insert(at(m_helpEndsWithBreak, index), added.helpEndsWithBreak.begin(),
                               added.helpEndsWithBreak.end());
    if (added.writtenIn.empty())
        m_writtenIn.insert(at(m_writtenIn, index), static_cast<std::size_t>(count), std::nullopt);
    else
        m_writtenIn.insert(at(m_writtenIn, index), added.writtenIn.begin(), added.writtenIn.end());
    added = {};
    endInsertRows();
}

ListRecords PropertyListModel::take(int index, int count)
{
    requireInside(index >= 0 && count >= 0 && index <= rowCount() && count <= rowCount() - index,
                  "PropertyListModel::take: range out of range");
    ListRecords taken;
    if (count == 0)
        return taken;
    beginRemoveRows({}, index, index + count - 1);
    taken.records =
        m_records.take(static_cast<std::size_t>(index), static_cast<std::size_t>(count));
    taken.helpEndsWithBreak.assign(at(m_helpEndsWithBreak, index),
                                   at(m_helpEndsWithBreak, index + count));
    m_helpEndsWithBreak.erase(at(m_helpEndsWithBreak, index),
                              at(m_helpEndsWithBreak, index + count));
    taken.writtenIn.assign(at(m_writtenIn, index), at(m_writtenIn, index + count));
    m_writtenIn.erase(at(m_writtenIn, index), at(m_writtenIn, index + count));
    endRemoveRows();
    return taken;
}

void PropertyListModel::clear()
{
    beginResetModel();
    m_records.clear();
    m_helpEndsWithBreak.clear();
    m_writtenIn.clear();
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
    return m_writtenIn[static_cast<std::size_t>(row)];
}

void PropertyListModel::setDefaultValue(int row, std::string value,
                                        std::optional<CodeStyleId> writtenIn)
{
    requireInside(row >= 0 && row < rowCount(),
                  "PropertyListModel::setDefaultValue: row out of range");
    m_records.setDefaultValue(static_cast<std::size_t>(row), std::move(value));
    m_writtenIn[static_cast<std::size_t>(row)] = writtenIn;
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
