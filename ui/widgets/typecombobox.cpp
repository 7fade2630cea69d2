#include "ui/widgets/typecombobox.h"

#include "ui/widgets/inlinecompletionedit.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QWheelEvent>

TypeComboBox::TypeComboBox(QWidget* parent) : QComboBox(parent)
{
    auto* edit = new InlineCompletionEdit(this);
    setLineEdit(edit);
    // The combo box's own completer would put the item's capitals in place of the typed ones.
    setCompleter(nullptr);
    edit->setCandidates(model());
    connect(edit, &QLineEdit::textChanged, this, &TypeComboBox::followText);
}

void TypeComboBox::setTypes(const QStringList& types)
{
    // Emptying the list empties the box, and the first new item fills it: the text goes back
    // in afterwards, which makes the item that it spells current, as typing it would.
    const QString text = currentText();
    clear();
    addItems(types);
    setEditText(text);
}

void TypeComboBox::followText(const QString& text)
{
    if (m_following)
        return;
    const int item = findText(text, Qt::MatchFixedString); // whole text, any case
    if (item == currentIndex())
        return;
    // Making an item current writes the item's own text into the box: the text as typed,
    // capitals, cursor and completed selection, goes back in afterwards.
    QLineEdit* edit = lineEdit();
    const int selectionStart = edit->selectionStart();
    const int selectionLength = edit->selectionLength();
    const int cursor = edit->cursorPosition();
    m_following = true;
    setCurrentIndex(item);
    edit->setText(text);
    if (selectionStart >= 0 && selectionStart + selectionLength == cursor)
        edit->setSelection(selectionStart, selectionLength);
    else if (selectionStart >= 0)
        edit->setSelection(selectionStart + selectionLength, -selectionLength);
    else
        edit->setCursorPosition(cursor);
    m_following = false;
}

void TypeComboBox::showPopup()
{
    QComboBox::showPopup();
    // The list's view makes its first row current when it takes the focus.
    if (currentIndex() < 0)
        view()->selectionModel()->clearCurrentIndex();
}

void TypeComboBox::wheelEvent(QWheelEvent* event)
{
    if (!hasFocus() && !lineEdit()->hasFocus()) {
        event->ignore(); // goes on to the window, as over any other control
        return;
    }
    QComboBox::wheelEvent(event);
}
