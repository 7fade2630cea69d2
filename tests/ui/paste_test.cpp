// Paste Properties: property code from the clipboard (the list's menu, Ctrl+V on the list) or
// dropped on the list as text or files becomes rows and records as Create makes them.

#include "tests/support/clipboardstubs.h"
#include "tests/support/countcode.h"
#include "tests/support/formtesting.h"
#include "tests/support/testrecords.h"
#include "tests/support/windowtestcase.h"

#include "model/records/propertylist.h"
#include "tests/support/clipboardtext.h"
#include "ui/services/clipboard.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

namespace {

// The reader's reasons for the kinds of lines it cannot place that these tests paste.

// Two properties' code as the window writes it: Title (prefix p_, a default, no help, no
// change test) is the newer and declared first; Visible has two help lines.
const QString TwoDeclarations = "Private p_Title As String=\"x\"\n"
                                "Private m_Visible As Boolean\n";
const QString TwoSubs = "'shows it\n"
                        "'or not\n"
                        "Sub getVisible As Boolean\n"
                        "\tReturn m_Visible\n"
                        "End Sub\n"
                        "\n"
                        "'shows it\n"
                        "'or not\n"
                        "Sub setVisible(value As Boolean)\n"
                        "\tIf m_Visible<>value Then 'lets see if its changed\n"
                        "\t\tm_Visible = value\n"
                        "\tEnd If\n"
                        "End Sub\n"
                        "Sub getTitle As String\n"
                        "\tReturn p_Title\n"
                        "End Sub\n"
                        "\n"
                        "Sub setTitle(value As String)\n"
                        "\tp_Title = value\n"
                        "End Sub\n";
QString withCrLf(QString text)
{
    return text.replace("\n", "\r\n");
}

// Everything the user has typed or set in the inputs.
QStringList inputs(const TForm1& form)
{
    QStringList state;
    for (const char* name : {"txtPropertyName", "txtDefaultValue", "txtPrefix"})
        state << control<QLineEdit>(form, name)->text();
    state << control<QComboBox>(form, "cboType")->currentText();
    state << control<QPlainTextEdit>(form, "txtHelp")->toPlainText();
    for (const char* name : {"chkRead", "chkWrite", "chkTest", "chkTopMost"})
        state << (control<QCheckBox>(form, name)->isChecked() ? "on" : "off");
    return state;
}

} // namespace

class PasteTest : public WindowTestCase
{
    Q_OBJECT

private slots:
    void menuOverTheList_data();
    void menuOverTheList();
    void pasteAppendsAsCreate_data();
    void pasteAppendsAsCreate();
    void skippedLinesAreReported_data();
    void skippedLinesAreReported();
    void windows1252FileIsRead();
    void namesOfSeveralWordsAreReported();
    void nothingToPaste_data();
    void nothingToPaste();
    void refusedFiles_data();
    void refusedFiles();
    void dragsThatAreNotTaken_data();
    void dragsThatAreNotTaken();
    void ctrlVAwayFromTheList_data();
    void ctrlVAwayFromTheList();
    void pasteReadsTheClipboardItIsGiven_data();
    void pasteReadsTheClipboardItIsGiven();
    void copyEraseAllPasteGivesTheListBack();
    void keysAfterAPaste_data();
    void lineSeparatorsEndLines();
    void pasteFieldsAsProperties_data();
    void pasteFieldsAsProperties();
    void keysAfterAPaste();

private:
    void setClipboardText(const QString& text);
    void pasteBy(const QString& way, const QString& text);
    // Sends a drag over the list and drops it; returns whether the list took it.
    bool drop(QMimeData* data);
    QString writeFile(const QString& name, const QByteArray& bytes);

    // A folder of its own for each test function's files.
    void beforeWindow() override
    {
        files = std::make_unique<QTemporaryDir>();
        QVERIFY(files->isValid());
    }
    void afterWindow() override { files.reset(); }

    std::unique_ptr<QTemporaryDir> files;
};

// On Windows the clipboard takes the text by a message of its own.
void PasteTest::setClipboardText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), text);
}

QString PasteTest::writeFile(const QString& name, const QByteArray& bytes)
{
    const QString path = files->filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

bool PasteTest::drop(QMimeData* data)
{
    QWidget* viewport = propertyList(*form)->viewport();
    const QPoint at = viewport->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &enter);
    if (!enter.isAccepted())
        return false;
    QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &move);
    QDropEvent dropEvent(QPointF(at), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &dropEvent);
    const bool taken =
        move.isAccepted() && dropEvent.isAccepted() && dropEvent.dropAction() == Qt::CopyAction;
    // The window reads the drop once it has ended.
    QCoreApplication::processEvents();
    return taken;
}

