#include "ui/widgets/textboxundokeys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

enum class UndoKey { None, Undo, Redo };

UndoKey undoKeyOf(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ControlModifier && event.key() == Qt::Key_Z)
        return UndoKey::Undo;
    if ((modifiers == Qt::ControlModifier && event.key() == Qt::Key_Y) ||
        (modifiers == (Qt::ControlModifier | Qt::ShiftModifier) && event.key() == Qt::Key_Z))
        return UndoKey::Redo;
    return UndoKey::None;
}

class Filter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const UndoKey undoKey = undoKeyOf(*key);
        if (undoKey == UndoKey::None)
            return false;
        // Accepted as an override, the key comes to the box as a key press rather than going
        // to a shortcut of the window.
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        const bool redo = undoKey == UndoKey::Redo;
        if (auto* line = qobject_cast<QLineEdit*>(watched))
            redo ? line->redo() : line->undo();
        else if (auto* text = qobject_cast<QPlainTextEdit*>(watched))
            redo ? text->redo() : text->undo();
        return true;
    }
};

} // namespace

void TextBoxUndoKeys::install(QWidget* box)
{
    box->installEventFilter(new Filter(box));
}
