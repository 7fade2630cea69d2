// The defaults when the code style changes: translated in the list's records, so that the pane
// and Edit give each in the new style's language and a change back gives them as typed; those
// that the new style has no exact form of stay as they stand and are told of once, and keep
// their own language for the next change; the inputs' default follows too, and records that an
// undone step brings back come back in the style in use.

#include "tests/support/formtesting.h"
#include "tests/support/windowtestcase.h"

#include "ui/services/stylesetting.h"
#include "ui/services/translations.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// A record as the user creates it: named P1, P2... in its order.
WindowInputs typed(int number, const QString& type, const QString& defaultValue)
{
    return {QString("P%1").arg(number), type, defaultValue, "", true, true, "m_", true};
}

QStringList defaultsOf(const TForm1& form)
{
    QStringList defaults;
    for (int row = 0; row < rowCount(form); ++row)
        defaults << rowTexts(form, row).value(2);
    return defaults;
}

const QString Told = "Propwright: Defaults that the %1 style has no exact form of stay as they "
                     "stand: %2.";

} // namespace

class StyleDefaultsTest : public WindowTestCase
{
    Q_OBJECT

private slots:
    void initTestCase();
    void defaultsFollowTheStyle_data();
    void defaultsFollowTheStyle();
    void untranslatedAreToldOnceAndKeepTheirLanguage();
    void theInputsDefaultFollows();
    void undoneStepsBringRecordsBackInTheStyleInUse();
    void toldInTheWindowsLanguage();

private:
    void beforeWindow() override
    {
        QFile::remove(settingsFile());
        QDir(settingsFile()).removeRecursively();
    }
    QString settingsFile() const { return settingsDir.filePath("propwright.ini"); }

    QTemporaryDir settingsDir;
};

void StyleDefaultsTest::initTestCase()
{
    QVERIFY(settingsDir.isValid());
    StyleSetting::keepInFile(settingsFile());
}

void StyleDefaultsTest::defaultsFollowTheStyle_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<QStringList>("defaults");
    QTest::addColumn<QStringList>("translated");
    QTest::addColumn<QStringList>("paneLines");

    QTest::newRow("VBA / VB6 to Gambas")
        << "mnuStyleVba"
        << "mnuStyleGambas"
        << QStringList{"String", "String", "Date", "Boolean", "Long", "Collection", "Variant"}
        << QStringList{"\"Say \"\"Hi\"\" first\"",
                       "\"a\" & vbLf & \"b\"",
                       "#1/2/2003#",
                       "True",
                       "&HFFFF&",
                       "New Collection",
                       "Null"}
        << QStringList{"\"Say \\\"Hi\\\" first\"",
                       "\"a\\nb\"",
                       "Date(2003, 1, 2)",
                       "TRUE",
                       "&HFFFF&",
                       "New Collection",
                       "Null"}
        << QStringList{"Private m_P1 As String = \"Say \\\"Hi\\\" first\"",
                       "Private m_P2 As String = \"a\\nb\"",
                       "Private m_P3 As Date = Date(2003, 1, 2)"};
    QTest::newRow("Gambas to VB.NET")
        << "mnuStyleGambas"
        << "mnuStyleVbnet" << QStringList{"String", "String", "Collection", "Collection", "Integer"}
        << QStringList{"\"C:\\\\dir\\\\\"", "\"tab\\tx\"", "New Collection", "Null", "&HFFFF&"}
        << QStringList{"\"C:\\dir\\\"", "\"tab\" & Microsoft.VisualBasic.vbTab & \"x\"",
                       "New Collection()", "Nothing", "&HFFFF"}
        << QStringList{"Private m_P2 As String = \"tab\" & Microsoft.VisualBasic.vbTab & \"x\"",
                       "Private m_P3 As New Collection()", "Private m_P4 As Collection = Nothing"};
    QTest::newRow("VB.NET to the default style")
        << "mnuStyleVbnet"
        << "mnuStyleSub" << QStringList{"String", "Object", "Boolean"}
        << QStringList{"\"a\" & Microsoft.VisualBasic.vbCrLf", "Nothing", "False"}
        << QStringList{"\"a\" & Chr(13) & Chr(10)", "Null", "False"}
        << QStringList{"Private m_P1 As String=\"a\" & Chr(13) & Chr(10)",
                       "Private m_P2 As Object=Null"};
}

void StyleDefaultsTest::defaultsFollowTheStyle()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QStringList, types);
    QFETCH(QStringList, defaults);
    QFETCH(QStringList, translated);
    QFETCH(QStringList, paneLines);
    trigger(*form, qPrintable(from));
    for (int i = 0; i < types.size(); ++i)
        create(*form, typed(i + 1, types[i], defaults[i]));
    QCOMPARE(defaultsOf(*form), defaults);

    trigger(*form, qPrintable(to));
    QCOMPARE(defaultsOf(*form), translated);
    const QStringList pane = paneText(*form).split('\n');
    for (const QString& line : paneLines)
        QVERIFY2(pane.contains(line), qPrintable(line + "\nnot in\n" + pane.join('\n')));

    // Edit gives the record's default in the new language; undone, the record is back.
    clickRow(*form, 0);
    trigger(*form, "mnuEdit");
    QCOMPARE(control<QLineEdit>(*form, "txtDefaultValue")->text(), translated.first());
    trigger(*form, "mnuUndo");
    QCOMPARE(defaultsOf(*form), translated);

    // Back again, every default is as it was typed.
    trigger(*form, qPrintable(from));
    QCOMPARE(defaultsOf(*form), defaults);
}