void PasteTest::pasteBy(const QString& way, const QString& text)
{
    if (way == "menu") {
        setClipboardText(text);
        openListMenu(*form, "empty");
        clickInListMenu(*form, "mnuPasteProperties");
    } else if (way == "Ctrl+V") {
        setClipboardText(text);
        PropertyListView* list = propertyList(*form);
        list->setFocus();
        QTest::keySequence(list, QKeySequence::Paste);
    } else if (way == "drop text") {
        QMimeData data;
        data.setText(text);
        QVERIFY(drop(&data));
    } else if (way.startsWith("drop file")) {
        QByteArray bytes = text.toUtf8();
        if (way.endsWith("BOM"))
            bytes.prepend("\xEF\xBB\xBF");
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(writeFile("pasted.bas", bytes))});
        data.setText(
            QDir::toNativeSeparators(files->filePath("pasted.bas"))); // as file managers add
        QVERIFY(drop(&data));
    } else {
        QFAIL(qPrintable("no way to paste called " + way));
    }
}

void PasteTest::menuOverTheList_data()
{
    QTest::addColumn<bool>("listHasARow");
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("clipboardHasText");
    QTest::newRow("empty list, right-click") << false << "empty" << true;
    QTest::newRow("empty list, menu key") << false << "key" << true;
    QTest::newRow("empty list, header") << false << "header" << true;
    QTest::newRow("empty list, empty clipboard") << false << "empty" << false;
    QTest::newRow("right-click on a row") << true << "row" << true;
    QTest::newRow("below the row") << true << "empty" << true;
    QTest::newRow("on a row, empty clipboard") << true << "row" << false;
}

// Paste Properties follows Edit and Delete behind a separator, wherever the menu opens; it is
// offered while the clipboard holds text, and pastes from there.
void PasteTest::menuOverTheList()
{
    QFETCH(bool, listHasARow);
    QFETCH(QString, where);
    QFETCH(bool, clipboardHasText);
    if (listHasARow)
        create(*form, CountInputs);
    if (clipboardHasText)
        setClipboardText(TwoDeclarations + TwoSubs);
    else
        QGuiApplication::clipboard()->clear();
    openListMenu(*form, where);

    auto* menu = listMenu(*form);
    const QList<QAction*> actions = menu->actions();
    QCOMPARE(actions.value(0), control<QAction>(*form, "mnuEdit"));
    QCOMPARE(actions.value(1), control<QAction>(*form, "mnuDelete"));
    QAction* paste = control<QAction>(*form, "mnuPasteProperties");
    // The pastes come as a group behind a separator, after the moves.
    const qsizetype at = actions.indexOf(paste);
    QVERIFY(at > 2 && actions[at - 1]->isSeparator());
    QCOMPARE(paste->text(), QString("Paste Properties"));
    // A right-click selects the row under it; nothing else selects one.
    const bool rowSelected = where == "row";
    QCOMPARE(actions[0]->isEnabled(), rowSelected);
    QCOMPARE(actions[1]->isEnabled(), rowSelected);
    QCOMPARE(paste->isEnabled(), clipboardHasText);

    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(paste).center());
    if (clipboardHasText) {
        QTRY_VERIFY(!menu->isVisible());
        QCOMPARE(rowTexts(*form, listHasARow ? 2 : 1).value(0), QString("Title"));
    } else {
        // A greyed item takes no click.
        menu->hide();
        QCOMPARE(Properties.count(), listHasARow ? 1u : 0u);
    }
    // Closed, the menu's item keeps what it showed (the clipboard is looked at again only when
    // the menu opens), and the list's Ctrl+V, an action of its own, pastes once the clipboard
    // has text, whatever the item last showed.
    QCOMPARE(paste->isEnabled(), clipboardHasText);
    const std::size_t before = Properties.count();
    setClipboardText(TwoDeclarations + TwoSubs);
    PropertyListView* list = propertyList(*form);
    list->setFocus();
    QTest::keySequence(list, QKeySequence::Paste);
    QCOMPARE(Properties.count(), before + 2);
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
}

