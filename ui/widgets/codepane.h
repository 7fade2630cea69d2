#pragma once

#include <QPlainTextEdit>
#include <QPointer>

class QMenu;

// The code pane. Tab types a tab character into it; Shift+Tab leaves it for the control before
// it, and Ctrl+Tab and Ctrl+Shift+Tab leave it forwards and backwards.
//
// Shift+Tab arrives as Key_Backtab on every platform, but with different text: the X11
// platform gives it none, so the text edit ignores the key and the window moves the focus,
// while the Windows platform gives it a tab character, which the text edit types. The pane
// takes the key itself, whatever its text.
//
// Its context menu is the text edit's own, followed by a separator and the window's submenu
// (the code styles); it opens from the mouse, the menu key and Shift+F10.
class CodePane : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit CodePane(QWidget* parent = nullptr);

    // The submenu at the end of the context menu; the pane does not own it.
    void setExtraMenu(QMenu* menu) { m_extraMenu = menu; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QMenu* m_extraMenu = nullptr;
    // The context menu while it is open. Windows sends its own context-menu request for
    // Shift+F10 after the key, which the pane has answered already: one menu is open at a time.
    QPointer<QMenu> m_openMenu;
};
