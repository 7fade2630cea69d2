#include "ui/widgets/commandbutton.h"

#include <QKeyEvent>

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent) {}

void CommandButton::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || (event->modifiers() & ~Qt::KeypadModifier)) {
        QPushButton::keyPressEvent(event);
        return;
    }
    if (!event->isAutoRepeat())
        click();
}