void PasteTest::pasteAppendsAsCreate_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("code");
    const QString lf = TwoDeclarations + TwoSubs;
    QTest::newRow("menu, CR LF") << "menu" << withCrLf(lf);
    QTest::newRow("menu, LF") << "menu" << lf;
    QTest::newRow("Ctrl+V on the list") << "Ctrl+V" << withCrLf(lf);
    QTest::newRow("drop text") << "drop text" << withCrLf(lf);
    QTest::newRow("drop file") << "drop file" << withCrLf(lf);
    QTest::newRow("drop file with BOM") << "drop file with BOM" << lf;
    // The same two properties as someone might write them by hand.
    QTest::newRow("menu, written by hand") << "menu"
                                           << "private m_Visible as Boolean\n"
                                              "Private  p_Title As String = \"x\"\n"
                                              "\n"
                                              "'shows it\n"
                                              "'or not\n"
                                              "Public Sub GetVisible As Boolean\n"
                                              "    Return m_Visible\n"
                                              "End Sub\n"
                                              "\n\n"
                                              "'shows it\n"
                                              "'or not\n"
                                              "Sub SetVisible(ByVal NewValue As Boolean)\n"
                                              "    If m_Visible <> NewValue Then\n"
                                              "        m_Visible = NewValue\n"
                                              "    End If\n"
                                              "End Sub\n"
                                              "Sub getTitle() As String\n"
                                              "    RETURN p_Title ' the caption\n"
                                              "END SUB\n"
                                              "Sub setTitle(value As String)\n"
                                              "    p_Title = value\n"
                                              "End Sub\n";
}

// The pasted properties follow those listed, rows and records as Create makes them; the code
// is rebuilt once, as by one Create; the inputs keep their values.
void PasteTest::pasteAppendsAsCreate()
{
    QFETCH(QString, way);
    QFETCH(QString, code);
    auto* pane = control<QPlainTextEdit>(*form, "txtCode");
    QSignalSpy rebuilds(pane, &QPlainTextEdit::textChanged);
    create(*form, CountInputs);
    const qsizetype rebuildsOfOneCreate = rebuilds.count();
    QVERIFY(rebuildsOfOneCreate > 0);
    rebuilds.clear();
    const QStringList inputsBefore = inputs(*form);

    pasteBy(way, code);

    QCOMPARE(
        allRows(*form),
        (QList<QStringList>{{"Count", "Int", "0", "true", "true", "n"},
                            {"Visible", "Boolean", "", "true", "true", "shows it\r\nor not\r\n"},
                            {"Title", "String", "\"x\"", "true", "true", ""}}));
    QCOMPARE(listedRecords(),
             (std::vector<TProperty>{
                 record("Count", "Int", "0", {"n"}, true, true, true, "m_"),
                 record("Visible", "Boolean", "", {"shows it", "or not"}, true, true, true, "m_"),
                 record("Title", "String", "\"x\"", {}, true, true, false, "p_")}));
    QCOMPARE(paneText(*form), TwoDeclarations + CountDeclaration + CountSubs + TwoSubs);
    QCOMPARE(rebuilds.count(), rebuildsOfOneCreate);
    QCOMPARE(inputs(*form), inputsBefore);
    QCOMPARE(selectedRow(*form), -1);
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
}

