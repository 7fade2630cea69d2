#include "ui/encapsulation/propertynamedelegate.h"

#include <QKeyEvent>

bool PropertyNameDelegate::eventFilter(QObject* editor, QEvent* event)
{
    // The shortcut override comes first: taken, the key is not a shortcut of the dialog's.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (event->type() == QEvent::ShortcutOverride) {
                event->accept();
                return true;
            }
            auto* widget = qobject_cast<QWidget*>(editor);
            emit commitData(widget);
            emit closeEditor(widget, QAbstractItemDelegate::NoHint);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(editor, event);
}
