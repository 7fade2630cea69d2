// propwright-gen as a script runs it: the real executable, its arguments and standard input,
// and exactly what it writes to standard output and standard error and how it ends.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

namespace {

struct Result
{
    QByteArray out;
    QByteArray err;
    int status = -1;
};

// Runs the program in the test data folder, so files are named there as the messages name them.
Result run(const QStringList& arguments, const QByteArray& input)
{
    QProcess process;
    process.setWorkingDirectory(QStringLiteral(PROPWRIGHT_CLI_DATA));
    process.start(QStringLiteral(PROPWRIGHT_GEN), arguments);
    // A run that did not end normally says why in the test's output, before its rows fail.
    if (!process.waitForStarted(60000)) {
        qWarning("propwright-gen did not start: %s", qPrintable(process.errorString()));
        return {};
    }
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        qWarning("propwright-gen did not end normally: %s (exit code %d)",
                 qPrintable(process.errorString()), process.exitCode());
        return {};
    }
    return {process.readAllStandardOutput(), process.readAllStandardError(), process.exitCode()};
}

QByteArray dataFile(const QString& name)
{
    QFile file(QStringLiteral(PROPWRIGHT_CLI_DATA "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The columns every table of invocations shares.
void invocationColumns()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");
    QTest::addColumn<int>("status");
}

void checkInvocation()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    const Result result = run(arguments, input);
    QTEST(result.out, "out");
    QTEST(result.err, "err");
    QTEST(result.status, "status");
}

// The code text of data/table.json, lines ending in CR LF.
const QByteArray TableCode = "Private fFlag As Boolean\r\n"
                             "Private Größe As String=\"leer\"\r\n"
                             "Private m_Count As Integer=0\r\n"
                             "'gets/sets\r\n"
                             "Sub getCount As Integer\r\n"
                             "\tReturn m_Count\r\n"
                             "End Sub\r\n"
                             "\r\n"
                             "'gets/sets\r\n"
                             "Sub setCount(value As Integer)\r\n"
                             "\tIf m_Count<>value Then 'lets see if its changed\r\n"
                             "\t\tm_Count = value\r\n"
                             "\tEnd If\r\n"
                             "End Sub\r\n"
                             "'Breite\tin mm\r\n"
                             "'€ and \\ path\r\n"
                             "Sub getGröße As String\r\n"
                             "\tReturn Größe\r\n"
                             "End Sub\r\n"
                             "\r\n"
                             "\r\n"
                             "Sub setFlag(value As Boolean)\r\n"
                             "\tfFlag = value\r\n"
                             "End Sub\r\n";

// One record with the window's starting choices, as a code text with LF breaks and as JSON.
const QByteArray SizeCode = "Private m_Size As Long=1\n"
                            "'gets/sets\n"
                            "Sub getSize As Long\n"
                            "\tReturn m_Size\n"
                            "End Sub\n"
                            "\n"
                            "'gets/sets\n"
                            "Sub setSize(value As Long)\n"
                            "\tIf m_Size<>value Then 'lets see if its changed\n"
                            "\t\tm_Size = value\n"
                            "\tEnd If\n"
                            "End Sub\n";
const QByteArray SizeJson = "[\n"
                            "    {\n"
                            "        \"name\": \"Size\",\n"
                            "        \"type\": \"Long\",\n"
                            "        \"default\": \"1\",\n"
                            "        \"read\": true,\n"
                            "        \"write\": true,\n"
                            "        \"help\": [\n"
                            "            \"gets/sets\"\n"
                            "        ],\n"
                            "        \"prefix\": \"m_\",\n"
                            "        \"test\": true,\n"
                            "        \"notify\": false,\n        \"valuetype\": false\n"
                            "    }\n"
                            "]\n";
const QByteArray SizeTable = "[{\"name\": \"Size\", \"type\": \"Long\", \"default\": \"1\"}]";

// The same record in the other styles.
const QByteArray SizeVbaCode = "Private m_Size As Long\r\n"
                               "\r\n"
                               "Private Sub Class_Initialize()\r\n"
                               "    m_Size = 1\r\n"
                               "End Sub\r\n"
                               "\r\n"
                               "'gets/sets\r\n"
                               "Public Property Get Size() As Long\r\n"
                               "    Size = m_Size\r\n"
                               "End Property\r\n"
                               "\r\n"
                               "'gets/sets\r\n"
                               "Public Property Let Size(ByVal value As Long)\r\n"
                               "    If m_Size <> value Then\r\n"
                               "        m_Size = value\r\n"
                               "    End If\r\n"
                               "End Property\r\n"
                               "\r\n";
const QByteArray SizeGambasCode = "'' gets/sets\n"
                                  "Property Size As Long\n"
                                  "\n"
                                  "Private m_Size As Long = 1\n"
                                  "\n"
                                  "Private Function Size_Read() As Long\n"
                                  "  Return m_Size\n"
                                  "End\n"
                                  "\n"
                                  "Private Sub Size_Write(Value As Long)\n"
                                  "  If m_Size <> Value Then\n"
                                  "    m_Size = Value\n"
                                  "  Endif\n"
                                  "End\n"
                                  "\n";

const QByteArray SizeVbNetCode = "Private m_Size As Long = 1\r\n"
                                 "\r\n"
                                 "''' <summary>\r\n"
                                 "''' gets/sets\r\n"
                                 "''' </summary>\r\n"
                                 "Public Property Size As Long\r\n"
                                 "    Get\r\n"
                                 "        Return m_Size\r\n"
                                 "    End Get\r\n"
                                 "    Set(value As Long)\r\n"
                                 "        If m_Size <> value Then\r\n"
                                 "            m_Size = value\r\n"
                                 "        End If\r\n"
                                 "    End Set\r\n"
                                 "End Property\r\n"
                                 "\r\n";

// A table whose record notifies of its changes.
const QByteArray NotifyTable =
    "[{\"name\": \"N\", \"type\": \"Long\", \"read\": false, \"help\": [], "
    "\"notify\": true}]";

QByteArray crlf(QByteArray text)
{
    return text.replace("\n", "\r\n");
}

} // namespace

class CliTest : public QObject
{
    Q_OBJECT

private slots:
    void conversions_data();
    void conversions() { checkInvocation(); }
    void tableErrors_data();
    void tableErrors() { checkInvocation(); }
    void codeReading_data();
    void codeReading() { checkInvocation(); }
    void usage_data();
    void usage() { checkInvocation(); }
    void translatedDefaults_data();
    void translatedDefaults() { checkInvocation(); }
    void tableSurvivesCodeText();
    void tablesOfCodeAreReadBack_data();
    void tablesOfCodeAreReadBack();
};