void PasteTest::skippedLinesAreReported_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QStringList>("texts"); // one for each file; a text alone for the others
    QTest::addColumn<QStringList>("names"); // the rows added
    QTest::addColumn<QStringList>("messages");

    const QString app = QString("Propwright: ");
    QTest::newRow("blank lines only")
        << "Ctrl+V" << QStringList{"\r\n  \r\n\t\r\n"} << QStringList{}
        << QStringList{app +
                       "Properties added: 0.\n\nWhole text: No property code in these 3 lines."};
    QTest::newRow("one line, nothing added")
        << "menu" << QStringList{"hello\r\n"} << QStringList{}
        << QStringList{app + "Properties added: 0. Also in the class: statements not read 1.\n\n"
                             "Whole text: No property code in this line."};
    // "Private m_A As Int" alone is the generator's text for a property without Subs; a Dim is
    // the class's own.
    QTest::newRow("a declaration by hand without Subs")
        << "Ctrl+V" << QStringList{"Dim m_A As Int"} << QStringList{}
        << QStringList{app + "Properties added: 0. Also in the class: fields 1.\n\n"
                             "Whole text: No property code in this line."};
    // The rest of a class is counted, not listed: a paste that takes every property reports
    // nothing.
    QTest::newRow("other code after two properties")
        << "drop text" << QStringList{TwoDeclarations + TwoSubs + "a\nb\nc\nd\ne\nf\ng\n"}
        << QStringList{"Visible", "Title"} << QStringList{};
    QTest::newRow("a property left out after two taken")
        << "drop text"
        << QStringList{TwoDeclarations + TwoSubs + "Sub getSize As Int\n\tReturn 4\nEnd Sub\n"}
        << QStringList{"Visible", "Title"}
        << QStringList{app +
                       "Properties added: 2. Not taken: 1.\n\n"
                       "Line 23: Property Size left out: its getter uses no field of the class"};
    // What a property's lines hold that the list cannot keep is listed, though the property is
    // added.
    QTest::newRow("an exported class: what is not kept, in line order")
        << "menu"
        << QStringList{"VERSION 1.0 CLASS\r\nAttribute VB_Name = \"Counter\"\r\n"
                       "Private m_Count As Long\r\n"
                       "Public Property Get Count() As Long\r\n"
                       "Attribute Count.VB_UserMemId = 0\r\n"
                       "    Count = m_Count\r\n"
                       "End Property\r\n"
                       "Debug.Print 1\r\n"
                       "Friend Property Let Count(ByRef NewValue As Long)\r\n"
                       "    m_Count = NewValue\r\n"
                       "End Property\r\n"}
        << QStringList{"Count"}
        << QStringList{app + "Properties added: 1. Also in the class: statements not read 1.\n\n"
                             "Line 5: Property Count read: an attribute that the code written back "
                             "leaves out\n"
                             "Line 9: Property Count read: written back as Public"};
    QTest::newRow("two files, each read on its own")
        << "drop files"
        << QStringList{TwoDeclarations + TwoSubs + "Sub getX As Int\n\tReturn 1\nEnd Sub\n",
                       CountDeclaration + CountSubs + "Sub setY(v As Int)\n\tm_Y = v\nEnd Sub\n"}
        << QStringList{"Visible", "Title", "Count"}
        << QStringList{
               app + "Properties added: 3. Not taken: 2.\n\n"
                     "1.bas, line 23: Property X left out: its getter uses no field of the class\n"
                     "2.bas, line 13: Property Y left out: its field is not declared in "
                     "the class"};
}

// A file that is not UTF-8, as the VBA editor exports a class in western Europe, is read as
// Windows-1252: its names keep their letters, and the report says how it was read.
void PasteTest::windows1252FileIsRead()
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(writeFile(
        "Caf\u00E9.cls", "Private m_\xE9t\xE9 As Integer\r\nPrivate m_Co\xFBt As Currency\r\n"))});
    QVERIFY(drop(&data));

    QCOMPARE(takeErrors(),
             QStringList{"Propwright: Properties added: 2.\n\n"
                         "Caf\u00E9.cls: Read as Windows-1252: the text is not UTF-8."});
    QStringList listed;
    for (const QStringList& row : allRows(*form))
        listed << row.value(0);
    // Declarations alone, in the default style, which declares the newest first.
    QCOMPARE(listed, (QStringList{"Co\u00FBt", "\u00E9t\u00E9"}));
}

void PasteTest::skippedLinesAreReported()
{
    QFETCH(QString, way);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, names);
    QFETCH(QStringList, messages);
    const QString paneBefore = paneText(*form);

    if (way == "drop files") {
        QMimeData data;
        QList<QUrl> urls;
        for (int i = 0; i < texts.size(); ++i)
            urls << QUrl::fromLocalFile(
                writeFile(QString::number(i + 1) + ".bas", texts[i].toUtf8()));
        data.setUrls(urls);
        QVERIFY(drop(&data));
    } else {
        pasteBy(way, texts.value(0));
    }

    QCOMPARE(takeErrors(), messages);
    QStringList listed;
    for (const QStringList& row : allRows(*form))
        listed << row.value(0);
    QCOMPARE(listed, names);
    QCOMPARE(Properties.count(), static_cast<std::size_t>(names.size()));
    if (names.isEmpty())
        QCOMPARE(paneText(*form), paneBefore);
}

void PasteTest::nothingToPaste_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("empty text from the menu") << "menu";
    QTest::newRow("empty text, Ctrl+V") << "Ctrl+V";
    QTest::newRow("empty file") << "drop file";
    QTest::newRow("no text on the clipboard, Ctrl+V") << "Ctrl+V, no text";
    QTest::newRow("no clipboard, Ctrl+V") << "Ctrl+V, no clipboard";
    QTest::newRow("no text on the clipboard, Ctrl+Shift+V") << "Ctrl+Shift+V, no text";
}

