#pragma once

#include <QComboBox>

// The type box: an editable combo box whose line edit completes inline while keeping what
// the user typed (see InlineCompletionEdit). The line edit is in place from construction,
// so the window's tab order, set up right after, runs through it.
//
// The current item follows the text: the item that the text spells, without regard to case,
// is current, and text that spells no item (the starting "type", a type of the user's own)
// leaves no item current. So Down moves on from what the box shows, and the list opens on it.
class TypeComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit TypeComboBox(QWidget* parent = nullptr);

    // Replaces the list; the box's text, as typed or chosen, stays as it is.
    void setTypes(const QStringList& types);

    // With no item current the list opens with none highlighted, and Down in it goes to the
    // first item.
    void showPopup() override;

protected:
    // The wheel chooses an item only in the box that has the focus; over any other box it
    // would replace a typed type unnoticed.
    void wheelEvent(QWheelEvent* event) override;

private:
    void followText(const QString& text);

    bool m_following = false;
};
