#pragma once

#include "model/styles/codestyle.h"

#include <QList>
#include <QObject>

class QAction;
class QMenu;
class QWidget;

// The code pane's Code Style submenu: one checkable item per style, the style in use checked.
// It starts with the style last chosen, and keeps the user's choice for the next start.
class CodeStyleMenu : public QObject
{
    Q_OBJECT

public:
    explicit CodeStyleMenu(QWidget* parent);

    QMenu* menu() const { return m_menu; }
    CodeStyleId style() const { return m_style; }

signals:
    // The user chose a style; it is kept already. previous is the one that was in use.
    void chosen(CodeStyleId style, CodeStyleId previous);

private:
    void choose(CodeStyleId style);

    QMenu* m_menu = nullptr;
    QList<QAction*> m_actions; // in the styles' order
    CodeStyleId m_style{};
};
