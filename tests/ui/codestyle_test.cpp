// The code styles in the window: the code pane's Code Style submenu, the pane and Copy in each
// style, the type box's list, Paste Properties and the choice kept for the next start.

#include "tests/support/formtesting.h"
#include "tests/support/windowtestcase.h"

#include "tests/support/clipboardtext.h"
#include "ui/services/stylesetting.h"

#include <QActionGroup>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>

namespace {

// Count (Long, default 0, help, change test) and Items (Collection, a default, no help, no
// test), as the user creates them.
const WindowInputs Count{"Count", "Long", "0", "gets/sets", true, true, "m_", true};
const WindowInputs Items{"Items", "Collection", "New Collection", "", true, true, "m_", false};

const QString SubText = "Private m_Items As Collection=New Collection\n"
                        "Private m_Count As Long=0\n"
                        "'gets/sets\n"
                        "Sub getCount As Long\n"
                        "\tReturn m_Count\n"
                        "End Sub\n"
                        "\n"
                        "'gets/sets\n"
                        "Sub setCount(value As Long)\n"
                        "\tIf m_Count<>value Then 'lets see if its changed\n"
                        "\t\tm_Count = value\n"
                        "\tEnd If\n"
                        "End Sub\n"
                        "Sub getItems As Collection\n"
                        "\tReturn m_Items\n"
                        "End Sub\n"
                        "\n"
                        "Sub setItems(value As Collection)\n"
                        "\tm_Items = value\n"
                        "End Sub\n";

const QString VbaText = "Private m_Count As Long\n"
                        "Private m_Items As Collection\n"
                        "\n"
                        "Private Sub Class_Initialize()\n"
                        "    m_Count = 0\n"
                        "    Set m_Items = New Collection\n"
                        "End Sub\n"
                        "\n"
                        "'gets/sets\n"
                        "Public Property Get Count() As Long\n"
                        "    Count = m_Count\n"
                        "End Property\n"
                        "\n"
                        "'gets/sets\n"
                        "Public Property Let Count(ByVal value As Long)\n"
                        "    If m_Count <> value Then\n"
                        "        m_Count = value\n"
                        "    End If\n"
                        "End Property\n"
                        "\n"
                        "Public Property Get Items() As Collection\n"
                        "    Set Items = m_Items\n"
                        "End Property\n"
                        "\n"
                        "Public Property Set Items(ByVal value As Collection)\n"
                        "    Set m_Items = value\n"
                        "End Property\n"
                        "\n";

const QString GambasText = "'' gets/sets\n"
                           "Property Count As Long\n"
                           "Property Items As Collection\n"
                           "\n"
                           "Private m_Count As Long = 0\n"
                           "Private m_Items As Collection = New Collection\n"
                           "\n"
                           "Private Function Count_Read() As Long\n"
                           "  Return m_Count\n"
                           "End\n"
                           "\n"
                           "Private Sub Count_Write(Value As Long)\n"
                           "  If m_Count <> Value Then\n"
                           "    m_Count = Value\n"
                           "  Endif\n"
                           "End\n"
                           "\n"
                           "Private Function Items_Read() As Collection\n"
                           "  Return m_Items\n"
                           "End\n"
                           "\n"
                           "Private Sub Items_Write(Value As Collection)\n"
                           "  m_Items = Value\n"
                           "End\n"
                           "\n";

const QString VbnetText = "Private m_Count As Long = 0\n"
                          "Private m_Items As New Collection()\n"
                          "\n"
                          "''' <summary>\n"
                          "''' gets/sets\n"
                          "''' </summary>\n"
                          "Public Property Count As Long\n"
                          "    Get\n"
                          "        Return m_Count\n"
                          "    End Get\n"
                          "    Set(value As Long)\n"
                          "        If m_Count <> value Then\n"
                          "            m_Count = value\n"
                          "        End If\n"
                          "    End Set\n"
                          "End Property\n"
                          "\n"
                          "Public Property Items As Collection\n"
                          "    Get\n"
                          "        Return m_Items\n"
                          "    End Get\n"
                          "    Set(value As Collection)\n"
                          "        m_Items = value\n"
                          "    End Set\n"
                          "End Property\n"
                          "\n";

const char* const StyleActions[] = {"mnuStyleSub", "mnuStyleVba", "mnuStyleGambas",
                                    "mnuStyleVbnet"};

// The same list as VB.NET code by hand: its field prefix, its blocks.
const QString VbNetText = "Private m_Count As Long = 0\r\n"
                          "Private m_Items As New Collection\r\n"
                          "\r\n"
                          "''' <summary>\r\n"
                          "''' gets/sets\r\n"
                          "''' </summary>\r\n"
                          "Public Property Count As Long\r\n"
                          "    Get\r\n"
                          "        Return m_Count\r\n"
                          "    End Get\r\n"
                          "    Set(value As Long)\r\n"
                          "        If m_Count <> value Then m_Count = value\r\n"
                          "    End Set\r\n"
                          "End Property\r\n"
                          "Public Property Items As Collection\r\n"
                          "    Get\r\n"
                          "        Return m_Items\r\n"
                          "    End Get\r\n"
                          "    Set(value As Collection)\r\n"
                          "        If Not Object.Equals(m_Items, value) Then m_Items = value\r\n"
                          "    End Set\r\n"
                          "End Property\r\n";

} // namespace

