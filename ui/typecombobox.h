#pragma once

#include <QComboBox>

// The type box: an editable combo box whose line edit completes inline while keeping what
// the user typed (see InlineCompletionEdit). The line edit is in place from construction,
// so the window's tab order, set up right after, runs through it.
class TypeComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit TypeComboBox(QWidget* parent = nullptr);
};
