// The commands that build the list and take the code away, driven through the real widgets.

#include "tests/support/formtesting.h"
#include "tests/support/windowtestcase.h"

#include "model/records/propertylist.h"
#include "tests/support/clipboardstubs.h"
#include "tests/support/clipboardtext.h"
#include "tests/support/countcode.h"
#include "ui/services/clipboard.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QLocale>
#include <QMenu>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStyledItemDelegate>

namespace {

// What the error box says when the system refused the text without a reason of its own; on
// Windows that is when the program that held the clipboard has let it go again.
#ifdef Q_OS_WIN
const QString RefusedWithoutAReason = "Cannot open clipboard: another program held the clipboard";
#else
const QString RefusedWithoutAReason =
    "Cannot open clipboard: the window system did not take the text";
#endif

} // namespace

class CommandsTest : public WindowTestCase
{
    Q_OBJECT

private slots:
    void createAtStartAndAfterNewProperty_data();
    void createAtStartAndAfterNewProperty();
    void createTwiceGivesTwoEqualRows();
    void createCopiesInputsExactly_data();
    void createCopiesInputsExactly();
    void createRefusesWhatTheStyleRefuses_data();
    void createRefusesWhatTheStyleRefuses();
    void createRefusesANameOfTheList_data();
    void createRefusesANameOfTheList();
    void editedRowGoesBackUnderItsOwnName();
    void pastedLineBreaksInAOneLineBox_data();
    void pastedLineBreaksInAOneLineBox();
    void cellsShowTheTextAsStored_data();
    void cellsShowTheTextAsStored();
    void helpBoxLines_data();
    void helpBoxLines();
    void readAndWriteOff();
    void newPropertyKeepsPrefixAndTest();
    void editMiddleRowThenCreate();
    void editKeepsPrefixAndTestOfTheProperty();
    void delete__data();
    void delete_();
    void editAndDeleteWithoutASelectedRow();
    void eraseAllKeepsThePane();
    void eraseAllOnAnEmptyList();
    void copy_data();
    void copy();
    void copyWhenTheClipboardIsBusy();
    void popupMenu_data();
    void popupMenu();
    void editThenCreateRoundTrip();
};

void CommandsTest::createAtStartAndAfterNewProperty_data()
{
    QTest::addColumn<bool>("newPropertyFirst");
    QTest::addColumn<QString>("helpCell");
    QTest::newRow("at start") << false << "gets/sets\r\n";
    QTest::newRow("after New Property") << true << "gets/sets";
}

void CommandsTest::createAtStartAndAfterNewProperty()
{
    QFETCH(bool, newPropertyFirst);
    QFETCH(QString, helpCell);
    if (newPropertyFirst)
        click(*form, "cmdNewProperty");
    click(*form, "cmdCreate");

    QCOMPARE(rowTexts(*form, 0), QStringList({"", "type", "", "true", "true", helpCell}));
    QCOMPARE(Properties.count(), 1u);
    QCOMPARE(Properties.at(0).Help, std::vector<std::string>{"gets/sets"});
    QCOMPARE(paneText(*form), QString("Private m_ As type\n"
                                      "'gets/sets\n"
                                      "Sub get As type\n"
                                      "\tReturn m_\n"
                                      "End Sub\n"
                                      "\n"
                                      "'gets/sets\n"
                                      "Sub set(value As type)\n"
                                      "\tIf m_<>value Then 'lets see if its changed\n"
                                      "\t\tm_ = value\n"
                                      "\tEnd If\n"
                                      "End Sub\n"));
    // The new row is not selected, and the inputs keep their values.
    QCOMPARE(selectedRow(*form), -1);
    QCOMPARE(control<QComboBox>(*form, "cboType")->currentText(), QString("type"));
}

void CommandsTest::createTwiceGivesTwoEqualRows()
{
    create(*form, CountInputs);
    click(*form, "cmdCreate");
    const QStringList row = {"Count", "Int", "0", "true", "true", "n"};
    QCOMPARE(rowTexts(*form, 0), row);
    QCOMPARE(rowTexts(*form, 1), row);
    QCOMPARE(Properties.count(), 2u);
    QCOMPARE(Properties.at(0), Properties.at(1));
    QCOMPARE(paneText(*form), QString("Private m_Count As Int=0\n"
                                      "Private m_Count As Int=0\n"
                                      "'n\nSub getCount As Int\n\tReturn m_Count\nEnd Sub\n\n"
                                      "'n\nSub setCount(value As Int)\n"
                                      "\tIf m_Count<>value Then 'lets see if its changed\n"
                                      "\t\tm_Count = value\n\tEnd If\nEnd Sub\n"
                                      "'n\nSub getCount As Int\n\tReturn m_Count\nEnd Sub\n\n"
                                      "'n\nSub setCount(value As Int)\n"
                                      "\tIf m_Count<>value Then 'lets see if its changed\n"
                                      "\t\tm_Count = value\n\tEnd If\nEnd Sub\n"));
}