class CodeStyleTest : public WindowTestCase
{
    Q_OBJECT

private slots:
    void initTestCase();

    void menuOpensFromMouseAndKeys_data();
    void menuOpensFromMouseAndKeys();
    void chosenFromTheKeyboard_data();
    void chosenFromTheKeyboard();
    void choiceRewritesThePaneAndCopy_data();
    void choiceRewritesThePaneAndCopy();
    void choiceKeptAcrossARestart();
    void choiceKeptWhereThePlatformKeepsIt();
    void brokenSettingsAreIgnored_data();
    void brokenSettingsAreIgnored();
    void typeListPerStyle_data();
    void typeListPerStyle();
    void pasteReadsEveryStyle_data();
    void pasteReadsEveryStyle();

private:
    // Each test function starts as on the first start: no choice kept.
    void beforeWindow() override
    {
        QFile::remove(settingsFile());
        QDir(settingsFile()).removeRecursively();
    }
    QMenu* openPaneMenu(const QString& how);
    QString settingsFile() const { return settingsDir.filePath("propwright.ini"); }

    QTemporaryDir settingsDir;
};

void CodeStyleTest::initTestCase()
{
    QVERIFY(settingsDir.isValid());
    StyleSetting::keepInFile(settingsFile());
}

QMenu* CodeStyleTest::openPaneMenu(const QString& how)
{
    auto* pane = control<QPlainTextEdit>(*form, "txtCode");
    pane->setFocus();
    if (how == "right-click") {
        QTest::mouseClick(form->windowHandle(), Qt::RightButton, {},
                          pane->viewport()->mapTo(form.get(), QPoint(20, 20)));
    } else if (how == "menu key") {
        // What the window system makes of the menu key (the offscreen platform has no key for
        // it; tests/x11 presses the real one).
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                pane->viewport()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(pane->viewport(), &event);
    } else {
        QTest::keyClick(pane, Qt::Key_F10, Qt::ShiftModifier);
    }
    // Null when no menu opens; the caller fails on it.
    QMenu* menu = nullptr;
    const bool open = QTest::qWaitFor([&] {
        menu = pane->findChild<QMenu*>("codePaneMenu");
        return menu && menu->isVisible();
    });
    return open ? menu : nullptr;
}

void CodeStyleTest::menuOpensFromMouseAndKeys_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("right-click") << "right-click";
    QTest::newRow("menu key") << "menu key";
    QTest::newRow("Shift+F10") << "Shift+F10";
}