// No text at all beeps and changes nothing: no row, no rebuild, no message.
void PasteTest::nothingToPaste()
{
    QFETCH(QString, way);
    create(*form, CountInputs);
    auto* pane = control<QPlainTextEdit>(*form, "txtCode");
    pane->appendPlainText("typed by the user");
    const QString paneBefore = paneText(*form);
    QSignalSpy changes(pane, &QPlainTextEdit::textChanged);

    std::unique_ptr<GivenClipboard> given;
    if (way.contains(", no")) {
        auto image = std::make_unique<QMimeData>();
        image->setData("image/png", QByteArray("\x89PNG\r\n\x1a\n", 8));
        given =
            std::make_unique<GivenClipboard>(way.endsWith("no text") ? std::move(image) : nullptr);
        Clipboard::setSystemForTesting(given.get());
        PropertyListView* list = propertyList(*form);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_V,
                        way.startsWith("Ctrl+Shift+V") ? Qt::ControlModifier | Qt::ShiftModifier
                                                       : Qt::ControlModifier);
    } else {
        // The clipboard holds an empty text: Paste is offered, as it is for any text.
        pasteBy(way, QString());
    }

    QCOMPARE(beeps, 1);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(paneText(*form), paneBefore);
    QCOMPARE(allRows(*form), QList<QStringList>{rowTexts(*form, 0)});
    QCOMPARE(Properties.count(), 1u);
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
}

void PasteTest::refusedFiles_data()
{
    QTest::addColumn<QByteArrayList>("contents"); // one file each
    QTest::addColumn<QString>("message");
    const QByteArray good = (TwoDeclarations + TwoSubs).toUtf8();
    QTest::newRow("a zero byte") << QByteArrayList{QByteArray("Private m_A As Int\0\n", 20)}
                                 << "\"1.bas\" is not a text file.";
    QTest::newRow("a good file, then a bad one")
        << QByteArrayList{good, QByteArray("\x89PNG\r\n\x1a\n\0\0", 10)}
        << "\"2.bas\" is not a text file.";
    QTest::newRow("too large") << QByteArrayList{QByteArray(16 * 1024 * 1024 + 1, '\n')}
                               << "\"1.bas\" is too large to paste (more than 16 MB in all).";
    QTest::newRow("too large together")
        << QByteArrayList{QByteArray(9 * 1024 * 1024, '\n'), QByteArray(8 * 1024 * 1024, '\n')}
        << "\"2.bas\" is too large to paste (more than 16 MB in all).";
    QTest::newRow("a folder") << QByteArrayList{} << "\"folder\" is not a file.";
    QTest::newRow("gone") << QByteArrayList{{}} << "\"gone.bas\" is not a file.";
}

// A dropped file that is not text, is too large or cannot be read is refused with a message,
// and nothing of the drop is pasted.
void PasteTest::refusedFiles()
{
    QFETCH(QByteArrayList, contents);
    QFETCH(QString, message);
    create(*form, CountInputs);
    const QString paneBefore = paneText(*form);

    QList<QUrl> urls;
    if (QByteArray(QTest::currentDataTag()) == "a folder") {
        QVERIFY(QDir(files->path()).mkdir("folder"));
        urls << QUrl::fromLocalFile(files->filePath("folder"));
    } else if (QByteArray(QTest::currentDataTag()) == "gone") {
        urls << QUrl::fromLocalFile(files->filePath("gone.bas"));
    } else {
        for (int i = 0; i < contents.size(); ++i)
            urls << QUrl::fromLocalFile(writeFile(QString::number(i + 1) + ".bas", contents[i]));
    }
    QMimeData data;
    data.setUrls(urls);
    QVERIFY(drop(&data));

    QCOMPARE(takeErrors(), QStringList{QString("Propwright: ") + message});
    QCOMPARE(Properties.count(), 1u);
    QCOMPARE(rowCount(*form), 1);
    QCOMPARE(paneText(*form), paneBefore);
}

void PasteTest::dragsThatAreNotTaken_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("an image") << "image/png" << QByteArray("\x89PNG\r\n\x1a\n", 8);
    QTest::newRow("HTML alone") << "text/html" << QByteArray("<b>Private m_A As Int</b>");
}

// What holds neither text nor a local file is not taken: the drag is refused as it enters.
void PasteTest::dragsThatAreNotTaken()
{
    QFETCH(QString, format);
    QFETCH(QByteArray, bytes);
    QMimeData data;
    data.setData(format, bytes);
    QVERIFY(!drop(&data));
    QCOMPARE(Properties.count(), 0u);
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
}

void PasteTest::ctrlVAwayFromTheList_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<bool>("textBox"); // takes the text; a button has no text to paste into
    QTest::newRow("name") << "txtPropertyName" << true;
    QTest::newRow("default") << "txtDefaultValue" << true;
    QTest::newRow("prefix") << "txtPrefix" << true;
    QTest::newRow("help") << "txtHelp" << true;
    QTest::newRow("code pane") << "txtCode" << true;
    QTest::newRow("a button") << "cmdCopy" << false;
}

