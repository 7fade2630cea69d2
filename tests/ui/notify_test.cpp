// Notify Changes in the window: the check box and where each style offers it, the record that
// Create makes of it and the code written, Edit and its undo, New Property, the list's Notify
// column and the pastes, which take what the reader gives.

#include "tests/support/formtesting.h"
#include "tests/support/windowtestcase.h"

#include "model/records/propertylist.h"
#include "ui/services/stylesetting.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Count (Long, no help, change test) as typed, notifying or not.
WindowInputs count(bool notify)
{
    return {"Count", "Long", "", "", true, true, "m_", true, notify};
}

const QString NoEvents = "The Sub get/set style has no events: its setters cannot tell of a "
                         "change.\nUnder Code Style in the code pane's menu, choose one of: VBA / "
                         "VB6, Gambas, VB.NET.";
const QString RaisesEvent =
    "After each change the setter raises PropertyChanged with the property's name.";

const char* const StyleActions[] = {"mnuStyleSub", "mnuStyleVba", "mnuStyleGambas",
                                    "mnuStyleVbnet"};

} // namespace

class NotifyTest : public WindowTestCase
{
    Q_OBJECT

private slots:
    void initTestCase();

    void theBox();
    void offeredWhereTheStyleHasEvents_data();
    void offeredWhereTheStyleHasEvents();
    void mnemonicTogglesIt_data();
    void mnemonicTogglesIt();
    void tabReachesItAfterTestChanged();
    void createWritesTheNotification_data();
    void createWritesTheNotification();
    void recordsKeepItAcrossStyles();
    void editPutsItBackAndUndoRestores_data();
    void editPutsItBackAndUndoRestores();
    void newPropertyCarriesItOver();
    void pastesTakeTheReadersChoice_data();
    void pastesTakeTheReadersChoice();

private:
    void beforeWindow() override { QFile::remove(settingsFile()); }
    QCheckBox* box() const { return control<QCheckBox>(*form, "chkNotify"); }
    QString settingsFile() const { return settingsDir.filePath("propwright.ini"); }

    QTemporaryDir settingsDir;
};

void NotifyTest::initTestCase()
{
    QVERIFY(settingsDir.isValid());
    StyleSetting::keepInFile(settingsFile());
}

// Beside Test Changed among the setter's choices, in the column of the type and the default,
// below Read and Write: unchecked at the start, as a new property does not notify.
void NotifyTest::theBox()
{
    QCOMPARE(box()->text(), QString("&Notify Changes"));
    QVERIFY(box()->isVisible());
    QVERIFY(!box()->isChecked());
    const QRect r = box()->geometry();
    const QRect type = control(*form, "cboType")->geometry();
    const QRect read = control(*form, "chkRead")->geometry();
    const QRect write = control(*form, "chkWrite")->geometry();
    const QRect defaultBox = control(*form, "txtDefaultValue")->geometry();
    QCOMPARE(r.left(), type.left());
    QVERIFY(r.right() <= type.right());
    QVERIFY(r.top() > read.bottom() && r.top() > write.bottom());
    QVERIFY(r.bottom() < defaultBox.top());
    QCOMPARE(read.top(), write.top());
    QVERIFY(read.top() > type.bottom());
}

void NotifyTest::offeredWhereTheStyleHasEvents_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("offered");
    QTest::addColumn<QString>("tip");
    QTest::newRow("Sub get/set") << "mnuStyleSub" << false << NoEvents;
    QTest::newRow("VBA / VB6") << "mnuStyleVba" << true << RaisesEvent;
    QTest::newRow("Gambas") << "mnuStyleGambas" << true << RaisesEvent;
    QTest::newRow("VB.NET") << "mnuStyleVbnet" << true << RaisesEvent;
}

// Where the style has no events the box is greyed with the reason as its tip, in its place and
// with its state: nothing moves when the style changes.
void NotifyTest::offeredWhereTheStyleHasEvents()
{
    QFETCH(QString, action);
    QFETCH(bool, offered);
    QFETCH(QString, tip);
    QCOMPARE(box()->isEnabled(), false); // the default style, at the start
    QCOMPARE(box()->toolTip(), NoEvents);
    trigger(*form, "mnuStyleVbnet");
    box()->setChecked(true);
    const QRect place = box()->geometry();

    trigger(*form, qPrintable(action));

    QCOMPARE(box()->isEnabled(), offered);
    QCOMPARE(box()->toolTip(), tip);
    QVERIFY(box()->isVisible());
    QVERIFY(box()->isChecked());
    QCOMPARE(box()->geometry(), place);
    // A screen reader says why too.
    QCOMPARE(box()->accessibleDescription().isEmpty() ? box()->toolTip()
                                                      : box()->accessibleDescription(),
             tip);
    // Kept for the next start, as the style is.
    restart();
    QCOMPARE(box()->isEnabled(), offered);
}

void NotifyTest::mnemonicTogglesIt_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("toggles");
    QTest::newRow("VB.NET") << "mnuStyleVbnet" << true;
    QTest::newRow("Sub get/set: greyed") << "mnuStyleSub" << false;
}

