#pragma once

#include <QLineEdit>

// A line edit whose cue text (grey placeholder) shows only while the box is empty and does
// not have the focus. QLineEdit keeps its placeholder visible in a focused empty box, so the
// placeholder is withdrawn on focus-in and put back on focus-out. Its text stays on one line
// (see OneLineValidator).
class CueLineEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QString cueText READ cueText WRITE setCueText)

public:
    explicit CueLineEdit(QWidget* parent = nullptr);

    QString cueText() const { return m_cueText; }
    void setCueText(const QString& cueText);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString m_cueText;
};