void CodeStyleTest::menuOpensFromMouseAndKeys()
{
    QFETCH(QString, how);
    QMenu* menu = openPaneMenu(how);
    QVERIFY(menu);
    // The text edit's own entries first, then a separator and the submenu.
    const QList<QAction*> actions = menu->actions();
    QVERIFY(actions.size() > 2);
    QVERIFY(actions.at(0)->text().contains("Undo"));
    QVERIFY(actions.at(actions.size() - 2)->isSeparator());
    QCOMPARE(actions.last()->menu(), control<QMenu>(*form, "mnuCodeStyle"));
    QCOMPARE(actions.last()->text(), QString("Code Style"));

    QStringList texts;
    for (const QAction* action : actions.last()->menu()->actions()) {
        texts << action->text();
        QVERIFY(action->isCheckable());
        QVERIFY(action->actionGroup() && action->actionGroup()->isExclusive());
    }
    QCOMPARE(texts, QStringList({"Sub get/set", "VBA / VB6", "Gambas", "VB.NET"}));
    QVERIFY(control<QAction>(*form, "mnuStyleSub")->isChecked());
    // A second request while the menu is open, as Windows sends after Shift+F10, opens no
    // second menu.
    auto* pane = control<QPlainTextEdit>(*form, "txtCode");
    QContextMenuEvent again(QContextMenuEvent::Keyboard, QPoint(5, 5),
                            pane->viewport()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(pane->viewport(), &again);
    QCOMPARE(pane->findChildren<QMenu*>("codePaneMenu").size(), 1);
    menu->close();
    // Each opening makes its own menu and lets it go when it closes.
    QTRY_VERIFY(!form->findChild<QMenu*>("codePaneMenu"));
}

void CodeStyleTest::chosenFromTheKeyboard_data()
{
    QTest::addColumn<int>("downs");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("pane");
    QTest::newRow("VBA / VB6, the second") << 1 << "mnuStyleVba" << VbaText;
    QTest::newRow("VB.NET, the last") << 3 << "mnuStyleVbnet" << VbnetText;
}

// The whole way by keys: the menu key, Up to the submenu (the last entry), Right into it, Down
// to the style and Enter.
void CodeStyleTest::chosenFromTheKeyboard()
{
    QFETCH(int, downs);
    QFETCH(QString, action);
    QFETCH(QString, pane);
    create(*form, Count);
    create(*form, Items);
    QMenu* menu = openPaneMenu("menu key");
    QVERIFY(menu);
    QTest::keyClick(menu, Qt::Key_Up);
    QTRY_COMPARE(menu->activeAction(), menu->actions().last());
    QTest::keyClick(menu, Qt::Key_Right);
    auto* styles = control<QMenu>(*form, "mnuCodeStyle");
    QTRY_VERIFY(styles->isVisible());
    QTRY_COMPARE(styles->activeAction(), control<QAction>(*form, "mnuStyleSub"));
    for (int i = 0; i < downs; ++i)
        QTest::keyClick(styles, Qt::Key_Down);
    QTest::keyClick(styles, Qt::Key_Return);
    QTRY_VERIFY(!styles->isVisible());
    for (const char* name : StyleActions)
        QCOMPARE(control<QAction>(*form, name)->isChecked(), action == name);
    QCOMPARE(paneText(*form), pane);
}

void CodeStyleTest::choiceRewritesThePaneAndCopy_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("pane");
    QTest::addColumn<QString>("lineBreak");
    QTest::addColumn<QString>("itemsDefault"); // Items' default in the style's language
    const QString asNew = "New Collection";
    QTest::newRow("Sub get/set") << "mnuStyleSub" << SubText << "\r\n" << asNew;
    QTest::newRow("VBA / VB6") << "mnuStyleVba" << VbaText << "\r\n" << asNew;
    // Text on the Windows clipboard has CR LF line breaks, whatever the program gives it.
#ifdef Q_OS_WIN
    QTest::newRow("Gambas") << "mnuStyleGambas" << GambasText << "\r\n" << asNew;
#else
    QTest::newRow("Gambas") << "mnuStyleGambas" << GambasText << "\n" << asNew;
#endif
    // VB.NET's New calls the constructor with its parentheses.
    QTest::newRow("VB.NET") << "mnuStyleVbnet" << VbnetText << "\r\n" << asNew + "()";
}