void CommandsTest::createCopiesInputsExactly_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("defaultValue");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("declaration"); // the code's first line

    QTest::newRow("empty texts") << ""
                                 << ""
                                 << ""
                                 << ""
                                 << "Private  As ";
    QTest::newRow("spaces and quotes") << "  a b "
                                       << "List Of \"x\""
                                       << "\"Hello\""
                                       << " "
                                       << "Private    a b  As List Of \"x\"=\"Hello\"";
    QTest::newRow("emoji") << "Smile\U0001F600"
                           << "\U0001F4E6Box"
                           << "\"\U0001F600\""
                           << "\U0001F511_"
                           << "Private \U0001F511_Smile\U0001F600 As \U0001F4E6Box=\"\U0001F600\"";
    QTest::newRow("right to left")
        << "\u05E9\u05DC\u05D5\u05DD"
        << "\u0646\u0635"
        << "\u0661"
        << "\u05DE_"
        << "Private \u05DE_\u05E9\u05DC\u05D5\u05DD As \u0646\u0635=\u0661";
    QTest::newRow("tabs") << "a\tb"
                          << "T\t"
                          << "\t"
                          << "\t"
                          << "Private \ta\tb As T\t=\t";
    QTest::newRow("a megabyte name") << QString(1 << 20, 'n') << "Int"
                                     << "0"
                                     << "m_"
                                     << "Private m_" + QString(1 << 20, 'n') + " As Int=0";
}

void CommandsTest::createCopiesInputsExactly()
{
    QFETCH(QString, name);
    QFETCH(QString, type);
    QFETCH(QString, defaultValue);
    QFETCH(QString, prefix);
    QFETCH(QString, declaration);

    // Set directly: typing a megabyte key by key would only slow the test.
    control<QLineEdit>(*form, "txtPropertyName")->setText(name);
    control<QComboBox>(*form, "cboType")->setEditText(type);
    control<QLineEdit>(*form, "txtDefaultValue")->setText(defaultValue);
    control<QLineEdit>(*form, "txtPrefix")->setText(prefix);
    click(*form, "cmdCreate");

    QCOMPARE(Properties.count(), 1u);
    const TProperty& p = Properties.at(0);
    QCOMPARE(QString::fromStdString(p.Description), name);
    QCOMPARE(QString::fromStdString(p.AType), type);
    QCOMPARE(QString::fromStdString(p.DefaultValue), defaultValue);
    QCOMPARE(QString::fromStdString(p.APrefix), prefix);
    QCOMPARE(rowTexts(*form, 0).mid(0, 3), QStringList({name, type, defaultValue}));
    QCOMPARE(paneText(*form).section('\n', 0, 0), declaration);
}