// Alt+N, from any input, ticks the box and then clears it again where it is offered; a mnemonic
// clicks a moment after the key, as a click is shown. Greyed, the box stays as it is.
void NotifyTest::mnemonicTogglesIt()
{
    QFETCH(QString, action);
    QFETCH(bool, toggles);
    trigger(*form, qPrintable(action));
    auto* name = control<QLineEdit>(*form, "txtPropertyName");
    name->setFocus();
    QTest::keyClick(name, Qt::Key_N, Qt::AltModifier);
    if (!toggles) {
        QTest::qWait(200);
        QVERIFY(!box()->isChecked());
        return;
    }
    QTRY_VERIFY(box()->isChecked());
    QCOMPARE(QApplication::focusWidget(), box());
    QCOMPARE(name->text(), QString());
    QTest::keyClick(box(), Qt::Key_N, Qt::AltModifier);
    QTRY_VERIFY(!box()->isChecked());
}

// Tab reaches the box after Test Changed, where the style offers it, and goes on to Copy.
void NotifyTest::tabReachesItAfterTestChanged()
{
    trigger(*form, "mnuStyleVbnet");
    auto* test = control<QCheckBox>(*form, "chkTest");
    test->setFocus();
    QTest::keyClick(test, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), box());
    QTest::keyClick(box(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control(*form, "cmdCopy"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), box());
    // Greyed, it is passed over.
    trigger(*form, "mnuStyleSub");
    test->setFocus();
    QTest::keyClick(test, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control(*form, "cmdCopy"));
}

void NotifyTest::createWritesTheNotification_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("pane");
    QTest::newRow("VB.NET") << "mnuStyleVbnet"
                            << "Implements System.ComponentModel.INotifyPropertyChanged\n"
                               "\n"
                               "Private m_Count As Long\n"
                               "\n"
                               "Public Event PropertyChanged As "
                               "System.ComponentModel.PropertyChangedEventHandler Implements "
                               "System.ComponentModel.INotifyPropertyChanged.PropertyChanged\n"
                               "\n"
                               "Protected Overridable Sub OnPropertyChanged(name As String)\n"
                               "    RaiseEvent PropertyChanged(Me, New "
                               "System.ComponentModel.PropertyChangedEventArgs(name))\n"
                               "End Sub\n"
                               "\n"
                               "Public Property Count As Long\n"
                               "    Get\n"
                               "        Return m_Count\n"
                               "    End Get\n"
                               "    Set(value As Long)\n"
                               "        If m_Count <> value Then\n"
                               "            m_Count = value\n"
                               "            OnPropertyChanged(NameOf(Count))\n"
                               "        End If\n"
                               "    End Set\n"
                               "End Property\n"
                               "\n";
    QTest::newRow("VBA / VB6") << "mnuStyleVba"
                               << "Public Event PropertyChanged(ByVal Name As String)\n"
                                  "\n"
                                  "Private m_Count As Long\n"
                                  "\n"
                                  "Public Property Get Count() As Long\n"
                                  "    Count = m_Count\n"
                                  "End Property\n"
                                  "\n"
                                  "Public Property Let Count(ByVal value As Long)\n"
                                  "    If m_Count <> value Then\n"
                                  "        m_Count = value\n"
                                  "        RaiseEvent PropertyChanged(\"Count\")\n"
                                  "    End If\n"
                                  "End Property\n"
                                  "\n";
    QTest::newRow("Gambas") << "mnuStyleGambas"
                            << "Event PropertyChanged(Name As String)\n"
                               "\n"
                               "Property Count As Long\n"
                               "\n"
                               "Private m_Count As Long\n"
                               "\n"
                               "Private Function Count_Read() As Long\n"
                               "  Return m_Count\n"
                               "End\n"
                               "\n"
                               "Private Sub Count_Write(Value As Long)\n"
                               "  If m_Count <> Value Then\n"
                               "    m_Count = Value\n"
                               "    Raise PropertyChanged(\"Count\")\n"
                               "  Endif\n"
                               "End\n"
                               "\n";
    // Ticked in another style and kept: the record notifies, which this style does not write.
    QTest::newRow("Sub get/set") << "mnuStyleSub"
                                 << "Private m_Count As Long\n"
                                    "Sub getCount As Long\n"
                                    "\tReturn m_Count\n"
                                    "End Sub\n"
                                    "\n"
                                    "Sub setCount(value As Long)\n"
                                    "\tIf m_Count<>value Then 'lets see if its changed\n"
                                    "\t\tm_Count = value\n"
                                    "\tEnd If\n"
                                    "End Sub\n";
}

// The box ticked as a user ticks it, then Create: the record notifies, its row says so and the
// pane holds the style's notification.
void NotifyTest::createWritesTheNotification()
{
    QFETCH(QString, action);
    QFETCH(QString, pane);
    trigger(*form, "mnuStyleVbnet");
    setInputs(*form, count(false));
    QTest::mouseClick(box(), Qt::LeftButton);
    QVERIFY(box()->isChecked());
    trigger(*form, qPrintable(action));

    click(*form, "cmdCreate");

    QCOMPARE(Properties.count(), 1u);
    QVERIFY(Properties.at(0).ANotify);
    QCOMPARE(notifyCell(*form, 0), QString("true"));
    QCOMPARE(paneText(*form), pane);
    QVERIFY(takeErrors().isEmpty());
}