void CliTest::conversions_data()
{
    invocationColumns();
    const QStringList none;

    QTest::newRow("table file to code, CR LF")
        << QStringList{"table.json"} << QByteArray() << TableCode << QByteArray() << 0;
    QTest::newRow("table file to code, --lf")
        << QStringList{"--lf", "table.json"} << QByteArray()
        << QByteArray(TableCode).replace("\r\n", "\n") << QByteArray() << 0;
    QTest::newRow("table on standard input")
        << none << SizeTable << crlf(SizeCode) << QByteArray() << 0;
    QTest::newRow("table on standard input named -")
        << QStringList{"-"} << SizeTable << crlf(SizeCode) << QByteArray() << 0;
    QTest::newRow("empty table to code")
        << none << QByteArray("[]") << QByteArray() << QByteArray() << 0;
    QTest::newRow("empty table to JSON") << QStringList{"--to-json"} << QByteArray(" [ ]\n")
                                         << QByteArray("[]\n") << QByteArray() << 0;
    QTest::newRow("byte order mark before the table")
        << none << QByteArray("\xEF\xBB\xBF") + SizeTable << crlf(SizeCode) << QByteArray() << 0;

    // Keys in any order, left-out keys filled in as the window starts, texts untouched.
    QTest::newRow("table to JSON: every key, in order, texts kept")
        << QStringList{"--to-json"}
        << QByteArray(
               "[{\"help\": [\"tab\\there\", \"ctl\\u0001\", \"é€😀\"], "
               "\"type\": \"a\\\"b\\\\c\", \"name\": \"Größe\", \"default\": \" spaced \"},\n"
               " {\"test\": false, \"prefix\": \"\", \"write\": false, \"read\": false, "
               "\"default\": \"0\", \"help\": [], \"type\": \"\", \"name\": \"n\"}]")
        << QByteArray("[\n"
                      "    {\n"
                      "        \"name\": \"Größe\",\n"
                      "        \"type\": \"a\\\"b\\\\c\",\n"
                      "        \"default\": \" spaced \",\n"
                      "        \"read\": true,\n"
                      "        \"write\": true,\n"
                      "        \"help\": [\n"
                      "            \"tab\\there\",\n"
                      "            \"ctl\\u0001\",\n"
                      "            \"é€😀\"\n"
                      "        ],\n"
                      "        \"prefix\": \"m_\",\n"
                      "        \"test\": true,\n"
                      "        \"notify\": false,\n        \"valuetype\": false\n"
                      "    },\n"
                      "    {\n"
                      "        \"name\": \"n\",\n"
                      "        \"type\": \"\",\n"
                      "        \"default\": \"0\",\n"
                      "        \"read\": false,\n"
                      "        \"write\": false,\n"
                      "        \"help\": [],\n"
                      "        \"prefix\": \"\",\n"
                      "        \"test\": false,\n"
                      "        \"notify\": false,\n        \"valuetype\": false\n"
                      "    }\n"
                      "]\n")
        << QByteArray() << 0;
    // U+FEFF is a character inside a text, not a byte order mark to drop.
    // Written escaped: Qt's parser drops the character from a string with no escape in it.
    QTest::newRow("table to JSON: a text that starts with U+FEFF keeps it")
        << QStringList{"--to-json"}
        << QByteArray("[{\"name\": \"\\ufeffx\", \"type\": \"T\", \"help\": [\"\\uFEFFh\"]}]")
        << QByteArray("[\n"
                      "    {\n"
                      "        \"name\": \"\\ufeffx\",\n"
                      "        \"type\": \"T\",\n"
                      "        \"default\": \"\",\n"
                      "        \"read\": true,\n"
                      "        \"write\": true,\n"
                      "        \"help\": [\n"
                      "            \"\\ufeffh\"\n"
                      "        ],\n"
                      "        \"prefix\": \"m_\",\n"
                      "        \"test\": true,\n"
                      "        \"notify\": false,\n        \"valuetype\": false\n"
                      "    }\n"
                      "]\n")
        << QByteArray() << 0;
    QTest::newRow("table to code: a surrogate pair, escaped, is one character")
        << QStringList{"--lf"}
        << QByteArray("[{\"name\": \"\\ud83d\\ude00\", \"type\": \"T\", \"read\": false, "
                      "\"write\": false}]")
        << QByteArray("Private m_😀 As T\n\n") << QByteArray() << 0;
    QTest::newRow("--style sub is the default")
        << QStringList{"--style", "sub"} << SizeTable << crlf(SizeCode) << QByteArray() << 0;
    QTest::newRow("--style vba, CR LF")
        << QStringList{"--style", "vba"} << SizeTable << SizeVbaCode << QByteArray() << 0;
    QTest::newRow("--style=vba with --lf")
        << QStringList{"--style=vba", "--lf"} << SizeTable
        << QByteArray(SizeVbaCode).replace("\r\n", "\n") << QByteArray() << 0;
    QTest::newRow("--style gambas, LF")
        << QStringList{"--style", "gambas"} << SizeTable << SizeGambasCode << QByteArray() << 0;
    QTest::newRow("--style gambas with --lf: LF still")
        << QStringList{"--lf", "--style", "gambas"} << SizeTable << SizeGambasCode << QByteArray()
        << 0;
    QTest::newRow("--style vbnet, CR LF")
        << QStringList{"--style", "vbnet"} << SizeTable << SizeVbNetCode << QByteArray() << 0;
    // notify is false when left out, and kept by --to-json.
    QTest::newRow("table to JSON: notify kept")
        << QStringList{"--to-json"} << NotifyTable
        << QByteArray("[\n"
                      "    {\n"
                      "        \"name\": \"N\",\n"
                      "        \"type\": \"Long\",\n"
                      "        \"default\": \"\",\n"
                      "        \"read\": false,\n"
                      "        \"write\": true,\n"
                      "        \"help\": [],\n"
                      "        \"prefix\": \"m_\",\n"
                      "        \"test\": true,\n"
                      "        \"notify\": true,\n        \"valuetype\": false\n"
                      "    }\n"
                      "]\n")
        << QByteArray() << 0;
    // The default style has no events: notify is taken and has no effect there.
    QTest::newRow("notify in the default style has no effect")
        << QStringList{"--lf"} << NotifyTable
        << QByteArray("Private m_N As Long\n"
                      "\n"
                      "Sub setN(value As Long)\n"
                      "\tIf m_N<>value Then 'lets see if its changed\n"
                      "\t\tm_N = value\n"
                      "\tEnd If\n"
                      "End Sub\n")
        << QByteArray() << 0;
    QTest::newRow("notify in the VBA style raises the class's event")
        << QStringList{"--style", "vba", "--lf"} << NotifyTable
        << QByteArray("Public Event PropertyChanged(ByVal Name As String)\n"
                      "\n"
                      "Private m_N As Long\n"
                      "\n"
                      "Public Property Let N(ByVal value As Long)\n"
                      "    If m_N <> value Then\n"
                      "        m_N = value\n"
                      "        RaiseEvent PropertyChanged(\"N\")\n"
                      "    End If\n"
                      "End Property\n"
                      "\n")
        << QByteArray() << 0;
    // An enum's property is a value, whichever its table's place: the type is the table's.
    const QByteArray enumTable = "[{\"name\": \"Tint\", \"type\": \"Colour\", \"read\": false, "
                                 "\"help\": [], \"valuetype\": true},\n"
                                 " {\"name\": \"Back\", \"type\": \"colour\", \"read\": false, "
                                 "\"help\": [], \"test\": false}]";
    QTest::newRow("valuetype: a type of the class written as a value, in any case")
        << QStringList{"--style", "vba", "--lf"} << enumTable
        << QByteArray("Private m_Tint As Colour\n"
                      "Private m_Back As colour\n"
                      "\n"
                      "Public Property Let Tint(ByVal value As Colour)\n"
                      "    If m_Tint <> value Then\n"
                      "        m_Tint = value\n"
                      "    End If\n"
                      "End Property\n"
                      "\n"
                      "Public Property Let Back(ByVal value As colour)\n"
                      "    m_Back = value\n"
                      "End Property\n"
                      "\n")
        << QByteArray() << 0;
    QTest::newRow("table file to JSON: a normalised table unchanged")
        << QStringList{"--to-json", "table.json"} << QByteArray() << dataFile("table.json")
        << QByteArray() << 0;
}

