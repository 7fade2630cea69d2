#pragma once

#include <QPlainTextEdit>

// The code pane. Tab types a tab character into it; Ctrl+Tab and Ctrl+Shift+Tab leave it
// forwards and backwards.
class CodePane : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit CodePane(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
