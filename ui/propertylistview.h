#pragma once

#include <QTreeWidget>

// The list of created properties, one row each. "Default" keeps a fixed width and the other
// columns share the rest of the visible width equally, the first taking what the division
// leaves over; they are fitted again whenever the visible width changes.
class PropertyListView : public QTreeWidget
{
    Q_OBJECT

public:
    static constexpr int DefaultColumn = 2;
    static constexpr int DefaultColumnWidth = 48;

    explicit PropertyListView(QWidget* parent = nullptr);

    void fitColumns();

protected:
    bool viewportEvent(QEvent* event) override;
};