// Ctrl+V pastes properties only on the list: a text box pastes the text, even a property's
// code, and elsewhere it does nothing.
void PasteTest::ctrlVAwayFromTheList()
{
    QFETCH(QString, widget);
    QFETCH(bool, textBox);
    const QString text = "Private m_A As Int";
    setClipboardText(text);
    QWidget* focused = control(*form, qPrintable(widget));
    auto* line = qobject_cast<QLineEdit*>(focused);
    auto* box = qobject_cast<QPlainTextEdit*>(focused);
    QCOMPARE(line || box, textBox);
    focused->setFocus();
    if (line)
        line->clear();
    if (box)
        box->clear();
    QTest::keySequence(focused, QKeySequence::Paste);

    if (textBox)
        QCOMPARE(line ? line->text() : box->toPlainText(), text);
    QCOMPARE(Properties.count(), 0u);
    QCOMPARE(rowCount(*form), 0);
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
}

// Copy, Erase All and Paste give the same list back, awkward names and types included, with
// rows as Create made them when each help text ended with a line break.
// Only the default style's Create makes names and types that are not one word: such a
// property's code no longer reads back, and the report says why; the others still do.
void PasteTest::namesOfSeveralWordsAreReported()
{
    const WindowInputs list[] = {
        {"Left As Right", "Map", "", "", true, true, "m_", false},
        {"Count", "Int", "0", "gets/sets\n", true, true, "m_", true},
        {"Sum", "Double=2", "1", "", true, false, "p", true},
    };
    for (const WindowInputs& in : list)
        create(*form, in);
    click(*form, "cmdCopy");
    click(*form, "cmdEraseAll");
    QTRY_VERIFY(!systemClipboardText().isEmpty());
    PropertyListView* listView = propertyList(*form);
    listView->setFocus();
    QTest::keySequence(listView, QKeySequence::Paste);

    // A type that holds the default's mark is read as the code stands: "Double=2=1" is the
    // type Double with the default 2=1.
    QCOMPARE(listedRecords(),
             (std::vector<TProperty>{record("Count", "Int", "0", {"gets/sets"}, true, true, true),
                                     record("Sum", "Double", "2=1", {}, true, false, true, "p")}));
    QCOMPARE(takeErrors(),
             QStringList{"Propwright: Properties added: 2. Not taken: 2. Also in the class: "
                         "procedures 1.\n\n"
                         "Line 3: Statement not read: a declaration that does not read as names "
                         "with their types\n"
                         "Line 4: Property Left left out: its getter uses no field of the class"});
}

void PasteTest::copyEraseAllPasteGivesTheListBack()
{
    const WindowInputs list[] = {
        {"Count", "Int", "0", "gets/sets\n", true, true, "m_", true},
        {"Sum", "Double", "1", "one\n\ntwo\n", true, false, "", true},
        {"Ready", "Boolean", "True", "set only\n", false, true, "f", false},
        {"Hidden", "Int", "", "", false, false, "m_", true},
        {"Übergröße", "String", "\"ä\"", "ünïcödé\n", true, true, "m_", true},
    };
    for (const WindowInputs& in : list) {
        create(*form, in);
    }
    const QList<QStringList> rows = allRows(*form);
    const std::vector<TProperty> before = listedRecords();
    const QString code = paneText(*form);

    click(*form, "cmdCopy");
    click(*form, "cmdEraseAll");
    QCOMPARE(Properties.count(), 0u);
    // On Windows the clipboard takes the text by a message of its own.
    QTRY_COMPARE(systemClipboardText(), withCrLf(code));
    PropertyListView* listView = propertyList(*form);
    listView->setFocus();
    QTest::keySequence(listView, QKeySequence::Paste);

    QCOMPARE(listedRecords(), before);
    QCOMPARE(allRows(*form), rows);
    QCOMPARE(paneText(*form), code);
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
}

void PasteTest::pasteReadsTheClipboardItIsGiven_data()
{
    QTest::addColumn<QString>("holds"); // "nothing": there is no clipboard
    QTest::addColumn<QStringList>("names");
    QTest::newRow("no clipboard") << "nothing" << QStringList{"Count"};
    QTest::newRow("text") << "text" << QStringList{"Count", "Visible", "Title"};
    QTest::newRow("a copied file") << "file" << QStringList{"Count", "Visible", "Title"};
}

