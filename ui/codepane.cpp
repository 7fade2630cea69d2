#include "codepane.h"

#include <QKeyEvent>

CodePane::CodePane(QWidget* parent) : QPlainTextEdit(parent) {}

void CodePane::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool tabKey = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (!tabKey || !(modifiers & Qt::ControlModifier)) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    // The text edit's own focusNextPrevChild() refuses while Tab types a tab; the window's
    // focus chain is reached past it.
    QWidget::focusNextPrevChild(event->key() == Qt::Key_Tab && !(modifiers & Qt::ShiftModifier));
}