void CliTest::tableErrors_data()
{
    invocationColumns();
    const QStringList none;
    auto error = [&](const char* name, const QByteArray& input, const QByteArray& message) {
        QTest::newRow(name) << none << input << QByteArray() << message + '\n' << 2;
    };

    // The position is where Qt's parser stopped, just past the offending token; columns count
    // characters, not bytes.
    error("syntax: missing colon, after CR LF and non-ASCII",
          "[\r\n  {\"name\": \"Größe\", \"type\" \"Long\"}\r\n]",
          "<stdin>:2:29: expected \":\" after a key");
    error("syntax: unterminated string", "[{\"name\": \"a",
          "<stdin>:1:13: expected the closing quote of a string");
    error("syntax: comma before the end", "[{\"name\": \"a\", \"type\": \"b\"},]",
          "<stdin>:1:30: expected a value after \",\"");
    error("syntax: more after the table", "[]\n[]", "<stdin>:2:1: expected the end of the text");

    error("empty input", "", "<stdin>:1:1: expected an array of properties");
    error("an object, not an array", "\n  {\"name\": \"a\", \"type\": \"b\"}",
          "<stdin>:2:3: expected an array of properties");
    error("a number, not an array", "42", "<stdin>:1:1: expected an array of properties");
    error("element not an object, after brackets inside a string",
          "[{\"name\": \"x\", \"type\": \"y\", \"help\": [\"]}\", \"b\"]}, \"oops\"]",
          "<stdin>:1:51: expected an object for a property");
    error("byte order mark takes no column", "\xEF\xBB\xBF[1]",
          "<stdin>:1:2: expected an object for a property");

    error("missing name", "[\n    {\"type\": \"b\"}\n]",
          "<stdin>:2:5: expected \"name\" in this property");
    error("missing type", "[{\"name\": \"a\"}]", "<stdin>:1:2: expected \"type\" in this property");
    error("unknown key", "[{\"name\": \"a\", \"type\": \"b\", \"defualt\": \"1\"}]",
          "<stdin>:1:29: unknown key \"defualt\": expected name, type, default, read, write, "
          "help, prefix, test, notify or valuetype");
    error("key given twice", "[{\"name\": \"a\", \"type\": \"b\", \"name\": \"c\"}]",
          "<stdin>:1:29: \"name\" is given twice");
    error("key given twice, once escaped",
          "[{\"name\": \"a\", \"type\": \"b\", \"n\\u0061me\": \"c\"}]",
          "<stdin>:1:29: \"name\" is given twice");

    error("null for a text", "[{\"name\": \"a\", \"type\": \"b\", \"default\": null}]",
          "<stdin>:1:40: expected a string for \"default\"");
    error("object for a text, after brackets inside a string",
          "[{\"prefix\": \"{[\\\"\", \"name\": \"a\", \"type\": {\"x\": [1]}}]",
          "<stdin>:1:42: expected a string for \"type\"");
    error("string for a flag", "[{\"name\": \"a\", \"type\": \"b\", \"read\": \"yes\"}]",
          "<stdin>:1:37: expected true or false for \"read\"");
    error("help as one string", "[{\"name\": \"a\", \"type\": \"b\", \"help\": \"x\"}]",
          "<stdin>:1:37: expected an array of strings for \"help\"");
    error("number among the help lines",
          "[{\"name\": \"a\", \"type\": \"b\", \"help\": [\"],\\\"[\", 7]}]",
          "<stdin>:1:47: expected a string for each line of \"help\"");
    // Each text stands in the code as it is: one line, in characters that UTF-8 can hold. The
    // position is the character's own, or its escape's.
    error("line break in a one-line value", "[{\"name\": \"A\\nB\", \"type\": \"T\"}]",
          "<stdin>:1:13: expected no line break in \"name\"");
    // A name that is not one word writes code that cannot compile.
    error("empty name", "[{\"name\": \"\", \"type\": \"T\"}]",
          "<stdin>:1:11: expected a name of one word (letters, digits and _) for \"name\"");
    error("name of two words", "[{\"name\": \"A B\", \"type\": \"T\"}]",
          "<stdin>:1:13: expected a name of one word (letters, digits and _) for \"name\"");
    error("name with a parenthesis after letters beyond ASCII",
          "[{\"name\": \"Größe()\", \"type\": \"T\"}]",
          "<stdin>:1:17: expected a name of one word (letters, digits and _) for \"name\"");
    // Names that the style's language refuses: VBA starts no name with "_", and in VBA and
    // Gambas a field without a prefix has the property's name.
    const auto styleError = [&](const char* name, const char* style, const QByteArray& input,
                                const QByteArray& message) {
        QTest::newRow(name) << QStringList{"--style", style} << input << QByteArray()
                            << message + '\n'
                            << 2;
    };
    styleError("VBA: a name starting with _", "vba", "[{\"type\": \"T\",\n  \"name\": \"_Count\"}]",
               "<stdin>:2:11: \"name\" may not start with \"_\" in the VBA / VB6 style");
    styleError("VBA: a prefix starting with _", "vba",
               "[{\"name\": \"A\", \"type\": \"T\", \"prefix\": \"_m\"}]",
               "<stdin>:1:39: \"prefix\" may not start with \"_\" in the VBA / VB6 style");
    styleError("VBA: an empty prefix", "vba",
               "[{\"name\": \"A\", \"type\": \"T\", \"prefix\": \"\"}]",
               "<stdin>:1:39: expected a prefix: in the VBA / VB6 style a field without one has "
               "the property's name");
    styleError("VBA: a help line ending in _", "vba",
               "[{\"name\": \"A\", \"type\": \"T\", \"help\": [\"a_\", \"see below \\t_\"]}]",
               "<stdin>:1:44: a line of \"help\" may not end in \"_\" in the VBA / VB6 style: the "
               "comment would go on over the next line of code");
    styleError("VB.NET: an empty prefix", "vbnet",
               "[{\"name\": \"A\", \"type\": \"T\", \"prefix\": \"\"}]",
               "<stdin>:1:39: expected a prefix: in the VB.NET style a field without one has the "
               "property's name");
    // A name is one of the language's identifiers, no reserved word and no earlier property's
    // name in any case; every field has a type. The place is the character at fault, else the
    // value.
    styleError("VBA: a digit first", "vba", "[{\"name\": \"1abc\", \"type\": \"T\"}]",
               "<stdin>:1:11: \"name\" may not start with \"1\" in the VBA / VB6 style");
    styleError("VBA: a hyphen", "vba", "[{\"name\": \"a-b\", \"type\": \"T\"}]",
               "<stdin>:1:13: \"name\" may not hold \"-\" in the VBA / VB6 style: a name holds "
               "only letters, digits and _");
    styleError("VBA: an emoji after letters beyond ASCII", "vba",
               "[{\"name\": \"Größe😀\", \"type\": \"T\"}]",
               "<stdin>:1:17: \"name\" may not hold \"😀\" in the VBA / VB6 style: a name holds "
               "only letters, digits and _");
    styleError("Gambas: a letter beyond ASCII, escaped", "gambas",
               "[{\"name\": \"Gr\\u00f6\", \"type\": \"T\"}]",
               "<stdin>:1:14: \"name\" may not hold \"ö\" in the Gambas style: a name holds only "
               "letters, digits and _");
    styleError("VBA: a reserved word", "vba", "[{\"name\": \"dim\", \"type\": \"T\"}]",
               "<stdin>:1:11: \"name\" may not be the reserved word \"dim\" in the VBA / VB6 "
               "style");
    styleError("VBA: an earlier property's name in other case", "vba",
               "[{\"name\": \"Count\", \"type\": \"T\"},\n {\"name\": \"COUNT\", \"type\": \"T\"}]",
               "<stdin>:2:11: \"name\" \"COUNT\" is the name of property 1 (\"Count\") already: "
               "the VBA / VB6 style does not tell names apart by case");
    styleError("Gambas: an empty type", "gambas", "[{\"name\": \"A\", \"type\": \"\"}]",
               "<stdin>:1:24: expected a type for \"type\": the Gambas style writes every field "
               "with one");
    styleError("VB.NET: a reserved word", "vbnet", "[{\"name\": \"AddHandler\", \"type\": \"T\"}]",
               "<stdin>:1:11: \"name\" may not be the reserved word \"AddHandler\" in the VB.NET "
               "style");
    styleError("VBA: a hyphen in the prefix", "vba",
               "[{\"name\": \"A\", \"type\": \"T\", \"prefix\": \"m-\"}]",
               "<stdin>:1:41: \"prefix\" may not hold \"-\" in the VBA / VB6 style: it starts the "
               "field's name");
    styleError("Gambas: an empty prefix", "gambas",
               "[{\"name\": \"A\", \"type\": \"T\", \"prefix\": \"\"}]",
               "<stdin>:1:39: expected a prefix: in the Gambas style a field without one has the "
               "property's name");
    error("raw CR in a value, after non-ASCII",
          "[{\"name\": \"Größe\",\r\n  \"type\": \"T\", \"default\": \"é€😀\r1\"}]",
          "<stdin>:2:31: expected no line break in \"default\"");
    error("line separator U+2028 in the prefix",
          "[{\"name\": \"a\", \"type\": \"T\", \"prefix\": \"m\xE2\x80\xA8\"}]",
          "<stdin>:1:41: expected no line break in \"prefix\"");
    error("paragraph separator U+2029, escaped, in the type",
          "[{\"name\": \"a\", \"type\": \"T\\u2029\"}]",
          "<stdin>:1:26: expected no line break in \"type\"");
    error("line break in a help line",
          "[{\"name\": \"a\", \"type\": \"T\", \"help\": [\"one\", \"two\\r\\nthree\"]}]",
          "<stdin>:1:49: expected no line break in a line of \"help\"");
    error("lone surrogate in a value", "[{\"name\": \"A\\ud800\", \"type\": \"T\"}]",
          "<stdin>:1:13: expected no lone surrogate (U+D800) in \"name\"");
    error("surrogates in the wrong order in a help line",
          "[{\"name\": \"a\", \"type\": \"T\", \"help\": [\"😀\\udc00\\ud800\"]}]",
          "<stdin>:1:40: expected no lone surrogate (U+DC00) in a line of \"help\"");
    error("unknown key with control characters, shown escaped",
          "[{\"name\": \"a\", \"type\": \"b\", \"\\u001b[2J\\u0085x\": 1}]",
          "<stdin>:1:29: unknown key \"\\x1b[2J\\u{85}x\": expected name, type, default, read, "
          "write, help, prefix, test, notify or valuetype");

    error("notify not a boolean", "[{\"name\": \"a\", \"type\": \"b\", \"notify\": \"yes\"}]",
          "<stdin>:1:39: expected true or false for \"notify\"");
    error("error in a later property: nothing written",
          "[{\"name\": \"a\", \"type\": \"b\"},\n {\"name\": \"c\", \"type\": \"d\", \"test\": 1}]",
          "<stdin>:2:37: expected true or false for \"test\"");

    QTest::newRow("error in a file, named by its argument")
        << QStringList{"wrongtype.json"} << QByteArray() << QByteArray()
        << QByteArray("wrongtype.json:4:17: expected a string for \"type\"\n") << 2;
    // The reason is the system's, in Qt's words on this platform.
    QFile missing(QStringLiteral(PROPWRIGHT_CLI_DATA "/missing.json"));
    QVERIFY(!missing.open(QIODevice::ReadOnly));
    QTest::newRow("missing file") << QStringList{"missing.json"} << QByteArray() << QByteArray()
                                  << "missing.json: cannot read: " +
                                         missing.errorString().toUtf8() + '\n'
                                  << 2;
}

