// The program's own command line: --help and --version are answered, an option that neither
// the program nor Qt takes is refused, everything else is left to Qt's application object.

#include "app/commandline/commandline.h"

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
    QTest::addColumn<int>("status");

    const std::optional<QString> none;
    QTest::newRow("no arguments") << QStringList{} << none << 0;
    QTest::newRow("--help") << QStringList{"--help"} << std::optional(Help) << 0;
    QTest::newRow("-h") << QStringList{"-h"} << std::optional(Help) << 0;
    QTest::newRow("-?") << QStringList{"-?"} << std::optional(Help) << 0;
    QTest::newRow("--version") << QStringList{"--version"} << std::optional(Version) << 0;
    QTest::newRow("-v") << QStringList{"-v"} << std::optional(Version) << 0;
    QTest::newRow("help wins over version")
        << QStringList{"--version", "--help"} << std::optional(Help) << 0;
    QTest::newRow("among Qt's options")
        << QStringList{"-platform", "offscreen", "--version", "-style", "fusion"}
        << std::optional(Version) << 0;
    // A word after one dash is one option: the v in it is not -v.
    QTest::newRow("-reverse is Qt's") << QStringList{"-reverse"} << none << 0;
    QTest::newRow("Qt's options alone")
        << QStringList{"-platform", "xcb", "-style", "fusion"} << none << 0;
    QTest::newRow("Qt's option with its value after =")
        << QStringList{"-style=fusion", "-qwindowtitle", "Props"} << none << 0;
    QTest::newRow("after --, a word is no option") << QStringList{"--", "--version"} << none << 0;
    QTest::newRow("a word that is no option is left to Qt")
        << QStringList{"props.txt"} << none << 0;
    // A mistyped option opens no window: it is a usage error, whatever else is given.
    const auto unknown = [](const QString& name) {
        return std::optional(QStringLiteral("propwright: Unknown option '%1'.\n"
                                            "Try 'propwright --help' for its options.\n")
                                 .arg(name));
    };
    QTest::newRow("a mistyped option") << QStringList{"--verison"} << unknown("verison") << 2;
    QTest::newRow("an unknown option among Qt's")
        << QStringList{"-platform", "offscreen", "--verbose"} << unknown("verbose") << 2;
    QTest::newRow("an unknown option before --version")
        << QStringList{"--verbose", "--version"} << unknown("verbose") << 2;
    QTest::newRow("help wins over an unknown option")
        << QStringList{"--verbose", "--help"} << std::optional(Help) << 0;
    QTest::newRow("Qt's option without its value")
        << QStringList{"-platform"}
        << std::optional(QStringLiteral("propwright: Missing value after '-platform'.\n"
                                        "Try 'propwright --help' for its options.\n"))
        << 2;
}

void CommandLineTest::answers()
{
    QFETCH(QStringList, arguments);
    QFETCH(std::optional<QString>, answer);
    QFETCH(int, status);
    arguments.prepend(QStringLiteral("/usr/bin/propwright"));
    const std::optional<CommandLineAnswer> given = commandLineAnswer(arguments);
    QCOMPARE(given.has_value(), answer.has_value());
    if (given) {
        QCOMPARE(given->text, *answer);
        QCOMPARE(given->status, status);
    }
}

QTEST_APPLESS_MAIN(CommandLineTest)
#include "commandline_test.moc"
