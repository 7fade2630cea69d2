#pragma once

#include <QDialog>

class QPushButton;

// The program's About box: its name, version, what it does and its licence, with the notices
// of the libraries it is built from and Qt's own About box a button away. Escape closes it.
class AboutBox : public QDialog
{
    Q_OBJECT

public:
    explicit AboutBox(QWidget* parent = nullptr);

    // The notices of the libraries the program is built from, in a read-only view.
    void showNotices();

private:
    QPushButton* m_notices;
    QPushButton* m_aboutQt;
};
