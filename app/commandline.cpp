#include "commandline.h"

#include <QCommandLineParser>

namespace {

const QString ProgramName = QStringLiteral("propwright");

} // namespace

std::optional<QString> commandLineAnswer(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Qt's options are single words after one dash: read as long options, so that -reverse is
    // not taken for -r -e -v ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Writes the property code of class modules for a BASIC-family language,\n"
                       "in one window. Other arguments go to Qt, such as -platform and -style."));
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("?"), QStringLiteral("help")},
        QStringLiteral("Shows this help."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the version."));
    parser.addOptions({help, version});
    // Arguments that are not these two are not errors here: they belong to Qt.
    parser.parse(arguments);

    if (parser.isSet(help)) {
        // Without an application object Qt's help names no program; the user types its name.
        QString text = parser.helpText();
        text.replace(QStringLiteral("<executable_name>"), ProgramName);
        return text;
    }
    if (parser.isSet(version))
        return ProgramName + QStringLiteral(" " PROPWRIGHT_VERSION "\n");
    return std::nullopt;
}

QStringList commandLineArguments(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}