void CliTest::codeReading_data()
{
    invocationColumns();
    const QByteArray sizeGetter = "Private m_Size As Long=1\r\n"
                                  "'gets/sets\r\n"
                                  "Sub getSize As Long\r\n"
                                  "\tReturn m_Size\r\n"
                                  "End Sub\r\n"
                                  "\r\n";

    QTest::newRow("code to code, LF read, CR LF written")
        << QStringList{"--from-code"} << SizeCode << crlf(SizeCode) << QByteArray() << 0;
    QTest::newRow("code to code with --lf, mixed breaks read")
        << QStringList{"--from-code", "--lf"}
        << QByteArray(SizeCode).replace("End Sub\n", "End Sub\r\n") << SizeCode << QByteArray()
        << 0;
    QTest::newRow("code to JSON") << QStringList{"--from-code", "--to-json"} << crlf(SizeCode)
                                  << SizeJson << QByteArray() << 0;
    QTest::newRow("a lone declaration without its empty line")
        << QStringList{"--from-code"} << QByteArray("Private m_Count As Int\r\n")
        << QByteArray("Private m_Count As Int\r\n\r\n") << QByteArray() << 0;
    QTest::newRow("empty code text")
        << QStringList{"--from-code"} << QByteArray() << QByteArray() << QByteArray() << 0;
    // The rest of the class is counted in one line; a statement that does not parse is part
    // of it. Every property is taken, so --strict passes.
    QTest::newRow("the rest of the class counted, the properties written")
        << QStringList{"--from-code", "code.txt"} << QByteArray() << sizeGetter
        << QByteArray("code.txt: also in the class: 1 statement not read\n") << 0;
    QTest::newRow("--strict with the rest of the class")
        << QStringList{"--from-code", "--strict", "code.txt"} << QByteArray() << sizeGetter
        << QByteArray("code.txt: also in the class: 1 statement not read\n") << 0;
    // A property left out is named once, with its place and why.
    const QByteArray computed = QByteArray(SizeCode) + "Sub getTwice As Long\n"
                                                       "\tReturn 2 * m_Size\n"
                                                       "End Sub\n";
    const QByteArray computedReport =
        "<stdin>:13: property Twice left out: its getter computes its value\n";
    QTest::newRow("a property left out, the rest written")
        << QStringList{"--from-code", "--lf"} << computed << SizeCode << computedReport << 0;
    QTest::newRow("--strict with a property left out: status 1, nothing written")
        << QStringList{"--from-code", "--strict"} << computed << QByteArray() << computedReport
        << 1;
    QTest::newRow("no property code")
        << QStringList{"--from-code", "--strict"} << QByteArray("x = 1\ny = 2\n") << QByteArray()
        << QByteArray("<stdin>: no property code in these 2 lines\n") << 0;
    // A CR alone ends a line as an editor shows it, so no value can hold two lines. Text that is
    // not UTF-8 is read as Windows-1252, the code page of a class that the VBA editor exports
    // in western Europe, and written back in UTF-8.
    QTest::newRow("code to code: a CR alone ends a line; Windows-1252 read")
        << QStringList{"--from-code"}
        << QByteArray("Private m_A As Long\rPrivate m_B As Gr\xF6\xDF"
                      "e\r\r")
        << QByteArray("Private m_A As Long\r\nPrivate m_B As Gr\xC3\xB6\xC3\x9F"
                      "e\r\n\r\n\r\n")
        << QByteArray("<stdin>: read as Windows-1252: the text is not UTF-8\n") << 0;
    QTest::newRow("code to JSON: CR line breaks, strict")
        << QStringList{"--from-code", "--to-json", "--strict"}
        << QByteArray("Private m_A As Long\rPrivate m_B As String\r")
        << QByteArray(
               "[\n    {\n        \"name\": \"B\",\n        \"type\": \"String\",\n"
               "        \"default\": \"\",\n        \"read\": false,\n        \"write\": false,\n"
               "        \"help\": [],\n        \"prefix\": \"m_\",\n        \"test\": true,\n"
               "        \"notify\": false,\n        \"valuetype\": false\n    "
               "},\n"
               "    {\n        \"name\": \"A\",\n        \"type\": \"Long\",\n"
               "        \"default\": \"\",\n        \"read\": false,\n        \"write\": false,\n"
               "        \"help\": [],\n        \"prefix\": \"m_\",\n        \"test\": true,\n"
               "        \"notify\": false,\n        \"valuetype\": false\n    "
               "}\n]\n")
        << QByteArray() << 0;
    // A line separator ends a comment line: what follows it is a line of its own, a statement.
    QTest::newRow("code to JSON: a line separator ends a comment line")
        << QStringList{"--from-code", "--to-json", "--strict"}
        << QByteArray("Private m_A As T\n\n'\xC3\xA9\xE2\x80\xA8x = 1\n")
        << QByteArray("[\n    {\n        \"name\": \"A\",\n        \"type\": \"T\",\n"
                      "        \"default\": \"\",\n        \"read\": false,\n        \"write\": "
                      "false,\n"
                      "        \"help\": [],\n        \"prefix\": \"m_\",\n        \"test\": "
                      "true,\n        \"notify\": false,\n        \"valuetype\": false\n    }\n]\n")
        << QByteArray("<stdin>: also in the class: 1 statement not read\n") << 0;
    // A class module as its editor exports it: what the list cannot keep is noted, and the
    // description becomes the help line.
    const QByteArray exported = "VERSION 1.0 CLASS\r\n"
                                "BEGIN\r\n"
                                "  MultiUse = -1  'True\r\n"
                                "END\r\n"
                                "Attribute VB_Name = \"Counter\"\r\n"
                                "Option Explicit\r\n"
                                "Private m_Count As Long\r\n"
                                "Public Property Get Count() As Long\r\n"
                                "Attribute Count.VB_Description = \"How \"\"many\"\"\"\r\n"
                                "Attribute Count.VB_UserMemId = 0\r\n"
                                "    Count = m_Count\r\n"
                                "End Property\r\n"
                                "Friend Property Let Count(ByRef NewValue As Long)\r\n"
                                "    m_Count = NewValue\r\n"
                                "End Property\r\n";
    const QByteArray exportedNotes =
        "<stdin>:10: property Count read: an attribute that the code written back leaves out\n"
        "<stdin>:13: property Count read: written back as Public\n"
        "<stdin>: also in the class: 1 other statement\n";
    const QByteArray exportedBack = "Private m_Count As Long\n\n"
                                    "'How \"many\"\n"
                                    "Public Property Get Count() As Long\n"
                                    "    Count = m_Count\n"
                                    "End Property\n\n"
                                    "'How \"many\"\n"
                                    "Public Property Let Count(ByVal value As Long)\n"
                                    "    m_Count = value\n"
                                    "End Property\n\n";
    QTest::newRow("an exported class: what is not kept reported, the code written back")
        << QStringList{"--from-code", "--lf"} << exported << exportedBack << exportedNotes << 0;
    // What is noted is taken: --strict passes.
    QTest::newRow("--strict with notes") << QStringList{"--from-code", "--strict", "--lf"}
                                         << exported << exportedBack << exportedNotes << 0;
    QTest::newRow("code to JSON: Windows-1252 read")
        << QStringList{"--from-code", "--to-json"}
        << QByteArray("Private m_Gr\xF6\xDF"
                      "e As T\r\n\r\n")
        << QByteArray("[\n    {\n        \"name\": \"Gr\xC3\xB6\xC3\x9F"
                      "e\",\n        \"type\": \"T\",\n"
                      "        \"default\": \"\",\n        \"read\": false,\n        \"write\": "
                      "false,\n"
                      "        \"help\": [],\n        \"prefix\": \"m_\",\n        \"test\": "
                      "true,\n        \"notify\": false,\n        \"valuetype\": false\n    }\n]\n")
        << QByteArray("<stdin>: read as Windows-1252: the text is not UTF-8\n") << 0;
    // What a terminal would take for a command is shown escaped: a name that reorders text on
    // screen, or holds a control character that Windows-1252 gives.
    QTest::newRow("names with control characters, shown escaped")
        << QStringList{"--from-code", "--lf"}
        << QByteArray("Private m_A As T\n\n"
                      "Sub getB\xE2\x80\xAE"
                      "C As T\n\tReturn 1\nEnd Sub\n")
        << QByteArray("Private m_A As T\n\n")
        << QByteArray("<stdin>:3: property B\\u{202e}C left out: its getter uses no field of the "
                      "class\n")
        << 0;
    // Fields take the help, the prefix and the change test that the window starts with. The
    // default style declares a class's fields in its Class_Globals Sub.
    const QByteArray fields = "Sub Class_Globals\n"
                              "\t'how many\n"
                              "\tPrivate m_Count, _total As Int = 0\n"
                              "\tDim names() As String\n"
                              "\tPublic fOther As Double\n"
                              "End Sub\n";
    const QByteArray fieldsReport =
        "<stdin>:4: field names not read: a property does not hold an array\n"
        "<stdin>: also in the class: 1 statement not read\n";
    QTest::newRow("--fields: each field a property, an array reported")
        << QStringList{"--from-code", "--fields", "--to-json"} << fields
        << QByteArray("[\n"
                      "    {\n"
                      "        \"name\": \"Count\",\n"
                      "        \"type\": \"Int\",\n"
                      "        \"default\": \"0\",\n"
                      "        \"read\": true,\n"
                      "        \"write\": true,\n"
                      "        \"help\": [\n"
                      "            \"how many\"\n"
                      "        ],\n"
                      "        \"prefix\": \"m_\",\n"
                      "        \"test\": true,\n"
                      "        \"notify\": false,\n        \"valuetype\": false\n"
                      "    },\n"
                      "    {\n"
                      "        \"name\": \"total\",\n"
                      "        \"type\": \"Int\",\n"
                      "        \"default\": \"0\",\n"
                      "        \"read\": true,\n"
                      "        \"write\": true,\n"
                      "        \"help\": [\n"
                      "            \"how many\"\n"
                      "        ],\n"
                      "        \"prefix\": \"_\",\n"
                      "        \"test\": true,\n"
                      "        \"notify\": false,\n        \"valuetype\": false\n"
                      "    },\n"
                      "    {\n"
                      "        \"name\": \"fOther\",\n"
                      "        \"type\": \"Double\",\n"
                      "        \"default\": \"\",\n"
                      "        \"read\": true,\n"
                      "        \"write\": true,\n"
                      "        \"help\": [\n"
                      "            \"gets/sets\"\n"
                      "        ],\n"
                      "        \"prefix\": \"m_\",\n"
                      "        \"test\": true,\n"
                      "        \"notify\": false,\n        \"valuetype\": false\n"
                      "    }\n"
                      "]\n")
        << fieldsReport << 0;
    QTest::newRow("--fields --strict with an array: status 1")
        << QStringList{"--from-code", "--fields", "--strict"} << fields << QByteArray()
        << fieldsReport << 1;
    // Of a whole class, --fields takes its public fields and --fields=all every one; a field
    // that a property uses is not made again.
    const QByteArray wholeClass = "Private m_Size As Long\n"
                                  "Public Title As String\n"
                                  "Private mCount As Integer\n"
                                  "Public Property Get Size() As Long\n"
                                  "    Size = m_Size\n"
                                  "End Property\n";
    QTest::newRow("--fields of a whole class: its public fields")
        << QStringList{"--from-code", "--fields", "--style", "vba", "--lf"} << wholeClass
        << QByteArray("Private m_Title As String\n\n"
                      "'gets/sets\n"
                      "Public Property Get Title() As String\n"
                      "    Title = m_Title\n"
                      "End Property\n\n"
                      "'gets/sets\n"
                      "Public Property Let Title(ByVal value As String)\n"
                      "    If m_Title <> value Then\n"
                      "        m_Title = value\n"
                      "    End If\n"
                      "End Property\n\n")
        << QByteArray("<stdin>: also in the class: 1 property, 2 fields\n") << 0;
    QTest::newRow("--fields=all of a whole class: every field")
        << QStringList{"--from-code", "--fields=all", "--style", "vba", "--to-json"} << wholeClass
        << QByteArray("[\n"
                      "    {\n"
                      "        \"name\": \"Title\",\n"
                      "        \"type\": \"String\",\n"
                      "        \"default\": \"\",\n"
                      "        \"read\": true,\n"
                      "        \"write\": true,\n"
                      "        \"help\": [\n"
                      "            \"gets/sets\"\n"
                      "        ],\n"
                      "        \"prefix\": \"m_\",\n"
                      "        \"test\": true,\n"
                      "        \"notify\": false,\n        \"valuetype\": false\n"
                      "    },\n"
                      "    {\n"
                      "        \"name\": \"Count\",\n"
                      "        \"type\": \"Integer\",\n"
                      "        \"default\": \"\",\n"
                      "        \"read\": true,\n"
                      "        \"write\": true,\n"
                      "        \"help\": [\n"
                      "            \"gets/sets\"\n"
                      "        ],\n"
                      "        \"prefix\": \"m\",\n"
                      "        \"test\": true,\n"
                      "        \"notify\": false,\n        \"valuetype\": false\n"
                      "    }\n"
                      "]\n")
        << QByteArray("<stdin>:1: field m_Size not made a property: a property of the class "
                      "already uses it\n"
                      "<stdin>: also in the class: 1 property\n")
        << 0;
    // Any style is read, and written back in the style it was read in; --style names another.
    // Class_Initialize, which sets the defaults, is a procedure of the class.
    const QByteArray initializer = "<stdin>: also in the class: 1 procedure\n";
    QTest::newRow("VBA code back as VBA code")
        << QStringList{"--from-code"} << SizeVbaCode << SizeVbaCode << initializer << 0;
    QTest::newRow("Gambas code back as Gambas code")
        << QStringList{"--from-code"} << SizeGambasCode << SizeGambasCode << QByteArray() << 0;
    QTest::newRow("VBA code to code in the default style")
        << QStringList{"--from-code", "--style", "sub"} << SizeVbaCode << crlf(SizeCode)
        << initializer << 0;
    QTest::newRow("Gambas code to JSON") << QStringList{"--from-code", "--to-json"}
                                         << SizeGambasCode << SizeJson << QByteArray() << 0;
    QTest::newRow("default code to Gambas code") << QStringList{"--from-code", "--style", "gambas"}
                                                 << SizeCode << SizeGambasCode << QByteArray() << 0;
    QTest::newRow("Gambas code to VBA code") << QStringList{"--from-code", "--style", "vba"}
                                             << SizeGambasCode << SizeVbaCode << QByteArray() << 0;
    QTest::newRow("--strict with nothing skipped")
        << QStringList{"--from-code", "--strict"} << SizeCode << crlf(SizeCode) << QByteArray()
        << 0;
    // VB.NET's blocks tell its style; its code reads back whole, and goes to the other styles
    // and comes from them.
    QTest::newRow("VB.NET code back as VB.NET code")
        << QStringList{"--from-code", "--strict"} << SizeVbNetCode << SizeVbNetCode << QByteArray()
        << 0;
    QTest::newRow("VB.NET code to VBA code") << QStringList{"--from-code", "--style", "vba"}
                                             << SizeVbNetCode << SizeVbaCode << QByteArray() << 0;
    QTest::newRow("Gambas code to VB.NET code")
        << QStringList{"--from-code", "--style", "vbnet"} << SizeGambasCode << SizeVbNetCode
        << QByteArray() << 0;
    // Inside its class, the frame read quietly; what the records do not keep is noted.
    QTest::newRow("a VB.NET class with an auto-implemented property")
        << QStringList{"--from-code", "--to-json", "--strict"}
        << QByteArray("Option Strict On\r\n"
                      "Public Class Box\r\n"
                      "    Public Property Size As Long = 1\r\n"
                      "End Class\r\n")
        << QByteArray("[\n"
                      "    {\n"
                      "        \"name\": \"Size\",\n"
                      "        \"type\": \"Long\",\n"
                      "        \"default\": \"1\",\n"
                      "        \"read\": true,\n"
                      "        \"write\": true,\n"
                      "        \"help\": [],\n"
                      "        \"prefix\": \"_\",\n"
                      "        \"test\": true,\n"
                      "        \"notify\": false,\n        \"valuetype\": false\n"
                      "    }\n"
                      "]\n")
        << QByteArray(
               "<stdin>:3: property Size read: written back in full, with its field, Get and "
               "Set\n"
               "<stdin>: also in the class: 1 other statement\n")
        << 0;
}

