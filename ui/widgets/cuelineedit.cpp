#include "ui/widgets/cuelineedit.h"

#include "ui/widgets/onelinevalidator.h"

#include <limits>

CueLineEdit::CueLineEdit(QWidget* parent) : QLineEdit(parent)
{
    // No length limit: QLineEdit would otherwise cut what the user typed or pasted.
    setMaxLength(std::numeric_limits<int>::max());
    setValidator(new OneLineValidator(this));
}

void CueLineEdit::setCueText(const QString& cueText)
{
    m_cueText = cueText;
    setPlaceholderText(hasFocus() ? QString() : m_cueText);
}

void CueLineEdit::focusInEvent(QFocusEvent* event)
{
    setPlaceholderText(QString());
    QLineEdit::focusInEvent(event);
}

void CueLineEdit::focusOutEvent(QFocusEvent* event)
{
    setPlaceholderText(m_cueText);
    QLineEdit::focusOutEvent(event);
}
