#pragma once

#include <QStyledItemDelegate>

// The editor of a property's name in the fields' list: Return and Enter commit the name and end
// the edit there, where the item view would pass them on to the dialog's default button and
// copy or save the class in the middle of typing.
class PropertyNameDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    bool eventFilter(QObject* editor, QEvent* event) override;
};