void CommandsTest::createRefusesWhatTheStyleRefuses_data()
{
    QTest::addColumn<QString>("styleAction");
    QTest::addColumn<WindowInputs>("in");
    QTest::addColumn<QString>("box");      // the box that gets the focus, or none when created
    QTest::addColumn<QString>("selected"); // its text selected
    QTest::addColumn<QString>("message");

    const WindowInputs count{"Count", "Long", "", "how many", true, true, "m_", true};
    WindowInputs underscoreName = count;
    underscoreName.name = "_Count";
    WindowInputs underscorePrefix = count;
    underscorePrefix.prefix = "_m";
    WindowInputs noPrefix = count;
    noPrefix.prefix = "";
    WindowInputs continued = count;
    continued.help = "first\nsee below _\nlast";
    WindowInputs underscoreInWord = count;
    underscoreInWord.help = "ends in a_";

    QTest::newRow("VBA: a name starting with _")
        << "mnuStyleVba" << underscoreName << "txtPropertyName"
        << "_Count"
        << "In the VBA / VB6 style a property's name cannot start with \"_\".";
    QTest::newRow("VBA: a prefix starting with _")
        << "mnuStyleVba" << underscorePrefix << "txtPrefix"
        << "_m"
        << "In the VBA / VB6 style a prefix cannot start with \"_\".";
    QTest::newRow("VBA: no prefix")
        << "mnuStyleVba" << noPrefix << "txtPrefix"
        << ""
        << "The VBA / VB6 style needs a prefix: without one, the field would have the property's "
           "name.";
    QTest::newRow("Gambas: no prefix")
        << "mnuStyleGambas" << noPrefix << "txtPrefix"
        << ""
        << "The Gambas style needs a prefix: without one, the field would have the property's "
           "name.";
    QTest::newRow("VBA: a help line ending in \" _\"")
        << "mnuStyleVba" << continued << "txtHelp"
        << "see below _"
        << "In the VBA / VB6 style a help line cannot end in \"_\": the comment would go on over "
           "the next line of code.";
    // A name is one of the language's identifiers; the character at fault is selected.
    const auto named = [&](const QString& name) {
        WindowInputs in = count;
        in.name = name;
        return in;
    };
    QTest::newRow("VBA: a space in the name")
        << "mnuStyleVba" << named("First Name") << "txtPropertyName"
        << " "
        << "In the VBA / VB6 style a property's name cannot hold \" \": a name holds only "
           "letters, digits and _.";
    QTest::newRow("VBA: a hyphen in the name")
        << "mnuStyleVba" << named("a-b") << "txtPropertyName"
        << "-"
        << "In the VBA / VB6 style a property's name cannot hold \"-\": a name holds only "
           "letters, digits and _.";
    QTest::newRow("VBA: an emoji in the name")
        << "mnuStyleVba" << named("Count\U0001F600s") << "txtPropertyName"
        << "\U0001F600"
        << "In the VBA / VB6 style a property's name cannot hold \"\U0001F600\": a name holds "
           "only letters, digits and _.";
    QTest::newRow("VBA: a digit first")
        << "mnuStyleVba" << named("1abc") << "txtPropertyName"
        << "1abc"
        << "In the VBA / VB6 style a property's name cannot start with \"1\".";
    QTest::newRow("VBA: an emoji first")
        << "mnuStyleVba" << named("\U0001F600") << "txtPropertyName"
        << "\U0001F600"
        << "In the VBA / VB6 style a property's name cannot start with \"\U0001F600\".";
    QTest::newRow("Gambas: a letter beyond ASCII")
        << "mnuStyleGambas" << named("Ann\u00E9e") << "txtPropertyName"
        << "\u00E9"
        << "In the Gambas style a property's name cannot hold \"\u00E9\": a name holds only "
           "letters, digits and _.";
    QTest::newRow("VBA: no name") << "mnuStyleVba" << named("") << "txtPropertyName"
                                  << ""
                                  << "In the VBA / VB6 style a property needs a name.";
    // Reserved words, in any case.
    QTest::newRow("VBA: Dim")
        << "mnuStyleVba" << named("Dim") << "txtPropertyName"
        << "Dim"
        << "In the VBA / VB6 style \"Dim\" is a reserved word, which cannot be a property's "
           "name.";
    QTest::newRow("Gambas: sub in small letters")
        << "mnuStyleGambas" << named("sub") << "txtPropertyName"
        << "sub"
        << "In the Gambas style \"sub\" is a reserved word, which cannot be a property's name.";
    WindowInputs noType = count;
    noType.type = "";
    QTest::newRow("VBA: no type") << "mnuStyleVba" << noType << "cboType"
                                  << ""
                                  << "In the VBA / VB6 style a property needs a type.";
    WindowInputs blankType = count;
    blankType.type = "  ";
    QTest::newRow("Gambas: a blank type") << "mnuStyleGambas" << blankType << "cboType"
                                          << "  "
                                          << "In the Gambas style a property needs a type.";
    WindowInputs hyphenPrefix = count;
    hyphenPrefix.prefix = "m-";
    QTest::newRow("VBA: a hyphen in the prefix")
        << "mnuStyleVba" << hyphenPrefix << "txtPrefix"
        << "-"
        << "In the VBA / VB6 style a prefix cannot hold \"-\": it is the start of the field's "
           "name.";
    WindowInputs digitPrefix = count;
    digitPrefix.prefix = "1_";
    QTest::newRow("Gambas: a digit first in the prefix")
        << "mnuStyleGambas" << digitPrefix << "txtPrefix"
        << "1_"
        << "In the Gambas style a prefix cannot start with \"1\".";
    // What the language takes is created as ever.
    QTest::newRow("VBA: an underscore inside a word") << "mnuStyleVba" << underscoreInWord << ""
                                                      << ""
                                                      << "";
    QTest::newRow("VBA: letters beyond ASCII") << "mnuStyleVba" << named("Ann\u00E9e\u540D") << ""
                                               << ""
                                               << "";
    QTest::newRow("VBA: a keyword inside a name") << "mnuStyleVba" << named("DimSize") << ""
                                                  << ""
                                                  << "";
    WindowInputs gambasField = named("_Count");
    gambasField.prefix = "$s";
    QTest::newRow("Gambas: _ first, $ in the prefix") << "mnuStyleGambas" << gambasField << ""
                                                      << ""
                                                      << "";
    WindowInputs anything = named("First Name");
    anything.type = "";
    anything.prefix = "m-";
    QTest::newRow("Sub get/set: a name of two words, no type") << "mnuStyleSub" << anything << ""
                                                               << ""
                                                               << "";
    QTest::newRow("Sub get/set: a name starting with _") << "mnuStyleSub" << underscoreName << ""
                                                         << ""
                                                         << "";
    QTest::newRow("Sub get/set: no prefix") << "mnuStyleSub" << noPrefix << ""
                                            << ""
                                            << "";
}

void CommandsTest::createRefusesWhatTheStyleRefuses()
{
    QFETCH(QString, styleAction);
    QFETCH(WindowInputs, in);
    QFETCH(QString, box);
    QFETCH(QString, selected);
    QFETCH(QString, message);
    trigger(*form, qPrintable(styleAction));
    const QString pane = paneText(*form);

    create(*form, in);

    if (box.isEmpty()) {
        QCOMPARE(rowCount(*form), 1);
        QVERIFY(takeErrors().isEmpty());
        return;
    }
    QCOMPARE(takeErrors(), QStringList{"Propwright: " + message});
    QCOMPARE(rowCount(*form), 0);
    QCOMPARE(paneText(*form), pane);
    QCOMPARE(inputsOf(*form), in);
    QWidget* focused = QApplication::focusWidget();
    QCOMPARE(focused ? focused->objectName() : QString(), box);
    // The type box's text is its line edit's.
    const auto* combo = qobject_cast<QComboBox*>(focused);
    const auto* line = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(focused);
    const auto* text = qobject_cast<QPlainTextEdit*>(focused);
    QCOMPARE(line ? line->selectedText() : text->textCursor().selectedText(), selected);
}

