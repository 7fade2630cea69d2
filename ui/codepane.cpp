#include "codepane.h"

#include <QKeyEvent>

CodePane::CodePane(QWidget* parent) : QPlainTextEdit(parent) {}

void CodePane::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool tabKey = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    const bool backwards = event->key() == Qt::Key_Backtab || (modifiers & Qt::ShiftModifier);
    // Alt and Meta with Tab belong to the system.
    if (!tabKey || (modifiers & (Qt::AltModifier | Qt::MetaModifier)) ||
        !(backwards || (modifiers & Qt::ControlModifier))) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    // The text edit's own focusNextPrevChild() refuses while Tab types a tab; the window's
    // focus chain is reached past it.
    QWidget::focusNextPrevChild(!backwards);
}
