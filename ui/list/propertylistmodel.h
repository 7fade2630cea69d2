#pragma once

#include "model/records/property.h"
#include "model/styles/codestyle.h"

#include <QAbstractTableModel>
#include <QString>

#include <optional>
#include <string>
#include <vector>

class TPropertyList;

// A property as a row of the list: its record, how its help cell ends and the language its
// default is written in. The record keeps only the help lines; the cell shows the help box's text
// they came from, which may end with a line break or not. They go together wherever the row goes:
// into the list, out of it, to another place in it, and into an undo step and back.
struct ListRow
{
    TProperty record;
    bool helpEndsWithBreak = true;
    // The style whose language the default is written in where that is not necessarily the style
    // in use: the style it was taken out of the list in, or one that it could not be translated
    // from. None for a record written in the style in use, as a new one is.
    std::optional<CodeStyleId> writtenIn{};

    friend bool operator==(const ListRow&, const ListRow&) = default;
};

// Rows on their way into the list or taken out of it, in their order.
struct ListRows
{
    // A record made from the inputs: its help cell is the help box's text as typed, which ends
    // with a line break or not.
    static ListRows typed(TProperty record, bool helpEndsWithBreak);
    // Records read from code: each help line is followed by a line break in the cell, as the
    // help box holds them after Edit.
    static ListRows read(std::vector<TProperty> records);

    std::size_t size() const noexcept { return rows.size(); }

    std::vector<ListRow> rows;
};

// The list of created properties as the list view shows it: row i is record i of the list, one
// column for each of the name, type, default, read, write, help and notify. The records are
// changed only through this model, so that every view follows each change. The records live in
// the list that the writer reads; each row's own part (its ListRow less the record) lives here,
// in the same order, and every change moves a record and its part in one operation.
class PropertyListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column {
        NameColumn,
        TypeColumn,
        DefaultColumn,
        ReadColumn,
        WriteColumn,
        HelpColumn,
        NotifyColumn
    };
    static constexpr int ColumnCount = NotifyColumn + 1;

    // Shows records, which may hold records already; their help cells end with a line break.
    explicit PropertyListModel(TPropertyList& records, QObject* parent = nullptr);

    // The columns that show a choice of the record, true or false, and how they show it.
    static bool isFlagColumn(int column);
    static QString flagText(bool flag);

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

    // Puts the rows in before index, in their order; added is left empty.
    void insert(int index, ListRows& added);
    // Takes count rows out from index, in their order.
    ListRows take(int index, int count);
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
    // What a row shows besides its record.
    struct RowPart
    {
        bool helpEndsWithBreak = true;
        std::optional<CodeStyleId> writtenIn{};
    };
    // The one place where records and their parts change: each keeps record i and part i in
    // step, and checks nothing (the public steps check the places first).
    void putRows(std::size_t index, std::vector<ListRow>&& rows);
    std::vector<ListRow> takeRows(std::size_t index, std::size_t count);
    void moveRow(std::size_t from, std::size_t to);

    TPropertyList& m_records;
    std::vector<RowPart> m_parts; // part i is row i's, beside record i of m_records
};