void CliTest::usage_data()
{
    invocationColumns();
    const QByteArray help =
        "Usage: propwright-gen [options] [file]\n"
        "Writes the property code of a JSON property table, or reads it back from code text;\n"
        "with --encapsulate, makes a class's fields properties in place.\n"
        "The table is an array of objects with the keys name and type (required), default,\n"
        "read, write, help, prefix, test and notify.\n"
        "\n"
        "Options:\n"
        "  -h, --help          Shows this help.\n"
        "  -v, --version       Displays version information.\n"
        "  --from-code         Reads code text instead of a JSON table.\n"
        "  --to-json           Writes the JSON table instead of code text.\n"
        "  --style <name>      Writes the code in a style: sub (Sub get/set, the\n"
        "                      default), vba (VBA / VB6), gambas or vbnet (VB.NET). With\n"
        "                      --from-code, the style the code was read in unless given;\n"
        "                      the given style is also preferred where the code reads as\n"
        "                      well in another, and defaults read in another are\n"
        "                      translated to it.\n"
        "  --lf                Ends code lines with LF instead of CR LF.\n"
        "  --strict            With --from-code: fails when a property or a field of the\n"
        "                      text is not taken, or a default is not translated.\n"
        "  --fields            With --from-code: makes a property with a getter and a\n"
        "                      setter of each declared field; of a whole class only its\n"
        "                      public fields, of all with --fields=all.\n"
        "  --encapsulate       Reads a whole class module and writes it back with its\n"
        "                      fields made properties: every public field, or those that\n"
        "                      --field names.\n"
        "  --field <name>      With --encapsulate: takes the field, public or private\n"
        "                      (given again for each field).\n"
        "  --read-only <name>  With --encapsulate: takes the field with a getter alone.\n"
        "  --name <pair>       With --encapsulate: field=property takes the field and\n"
        "                      gives its property the name (given again for each field).\n"
        "  --place <where>     With --encapsulate: where the new properties stand:\n"
        "                      declarations (right after the class's declarations, the\n"
        "                      default) or end (at the class's end).\n"
        "  --in-place          With --encapsulate: rewrites the file itself, its old\n"
        "                      text kept in FILE~.\n"
        "  --wrap-in-type      With --encapsulate, VBA: holds the fields in one Private\n"
        "                      Type of the class, the properties over this.Name.\n"
        "  --use               With --encapsulate, Gambas: makes each field's\n"
        "                      declaration \"Property Name As Type Use $field\".\n"
        "  --notify            With --encapsulate, VB.NET: the setters raise\n"
        "                      PropertyChanged, the class implementing\n"
        "                      INotifyPropertyChanged.\n"
        "\n"
        "Arguments:\n"
        "  file                The input; standard input when - or none.\n";

    QTest::newRow("--help") << QStringList{"--help"} << QByteArray() << help << QByteArray() << 0;
    QTest::newRow("-h, with other options")
        << QStringList{"--to-json", "-h"} << QByteArray() << help << QByteArray() << 0;
    QTest::newRow("--version") << QStringList{"--version"} << QByteArray()
                               << QByteArray("propwright-gen " PROPWRIGHT_VERSION "\n")
                               << QByteArray() << 0;
    QTest::newRow("unknown option")
        << QStringList{"--frm-code"} << SizeTable << QByteArray()
        << QByteArray("propwright-gen: Unknown option 'frm-code'.\n") << 2;
    QTest::newRow("unknown style: nothing written")
        << QStringList{"--style", "VBA"} << SizeTable << QByteArray()
        << QByteArray("propwright-gen: unknown style \"VBA\": expected sub, vba, gambas or vbnet\n")
        << 2;
    QTest::newRow("--style without a name")
        << QStringList{"table.json", "--style"} << QByteArray() << QByteArray()
        << QByteArray("propwright-gen: Missing value after '--style'.\n") << 2;
    QTest::newRow("two input files")
        << QStringList{"table.json", "code.txt"} << QByteArray() << QByteArray()
        << QByteArray("propwright-gen: expected one input file at most\n") << 2;
    QTest::newRow("--fields without --from-code")
        << QStringList{"--fields"} << SizeTable << QByteArray()
        << QByteArray("propwright-gen: --fields reads code text: it needs --from-code\n") << 2;
    QTest::newRow("--fields=all without --from-code")
        << QStringList{"--fields=all"} << SizeTable << QByteArray()
        << QByteArray("propwright-gen: --fields reads code text: it needs --from-code\n") << 2;
    QTest::newRow("--fields with another value")
        << QStringList{"--from-code", "--fields=public"} << SizeCode << QByteArray()
        << QByteArray("propwright-gen: unknown value of --fields \"public\": expected all\n") << 2;
    QTest::newRow("--strict without --from-code")
        << QStringList{"--strict"} << SizeTable << QByteArray()
        << QByteArray("propwright-gen: --strict reads code text: it needs --from-code\n") << 2;
    QTest::newRow("empty file name")
        << QStringList{""} << SizeTable << QByteArray()
        << QByteArray("propwright-gen: expected a file name or -, not an empty argument\n") << 2;
}