// Paste reads the clipboard through the same seam as Copy writes it: with another clipboard
// in the system's place, the system's text plays no part. Without a clipboard, Paste is not
// offered in the menu and Ctrl+V adds nothing.
void PasteTest::pasteReadsTheClipboardItIsGiven()
{
    QFETCH(QString, holds);
    QFETCH(QStringList, names);
    create(*form, CountInputs);
    setClipboardText(CountDeclaration + CountSubs);
    std::unique_ptr<QMimeData> data;
    if (holds == "text") {
        data = std::make_unique<QMimeData>();
        data->setText(withCrLf(TwoDeclarations + TwoSubs));
    } else if (holds == "file") {
        data = std::make_unique<QMimeData>();
        data->setUrls({QUrl::fromLocalFile(
            writeFile("copied.bas", withCrLf(TwoDeclarations + TwoSubs).toUtf8()))});
    }
    GivenClipboard given(std::move(data));
    Clipboard::setSystemForTesting(&given);

    openListMenu(*form, "empty");
    QCOMPARE(control<QAction>(*form, "mnuPasteProperties")->isEnabled(), holds != "nothing");
    listMenu(*form)->hide();
    PropertyListView* list = propertyList(*form);
    list->setFocus();
    QTest::keySequence(list, QKeySequence::Paste);

    QCOMPARE(rowNames(*form), names);
    QCOMPARE(Properties.count(), static_cast<std::size_t>(names.size()));
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
}

void PasteTest::keysAfterAPaste_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("key");
    for (const char* way : {"Create", "menu", "Ctrl+V", "drop text"}) {
        QTest::addRow("%s, Home", way) << way << int(Qt::Key_Home);
        QTest::addRow("%s, Down", way) << way << int(Qt::Key_Down);
    }
}

// After a paste, as after Create, no row is current: the list's keys act on the rows shown,
// Home and Down from nothing both select the first row.
void PasteTest::keysAfterAPaste()
{
    QFETCH(QString, way);
    QFETCH(int, key);
    if (way == "Create") {
        create(*form, CountInputs);
        create(*form, CountInputs);
    } else {
        pasteBy(way, TwoDeclarations + TwoSubs);
    }
    PropertyListView* list = propertyList(*form);
    QCOMPARE(rowCount(*form), 2);
    list->setFocus();
    QCOMPARE(selectedRow(*form), -1);
    QTest::keyClick(list, Qt::Key(key));
    QCOMPARE(selectedRow(*form), 0);
}

// A line separator or a paragraph separator ends a line of pasted code, as the code pane shows
// it and as Copy writes it: no help line holds one, so the pane, Copy and the list agree.
void PasteTest::lineSeparatorsEndLines()
{
    pasteBy("menu", QString("Private m_A As Int\r\n'one\u2028'two\u2029'three\r\n"
                            "Sub getA As Int\r\n\tReturn m_A\r\nEnd Sub\r\n\r\n"));
    QCOMPARE(allRows(*form),
             (QList<QStringList>{{"A", "Int", "", "true", "false", "one\r\ntwo\r\nthree\r\n"}}));
    QCOMPARE(paneText(*form),
             QString("Private m_A As Int\n'one\n'two\n'three\nSub getA As Int\n\tReturn m_A\nEnd "
                     "Sub\n\n"));
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
}

