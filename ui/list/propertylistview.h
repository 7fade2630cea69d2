#pragma once

#include <QMimeData> // the signal's argument, for moc
#include <QTreeView>

// The list of created properties, one row each, as its model has them. "Default" keeps a fixed
// width, the columns of true or false as much as their header and those words need, and the
// other columns share the rest of the visible width equally, the first taking what the division
// leaves over, but none less than its header needs; they are fitted again whenever the visible
// width changes. Text and
// local files dragged over the list can be dropped on it; the window decides what they become.
class PropertyListView : public QTreeView
{
    Q_OBJECT

public:
    // The width of the model's default column (PropertyListModel::DefaultColumn).
    static constexpr int DefaultColumnWidth = 48;

    explicit PropertyListView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    void fitColumns();

    // The rectangle of the whole row on the viewport, all its cells.
    QRect visualRowRect(int row) const;

signals:
    // A row was dragged to the place to; the rows between shift by one place.
    void rowDragged(int from, int to);
    // Text or files were dropped; data lives only until the slots return.
    void dropped(const QMimeData* data);

protected:
    // A current row that is not selected is not shown; the keys start from the rows shown, as
    // if there were none: Home and Down select the first row.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    // The menu key and Shift+F10 ask for the list's menu at the selected row, or at the top of
    // the list without one.
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;

private:
    // What a column of true or false needs: its header, and the wider of the two words.
    int flagColumnWidth(int column) const;
    // The row that a drag of this list's own rows carries; -1 for anything else.
    int draggedRow(const QMimeData* data) const;
    // Where a row dropped at pos goes: before the row under it, or after it over its lower
    // half; below the last row, to the end.
    int dropPlace(const QPoint& pos) const;
};