void CommandsTest::createRefusesANameOfTheList_data()
{
    QTest::addColumn<QString>("styleAction");
    QTest::addColumn<QString>("listed");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message"); // none where the name is created

    QTest::newRow("VBA: the same name") << "mnuStyleVba"
                                        << "Count"
                                        << "Count"
                                        << "The list has a property named \"Count\" already: in "
                                           "the VBA / VB6 style, names that differ only in case "
                                           "are the same.";
    QTest::newRow("VBA: in other case") << "mnuStyleVba"
                                        << "Count"
                                        << "cOUNT"
                                        << "The list has a property named \"Count\" already: in "
                                           "the VBA / VB6 style, names that differ only in case "
                                           "are the same.";
    QTest::newRow("VBA: a letter beyond ASCII in other case")
        << "mnuStyleVba"
        << "Ann\u00E9e"
        << "ANN\u00C9E"
        << "The list has a property named \"Ann\u00E9e\" already: in the VBA / VB6 style, names "
           "that differ only in case are the same.";
    QTest::newRow("Gambas: in other case") << "mnuStyleGambas"
                                           << "count"
                                           << "Count"
                                           << "The list has a property named \"count\" already: "
                                              "in the Gambas style, names that differ only in "
                                              "case are the same.";
    QTest::newRow("VBA: another name") << "mnuStyleVba"
                                       << "Count"
                                       << "Counts"
                                       << "";
    // The default style writes both, as it is given them.
    QTest::newRow("Sub get/set: the same name") << "mnuStyleSub"
                                                << "Count"
                                                << "Count"
                                                << "";
}

void CommandsTest::createRefusesANameOfTheList()
{
    QFETCH(QString, styleAction);
    QFETCH(QString, listed);
    QFETCH(QString, name);
    QFETCH(QString, message);
    trigger(*form, qPrintable(styleAction));
    WindowInputs in{listed, "Long", "", "", true, true, "m_", true};
    create(*form, in);
    QCOMPARE(rowNames(*form), QStringList{listed});
    const QString pane = paneText(*form);

    in.name = name;
    create(*form, in);

    if (message.isEmpty()) {
        QCOMPARE(rowNames(*form), QStringList({listed, name}));
        return;
    }
    QCOMPARE(takeErrors(), QStringList{"Propwright: " + message});
    QCOMPARE(rowNames(*form), QStringList{listed});
    QCOMPARE(paneText(*form), pane);
    QCOMPARE(inputsOf(*form), in);
    QCOMPARE(QApplication::focusWidget(), control(*form, "txtPropertyName"));
    QCOMPARE(control<QLineEdit>(*form, "txtPropertyName")->selectedText(), name);
}

// A row that Edit took out is no longer in the list: Create puts it back under its own name, but
// not under the name of a row still there.
void CommandsTest::editedRowGoesBackUnderItsOwnName()
{
    trigger(*form, "mnuStyleVba");
    create(*form, {"Count", "Long", "", "", true, true, "m_", true});
    create(*form, {"Title", "String", "", "", true, true, "m_", true});

    clickRow(*form, 1);
    trigger(*form, "mnuEdit");
    control<QLineEdit>(*form, "txtPropertyName")->setText("TITLE");
    click(*form, "cmdCreate");
    QCOMPARE(rowNames(*form), QStringList({"Count", "TITLE"}));

    clickRow(*form, 1);
    trigger(*form, "mnuEdit");
    control<QLineEdit>(*form, "txtPropertyName")->setText("count");
    click(*form, "cmdCreate");
    QCOMPARE(takeErrors(), QStringList{"Propwright: The list has a property named \"Count\" "
                                       "already: in the VBA / VB6 style, names that differ only "
                                       "in case are the same."});
    QCOMPARE(rowNames(*form), QStringList{"Count"});
    // Undone, the Edit puts the row back as it was, whatever the inputs hold.
    trigger(*form, "mnuUndo");
    QCOMPARE(rowNames(*form), QStringList({"Count", "TITLE"}));
}

void CommandsTest::pastedLineBreaksInAOneLineBox_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("text");

    // Each line break becomes one space; a tab stays.
    QTest::newRow("CR LF in the name") << "txtPropertyName"
                                       << "first\r\nsecond"
                                       << "first second";
    QTest::newRow("LF in the name") << "txtPropertyName"
                                    << "first\nsecond"
                                    << "first second";
    QTest::newRow("CR in the name") << "txtPropertyName"
                                    << "first\rsecond"
                                    << "first second";
    QTest::newRow("line separator") << "txtPropertyName"
                                    << "a\u2028b"
                                    << "a b";
    QTest::newRow("paragraph separator") << "txtPropertyName"
                                         << "a\u2029b"
                                         << "a b";
    QTest::newRow("LF CR is two breaks") << "txtPropertyName"
                                         << "a\n\rb"
                                         << "a  b";
    QTest::newRow("breaks at the ends") << "txtPropertyName"
                                        << "\r\nx\r\n\r\n"
                                        << " x  ";
    QTest::newRow("tab stays") << "txtPropertyName"
                               << "a\tb"
                               << "a\tb";
    QTest::newRow("default") << "txtDefaultValue"
                             << "\"a\r\nb\""
                             << "\"a b\"";
    QTest::newRow("prefix") << "txtPrefix"
                            << "m\n_"
                            << "m _";
    QTest::newRow("type") << "cboType"
                          << "My\r\nType"
                          << "My Type";
}

