#include "propertylistview.h"

#include <QEvent>
#include <QHeaderView>

#include <algorithm>

PropertyListView::PropertyListView(QWidget* parent) : QTreeWidget(parent)
{
    header()->setStretchLastSection(false);
    header()->setSectionsClickable(false); // a header click sorts nothing and selects nothing
    header()->setSectionsMovable(false);
    header()->setContextMenuPolicy(Qt::CustomContextMenu);
    setSortingEnabled(false);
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

bool PropertyListView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Resize)
        fitColumns();
    return QTreeWidget::viewportEvent(event);
}