// A style change rewrites the code, never the records: each keeps whether it notifies, and the
// code in an event style comes back as it was.
void NotifyTest::recordsKeepItAcrossStyles()
{
    trigger(*form, "mnuStyleGambas");
    create(*form, count(true));
    WindowInputs quiet = count(false);
    quiet.name = "Quiet";
    create(*form, quiet);
    const QString gambas = paneText(*form);
    QVERIFY(gambas.contains("Raise PropertyChanged(\"Count\")"));
    QVERIFY(!gambas.contains("Raise PropertyChanged(\"Quiet\")"));
    for (const char* action : StyleActions) {
        trigger(*form, action);
        QCOMPARE(listedRecords().at(0).ANotify, true);
        QCOMPARE(listedRecords().at(1).ANotify, false);
        QCOMPARE(notifyCell(*form, 0), QString("true"));
        QCOMPARE(notifyCell(*form, 1), QString("false"));
    }
    trigger(*form, "mnuStyleGambas");
    QCOMPARE(paneText(*form), gambas);
}

void NotifyTest::editPutsItBackAndUndoRestores_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("listed"); // the row's
    QTest::addColumn<bool>("typed");  // the box's before Edit
    QTest::newRow("VB.NET: a notifying row, the box clear") << "mnuStyleVbnet" << true << false;
    QTest::newRow("VB.NET: a quiet row, the box ticked") << "mnuStyleVbnet" << false << true;
    // Greyed, the box still shows and keeps what the record holds.
    QTest::newRow("Sub get/set: a notifying row") << "mnuStyleSub" << true << false;
}

// Edit loads the row's choice into the box and Create puts it back as it was; undo of the Edit
// gives the box back what it held, and the row its own.
void NotifyTest::editPutsItBackAndUndoRestores()
{
    QFETCH(QString, action);
    QFETCH(bool, listed);
    QFETCH(bool, typed);
    trigger(*form, "mnuStyleVbnet");
    create(*form, count(listed));
    WindowInputs before = count(typed);
    before.name = "Other";
    setInputs(*form, before);
    trigger(*form, qPrintable(action));

    setSelectedRow(*form, 0);
    trigger(*form, "mnuEdit");
    QCOMPARE(rowCount(*form), 0);
    QCOMPARE(box()->isChecked(), listed);
    QCOMPARE(inputsOf(*form), count(listed));

    trigger(*form, "mnuUndo");
    QCOMPARE(inputsOf(*form), before);
    QCOMPARE(notifyCell(*form, 0), listed ? QString("true") : QString("false"));
    QCOMPARE(listedRecords().at(0).ANotify, listed);

    trigger(*form, "mnuRedo");
    QCOMPARE(box()->isChecked(), listed);
    click(*form, "cmdCreate");
    QCOMPARE(listedRecords(), std::vector<TProperty>{count(listed).property()});
    QCOMPARE(notifyCell(*form, 0), listed ? QString("true") : QString("false"));
}

// Like the prefix and Test Changed, the choice carries over to the next property: a class that
// tells of changes tells of all of them.
void NotifyTest::newPropertyCarriesItOver()
{
    trigger(*form, "mnuStyleVba");
    create(*form, count(true));
    click(*form, "cmdNewProperty");
    QVERIFY(box()->isChecked());
    QCOMPARE(control<QLineEdit>(*form, "txtPropertyName")->text(), QString());
    box()->setChecked(false);
    click(*form, "cmdNewProperty");
    QVERIFY(!box()->isChecked());
}

void NotifyTest::pastesTakeTheReadersChoice_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("text");
    QTest::newRow("Paste Properties") << "mnuPasteProperties"
                                      << "Private m_A As Long\r\n"
                                         "Public Property Get A() As Long\r\n"
                                         "    A = m_A\r\n"
                                         "End Property\r\n";
    QTest::newRow("Paste Fields as Properties") << "mnuPasteFields"
                                                << "Public A As Long\r\n";
}

// The reader says whether a pasted property notifies (it reads none that does yet), whatever the
// box holds.
void NotifyTest::pastesTakeTheReadersChoice()
{
    QFETCH(QString, action);
    QFETCH(QString, text);
    trigger(*form, "mnuStyleVba");
    box()->setChecked(true);
    QGuiApplication::clipboard()->setText(text);
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), text);
    propertyList(*form)->setFocus();
    trigger(*form, qPrintable(action));
    QCOMPARE(rowNames(*form), QStringList{"A"});
    QCOMPARE(listedRecords().at(0).ANotify, false);
    QCOMPARE(notifyCell(*form, 0), QString("false"));
    QVERIFY(box()->isChecked());
}

QTEST_MAIN(NotifyTest)
#include "notify_test.moc"