void CommandsTest::pastedLineBreaksInAOneLineBox()
{
    QFETCH(QString, box);
    QFETCH(QString, pasted);
    QFETCH(QString, text);

    auto* edit = box == "cboType" ? control<QComboBox>(*form, "cboType")->lineEdit()
                                  : control<QLineEdit>(*form, qPrintable(box));
    typeInto(edit, "<");
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClicks(edit, ">");
    // What the box shows is one line, with the caret after the pasted text.
    const QString shown = "<" + text + ">";
    QCOMPARE(edit->text(), shown);

    click(*form, "cmdCreate");
    const TProperty& p = Properties.at(0);
    const QString stored = QString::fromStdString(box == "txtPropertyName"   ? p.Description
                                                  : box == "txtDefaultValue" ? p.DefaultValue
                                                  : box == "txtPrefix"       ? p.APrefix
                                                                             : p.AType);
    QCOMPARE(stored, shown);
    const int column = box == "txtPropertyName"   ? 0
                       : box == "cboType"         ? 1
                       : box == "txtDefaultValue" ? 2
                                                  : -1;
    if (column >= 0)
        QCOMPARE(rowTexts(*form, 0).value(column), shown);
    // The code keeps its shape: the declaration and each Sub head on a line of their own.
    const QStringList lines = paneText(*form).split('\n');
    QVERIFY2(lines.value(0).startsWith("Private "), qPrintable(lines.value(0)));
    QVERIFY(lines.value(2).startsWith("Sub get"));
    QCOMPARE(lines.value(3), "\tReturn " + QString::fromStdString(p.APrefix + p.Description));
}

void CommandsTest::cellsShowTheTextAsStored_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("help");
    QTest::addColumn<QString>("nameCell");
    QTest::addColumn<QString>("helpCell");

    const QString r = QStringLiteral("\u21B5");
    QTest::newRow("spaces around the name") << " Count "
                                            << "x"
                                            << " Count "
                                            << "x";
    QTest::newRow("only spaces") << "   "
                                 << ""
                                 << "   "
                                 << "";
    QTest::newRow("spaces in the help") << "N"
                                        << "  a  \n b "
                                        << "N"
                                        << "  a  " + r + " b ";
    QTest::newRow("empty help line") << "N"
                                     << "a\n\n"
                                     << "N"
                                     << "a" + r + r;
}

void CommandsTest::cellsShowTheTextAsStored()
{
    QFETCH(QString, name);
    QFETCH(QString, help);
    QFETCH(QString, nameCell);
    QFETCH(QString, helpCell);

    create(*form, {name, "T", "", help, true, true, "m_", true});
    PropertyListView* list = propertyList(*form);
    const auto shown = [list](int column) {
        const QModelIndex cell = list->model()->index(0, column);
        auto* delegate = qobject_cast<QStyledItemDelegate*>(list->itemDelegateForIndex(cell));
        return delegate ? delegate->displayText(cell.data(), QLocale())
                        : QStringLiteral("<no delegate>");
    };
    QCOMPARE(shown(0), nameCell);
    QCOMPARE(shown(5), helpCell);
    QCOMPARE(QString::fromStdString(Properties.at(0).Description), name);
}

void CommandsTest::helpBoxLines_data()
{
    QTest::addColumn<QString>("help");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("code");

    const QString getter = "Sub getN As T\n\tReturn m_N\nEnd Sub\n\n";
    QTest::newRow("emptied") << ""
                             << "" << QStringList() << "Private m_N As T\n" + getter;
    QTest::newRow("two lines") << "a\nb"
                               << "a\r\nb" << QStringList({"a", "b"})
                               << "Private m_N As T\n'a\n'b\n" + getter;
    QTest::newRow("two breaks at the end")
        << "x\n\n"
        << "x\r\n\r\n"
        << QStringList({"x", ""}) << "Private m_N As T\n'x\n'\n" + getter;
    QTest::newRow("a long line kept whole")
        << QString(5000, 'h') << QString(5000, 'h') << QStringList({QString(5000, 'h')})
        << "Private m_N As T\n'" + QString(5000, 'h') + "\n" + getter;
}

void CommandsTest::helpBoxLines()
{
    QFETCH(QString, help);
    QFETCH(QString, cell);
    QFETCH(QStringList, lines);
    QFETCH(QString, code);

    create(*form, {"N", "T", "", help, true, false, "m_", true});
    QCOMPARE(rowTexts(*form, 0).value(5), cell);
    std::vector<std::string> expected;
    for (const QString& line : lines)
        expected.push_back(line.toStdString());
    QCOMPARE(Properties.at(0).Help, expected);
    QCOMPARE(paneText(*form), code);
}

