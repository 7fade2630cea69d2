#pragma once

#include <QPushButton>

// A command button of the window. Enter clicks the focused button, as Space does; none of the
// buttons is a default button, so Enter in any other control clicks nothing. A held Enter
// clicks once, as a held Space does.
class CommandButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CommandButton(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
