#include "ui/list/propertylistview.h"

#include "ui/list/propertylistmodel.h"
#include "ui/paste/pastedtext.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {
// A row is one line high; a cell's line breaks (the help text ends with one) are drawn as a
// return sign instead of pushing the text out of the row. Everything else, spaces at either
// end included, is shown as stored: the code has them too.
//
// The text goes on the baseline that the row's own font gives: a font without the return sign
// lends it from another font with other heights, and the style, which centres the laid-out
// line, would then draw that cell above or below the others of its row.
class OneLineDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QString displayText(const QVariant& value, const QLocale&) const override
    {
        const QString returnSign = QStringLiteral("\u21B5");
        QString text = value.toString();
        text.replace(QLatin1String("\r\n"), returnSign);
        text.replace(QLatin1Char('\n'), returnSign);
        text.replace(QLatin1Char('\r'), returnSign);
        return text;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        const QWidget* view = cell.widget;
        const QStyle* style = view ? view->style() : QApplication::style();
        const QString text = cell.text;
        const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, view);
        // The style draws the cell's background, selection and focus; the text is drawn here.
        cell.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, view);
        if (text.isEmpty())
            return;

        // The style's own margin on either side of an item's text.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        const QRect room = textRect.adjusted(margin, 0, -margin, 0);
        const QFontMetrics& metrics = cell.fontMetrics;
        const QString shown = metrics.elidedText(text, cell.textElideMode, room.width());
        const int baseline = room.top() + (room.height() - metrics.height()) / 2 + metrics.ascent();
        const QPalette::ColorGroup group =
            !(cell.state & QStyle::State_Enabled) ? QPalette::Disabled
            : (cell.state & QStyle::State_Active) ? QPalette::Active
                                                  : QPalette::Inactive;
        const QPalette::ColorRole role =
            cell.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text;
        painter->save();
        painter->setFont(cell.font);
        painter->setPen(cell.palette.color(group, role));
        painter->setClipRect(room, Qt::IntersectClip);
        if (cell.direction == Qt::RightToLeft)
            painter->drawText(QPoint(room.right() + 1 - metrics.horizontalAdvance(shown), baseline),
                              shown);
        else
            painter->drawText(QPoint(room.left(), baseline), shown);
        painter->restore();
    }
};

// The item view's own handling takes only its model's formats and drops between rows; here
// anything that can be pasted is taken anywhere on the list, as a copy.
bool takeAsCopy(QDropEvent* event)
{
    if (!offersPaste(event->mimeData())) {
        event->ignore();
        return false;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return true;
}
} // namespace

