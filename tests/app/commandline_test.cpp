// The program's own command line: --help and --version are answered, everything else is left
// to Qt's application object.

#include "commandline.h"

#include <QTest>

#include <optional>

class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
};

namespace {

const QString Help =
    QStringLiteral("Usage: propwright [options]\n"
                   "Writes the property code of class modules for a BASIC-family language,\n"
                   "in one window. Other arguments go to Qt, such as -platform and -style.\n"
                   "\n"
                   "Options:\n"
                   "  -h, -?, --help  Shows this help.\n"
                   "  -v, --version   Shows the version.\n");

// The project's version, as the build states it.
const QString Version = QStringLiteral("propwright " PROPWRIGHT_VERSION "\n");

} // namespace

void CommandLineTest::answers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<std::optional<QString>>("answer");

    const std::optional<QString> none;
    QTest::newRow("no arguments") << QStringList{} << none;
    QTest::newRow("--help") << QStringList{"--help"} << std::optional(Help);
    QTest::newRow("-h") << QStringList{"-h"} << std::optional(Help);
    QTest::newRow("-?") << QStringList{"-?"} << std::optional(Help);
    QTest::newRow("--version") << QStringList{"--version"} << std::optional(Version);
    QTest::newRow("-v") << QStringList{"-v"} << std::optional(Version);
    QTest::newRow("help wins over version")
        << QStringList{"--version", "--help"} << std::optional(Help);
    QTest::newRow("among Qt's options")
        << QStringList{"-platform", "offscreen", "--version", "-style", "fusion"}
        << std::optional(Version);
    // A word after one dash is one option: the v in it is not -v.
    QTest::newRow("-reverse is Qt's") << QStringList{"-reverse"} << none;
    QTest::newRow("Qt's options alone")
        << QStringList{"-platform", "xcb", "-style", "fusion"} << none;
    QTest::newRow("an unknown option is left to Qt") << QStringList{"--verbose"} << none;
    QTest::newRow("after --, a word is no option") << QStringList{"--", "--version"} << none;
}

void CommandLineTest::answers()
{
    QFETCH(QStringList, arguments);
    QFETCH(std::optional<QString>, answer);
    arguments.prepend(QStringLiteral("/usr/bin/propwright"));
    QCOMPARE(commandLineAnswer(arguments), answer);
}

QTEST_APPLESS_MAIN(CommandLineTest)
#include "commandline_test.moc"