void CodeStyleTest::choiceRewritesThePaneAndCopy()
{
    QFETCH(QString, action);
    QFETCH(QString, pane);
    QFETCH(QString, lineBreak);
    QFETCH(QString, itemsDefault);
    create(*form, Count);
    create(*form, Items);
    QCOMPARE(paneText(*form), SubText);

    // From another style, so that every choice changes the pane.
    trigger(*form, action == "mnuStyleGambas" ? "mnuStyleVba" : "mnuStyleGambas");
    trigger(*form, qPrintable(action));
    QCOMPARE(paneText(*form), pane);
    for (const char* name : StyleActions)
        QCOMPARE(control<QAction>(*form, name)->isChecked(), action == name);
    // The list is the same, its defaults in the style's language.
    QCOMPARE(rowTexts(*form, 1),
             QStringList({"Items", "Collection", itemsDefault, "true", "true", ""}));

    QGuiApplication::clipboard()->setText("held before");
    click(*form, "cmdCopy");
    QCOMPARE(systemClipboardText(), QString(pane).replace("\n", lineBreak));

    // Create writes in the chosen style too.
    click(*form, "cmdEraseAll");
    control<QPlainTextEdit>(*form, "txtCode")->clear();
    create(*form, Count);
    WindowInputs items = Items;
    items.defaultValue = itemsDefault;
    create(*form, items);
    QCOMPARE(paneText(*form), pane);
}

void CodeStyleTest::choiceKeptAcrossARestart()
{
    trigger(*form, "mnuStyleGambas");
    QVERIFY(QFile::exists(settingsFile()));
    restart();
    QVERIFY(control<QAction>(*form, "mnuStyleGambas")->isChecked());
    QVERIFY(!control<QAction>(*form, "mnuStyleSub")->isChecked());
    QCOMPARE(itemTexts(control<QComboBox>(*form, "cboType")),
             typesOf(codeStyle(CodeStyleId::Gambas)));
    create(*form, Items);
    QCOMPARE(paneText(*form), QString("Property Items As Collection\n"
                                      "\n"
                                      "Private m_Items As Collection = New Collection\n"
                                      "\n"
                                      "Private Function Items_Read() As Collection\n"
                                      "  Return m_Items\n"
                                      "End\n"
                                      "\n"
                                      "Private Sub Items_Write(Value As Collection)\n"
                                      "  m_Items = Value\n"
                                      "End\n"
                                      "\n"));

    // And back to the default, which is kept as well.
    trigger(*form, "mnuStyleSub");
    restart();
    QVERIFY(control<QAction>(*form, "mnuStyleSub")->isChecked());
    QCOMPARE(itemTexts(control<QComboBox>(*form, "cboType")), typesOf(defaultCodeStyle()));
}

// The setting where the program keeps it, as the application names it: a file under the user's
// configuration folder (here one of the test's own), the registry on Windows. VB.NET, the last
// style, is kept and comes back at the next start.
void CodeStyleTest::choiceKeptWhereThePlatformKeepsIt()
{
    const QString organization = QCoreApplication::organizationName();
    const QString application = QCoreApplication::applicationName();
    QCoreApplication::setOrganizationName("Propwright");
    QCoreApplication::setApplicationName("propwright");
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
#ifdef Q_OS_WIN
    const QString key = "HKEY_CURRENT_USER\\Software\\Propwright\\propwright";
    const QVariant before = QSettings(key, QSettings::NativeFormat).value("codeStyle");
#endif
    StyleSetting::keepInFile({});
    const auto putBack = qScopeGuard([&] {
#ifdef Q_OS_WIN
        QSettings registry(key, QSettings::NativeFormat);
        if (before.isValid())
            registry.setValue("codeStyle", before);
        else
            registry.remove("codeStyle");
#endif
        StyleSetting::keepInFile(settingsFile());
        QCoreApplication::setOrganizationName(organization);
        QCoreApplication::setApplicationName(application);
    });

    restart();
    trigger(*form, "mnuStyleVbnet");
#ifdef Q_OS_WIN
    QCOMPARE(QSettings(key, QSettings::NativeFormat).value("codeStyle").toString(),
             QString("vbnet"));
#else
    QFile kept(home.filePath("Propwright/propwright.conf"));
    QVERIFY2(kept.open(QIODevice::ReadOnly), qPrintable(kept.fileName()));
    QVERIFY(kept.readAll().split('\n').contains("codeStyle=vbnet"));
#endif
    restart();
    QVERIFY(control<QAction>(*form, "mnuStyleVbnet")->isChecked());
    QCOMPARE(itemTexts(control<QComboBox>(*form, "cboType")),
             typesOf(codeStyle(CodeStyleId::VbNet)));
    create(*form, Count);
    QVERIFY(paneText(*form).startsWith("Private m_Count As Long = 0\n"));
}