PropertyListView::PropertyListView(QWidget* parent) : QTreeView(parent)
{
    header()->setStretchLastSection(false);
    header()->setSectionsClickable(false); // a header click sorts nothing and selects nothing
    header()->setSectionsMovable(false);
    header()->setContextMenuPolicy(Qt::CustomContextMenu);
    setSortingEnabled(false);
    setItemDelegate(new OneLineDelegate(this));
    // Drops land on the viewport; a row dragged within the list moves there.
    setDragEnabled(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
}

void PropertyListView::setModel(QAbstractItemModel* model)
{
    QTreeView::setModel(model);
    fitColumns();
}

int PropertyListView::flagColumnWidth(int column) const
{
    // The widest of its header and its two words, with the room a cell's text has either side.
    const int textMargin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    int words = 0;
    for (const bool flag : {true, false})
        words = std::max(words, fontMetrics().horizontalAdvance(PropertyListModel::flagText(flag)));
    return std::max(header()->sectionSizeHint(column), words + 2 * textMargin + 1);
}

void PropertyListView::fitColumns()
{
    constexpr int DefaultColumn = PropertyListModel::DefaultColumn;
    const int columns = header()->count();
    if (columns <= DefaultColumn)
        return;
    QList<int> widths(columns, 0);
    QList<int> sharing;
    int rest = viewport()->width();
    for (int c = 0; c < columns; ++c) {
        if (c == DefaultColumn)
            widths[c] = DefaultColumnWidth;
        else if (PropertyListModel::isFlagColumn(c))
            widths[c] = flagColumnWidth(c);
        else
            sharing << c;
        rest -= widths[c];
    }
    // A sharing column whose header needs more than an equal share has what it needs, and the
    // others share what is left; past the visible width, the list scrolls.
    for (bool settled = false; !settled && !sharing.isEmpty();) {
        settled = true;
        const int each = std::max(0, rest) / int(sharing.size());
        for (qsizetype i = 0; i < sharing.size(); ++i) {
            if (const int needs = header()->sectionSizeHint(sharing[i]); needs > each) {
                widths[sharing[i]] = needs;
                rest -= needs;
                sharing.remove(i);
                settled = false;
                break;
            }
        }
    }
    if (!sharing.isEmpty()) {
        const int each = std::max(0, rest) / int(sharing.size());
        for (const int c : sharing)
            widths[c] = each;
        widths[sharing.first()] += std::max(0, rest) % int(sharing.size());
    }
    for (int c = 0; c < columns; ++c)
        header()->resizeSection(c, widths[c]);
}

void PropertyListView::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool menuKey = event->key() == Qt::Key_Menu && modifiers == Qt::NoModifier;
    const bool shiftF10 = event->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier;
    if ((!menuKey && !shiftF10) || contextMenuPolicy() != Qt::CustomContextMenu) {
        QTreeView::keyPressEvent(event);
        return;
    }
    const QModelIndexList selected = selectionModel()->selectedRows();
    const QPoint at =
        selected.isEmpty() ? QPoint(5, 5) : visualRowRect(selected.first().row()).center();
    emit customContextMenuRequested(at);
    event->accept();
}

QModelIndex PropertyListView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // The view makes the first row current, unselected, when it takes the focus or gets rows;
    // such a row is not one the user can see.
    if (currentIndex().isValid() && !selectionModel()->isSelected(currentIndex()))
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    return QTreeView::moveCursor(action, modifiers);
}

bool PropertyListView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Resize)
        fitColumns();
    return QTreeView::viewportEvent(event);
}

QRect PropertyListView::visualRowRect(int row) const
{
    if (!model())
        return {};
    const QModelIndex first = model()->index(row, 0);
    const QModelIndex last = model()->index(row, model()->columnCount() - 1);
    return visualRect(first).united(visualRect(last));
}

int PropertyListView::draggedRow(const QMimeData* data) const
{
    const auto* list = qobject_cast<const PropertyListModel*>(model());
    return list ? list->draggedRow(data) : -1;
}

int PropertyListView::dropPlace(const QPoint& pos) const
{
    const QModelIndex under = indexAt(pos);
    if (!under.isValid())
        return model()->rowCount();
    const QRect rect = visualRect(under);
    return under.row() + (pos.y() >= rect.center().y() ? 1 : 0);
}

void PropertyListView::startDrag(Qt::DropActions)
{
    const QModelIndex current = currentIndex();
    if (!current.isValid() || !selectionModel()->isSelected(current))
        return;
    QMimeData* data = model()->mimeData({current});
    if (!data)
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->exec(Qt::MoveAction);
}

void PropertyListView::dragEnterEvent(QDragEnterEvent* event)
{
    if (draggedRow(event->mimeData()) >= 0) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
        return;
    }
    takeAsCopy(event);
}

void PropertyListView::dragMoveEvent(QDragMoveEvent* event)
{
    if (draggedRow(event->mimeData()) >= 0) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
        return;
    }
    takeAsCopy(event);
}

void PropertyListView::dropEvent(QDropEvent* event)
{
    if (const int from = draggedRow(event->mimeData()); from >= 0) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
        // The place is counted with the row still in it; once it is out, the rows after it
        // are one place nearer.
        const int place = dropPlace(event->position().toPoint());
        emit rowDragged(from, place > from ? place - 1 : place);
        return;
    }
    if (takeAsCopy(event))
        emit dropped(event->mimeData());
}