void CommandsTest::readAndWriteOff()
{
    create(*form, {"Flag", "Boolean", "", "h", false, false, "m_", true});
    QCOMPARE(rowTexts(*form, 0), QStringList({"Flag", "Boolean", "", "false", "false", "h"}));
    QCOMPARE(paneText(*form), QString("Private m_Flag As Boolean\n\n"));
}

void CommandsTest::newPropertyKeepsPrefixAndTest()
{
    setInputs(*form, {"Name", "String", "\"x\"", "help\nmore", false, false, "p_", false});
    click(*form, "cmdNewProperty");
    QCOMPARE(control<QLineEdit>(*form, "txtPropertyName")->text(), QString());
    QCOMPARE(control<QComboBox>(*form, "cboType")->currentText(), QString("type"));
    QCOMPARE(control<QLineEdit>(*form, "txtDefaultValue")->text(), QString());
    QCOMPARE(control<QPlainTextEdit>(*form, "txtHelp")->toPlainText(), QString("gets/sets"));
    QVERIFY(control<QCheckBox>(*form, "chkRead")->isChecked());
    QVERIFY(control<QCheckBox>(*form, "chkWrite")->isChecked());
    QCOMPARE(control<QLineEdit>(*form, "txtPrefix")->text(), QString("p_"));
    QVERIFY(!control<QCheckBox>(*form, "chkTest")->isChecked());
    QCOMPARE(Properties.count(), 0u);
}

void CommandsTest::editMiddleRowThenCreate()
{
    create(*form, {"A", "Int", "1", "a", true, true, "m_", true});
    create(*form, {"B", "String", "\"b\"", "b1\nb2", true, false, "q_", false});
    create(*form, {"C", "Double", "", "", false, true, "m_", true});
    const TProperty b = Properties.at(1);
    const QStringList bRow = rowTexts(*form, 1);

    clickRow(*form, 1);
    trigger(*form, "mnuEdit");

    // The inputs hold B; the list and the code hold A and C.
    QCOMPARE(control<QLineEdit>(*form, "txtPropertyName")->text(), QString("B"));
    QCOMPARE(control<QComboBox>(*form, "cboType")->currentText(), QString("String"));
    QCOMPARE(control<QLineEdit>(*form, "txtDefaultValue")->text(), QString("\"b\""));
    QCOMPARE(control<QPlainTextEdit>(*form, "txtHelp")->toPlainText(), QString("b1\nb2\n"));
    QVERIFY(control<QCheckBox>(*form, "chkRead")->isChecked());
    QVERIFY(!control<QCheckBox>(*form, "chkWrite")->isChecked());
    QCOMPARE(control<QLineEdit>(*form, "txtPrefix")->text(), QString("q_"));
    QVERIFY(!control<QCheckBox>(*form, "chkTest")->isChecked());
    QCOMPARE(rowNames(*form), QStringList({"A", "C"}));
    QCOMPARE(Properties.count(), 2u);
    const QString declarationsAC = "Private m_C As Double\n"
                                   "Private m_A As Int=1\n";
    const QString subsAC = "'a\n"
                           "Sub getA As Int\n"
                           "\tReturn m_A\n"
                           "End Sub\n"
                           "\n"
                           "'a\n"
                           "Sub setA(value As Int)\n"
                           "\tIf m_A<>value Then 'lets see if its changed\n"
                           "\t\tm_A = value\n"
                           "\tEnd If\n"
                           "End Sub\n"
                           "\n"
                           "Sub setC(value As Double)\n"
                           "\tIf m_C<>value Then 'lets see if its changed\n"
                           "\t\tm_C = value\n"
                           "\tEnd If\n"
                           "End Sub\n";
    QCOMPARE(paneText(*form), declarationsAC + subsAC);
    QCOMPARE(selectedRow(*form), -1);

    // Create puts B back, unchanged, at the end; its help cell now ends with a line break.
    click(*form, "cmdCreate");
    QCOMPARE(rowNames(*form), QStringList({"A", "C", "B"}));
    QCOMPARE(Properties.at(2), b);
    QCOMPARE(rowTexts(*form, 2), bRow.mid(0, 5) << "b1\r\nb2\r\n");
    QCOMPARE(paneText(*form), "Private q_B As String=\"b\"\n" + declarationsAC + subsAC +
                                  QString("'b1\n"
                                          "'b2\n"
                                          "Sub getB As String\n"
                                          "\tReturn q_B\n"
                                          "End Sub\n"
                                          "\n"));
}

void CommandsTest::editKeepsPrefixAndTestOfTheProperty()
{
    create(*form, {"P", "Int", "", "", true, true, "p_", false});
    setInputs(*form, {"Other", "Int", "", "", true, true, "m_", true});
    clickRow(*form, 0);
    trigger(*form, "mnuEdit");
    QCOMPARE(control<QLineEdit>(*form, "txtPrefix")->text(), QString("p_"));
    QVERIFY(!control<QCheckBox>(*form, "chkTest")->isChecked());
    click(*form, "cmdNewProperty");
    QCOMPARE(control<QLineEdit>(*form, "txtPrefix")->text(), QString("p_"));
    QVERIFY(!control<QCheckBox>(*form, "chkTest")->isChecked());
}

