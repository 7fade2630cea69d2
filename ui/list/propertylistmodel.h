#pragma once

#include "model/records/property.h"
#include "model/styles/codestyle.h"

#include <QAbstractTableModel>
#include <QString>

#include <optional>
#include <string>
#include <vector>

class TPropertyList;

// Records on their way into the list or taken out of it, each with how its help cell ends.
struct ListRecords
{
    // A record made from the inputs: its help cell is the help box's text as typed, which ends
    // with a line break or not.
    static ListRecords typed(TProperty record, bool helpEndsWithBreak);
    // Records read from code: each help line is followed by a line break in the cell, as the
    // help box holds them after Edit.
    static ListRecords read(std::vector<TProperty> records);

    std::size_t size() const noexcept { return records.size(); }

    std::vector<TProperty> records;
    std::vector<bool> helpEndsWithBreak; // one for each record
    // For each record, the style whose language its default is written in where that is not
    // necessarily the style in use: the style it was taken out of the list in, or one that it
    // could not be translated from. None, or no entries at all, for records written in the
    // style in use, as new ones are.
    std::vector<std::optional<CodeStyleId>> writtenIn{};
};

// The list of created properties as the list view shows it: row i is record i of the list, one
// column for each of the name, type, default, read, write and help. The records are changed
// only through this model, so that every view follows each change.
class PropertyListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { NameColumn, TypeColumn, DefaultColumn, ReadColumn, WriteColumn, HelpColumn };
    static constexpr int ColumnCount = HelpColumn + 1;

    // Shows records, which may hold records already; their help cells end with a line break.
    explicit PropertyListModel(TPropertyList& records, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // One row at a time, within the list: Qt's move, which views follow with the rows.
    bool moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                  const QModelIndex& destinationParent, int destinationChild) override;

    // A dragged row carries its place and the model it belongs to, so that only this model's
    // views take it, and only as a move.
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    // The row that data from this model's mimeData carries; -1 for anything else.
    int draggedRow(const QMimeData* data) const;

    // The steps that change the list, as the commands and their undo need them. Each place must
    // lie inside the list (index == rowCount() where a place after the last is meant); one
    // outside throws std::out_of_range and changes nothing, records and views alike.

    // Puts the records in before index, in their order; added is left empty.
    void insert(int index, ListRecords& added);
    // Takes count records out from index, in their order.
    ListRecords take(int index, int count);
    // Moves the record at from to the place to; the records between shift by one place.
    void move(int from, int to);
    // Empties the list.
    void clear();
    // The record at row, within the list.
    const TProperty& record(int row) const;
    // The style whose language the record's default stayed in when the code style changed and
    // it could not be translated; none where it is written in the style in use.
    std::optional<CodeStyleId> writtenIn(int row) const;
    // Gives the record at row another default, in the language of a style (none: the one in
    // use), which the views show.
    void setDefaultValue(int row, std::string value, std::optional<CodeStyleId> writtenIn);

private:
    TPropertyList& m_records;
    std::vector<bool> m_helpEndsWithBreak;               // beside each record, in its order
    std::vector<std::optional<CodeStyleId>> m_writtenIn; // the same
};
