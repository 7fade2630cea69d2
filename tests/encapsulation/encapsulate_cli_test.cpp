// propwright-gen --encapsulate as a script runs it: the whole class on standard output or over
// the file itself (its old text kept in FILE~), each refusal on standard error with its place
// and nothing written, and the options that it takes and refuses.

#include "tests/support/filebytes.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Result
{
    QByteArray out;
    QByteArray err;
    int status = -1;
};

Result run(const QString& folder, const QStringList& arguments, const QByteArray& input = {})
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral(PROPWRIGHT_GEN), arguments);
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

// A class saved by the language's editor, and the same class with its public field a property.
const QByteArray Counter = "VERSION 1.0 CLASS\r\n"
                           "Attribute VB_Name = \"Counter\"\r\n"
                           "Option Explicit\r\n"
                           "\r\n"
                           "Public Count As Long ' how many\r\n"
                           "\r\n"
                           "Public Sub Bump()\r\n"
                           "    Count = Count + 1\r\n"
                           "End Sub\r\n";
const QByteArray CounterWritten = "VERSION 1.0 CLASS\r\n"
                                  "Attribute VB_Name = \"Counter\"\r\n"
                                  "Option Explicit\r\n"
                                  "\r\n"
                                  "Private m_Count As Long ' how many\r\n"
                                  "\r\n"
                                  "'how many\r\n"
                                  "Public Property Get Count() As Long\r\n"
                                  "    Count = m_Count\r\n"
                                  "End Property\r\n"
                                  "\r\n"
                                  "'how many\r\n"
                                  "Public Property Let Count(ByVal value As Long)\r\n"
                                  "    If m_Count <> value Then\r\n"
                                  "        m_Count = value\r\n"
                                  "    End If\r\n"
                                  "End Property\r\n"
                                  "\r\n"
                                  "Public Sub Bump()\r\n"
                                  "    m_Count = m_Count + 1\r\n"
                                  "End Sub\r\n";

} // namespace

class EncapsulateCliTest : public QObject
{
    Q_OBJECT

private slots:
    void invocation_data();
    void invocation();
    void inPlaceKeepsTheOldText();
    void inPlaceRefusedLeavesTheFile();
    void wrappedTypeNamedAfterTheFile();
};

