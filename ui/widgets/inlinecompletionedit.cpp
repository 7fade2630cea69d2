#include "ui/widgets/inlinecompletionedit.h"

#include "ui/widgets/onelinevalidator.h"

#include <limits>

#include <QAbstractItemModel>
#include <QKeyEvent>

InlineCompletionEdit::InlineCompletionEdit(QWidget* parent) : QLineEdit(parent)
{
    // No length limit: QLineEdit would otherwise cut what the user typed or pasted.
    setMaxLength(std::numeric_limits<int>::max());
    setValidator(new OneLineValidator(this));
}

void InlineCompletionEdit::keyPressEvent(QKeyEvent* event)
{
    // Enter accepts the text as it stands. Passing it on would let the combo box look the
    // text up and replace it with the matching item's own spelling.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        deselect();
        end(false);
        event->accept();
        return;
    }

    const QString before = text();
    QLineEdit::keyPressEvent(event);

    // Complete only after a character was typed at the end of the text, as a user types a
    // word; deleting or editing in the middle leaves the text alone.
    const QString typed = text();
    const bool typedAtEnd = !event->text().isEmpty() && event->text().at(0).isPrint() &&
                            typed != before && cursorPosition() == typed.size() &&
                            !hasSelectedText();
    if (!typedAtEnd)
        return;
    const QString item = completionFor(typed);
    if (item.size() <= typed.size())
        return;
    setText(typed + item.mid(typed.size()));
    setSelection(typed.size(), item.size() - typed.size());
}

QString InlineCompletionEdit::completionFor(const QString& typed) const
{
    if (!m_model || typed.isEmpty())
        return {};
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QString item = m_model->index(row, 0).data().toString();
        if (item.startsWith(typed, Qt::CaseInsensitive))
            return item;
    }
    return {};
}
