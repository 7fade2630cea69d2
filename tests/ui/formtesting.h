#pragma once

// Shared by the window's tests: finding controls by name and driving them as a user would.

#include "tform1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeWidget>

#include <source_location>

// Thrown by control() when the window lacks a child, after the failure is recorded for the
// test function that asked; caught by WithMissingControls below.
struct MissingControl
{
};

// A child of the window by its object name: a control, a menu entry, the roll's timer. A
// missing one fails the test function that asked for it, where it asked, and ends that
// function; the other test functions still run. Only for test functions, not for slots that
// the event loop runs.
template <typename T = QWidget>
T* control(const TForm1& form, const char* name,
           std::source_location where = std::source_location::current())
{
    T* found = form.findChild<T*>(QString::fromLatin1(name));
    if (!found) {
        const QByteArray message =
            QByteArray("the window has no ") + T::staticMetaObject.className() + " named " + name;
        QTest::qFail(message.constData(), where.file_name(), int(where.line()));
        throw MissingControl{};
    }
    return found;
}

// The test object as handed to QtTest, for QTEST_MAIN(WithMissingControls<SomeTest>). Qt 6.4's
// QtTest reports an exception that leaves a test function and then ends the whole run, so
// MissingControl is caught before it gets there. QtTest calls each test function through the
// meta-object that metaObject() returns: here a copy of the test's own, whose call function
// catches MissingControl. The test function then returns to QtTest as failed, and QtTest goes
// on with cleanup() and the next function.
template <typename Test>
class WithMissingControls : public Test
{
public:
    const QMetaObject* metaObject() const override
    {
        static const QMetaObject guarded = [] {
            QMetaObject meta = Test::staticMetaObject;
            meta.d.static_metacall = &guardedCall;
            return meta;
        }();
        return &guarded;
    }

private:
    static void guardedCall(QObject* object, QMetaObject::Call kind, int id, void** arguments)
    {
        try {
            Test::staticMetaObject.d.static_metacall(object, kind, id, arguments);
        } catch (const MissingControl&) {
            // control() has recorded the failure.
        }
    }
};

inline void click(const TForm1& form, const char* button,
                  std::source_location where = std::source_location::current())
{
    QTest::mouseClick(control(form, button, where), Qt::LeftButton);
}

// Replaces a box's text as typed by the user (select all, then type).
inline void typeInto(QWidget* box, const QString& text)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

inline QString paneText(const TForm1& form,
                        std::source_location where = std::source_location::current())
{
    return control<QPlainTextEdit>(form, "txtCode", where)->toPlainText();
}

// What the user puts into the inputs for one property.
struct Inputs
{
    QString name, type, defaultValue, help;
    bool read = true, write = true;
    QString prefix = "m_";
    bool test = true;
};

inline void setInputs(const TForm1& form, const Inputs& in)
{
    control<QLineEdit>(form, "txtPropertyName")->setText(in.name);
    control<QComboBox>(form, "cboType")->setEditText(in.type);
    control<QLineEdit>(form, "txtDefaultValue")->setText(in.defaultValue);
    control<QPlainTextEdit>(form, "txtHelp")->setPlainText(in.help);
    control<QCheckBox>(form, "chkRead")->setChecked(in.read);
    control<QCheckBox>(form, "chkWrite")->setChecked(in.write);
    control<QLineEdit>(form, "txtPrefix")->setText(in.prefix);
    control<QCheckBox>(form, "chkTest")->setChecked(in.test);
}

// The six cells of a row of the list; none for a row the list does not have, which no
// expected row matches.
inline QStringList rowTexts(const TForm1& form, int row)
{
    QTreeWidgetItem* item = control<QTreeWidget>(form, "lvProperties")->topLevelItem(row);
    QStringList texts;
    if (!item)
        return texts;
    for (int c = 0; c < 6; ++c)
        texts << item->text(c);
    return texts;
}

// Shows the window and waits until it is the active window, as at start-up.
inline bool showActive(TForm1& form)
{
    form.show();
    form.activateWindow();
    return QTest::qWaitForWindowActive(&form);
}
