// propwright-gen: the window's code text from a JSON property table or from code text, and
// the table back, for scripts and builds.

#include "codereader.h"
#include "codetext.h"
#include "propertylist.h"
#include "propertytable.h"
#include "standardstreams.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <optional>
#include <string_view>

namespace {

// Exit statuses besides 0: lines of a code text skipped under --strict, and every error.
constexpr int SkippedUnderStrict = 1;
constexpr int Failed = 2;

const QString StandardInputName = QStringLiteral("<stdin>");

void report(const QByteArray& message)
{
    writeStandardError(message + '\n');
}

void report(const QString& message)
{
    report(message.toUtf8());
}

struct Input
{
    QString name; // as messages call it
    QByteArray bytes;
};

std::optional<Input> readInput(const QString& argument)
{
    QString error;
    if (argument.isEmpty() || argument == QLatin1StringView("-")) {
        if (std::optional<QByteArray> bytes = readStandardInput(error))
            return Input{StandardInputName, std::move(*bytes)};
        report(QStringLiteral("%1: cannot read: %2").arg(StandardInputName, error));
        return std::nullopt;
    }
    QFile file(argument);
    if (file.open(QIODevice::ReadOnly)) {
        QByteArray bytes = file.readAll();
        if (file.error() == QFileDevice::NoError)
            return Input{argument, std::move(bytes)};
    }
    report(QStringLiteral("%1: cannot read: %2").arg(argument, file.errorString()));
    return std::nullopt;
}

// Qt's help names the program by the path it was started with; the user types its name.
QByteArray helpText(const QCommandLineParser& parser)
{
    QString text = parser.helpText();
    const QString started = QCoreApplication::arguments().constFirst();
    const qsizetype at = text.indexOf(started);
    if (at >= 0)
        text.replace(at, started.size(), QCoreApplication::applicationName());
    return text.toUtf8();
}

int run(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Writes the property code of a JSON property table, or reads it back from code text.\n"
        "The table is an array of objects with the keys name and type (required), default,\n"
        "read, write, help, prefix and test."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption fromCode(QStringLiteral("from-code"),
                                      QStringLiteral("Reads code text instead of a JSON table."));
    const QCommandLineOption toJson(QStringLiteral("to-json"),
                                    QStringLiteral("Writes the JSON table instead of code text."));
    const QCommandLineOption lf(QStringLiteral("lf"),
                                QStringLiteral("Ends code lines with LF instead of CR LF."));
    const QCommandLineOption strict(
        QStringLiteral("strict"),
        QStringLiteral("With --from-code: fails when a line cannot be read."));
    parser.addOptions({fromCode, toJson, lf, strict});
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("The input; standard input when - or none."),
                                 QStringLiteral("[file]"));

    const QString program = QCoreApplication::applicationName();
    if (!parser.parse(arguments)) {
        report(program + QStringLiteral(": ") + parser.errorText());
        return Failed;
    }
    QString error;
    if (parser.isSet(help) || parser.isSet(version)) {
        const QByteArray text =
            parser.isSet(help)
                ? helpText(parser)
                : (program + ' ' + QCoreApplication::applicationVersion() + '\n').toUtf8();
        if (writeStandardOutput(text, error))
            return 0;
        report(program + QStringLiteral(": cannot write the output: ") + error);
        return Failed;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        report(program + QStringLiteral(": expected one input file at most"));
        return Failed;
    }

    const std::optional<Input> input = readInput(files.value(0));
    if (!input)
        return Failed;

    std::vector<TProperty> properties;
    bool skipped = false;
    if (parser.isSet(fromCode)) {
        CodeReading reading =
            readCodeText(std::string_view(input->bytes.constData(), input->bytes.size()));
        for (const SkippedLine& line : reading.skipped) {
            report(input->name.toUtf8() + ':' + QByteArray::number(line.number) +
                   ": skipped: " + QByteArray::fromStdString(line.reason) + "\n    " +
                   QByteArray::fromStdString(line.text));
        }
        skipped = !reading.skipped.empty();
        properties = std::move(reading.properties);
    } else {
        try {
            properties = readPropertyTable(input->bytes);
        } catch (const TableError& e) {
            report(QStringLiteral("%1:%2:%3: %4")
                       .arg(input->name)
                       .arg(e.line())
                       .arg(e.column())
                       .arg(QString::fromStdString(e.what())));
            return Failed;
        }
    }
    if (skipped && parser.isSet(strict))
        return SkippedUnderStrict;

    // The whole output is built before any of it is written: a failure writes nothing.
    QByteArray output;
    if (parser.isSet(toJson)) {
        output = writePropertyTable(properties);
    } else {
        TPropertyList list;
        for (TProperty& p : properties)
            list.append() = std::move(p);
        output = QByteArray::fromStdString(
            generateCodeText(list, parser.isSet(lf) ? std::string_view("\n") : "\r\n"));
    }
    if (!writeStandardOutput(output, error)) {
        report(program + QStringLiteral(": cannot write the output: ") + error);
        return Failed;
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("propwright-gen"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PROPWRIGHT_VERSION));
    return run(QCoreApplication::arguments());
}
