#pragma once

// Shared by the window's tests: finding controls by name and driving them as a user would.

#include "tform1.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeWidget>

template <typename T = QWidget>
T* control(const TForm1& form, const char* name)
{
    T* found = form.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control named %s", name);
    return found;
}

inline void click(const TForm1& form, const char* button)
{
    QTest::mouseClick(control(form, button), Qt::LeftButton);
}

// Replaces a box's text as typed by the user (select all, then type).
inline void typeInto(QWidget* box, const QString& text)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

inline QString paneText(const TForm1& form)
{
    return control<QPlainTextEdit>(form, "txtCode")->toPlainText();
}

// Shows the window and waits until it is the active window, as at start-up.
inline bool showActive(TForm1& form)
{
    form.show();
    form.activateWindow();
    return QTest::qWaitForWindowActive(&form);
}