void CodeStyleTest::brokenSettingsAreIgnored_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("directory");
    QTest::newRow("unknown style") << QByteArray("[General]\ncodeStyle=cobol\n") << false;
    QTest::newRow("window's name, not the kept one")
        << QByteArray("[General]\ncodeStyle=Gambas\n") << false;
    QTest::newRow("empty value") << QByteArray("[General]\ncodeStyle=\n") << false;
    QTest::newRow("a list for a name") << QByteArray("[General]\ncodeStyle=vba, gambas\n") << false;
    QTest::newRow("binary garbage") << QByteArray("\x00\xff[\x01=\n\xfe]]]==\x00"
                                                  "codeStyle",
                                                  22)
                                    << false;
    QTest::newRow("unreadable: a folder in its place") << QByteArray() << true;
}

void CodeStyleTest::brokenSettingsAreIgnored()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, directory);
    form.reset();
    if (directory) {
        QVERIFY(QDir().mkpath(settingsFile()));
    } else {
        QFile file(settingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(contents), contents.size());
    }
    restart();
    QVERIFY(control<QAction>(*form, "mnuStyleSub")->isChecked());
    QCOMPARE(itemTexts(control<QComboBox>(*form, "cboType")), typesOf(defaultCodeStyle()));
    create(*form, Items);
    QVERIFY(paneText(*form).startsWith("Private m_Items As Collection=New Collection\n"));
    // A choice still works in the window, whether or not it can be kept.
    trigger(*form, "mnuStyleVba");
    QVERIFY(paneText(*form).startsWith("Private m_Items As Collection\n\n"));
}

void CodeStyleTest::typeListPerStyle_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("completed");
    QTest::addColumn<int>("item");
    QTest::newRow("Sub get/set") << "mnuStyleSub" << typesOf(codeStyle(CodeStyleId::SubGetSet))
                                 << "scr"
                                 << "scrollView" << 12;
    QTest::newRow("VBA / VB6") << "mnuStyleVba" << typesOf(codeStyle(CodeStyleId::Vba)) << "cur"
                               << "currency" << 3;
    QTest::newRow("Gambas") << "mnuStyleGambas" << typesOf(codeStyle(CodeStyleId::Gambas)) << "FL"
                            << "FLoat" << 4;
    QTest::newRow("VB.NET") << "mnuStyleVbnet" << typesOf(codeStyle(CodeStyleId::VbNet))
                            << "System.T"
                            << "System.TimeSpan" << 14;
}

void CodeStyleTest::typeListPerStyle()
{
    QFETCH(QString, action);
    QFETCH(QStringList, types);
    QFETCH(QString, typed);
    QFETCH(QString, completed);
    QFETCH(int, item);
    auto* box = control<QComboBox>(*form, "cboType");
    // A type of the user's own stays in the box across the change.
    typeInto(box->lineEdit(), "MyType");
    trigger(*form, action == "mnuStyleGambas" ? "mnuStyleVba" : "mnuStyleGambas");
    trigger(*form, qPrintable(action));
    QCOMPARE(box->currentText(), QString("MyType"));
    QCOMPARE(box->currentIndex(), -1);

    QCOMPARE(itemTexts(box), types);

    // Inline completion works on the new list, keeping the typed capitals.
    typeInto(box->lineEdit(), typed);
    QCOMPARE(box->currentText(), completed);
    QCOMPARE(box->lineEdit()->selectedText(), completed.mid(typed.size()));
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    QCOMPARE(box->currentIndex(), item);
    // An item's name that the new list also has stays the current item after another change.
    trigger(*form, action == "mnuStyleGambas" ? "mnuStyleVba" : "mnuStyleGambas");
    QCOMPARE(box->currentText(), completed);
}