void CommandsTest::delete__data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("remaining");
    QTest::addColumn<QString>("code");
    QTest::newRow("last of three") << 3 << 2 << QStringList({"P0", "P1"})
                                   << "Private m_P1 As Int=1\n"
                                      "Private m_P0 As Int=0\n"
                                      "'h0\n"
                                      "Sub getP0 As Int\n"
                                      "\tReturn m_P0\n"
                                      "End Sub\n"
                                      "\n"
                                      "'h0\n"
                                      "Sub setP0(value As Int)\n"
                                      "\tIf m_P0<>value Then 'lets see if its changed\n"
                                      "\t\tm_P0 = value\n"
                                      "\tEnd If\n"
                                      "End Sub\n"
                                      "'h1\n"
                                      "Sub getP1 As Int\n"
                                      "\tReturn m_P1\n"
                                      "End Sub\n"
                                      "\n"
                                      "'h1\n"
                                      "Sub setP1(value As Int)\n"
                                      "\tIf m_P1<>value Then 'lets see if its changed\n"
                                      "\t\tm_P1 = value\n"
                                      "\tEnd If\n"
                                      "End Sub\n";
    QTest::newRow("first of three") << 3 << 0 << QStringList({"P1", "P2"})
                                    << "Private m_P2 As Int=2\n"
                                       "Private m_P1 As Int=1\n"
                                       "'h1\n"
                                       "Sub getP1 As Int\n"
                                       "\tReturn m_P1\n"
                                       "End Sub\n"
                                       "\n"
                                       "'h1\n"
                                       "Sub setP1(value As Int)\n"
                                       "\tIf m_P1<>value Then 'lets see if its changed\n"
                                       "\t\tm_P1 = value\n"
                                       "\tEnd If\n"
                                       "End Sub\n"
                                       "'h2\n"
                                       "Sub getP2 As Int\n"
                                       "\tReturn m_P2\n"
                                       "End Sub\n"
                                       "\n"
                                       "'h2\n"
                                       "Sub setP2(value As Int)\n"
                                       "\tIf m_P2<>value Then 'lets see if its changed\n"
                                       "\t\tm_P2 = value\n"
                                       "\tEnd If\n"
                                       "End Sub\n";
    // The pane of an emptied list is empty.
    QTest::newRow("the only one") << 1 << 0 << QStringList() << "";
}

void CommandsTest::delete_()
{
    QFETCH(int, count);
    QFETCH(int, row);
    QFETCH(QStringList, remaining);
    QFETCH(QString, code);
    for (int i = 0; i < count; ++i)
        create(*form, {QString("P%1").arg(i), "Int", QString::number(i), QString("h%1").arg(i),
                       true, true, "m_", true});
    std::vector<TProperty> kept;
    for (int i = 0; i < count; ++i)
        if (i != row)
            kept.push_back(Properties.at(static_cast<std::size_t>(i)));

    clickRow(*form, row);
    trigger(*form, "mnuDelete");

    QCOMPARE(rowNames(*form), remaining);
    QCOMPARE(listedRecords(), kept);
    QCOMPARE(paneText(*form), code);
    QCOMPARE(selectedRow(*form), -1);
}

void CommandsTest::editAndDeleteWithoutASelectedRow()
{
    create(*form, {"A", "Int", "", "", true, true, "m_", true});
    create(*form, {"B", "Int", "", "", true, true, "m_", true});
    setInputs(*form, {"typed", "T", "", "", true, true, "m_", true});
    const QString pane = paneText(*form);
    trigger(*form, "mnuEdit");
    trigger(*form, "mnuDelete");
    QCOMPARE(rowNames(*form), QStringList({"A", "B"}));
    QCOMPARE(Properties.count(), 2u);
    QCOMPARE(paneText(*form), pane);
    QCOMPARE(control<QLineEdit>(*form, "txtPropertyName")->text(), QString("typed"));
}

void CommandsTest::eraseAllKeepsThePane()
{
    create(*form, {"A", "Int", "", "", true, true, "m_", true});
    create(*form, {"B", "Int", "", "", true, true, "m_", true});
    const QString pane = paneText(*form);
    click(*form, "cmdEraseAll");
    QCOMPARE(rowNames(*form), QStringList());
    QCOMPARE(Properties.count(), 0u);
    QCOMPARE(paneText(*form), pane);
    click(*form, "cmdCopy");
    QCOMPARE(systemClipboardText(), QString(pane).replace("\n", "\r\n"));
    // The next Create rebuilds the pane from the empty list.
    create(*form, {"C", "Int", "", "", false, false, "m_", true});
    QCOMPARE(paneText(*form), QString("Private m_C As Int\n\n"));
}

void CommandsTest::eraseAllOnAnEmptyList()
{
    control<QPlainTextEdit>(*form, "txtCode")->setPlainText("typed by hand");
    click(*form, "cmdEraseAll");
    QCOMPARE(rowNames(*form), QStringList());
    QCOMPARE(Properties.count(), 0u);
    QCOMPARE(paneText(*form), QString("typed by hand"));
}

