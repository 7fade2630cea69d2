#pragma once

#include <QLineEdit>

class QAbstractItemModel;

// The editable line of the type box. Typing completes the text with the first item, in list
// order, that begins with what was typed, compared without regard to case: the typed
// characters stay as typed and the rest of the item is added and selected, so typing on
// replaces it. Unlike a QCompleter, it never swaps in the item's own capitals, neither on
// Enter nor on leaving the box. Its text stays on one line (see OneLineValidator).
class InlineCompletionEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit InlineCompletionEdit(QWidget* parent = nullptr);

    // The items to complete from (the combo box's model, first column).
    void setCandidates(const QAbstractItemModel* model) { m_model = model; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString completionFor(const QString& typed) const;

    const QAbstractItemModel* m_model = nullptr;
};