void CodeStyleTest::pasteReadsEveryStyle_data()
{
    QTest::addColumn<QString>("inUse");
    QTest::addColumn<QString>("paste");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<QStringList>>("rows");
    const QList<QStringList> countAndItems{
        {"Count", "Long", "0", "true", "true", "gets/sets\r\n"},
        {"Items", "Collection", "New Collection", "true", "true", ""}};
    const QString properties = "mnuPasteProperties";
    QTest::newRow("VBA in the default style")
        << "mnuStyleSub" << properties << QString(VbaText).replace("\n", "\r\n") << countAndItems;
    QTest::newRow("Gambas in the default style")
        << "mnuStyleSub" << properties << GambasText << countAndItems;
    QTest::newRow("Gambas in VBA") << "mnuStyleVba" << properties << GambasText << countAndItems;
    QTest::newRow("default text in Gambas")
        << "mnuStyleGambas" << properties << QString(SubText).replace("\n", "\r\n")
        << countAndItems;
    QTest::newRow("VB.NET in the default style")
        << "mnuStyleSub" << properties << VbNetText << countAndItems;
    QTest::newRow("VBA in VB.NET")
        << "mnuStyleVbnet" << properties << QString(VbaText).replace("\n", "\r\n") << countAndItems;
    QTest::newRow("Gambas in VB.NET")
        << "mnuStyleVbnet" << properties << GambasText << countAndItems;
    // A declaration alone reads in every style; the window's style decides how.
    QTest::newRow("a declaration in Gambas")
        << "mnuStyleGambas" << properties << "Private m_A As Long = 5\n"
        << QList<QStringList>{{"A", "Long", "5", "false", "false", ""}};
    QTest::newRow("a declaration in the default style")
        << "mnuStyleSub" << properties << "Private m_A As Long = 5\n"
        << QList<QStringList>{{"A", "Long", "5", "false", "false", ""}};
    // VB.NET code is not read back yet: in the VB.NET style a text is read as in the default.
    QTest::newRow("a declaration in VB.NET")
        << "mnuStyleVbnet" << properties << "Private m_A As Long = 5\n"
        << QList<QStringList>{{"A", "Long", "5", "false", "false", ""}};
    QTest::newRow("VBA in VB.NET")
        << "mnuStyleVbnet" << properties << QString(VbaText).replace("\n", "\r\n") << countAndItems;
    // A VBA setter and a default getter of one field: each style reads its own, and the two
    // readings tie, so the window's style decides.
    const QString twoStyles = "Private m_B As Long\n"
                              "Public Property Let B(ByVal value As Long)\n"
                              "    m_B = value\n"
                              "End Property\n"
                              "Sub getB As Long\n"
                              "\tReturn m_B\n"
                              "End Sub\n";
    QTest::newRow("two styles in VBA")
        << "mnuStyleVba" << properties << twoStyles
        << QList<QStringList>{{"B", "Long", "", "false", "true", ""}};
    QTest::newRow("two styles in the default style")
        << "mnuStyleSub" << properties << twoStyles
        << QList<QStringList>{{"B", "Long", "", "true", "false", ""}};
}

void CodeStyleTest::pasteReadsEveryStyle()
{
    QFETCH(QString, inUse);
    QFETCH(QString, paste);
    QFETCH(QString, text);
    QFETCH(QList<QStringList>, rows);
    trigger(*form, qPrintable(inUse));
    QGuiApplication::clipboard()->setText(text);
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), text);
    propertyList(*form)->setFocus();
    trigger(*form, qPrintable(paste));
    QCOMPARE(rowCount(*form), rows.size());
    for (int r = 0; r < rows.size(); ++r)
        QCOMPARE(rowTexts(*form, r), rows[r]);
}

QTEST_MAIN(CodeStyleTest)
#include "codestyle_test.moc"
