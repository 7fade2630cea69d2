#include "ui/widgets/codepane.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

CodePane::CodePane(QWidget* parent) : QPlainTextEdit(parent) {}

void CodePane::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // Shift+F10 opens the context menu as the menu key does, at the caret.
    if (event->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier) {
        const QPoint at = cursorRect().center();
        QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, at, viewport()->mapToGlobal(at));
        contextMenuEvent(&menuEvent);
        return;
    }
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

void CodePane::contextMenuEvent(QContextMenuEvent* event)
{
    if (m_openMenu && m_openMenu->isVisible())
        return;
    // As the text edit opens its own: made for this opening, gone when it closes.
    QMenu* menu = createStandardContextMenu(event->pos());
    if (!menu)
        return;
    menu->setObjectName(QStringLiteral("codePaneMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (m_extraMenu) {
        menu->addSeparator();
        menu->addMenu(m_extraMenu);
    }
    m_openMenu = menu;
    menu->popup(event->globalPos());
}
