#include "propertylistview.h"

#include "pastedtext.h"

#include <QDropEvent>
#include <QEvent>
#include <QHeaderView>

#include <QStyledItemDelegate>

#include <algorithm>

namespace {
// A row is one line high; a cell's line breaks (the help text ends with one) are drawn as a
// return sign instead of pushing the text out of the row. Everything else, spaces at either
// end included, is shown as stored: the code has them too.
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
};

QString boolText(bool value)
{
    return value ? PropertyListView::tr("true") : PropertyListView::tr("false");
}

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

PropertyListView::PropertyListView(QWidget* parent) : QTreeWidget(parent)
{
    header()->setStretchLastSection(false);
    header()->setSectionsClickable(false); // a header click sorts nothing and selects nothing
    header()->setSectionsMovable(false);
    header()->setContextMenuPolicy(Qt::CustomContextMenu);
    setSortingEnabled(false);
    setItemDelegate(new OneLineDelegate(this));
    // Drops land on the viewport; the rows themselves are never dragged.
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
}

QTreeWidgetItem* PropertyListView::propertyRow(const QString& name, const QString& type,
                                               const QString& defaultValue, bool read, bool write,
                                               const QString& help)
{
    return new QTreeWidgetItem(
        QStringList{name, type, defaultValue, boolText(read), boolText(write), help});
}

void PropertyListView::fitColumns()
{
    const int columns = columnCount();
    if (columns <= DefaultColumn)
        return;
    const int shared = columns - 1;
    const int rest = std::max(0, viewport()->width() - DefaultColumnWidth);
    const int each = rest / shared;
    for (int c = 0; c < columns; ++c) {
        int width = each;
        if (c == DefaultColumn)
            width = DefaultColumnWidth;
        else if (c == 0)
            width = each + rest % shared;
        header()->resizeSection(c, width);
    }
}

QModelIndex PropertyListView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // The view makes the first row current, unselected, when it takes the focus or gets rows;
    // such a row is not one the user can see.
    if (currentIndex().isValid() && !selectionModel()->isSelected(currentIndex()))
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    return QTreeWidget::moveCursor(action, modifiers);
}

bool PropertyListView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Resize)
        fitColumns();
    return QTreeWidget::viewportEvent(event);
}

void PropertyListView::dragEnterEvent(QDragEnterEvent* event)
{
    takeAsCopy(event);
}

void PropertyListView::dragMoveEvent(QDragMoveEvent* event)
{
    takeAsCopy(event);
}

void PropertyListView::dropEvent(QDropEvent* event)
{
    if (takeAsCopy(event))
        emit dropped(event->mimeData());
}
