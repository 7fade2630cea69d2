#pragma once

#include <QPlainTextEdit>

// The code pane. Tab types a tab character into it; Shift+Tab leaves it for the control before
// it, and Ctrl+Tab and Ctrl+Shift+Tab leave it forwards and backwards.
//
// Shift+Tab arrives as Key_Backtab on every platform, but with different text: the X11
// platform gives it none, so the text edit ignores the key and the window moves the focus,
// while the Windows platform gives it a tab character, which the text edit types. The pane
// takes the key itself, whatever its text.
class CodePane : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit CodePane(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