void EncapsulateCliTest::invocation_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");
    QTest::addColumn<int>("status");

    QTest::newRow("standard input to standard output")
        << QStringList{"--encapsulate"} << Counter << CounterWritten << QByteArray() << 0;
    QTest::newRow("refused: nothing on standard output, each refusal at its place")
        << QStringList{"--encapsulate", "--field",     "Count", "--field",
                       "Total",         "--read-only", "Bump"}
        << Counter << QByteArray()
        << QByteArray("<stdin>: field Total: the class has no field of that name\n"
                      "<stdin>: field Bump: the class has no field of that name, but has the Sub "
                      "Bump (line 7)\n")
        << 2;
    // A name from the input is shown as a terminal may show it.
    QTest::newRow("refusal with a control character escaped")
        << QStringList{"--encapsulate", "--field", "Co\x1bunt"} << Counter << QByteArray()
        << QByteArray("<stdin>: field Co\\x1bunt: the class has no field of that name\n") << 2;
    QTest::newRow("--style names the class's language")
        << QStringList{"--encapsulate", "--style", "gambas", "--use"}
        << QByteArray("Public Size As Integer\n")
        << QByteArray("Property Size As Integer Use $Size\n") << QByteArray() << 0;
    QTest::newRow("--place end")
        << QStringList{"--encapsulate", "--style",     "gambas", "--place",
                       "end",           "--read-only", "$iSize"}
        << QByteArray("Private $iSize As Integer\n\nPublic Sub Grow()\n  Inc $iSize\nEnd\n")
        << QByteArray("Private $iSize As Integer\n\nPublic Sub Grow()\n  Inc $iSize\nEnd\n\n"
                      "Property Read Size As Integer\n\n"
                      "Private Function Size_Read() As Integer\n  Return $iSize\nEnd\n")
        << QByteArray() << 0;
    QTest::newRow("a public field that no property holds is noted and left")
        << QStringList{"--encapsulate", "--style", "gambas", "--use"}
        << QByteArray("Static Public Count As Integer\nPublic Size As Integer\n")
        << QByteArray("Static Public Count As Integer\nProperty Size As Integer Use $Size\n")
        << QByteArray("<stdin>:1: noted: field Count left as it is: a Static field: the property "
                      "written would not be shared\n")
        << 0;
    QTest::newRow("--name gives a property its name, --name again another's")
        << QStringList{"--encapsulate", "--style", "gambas",     "--name",
                       "$iSize=Width",  "--name",  "Count=Total"}
        << QByteArray("Private $iSize As Integer\nPublic Count As Integer\n")
        << QByteArray("Private $iWidth As Integer\nPrivate $Total As Integer\n\n"
                      "Property Width As Integer\nProperty Total As Integer\n\n"
                      "Private Function Width_Read() As Integer\n  Return $iWidth\nEnd\n\n"
                      "Private Sub Width_Write(Value As Integer)\n  If $iWidth <> Value Then\n"
                      "    $iWidth = Value\n  Endif\nEnd\n\n"
                      "Private Function Total_Read() As Integer\n  Return $Total\nEnd\n\n"
                      "Private Sub Total_Write(Value As Integer)\n  If $Total <> Value Then\n"
                      "    $Total = Value\n  Endif\nEnd\n")
        << QByteArray() << 0;
    QTest::newRow("--name refused: a reserved word")
        << QStringList{"--encapsulate", "--name", "Count=Next"} << Counter << QByteArray()
        << QByteArray("<stdin>:5: field Count: its property's name Next is the reserved word Next "
                      "of the VBA / VB6 style\n")
        << 2;
    QTest::newRow("--notify: a VB.NET class told of its changes")
        << QStringList{"--encapsulate", "--notify", "--read-only", "Size", "--field", "Name"}
        << QByteArray("Public Class Box\n    Public Size As Integer\n    Public Name As String\n"
                      "End Class\n")
        << QByteArray("Public Class Box\n"
                      "    Implements System.ComponentModel.INotifyPropertyChanged\n"
                      "    Private _Size As Integer\n"
                      "    Private _Name As String\n\n"
                      "    Public Event PropertyChanged As "
                      "System.ComponentModel.PropertyChangedEventHandler Implements "
                      "System.ComponentModel.INotifyPropertyChanged.PropertyChanged\n\n"
                      "    Protected Overridable Sub OnPropertyChanged(name As String)\n"
                      "        RaiseEvent PropertyChanged(Me, New "
                      "System.ComponentModel.PropertyChangedEventArgs(name))\n"
                      "    End Sub\n\n"
                      "    Public ReadOnly Property Size As Integer\n"
                      "        Get\n            Return _Size\n        End Get\n"
                      "    End Property\n\n"
                      "    Public Property Name As String\n"
                      "        Get\n            Return _Name\n        End Get\n"
                      "        Set(value As String)\n"
                      "            If _Name <> value Then\n"
                      "                _Name = value\n"
                      "                OnPropertyChanged(NameOf(Name))\n"
                      "            End If\n"
                      "        End Set\n"
                      "    End Property\n"
                      "End Class\n")
        << QByteArray() << 0;
    const auto usage = [](const char* name, QStringList arguments, const char* message) {
        QTest::newRow(name) << arguments << Counter << QByteArray()
                            << QByteArray("propwright-gen: ") + message + '\n'
                            << 2;
    };
    usage("--field without --encapsulate", {"--field", "Count"},
          "--field encapsulates fields: it needs --encapsulate");
    usage("--notify without --encapsulate", {"--notify"},
          "--notify encapsulates fields: it needs --encapsulate");
    usage("--in-place without --encapsulate", {"--in-place", "x.cls"},
          "--in-place encapsulates fields: it needs --encapsulate");
    usage("--encapsulate with --from-code", {"--encapsulate", "--from-code"},
          "--from-code does not go with --encapsulate");
    usage("--encapsulate with --lf", {"--encapsulate", "--lf"},
          "--lf does not go with --encapsulate");
    usage("--in-place without a file", {"--encapsulate", "--in-place"},
          "--in-place rewrites a file: it needs one");
    usage("--in-place on standard input", {"--encapsulate", "--in-place", "-"},
          "--in-place rewrites a file: it needs one");
    usage("--name without its property", {"--encapsulate", "--name", "Count"},
          "--name \"Count\": expected field=property");
    usage("--name without its field", {"--encapsulate", "--name", "=Total"},
          "--name \"=Total\": expected field=property");
    usage("--name without --encapsulate", {"--name", "Count=Total"},
          "--name encapsulates fields: it needs --encapsulate");
    usage("an unknown place", {"--encapsulate", "--place", "top"},
          "unknown place \"top\": expected declarations or end");
}

