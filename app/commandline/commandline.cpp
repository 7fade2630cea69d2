#include "app/commandline/commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

// The texts' context for the translations.
struct CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

const QString ProgramName = QStringLiteral("propwright");

// The options that QGuiApplication and QApplication take from the command line, as Qt's
// documentation gives them, with those that take a value. Each is also taken as "-name=value".
const QStringList QtOptionsWithValue = {
    QStringLiteral("platform"),
    QStringLiteral("platformpluginpath"),
    QStringLiteral("platformtheme"),
    QStringLiteral("plugin"),
    QStringLiteral("qwindowgeometry"),
    QStringLiteral("qwindowicon"),
    QStringLiteral("qwindowtitle"),
    QStringLiteral("session"),
    QStringLiteral("display"),
    QStringLiteral("geometry"),
    QStringLiteral("name"),
    QStringLiteral("title"),
    QStringLiteral("style"),
    QStringLiteral("stylesheet"),
    QStringLiteral("qmljsdebugger"),
    QStringLiteral("dialogs"),
    QStringLiteral("fontengine"),
};
const QStringList QtOptionsAlone = {
    QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("nograb"),
    QStringLiteral("dograb"),  QStringLiteral("sync"),
};

} // namespace

std::optional<CommandLineAnswer> commandLineAnswer(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Qt's options are single words after one dash: read as long options, so that -reverse is
    // not taken for -r -e -v ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        CommandLine::tr("Writes the property code of class modules for a BASIC-family language,\n"
                        "in one window. Other arguments go to Qt, such as -platform and -style."));
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("?"), QStringLiteral("help")},
        CommandLine::tr("Shows this help."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     CommandLine::tr("Shows the version."));
    parser.addOptions({help, version});
    // Qt's options are known here too, so that only an option that no one takes is an error;
    // they stay out of the help, which names them in its description.
    for (const QString& name : QtOptionsWithValue) {
        QCommandLineOption option(name, QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const QString& name : QtOptionsAlone) {
        QCommandLineOption option(name);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    const bool parsed = parser.parse(arguments);

    if (parser.isSet(help)) {
        // Without an application object Qt's help names no program; the user types its name.
        QString text = parser.helpText();
        text.replace(QStringLiteral("<executable_name>"), ProgramName);
        return CommandLineAnswer{text, 0};
    }
    if (parsed && parser.isSet(version))
        return CommandLineAnswer{ProgramName + QStringLiteral(" " PROPWRIGHT_VERSION "\n"), 0};
    if (!parsed) {
        return CommandLineAnswer{
            ProgramName + QStringLiteral(": ") + parser.errorText() + QLatin1Char('\n') +
                CommandLine::tr("Try '%1 --help' for its options.").arg(ProgramName) +
                QLatin1Char('\n'),
            CommandLineAnswer::UsageError};
    }
    return std::nullopt;
}

QStringList commandLineArguments(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}
