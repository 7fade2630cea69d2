#include "typecombobox.h"

#include "inlinecompletionedit.h"

TypeComboBox::TypeComboBox(QWidget* parent) : QComboBox(parent)
{
    auto* edit = new InlineCompletionEdit(this);
    setLineEdit(edit);
    // The combo box's own completer would put the item's capitals in place of the typed ones.
    setCompleter(nullptr);
    edit->setCandidates(model());
}