void PasteTest::pasteFieldsAsProperties_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<std::vector<TProperty>>("added");
    QTest::addColumn<QStringList>("messages");
    const QString app = QString("Propwright: ");
    QTest::newRow("menu, a class's globals")
        << "menu"
        << "Sub Class_Globals\r\n"
           "\t'the count\r\n"
           "\tPrivate fCount As Int = 0\r\n"
           "\tPrivate m_Name, m_Title As String ' shown\r\n"
           "\tDim items(3) As Int\r\n"
           "\tPublic Const Max As Int = 9\r\n"
           "End Sub\r\n"
        << QList<QStringList>{{"Count", "Int", "0", "true", "true", "the count\r\n"},
                              {"Name", "String", "", "true", "true", "shown\r\n"},
                              {"Title", "String", "", "true", "true", "shown\r\n"}}
        << std::vector<TProperty>{record("Count", "Int", "0", {"the count"}, true, true, false,
                                         "f"),
                                  record("Name", "String", "", {"shown"}, true, true, false, "m_"),
                                  record("Title", "String", "", {"shown"}, true, true, false, "m_")}
        << QStringList{app + "Properties added: 3. Not taken: 2. Also in the class: constants 1, "
                             "statements not read 1.\n\n"
                             "Line 5: Field items not read: a property does not hold an array\n"
                             "Line 6: Field Max not read: a constant has no setter"};
    QTest::newRow("Ctrl+Shift+V, the help box's lines")
        << "Ctrl+Shift+V"
        << "dim mVisible as Boolean"
        << QList<QStringList>{{"Visible", "Boolean", "", "true", "true", "from\r\nthe box\r\n"}}
        << std::vector<TProperty>{record("Visible", "Boolean", "", {"from", "the box"}, true, true,
                                         false, "m")}
        << QStringList{};
    QTest::newRow("no field at all")
        << "Ctrl+Shift+V"
        << "Sub Initialize\nEnd Sub\n"
        << QList<QStringList>{} << std::vector<TProperty>{}
        << QStringList{app + "Properties added: 0. Also in the class: procedures 1.\n\n"
                             "Whole text: No property code in these 2 lines."};
    // Of a whole class, Paste Fields as Properties takes the public fields, as the class's
    // callers see them; Paste All Fields as Properties its private ones too. A field that a
    // property of the class already uses is not made again.
    const QString wholeClass = "Public Title As String\n"
                               "Private mCount As Int\n"
                               "Private m_Size As Int\n"
                               "Sub getSize As Int\n"
                               "\tReturn m_Size\n"
                               "End Sub\n";
    QTest::newRow("a whole class's public fields")
        << "menu" << wholeClass
        << QList<QStringList>{{"Title", "String", "", "true", "true", "from\r\nthe box\r\n"}}
        << std::vector<TProperty>{record("Title", "String", "", {"from", "the box"}, true, true,
                                         false, "f")}
        << QStringList{};
    QTest::newRow("all of a whole class's fields")
        << "menu all" << wholeClass
        << QList<QStringList>{{"Title", "String", "", "true", "true", "from\r\nthe box\r\n"},
                              {"Count", "Int", "", "true", "true", "from\r\nthe box\r\n"}}
        << std::vector<TProperty>{record("Title", "String", "", {"from", "the box"}, true, true,
                                         false, "f"),
                                  record("Count", "Int", "", {"from", "the box"}, true, true, false,
                                         "m")}
        << QStringList{app + "Properties added: 2. Also in the class: properties 1.\n\n"
                             "Line 3: Field m_Size not made a property: a property of the class "
                             "already uses it"};
}

// Paste Fields as Properties makes a property with a getter and a setter of each declared
// field, with the prefix box's text, the help box's lines where the field has no comment and
// the change test as the check box stands; lines it cannot take are reported as Paste
// Properties reports them. The pasted properties are one step.
void PasteTest::pasteFieldsAsProperties()
{
    QFETCH(QString, way);
    QFETCH(QString, code);
    QFETCH(QList<QStringList>, rows);
    QFETCH(std::vector<TProperty>, added);
    QFETCH(QStringList, messages);
    create(*form, CountInputs);
    control<QLineEdit>(*form, "txtPrefix")->setText("f");
    control<QPlainTextEdit>(*form, "txtHelp")->setPlainText("from\nthe box");
    control<QCheckBox>(*form, "chkTest")->setChecked(false);
    const QStringList inputsBefore = inputs(*form);
    const QList<QStringList> rowsBefore = allRows(*form);

    setClipboardText(code);
    if (way.startsWith("menu")) {
        openListMenu(*form, "empty");
        const bool all = way == "menu all";
        const char* item = all ? "mnuPasteAllFields" : "mnuPasteFields";
        QAction* paste = control<QAction>(*form, item);
        QCOMPARE(paste->text(),
                 QString(all ? "Paste All Fields as Properties" : "Paste Fields as Properties"));
        // Paste Properties, then Paste Fields as Properties, then Paste All Fields.
        const QList<QAction*> actions = listMenu(*form)->actions();
        QCOMPARE(actions.value(actions.indexOf(paste) - 1),
                 control<QAction>(*form, all ? "mnuPasteFields" : "mnuPasteProperties"));
        clickInListMenu(*form, item);
    } else {
        PropertyListView* list = propertyList(*form);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    }

    QCOMPARE(allRows(*form), rowsBefore + rows);
    const std::vector<TProperty> all = listedRecords();
    QCOMPARE(std::vector<TProperty>(all.begin() + 1, all.end()), added);
    QCOMPARE(takeErrors(), messages);
    QCOMPARE(inputs(*form), inputsBefore);
    if (!added.empty())
        QCOMPARE(control<QAction>(*form, "mnuUndo")->text(),
                 QString(way == "menu all" ? "Undo Paste All Fields as Properties"
                                           : "Undo Paste Fields as Properties"));
}

QTEST_MAIN(PasteTest)
#include "paste_test.moc"