void StyleDefaultsTest::untranslatedAreToldOnceAndKeepTheirLanguage()
{
    trigger(*form, "mnuStyleVba");
    create(*form, typed(1, "Variant", "Empty"));
    create(*form, typed(2, "Date", "Now()"));
    create(*form, typed(3, "String", "\"a\"\"b\""));
    const QStringList typedDefaults{"Empty", "Now()", "\"a\"\"b\""};

    trigger(*form, "mnuStyleGambas");
    QCOMPARE(takeErrors(), QStringList{Told.arg("Gambas", "P1, P2")});
    QCOMPARE(defaultsOf(*form), (QStringList{"Empty", "Now()", "\"a\\\"b\""}));
    // The pane holds them as they stand.
    QVERIFY(paneText(*form).contains("Private m_P1 As Variant = Empty\n"));

    // Back in their own language, they are right again, and nothing is told.
    trigger(*form, "mnuStyleVba");
    QCOMPARE(takeErrors(), QStringList());
    QCOMPARE(defaultsOf(*form), typedDefaults);

    // From Gambas to VB.NET, the one kept is read in its own language, VBA's.
    trigger(*form, "mnuStyleGambas");
    QCOMPARE(takeErrors().size(), 1);
    trigger(*form, "mnuStyleVbnet");
    QCOMPARE(takeErrors(), QStringList{Told.arg("VB.NET", "P2")});
    QCOMPARE(defaultsOf(*form), (QStringList{"Nothing", "Now()", "\"a\"\"b\""}));
}

void StyleDefaultsTest::theInputsDefaultFollows()
{
    trigger(*form, "mnuStyleVba");
    setInputs(*form, typed(1, "String", "\"x\"\"y\""));
    trigger(*form, "mnuStyleGambas");
    QCOMPARE(control<QLineEdit>(*form, "txtDefaultValue")->text(), QString("\"x\\\"y\""));
    // Create takes it in the style in use.
    click(*form, "cmdCreate");
    QCOMPARE(defaultsOf(*form), QStringList{"\"x\\\"y\""});

    // One that the new style has no form of stays, and is told by the name typed.
    setInputs(*form, typed(2, "Variant", "Null"));
    trigger(*form, "mnuStyleVbnet");
    QCOMPARE(takeErrors(), QStringList{Told.arg("VB.NET", "P2")});
    QCOMPARE(control<QLineEdit>(*form, "txtDefaultValue")->text(), QString("Null"));
    // Without a name yet, the box is named.
    control<QLineEdit>(*form, "txtPropertyName")->clear();
    control<QLineEdit>(*form, "txtDefaultValue")->setText("Now()");
    trigger(*form, "mnuStyleSub");
    QCOMPARE(takeErrors(), QStringList{Told.arg("Sub get/set", "the Default box")});
}

void StyleDefaultsTest::undoneStepsBringRecordsBackInTheStyleInUse()
{
    trigger(*form, "mnuStyleVba");
    create(*form, typed(1, "String", "\"a\"\"b\""));
    create(*form, typed(2, "Variant", "Empty"));

    // A Delete undone after the change.
    clickRow(*form, 0);
    trigger(*form, "mnuDelete");
    trigger(*form, "mnuStyleGambas");
    QCOMPARE(takeErrors(), QStringList{Told.arg("Gambas", "P2")});
    trigger(*form, "mnuUndo");
    QCOMPARE(defaultsOf(*form), (QStringList{"\"a\\\"b\"", "Empty"}));
    QVERIFY(paneText(*form).contains("Private m_P1 As String = \"a\\\"b\"\n"));

    // An Edit undone after the change: the record and the inputs from before it both come back
    // in the style in use.
    setInputs(*form, typed(3, "String", "\"x\\ty\""));
    clickRow(*form, 0);
    trigger(*form, "mnuEdit");
    trigger(*form, "mnuStyleVba");
    QCOMPARE(control<QLineEdit>(*form, "txtDefaultValue")->text(), QString("\"a\"\"b\""));
    trigger(*form, "mnuUndo");
    QCOMPARE(defaultsOf(*form), (QStringList{"\"a\"\"b\"", "Empty"}));
    QCOMPARE(control<QLineEdit>(*form, "txtDefaultValue")->text(),
             QString("\"x\" & vbTab & \"y\""));

    // A record out of the list whose default has no form in the style it comes back to is told
    // of then; it keeps its language.
    clickRow(*form, 1);
    trigger(*form, "mnuDelete");
    trigger(*form, "mnuStyleGambas");
    QCOMPARE(takeErrors(), QStringList());
    trigger(*form, "mnuUndo");
    QCOMPARE(takeErrors(), QStringList{Told.arg("Gambas", "P2")});
    QCOMPARE(defaultsOf(*form), (QStringList{"\"a\\\"b\"", "Empty"}));
    trigger(*form, "mnuStyleVba");
    QCOMPARE(takeErrors(), QStringList());
    QCOMPARE(defaultsOf(*form), (QStringList{"\"a\"\"b\"", "Empty"}));
}

void StyleDefaultsTest::toldInTheWindowsLanguage()
{
    trigger(*form, "mnuStyleVba");
    create(*form, typed(1, "Variant", "Empty"));
    control<QLineEdit>(*form, "txtPropertyName")->clear();
    Translations::install(QLocale("de_DE"));
    trigger(*form, "mnuStyleGambas");
    Translations::install(QLocale::c());
    QCOMPARE(takeErrors(), QStringList{"Propwright: Defaults, für die der Stil Gambas keine genaue "
                                       "Form hat, bleiben, wie sie sind: P1, das Default-Feld."});
}

QTEST_MAIN(StyleDefaultsTest)
#include "styledefaults_test.moc"