void CommandsTest::copy_data()
{
    QTest::addColumn<QString>("pane");
    QTest::addColumn<QString>("clipboard");
    // With nothing to copy, what the user had on the clipboard stays there.
    QTest::newRow("empty pane keeps the clipboard") << ""
                                                    << "held before";
    QTest::newRow("generated lines get CR LF") << "Private m_A As Int\n\n"
                                               << "Private m_A As Int\r\n\r\n";
    QTest::newRow("typed text too") << "x\ty\nz"
                                    << "x\ty\r\nz";
    QTest::newRow("non-breaking space kept") << "a\u00A0b"
                                             << "a\u00A0b";
}

void CommandsTest::copy()
{
    QFETCH(QString, pane);
    QFETCH(QString, clipboard);
    QGuiApplication::clipboard()->setText("held before");
    auto* code = control<QPlainTextEdit>(*form, "txtCode");
    code->setPlainText(pane);
    code->selectAll(); // the selection plays no part
    click(*form, "cmdCopy");
    QCOMPARE(systemClipboardText(), clipboard);
    // Only Copy with nothing to copy beeps.
    QCOMPARE(beeps, pane.isEmpty() ? 1 : 0);
    // A second Copy replaces the first.
    code->setPlainText("second");
    click(*form, "cmdCopy");
    QCOMPARE(systemClipboardText(), QString("second"));
}

void CommandsTest::copyWhenTheClipboardIsBusy()
{
    create(*form, {"A", "Int", "", "", true, true, "m_", true});
    const QString pane = paneText(*form);
    QGuiApplication::clipboard()->setText("held before");
    BusyClipboard busy;
    Clipboard::setSystemForTesting(&busy);

    click(*form, "cmdCopy");

    QCOMPARE(takeErrors(), QStringList({QString("Propwright: ") + RefusedWithoutAReason}));
    QCOMPARE(systemClipboardText(), QString("held before"));
    QCOMPARE(paneText(*form), pane);
    QCOMPARE(Properties.count(), 1u);
    // The program goes on: the next command works.
    Clipboard::setSystemForTesting(nullptr);
    click(*form, "cmdCopy");
    QCOMPARE(systemClipboardText(), QString(pane).replace("\n", "\r\n"));
}

void CommandsTest::popupMenu_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("rowSelected");
    QTest::newRow("right-click on a row") << "row" << true;
    QTest::newRow("right-click below the rows") << "empty" << false;
    QTest::newRow("right-click on the header") << "header" << false;
    QTest::newRow("menu key on a selected row") << "key" << true;
    QTest::newRow("menu key without a selection") << "key" << false;
}

void CommandsTest::popupMenu()
{
    QFETCH(QString, where);
    QFETCH(bool, rowSelected);
    create(*form, {"A", "Int", "", "", true, true, "m_", true});
    if (where == "key" && rowSelected)
        clickRow(*form, 0);
    openListMenu(*form, where);
    if (QTest::currentTestFailed())
        return;
    QMenu* menu = listMenu(*form);
    // Edit and Delete first; then the moves, the pastes (tests/ui/paste_test.cpp) and undo
    // and redo (tests/ui/liststeps_test.cpp), each group behind a separator.
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << (action->isSeparator() ? "-" : action->text());
    QCOMPARE(texts, (QStringList{"Edit", "Delete", "-", "Move Up", "Move Down", "-",
                                 "Paste Properties", "Paste Fields as Properties",
                                 "Paste All Fields as Properties", "-", "Undo Create", "Redo"}));
    QCOMPARE(selectedRow(*form), rowSelected ? 0 : -1);
    QCOMPARE(menu->actions()[0]->isEnabled(), rowSelected);
    QCOMPARE(menu->actions()[1]->isEnabled(), rowSelected);
    menu->hide();
}

void CommandsTest::editThenCreateRoundTrip()
{
    QRandomGenerator random(20261215);
    const auto word = [&](int maxLength) {
        QString s;
        const int length = random.bounded(maxLength + 1);
        for (int i = 0; i < length; ++i)
            s += QChar(random.bounded(2) ? random.bounded(0x20, 0x7f)
                                         : random.bounded(0xa0, 0x2000));
        return s;
    };
    const int count = 12;
    for (int i = 0; i < count; ++i) {
        QStringList help;
        for (int h = random.bounded(4); h > 0; --h)
            help << word(12);
        WindowInputs in{word(10),
                        word(8),
                        word(6),
                        help.join('\n') + (random.bounded(2) ? "\n" : ""),
                        random.bounded(2) == 1,
                        random.bounded(2) == 1,
                        word(3),
                        random.bounded(2) == 1};
        create(*form, in);
    }
    const std::vector<TProperty> before = listedRecords();
    const QString code = paneText(*form);

    // Each property in turn is taken out and put back: it goes to the end, so after one
    // round the list is in its first order again.
    for (int i = 0; i < count; ++i) {
        clickRow(*form, 0);
        trigger(*form, "mnuEdit");
        click(*form, "cmdCreate");
        QCOMPARE(Properties.at(Properties.count() - 1), before[static_cast<std::size_t>(i)]);
    }
    QCOMPARE(listedRecords(), before);
    QCOMPARE(paneText(*form), code);
    QCOMPARE(rowCount(*form), count);
}

QTEST_MAIN(CommandsTest)
#include "commands_test.moc"