void CliTest::translatedDefaults_data()
{
    invocationColumns();
    // A VBA class whose defaults Gambas writes otherwise, and one that it has no word for.
    const QByteArray vba = "Private m_Greeting As String\r\n"
                           "Private m_Started As Date\r\n"
                           "Private m_Data As Variant\r\n"
                           "\r\n"
                           "Private Sub Class_Initialize()\r\n"
                           "    m_Greeting = \"Say \"\"Hi\"\"\" & vbLf\r\n"
                           "    m_Started = #1/2/2003#\r\n"
                           "    m_Data = Empty\r\n"
                           "End Sub\r\n"
                           "\r\n"
                           "Public Property Get Greeting() As String\r\n"
                           "    Greeting = m_Greeting\r\n"
                           "End Property\r\n"
                           "\r\n"
                           "Public Property Get Started() As Date\r\n"
                           "    Started = m_Started\r\n"
                           "End Property\r\n"
                           "\r\n"
                           "Public Property Get Data() As Variant\r\n"
                           "    If IsObject(m_Data) Then\r\n"
                           "        Set Data = m_Data\r\n"
                           "    Else\r\n"
                           "        Data = m_Data\r\n"
                           "    End If\r\n"
                           "End Property\r\n"
                           "\r\n";
    const QByteArray gambas = "Property Read Greeting As String\n"
                              "Property Read Started As Date\n"
                              "Property Read Data As Variant\n"
                              "\n"
                              "Private m_Greeting As String = \"Say \\\"Hi\\\"\\n\"\n"
                              "Private m_Started As Date = Date(2003, 1, 2)\n"
                              "Private m_Data As Variant = Empty\n"
                              "\n"
                              "Private Function Greeting_Read() As String\n"
                              "  Return m_Greeting\n"
                              "End\n"
                              "\n"
                              "Private Function Started_Read() As Date\n"
                              "  Return m_Started\n"
                              "End\n"
                              "\n"
                              "Private Function Data_Read() As Variant\n"
                              "  Return m_Data\n"
                              "End\n"
                              "\n";
    // Class_Initialize, which sets the defaults, is a procedure of the class.
    const QByteArray rest = "<stdin>: also in the class: 1 procedure\n";
    const QByteArray noted = rest +
                             "<stdin>: noted: the default of Data is written as it stands: Gambas "
                             "has no Empty\n"
                             "    Empty\n";

    QTest::newRow("VBA read, Gambas written: each default translated, one noted by its name")
        << QStringList{"--from-code", "--style", "gambas"} << vba << gambas << noted << 0;
    QTest::newRow("--strict with a default not translated: status 1, nothing written")
        << QStringList{"--from-code", "--style", "gambas", "--strict"} << vba << QByteArray()
        << noted << 1;
    QTest::newRow("written back in the style read: the defaults as they stand")
        << QStringList{"--from-code"} << vba << vba << rest << 0;
    // The default below the note is shown as a skipped line is, escaped.
    QTest::newRow("a call that the translation does not know, the default shown escaped")
        << QStringList{"--from-code", "--style", "vba", "--lf"}
        << QByteArray("Property Read T As String\n"
                      "\n"
                      "Private $T As String = Foo(\"x\ty\")\n"
                      "\n"
                      "Private Function T_Read() As String\n"
                      "  Return $T\n"
                      "End\n")
        << QByteArray("Private $T As String\n"
                      "\n"
                      "Private Sub Class_Initialize()\n"
                      "    $T = Foo(\"x\ty\")\n"
                      "End Sub\n"
                      "\n"
                      "Public Property Get T() As String\n"
                      "    T = $T\n"
                      "End Property\n"
                      "\n")
        << QByteArray("<stdin>: noted: the default of T is written as it stands: it names Foo, "
                      "which the translation does not know\n"
                      "    Foo(\"x\\ty\")\n")
        << 0;
    QTest::newRow("Gambas read, a JSON table for VBA: its defaults in VBA's language")
        << QStringList{"--from-code", "--to-json", "--style", "vba"}
        << QByteArray("Property Read Tabbed As String\n"
                      "\n"
                      "Private $Tabbed As String = \"a\\tb\"\n"
                      "\n"
                      "Private Function Tabbed_Read() As String\n"
                      "  Return $Tabbed\n"
                      "End\n")
        << QByteArray("[\n    {\n        \"name\": \"Tabbed\",\n        \"type\": \"String\",\n"
                      "        \"default\": \"\\\"a\\\" & vbTab & \\\"b\\\"\",\n"
                      "        \"read\": true,\n        \"write\": false,\n"
                      "        \"help\": [],\n        \"prefix\": \"$\",\n        \"test\": true,\n"
                      "        \"notify\": false,\n        \"valuetype\": false\n    }\n]\n")
        << QByteArray() << 0;
    // A table is in no style's language: its defaults are written as given.
    QTest::newRow("a table written in a style: its defaults as given")
        << QStringList{"--style", "gambas"}
        << QByteArray(
               "[{\"name\": \"G\", \"type\": \"String\", \"default\": \"\\\"a\\\"\\\"b\\\"\", "
               "\"read\": false, \"write\": false}]")
        << QByteArray("\nPrivate m_G As String = \"a\"\"b\"\n\n") << QByteArray() << 0;
}