void EncapsulateCliTest::invocation()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    const Result result = run(QDir::currentPath(), arguments, input);
    QTEST(result.out, "out");
    QTEST(result.err, "err");
    QTEST(result.status, "status");
}

void EncapsulateCliTest::inPlaceKeepsTheOldText()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(write(folder.filePath("Counter.cls"), Counter));
    // An older backup gives way to the text that the file had.
    QVERIFY(write(folder.filePath("Counter.cls~"), "older"));
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    QVERIFY(QFile::setPermissions(folder.filePath("Counter.cls"), ownerOnly));
    const Result result = run(folder.path(), {"--encapsulate", "--in-place", "Counter.cls"});
    QCOMPARE(result.status, 0);
    QCOMPARE(result.out, QByteArray());
    QCOMPARE(result.err, QByteArray());
    QCOMPARE(contents(folder.filePath("Counter.cls")), CounterWritten);
    QCOMPARE(contents(folder.filePath("Counter.cls~")), Counter);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files),
             QStringList({"Counter.cls", "Counter.cls~"}));
    // Both keep the file's permissions (the user's own, which Qt adds, aside): the backup shows
    // no more of the text than the file did.
    const QFile::Permissions users = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
    for (const char* name : {"Counter.cls", "Counter.cls~"})
        QCOMPARE(QFile::permissions(folder.filePath(name)) & ~users, ownerOnly);
}

void EncapsulateCliTest::inPlaceRefusedLeavesTheFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(write(folder.filePath("Counter.cls"), Counter));
    const Result result =
        run(folder.path(), {"--encapsulate", "--in-place", "--field", "Total", "Counter.cls"});
    QCOMPARE(result.status, 2);
    QCOMPARE(result.out, QByteArray());
    QCOMPARE(result.err, QByteArray("Counter.cls: field Total: the class has no field of that "
                                    "name\n"));
    QCOMPARE(contents(folder.filePath("Counter.cls")), Counter);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList({"Counter.cls"}));
}

// A class without an Attribute VB_Name line is named by its file, as the editor names it.
void EncapsulateCliTest::wrappedTypeNamedAfterTheFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(write(folder.filePath("Shelf.cls"), "Public Width As Long\r\n"));
    const Result result =
        run(folder.path(), {"--encapsulate", "--style", "vba", "--wrap-in-type", "Shelf.cls"});
    QCOMPARE(result.err, QByteArray());
    QCOMPARE(result.status, 0);
    QCOMPARE(result.out, QByteArray("Private Type TShelf\r\n"
                                    "    Width As Long\r\n"
                                    "End Type\r\n"
                                    "Private this As TShelf\r\n"
                                    "\r\n"
                                    "Public Property Get Width() As Long\r\n"
                                    "    Width = this.Width\r\n"
                                    "End Property\r\n"
                                    "\r\n"
                                    "Public Property Let Width(ByVal value As Long)\r\n"
                                    "    If this.Width <> value Then\r\n"
                                    "        this.Width = value\r\n"
                                    "    End If\r\n"
                                    "End Property\r\n"));
}

QTEST_GUILESS_MAIN(EncapsulateCliTest)
#include "encapsulate_cli_test.moc"