// A table written as code text and read back is the same table, byte for byte.
void CliTest::tableSurvivesCodeText()
{
    const Result code = run({"table.json"}, {});
    QCOMPARE(code.err, QByteArray());
    QCOMPARE(code.status, 0);
    const Result table = run({"--from-code", "--to-json"}, code.out);
    QCOMPARE(table.err, QByteArray());
    QCOMPARE(table.status, 0);
    QCOMPARE(table.out, dataFile("table.json"));
}

void CliTest::tablesOfCodeAreReadBack_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QStringList>("reading"); // the options of the run that reads the code
    QTest::addColumn<QString>("style");       // the style that the code is read in
    // A Gambas field of no property: its "$" and the letter of its kind are its prefix, and its
    // name a word.
    const QByteArray gambas = "' Gambas class file\n"
                              "Private $hBackground As Integer\n"
                              "Private $sText As String = \"x\"\n"
                              "Private $count As Integer\n";
    QTest::newRow("gambas fields of no property")
        << gambas << QStringList{"--from-code"} << QStringLiteral("gambas");
    QTest::newRow("gambas fields as properties")
        << gambas << QStringList{"--from-code", "--fields"} << QStringLiteral("gambas");
    // Every hand-written class, its properties and all its fields.
    const QDir classes(QStringLiteral(PROPWRIGHT_CLASSES_DIR));
    for (const QString& folder : {QStringLiteral("vba"), QStringLiteral("gambas")}) {
        const QDir dir(classes.filePath(folder));
        for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
            if (name.endsWith(QStringLiteral(".expected")))
                continue;
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray code = file.readAll();
            const QString row = folder + QLatin1Char('/') + name;
            QTest::newRow(qPrintable(row + QStringLiteral(", properties")))
                << code << QStringList{"--from-code"} << folder;
            QTest::newRow(qPrintable(row + QStringLiteral(", all fields")))
                << code << QStringList{"--from-code", "--fields=all"} << folder;
        }
    }
}

// Every table that --to-json writes of code is one that propwright-gen reads back, in the
// default style and in the style the code was read in, and gives the same table again, and the
// same code as the code read.
void CliTest::tablesOfCodeAreReadBack()
{
    QFETCH(QByteArray, code);
    QFETCH(QStringList, reading);
    QFETCH(QString, style);
    const Result table = run(reading + QStringList{"--to-json"}, code);
    QCOMPARE(table.status, 0);
    const Result written = run(reading, code);
    QCOMPARE(written.status, 0);
    const Result readBack = run({"--to-json"}, table.out);
    QCOMPARE(readBack.err, QByteArray());
    QCOMPARE(readBack.status, 0);
    QCOMPARE(readBack.out, table.out);
    // The code written back is in the style read; its table is read in that style too.
    const Result inStyle = run({"--to-json", "--style", style}, table.out);
    QCOMPARE(inStyle.err, QByteArray());
    QCOMPARE(inStyle.status, 0);
    // The table holds all that the code is written from: its enums and user types stay values.
    const Result fromTable = run({"--style", style}, table.out);
    QCOMPARE(fromTable.status, 0);
    QCOMPARE(fromTable.out, written.out);
}

QTEST_GUILESS_MAIN(CliTest)
#include "cli_test.moc"
