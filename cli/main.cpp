// propwright-gen: the window's code text from a JSON property table or from code text, and
// the table back, for scripts and builds.

#include "cli/encapsulation/encapsulatecommand.h"
#include "cli/table/propertytable.h"
#include "cli/terminal/printable.h"
#include "cli/terminal/standardstreams.h"
#include "model/reading/codereader.h"
#include "model/reading/fieldreader.h"
#include "model/records/propertylist.h"
#include "model/records/startinginputs.h"
#include "model/styles/codestyle.h"
#include "model/translation/defaulttranslation.h"
#include "model/writing/codetext.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <optional>
#include <string_view>
#include <variant>
#include <vector>

namespace {

// Exit statuses besides 0: a property or field of a code text not taken under --strict, and
// every error.
constexpr int NotTakenUnderStrict = 1;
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

// A message about the invocation rather than about the input.
void reportUsage(const QString& message)
{
    report(QCoreApplication::applicationName() + QStringLiteral(": ") + message);
}

struct Options
{
    bool fromCode = false;
    bool toJson = false;
    bool lf = false;
    bool strict = false;
    bool fields = false;
    bool allFields = false;           // --fields=all: a whole class's private fields too
    const CodeStyle* style = nullptr; // --style; without it, the default or the style read
    std::optional<QString> file;      // standard input without one, or for "-"
    std::optional<EncapsulateOptions> encapsulate;
};

struct Input
{
    QString name; // as messages call it
    QByteArray bytes;
};

std::optional<Input> readInput(const std::optional<QString>& file)
{
    QString error;
    if (!file || *file == QLatin1StringView("-")) {
        if (std::optional<QByteArray> bytes = readStandardInput(error))
            return Input{StandardInputName, std::move(*bytes)};
        report(QStringLiteral("%1: cannot read: %2").arg(StandardInputName, error));
        return std::nullopt;
    }
    QFile stream(*file);
    if (stream.open(QIODevice::ReadOnly)) {
        QByteArray bytes = stream.readAll();
        if (stream.error() == QFileDevice::NoError)
            return Input{*file, std::move(bytes)};
    }
    report(QStringLiteral("%1: cannot read: %2").arg(*file, stream.errorString()));
    return std::nullopt;
}

// Nothing of the output is written before all of it is there.
int writeOutput(const QByteArray& output)
{
    QString error;
    if (writeStandardOutput(output, error))
        return 0;
    reportUsage(QStringLiteral("cannot write the output: ") + error);
    return Failed;
}

QString fromModel(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The styles as --style takes them, in the table's order: "sub, vba or gambas", or with each
// one's name as the window shows it (where that is more than the command's name in other
// letters) and which is the default: "sub (Sub get/set, the default), vba (VBA / VB6) or gambas".
QString styleChoices(bool described)
{
    QStringList choices;
    for (const CodeStyle& style : codeStyles()) {
        QString choice = fromModel(style.commandName);
        QStringList notes;
        if (const QString shown = fromModel(style.name); shown.compare(choice, Qt::CaseInsensitive))
            notes << shown;
        if (&style == &defaultCodeStyle())
            notes << QStringLiteral("the default");
        if (described && !notes.isEmpty())
            choice += QStringLiteral(" (") + notes.join(QStringLiteral(", ")) + QLatin1Char(')');
        choices << choice;
    }
    const QString last = choices.takeLast();
    return choices.isEmpty() ? last
                             : choices.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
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

// The options, or the status to end with: after --help, --version or a mistake.
std::variant<Options, int> parseOptions(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Writes the property code of a JSON property table, or reads it back from code text;\n"
        "with --encapsulate, makes a class's fields properties in place.\n"
        "The table is an array of objects with the keys name and type (required), default,\n"
        "read, write, help, prefix, test and notify."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption fromCode(QStringLiteral("from-code"),
                                      QStringLiteral("Reads code text instead of a JSON table."));
    const QCommandLineOption toJson(QStringLiteral("to-json"),
                                    QStringLiteral("Writes the JSON table instead of code text."));
    const QCommandLineOption style(
        QStringLiteral("style"),
        QStringLiteral("Writes the code in a style: %1. With --from-code, the style the code was "
                       "read in unless given; the given style is also preferred where the code "
                       "reads as well in another, and defaults read in another are translated "
                       "to it.")
            .arg(styleChoices(true)),
        QStringLiteral("name"));
    const QCommandLineOption lf(QStringLiteral("lf"),
                                QStringLiteral("Ends code lines with LF instead of CR LF."));
    const QCommandLineOption strict(
        QStringLiteral("strict"),
        QStringLiteral("With --from-code: fails when a property or a field of the text is not "
                       "taken, or a default is not translated."));
    const QCommandLineOption fields(
        QStringLiteral("fields"),
        QStringLiteral("With --from-code: makes a property with a getter and a setter of each "
                       "declared field; of a whole class only its public fields, of all with "
                       "--fields=all."));
    const QCommandLineOption encapsulate(
        QStringLiteral("encapsulate"),
        QStringLiteral("Reads a whole class module and writes it back with its fields made "
                       "properties: every public field, or those that --field names."));
    const QCommandLineOption field(
        QStringLiteral("field"),
        QStringLiteral("With --encapsulate: takes the field, public or private (given again for "
                       "each field)."),
        QStringLiteral("name"));
    const QCommandLineOption readOnly(
        QStringLiteral("read-only"),
        QStringLiteral("With --encapsulate: takes the field with a getter alone."),
        QStringLiteral("name"));
    const QCommandLineOption propertyName(
        QStringLiteral("name"),
        QStringLiteral("With --encapsulate: field=property takes the field and gives its "
                       "property the name (given again for each field)."),
        QStringLiteral("pair"));
    const QCommandLineOption place(
        QStringLiteral("place"),
        QStringLiteral("With --encapsulate: where the new properties stand: declarations (right "
                       "after the class's declarations, the default) or end (at the class's "
                       "end)."),
        QStringLiteral("where"));
    const QCommandLineOption inPlace(
        QStringLiteral("in-place"),
        QStringLiteral("With --encapsulate: rewrites the file itself, its old text kept in "
                       "FILE~."));
    const QCommandLineOption wrapInType(
        QStringLiteral("wrap-in-type"),
        QStringLiteral("With --encapsulate, VBA: holds the fields in one Private Type of the "
                       "class, the properties over this.Name."));
    const QCommandLineOption use(
        QStringLiteral("use"),
        QStringLiteral("With --encapsulate, Gambas: makes each field's declaration \"Property "
                       "Name As Type Use $field\"."));
    const QCommandLineOption notify(
        QStringLiteral("notify"),
        QStringLiteral("With --encapsulate, VB.NET: the setters raise PropertyChanged, the class "
                       "implementing INotifyPropertyChanged."));
    parser.addOptions({fromCode, toJson, style, lf, strict, fields, encapsulate, field, readOnly,
                       propertyName, place, inPlace, wrapInType, use, notify});
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("The input; standard input when - or none."),
                                 QStringLiteral("[file]"));

    // "--fields=all" is --fields with a value that plain --fields goes without, which the
    // parser does not take: it is told apart before.
    QStringList given = arguments;
    bool allFields = false;
    for (QString& argument : given) {
        if (argument == QLatin1StringView("--fields=all")) {
            argument = QStringLiteral("--fields");
            allFields = true;
        } else if (argument.startsWith(QLatin1StringView("--fields="))) {
            reportUsage(QStringLiteral("unknown value of --fields \"%1\": expected all")
                            .arg(argument.mid(9)));
            return Failed;
        }
    }
    if (!parser.parse(given)) {
        reportUsage(parser.errorText());
        return Failed;
    }
    if (parser.isSet(help))
        return writeOutput(helpText(parser));
    if (parser.isSet(version)) {
        return writeOutput((QCoreApplication::applicationName() + ' ' +
                            QCoreApplication::applicationVersion() + '\n')
                               .toUtf8());
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        reportUsage(QStringLiteral("expected one input file at most"));
        return Failed;
    }
    if (files.size() == 1 && files.first().isEmpty()) {
        reportUsage(QStringLiteral("expected a file name or -, not an empty argument"));
        return Failed;
    }
    // The options that only mean something when code text is read.
    for (const QCommandLineOption* readingOption : {&strict, &fields}) {
        if (parser.isSet(*readingOption) && !parser.isSet(fromCode)) {
            reportUsage(QStringLiteral("--%1 reads code text: it needs --from-code")
                            .arg(readingOption->names().constFirst()));
            return Failed;
        }
    }
    const CodeStyle* chosen =
        parser.isSet(style) ? findCodeStyle(parser.value(style).toStdString()) : nullptr;
    if (parser.isSet(style) && !chosen) {
        reportUsage(QStringLiteral("unknown style \"%1\": expected %2")
                        .arg(parser.value(style), styleChoices(false)));
        return Failed;
    }
    std::optional<EncapsulateOptions> encapsulating;
    if (parser.isSet(encapsulate)) {
        // The class is written back as it is read: neither a table nor another line break.
        for (const QCommandLineOption* other : {&fromCode, &toJson, &lf, &strict, &fields}) {
            if (parser.isSet(*other)) {
                reportUsage(QStringLiteral("--%1 does not go with --encapsulate")
                                .arg(other->names().constFirst()));
                return Failed;
            }
        }
        EncapsulateOptions e;
        for (const QString& name : parser.values(field))
            e.request.fields.push_back(name.toStdString());
        for (const QString& name : parser.values(readOnly))
            e.request.readOnly.push_back(name.toStdString());
        for (const QString& given : parser.values(propertyName)) {
            const qsizetype equals = given.indexOf(QLatin1Char('='));
            if (equals <= 0) {
                reportUsage(QStringLiteral("--name \"%1\": expected field=property").arg(given));
                return Failed;
            }
            e.request.names.emplace_back(given.left(equals).toStdString(),
                                         given.mid(equals + 1).toStdString());
        }
        if (parser.isSet(place)) {
            const QString where = parser.value(place);
            if (where == QLatin1StringView("end")) {
                e.request.place = PropertyPlace::End;
            } else if (where != QLatin1StringView("declarations")) {
                reportUsage(QStringLiteral("unknown place \"%1\": expected declarations or end")
                                .arg(where));
                return Failed;
            }
        }
        e.request.wrapInType = parser.isSet(wrapInType);
        e.request.useField = parser.isSet(use);
        e.request.notify = parser.isSet(notify);
        e.inPlace = parser.isSet(inPlace);
        if (e.inPlace && (files.isEmpty() || files.first() == QLatin1StringView("-"))) {
            reportUsage(QStringLiteral("--in-place rewrites a file: it needs one"));
            return Failed;
        }
        if (chosen)
            e.style = chosen->id;
        encapsulating = std::move(e);
    } else {
        for (const QCommandLineOption* option :
             {&field, &readOnly, &propertyName, &place, &inPlace, &wrapInType, &use, &notify}) {
            if (parser.isSet(*option)) {
                reportUsage(QStringLiteral("--%1 encapsulates fields: it needs --encapsulate")
                                .arg(option->names().constFirst()));
                return Failed;
            }
        }
    }
    return Options{parser.isSet(fromCode),
                   parser.isSet(toJson),
                   parser.isSet(lf),
                   parser.isSet(strict),
                   parser.isSet(fields),
                   allFields,
                   chosen,
                   files.isEmpty() ? std::nullopt : std::optional(files.first()),
                   std::move(encapsulating)};
}

// The records of a code text, and its report as a compiler gives its messages: for each
// property or field left out, "file:line: property Name left out: why", and the rest of the class
// in one line of counts, with what could garble a terminal escaped.
CodeReading readCode(const Input& input, const Options& options, CodeStyleId preferred)
{
    // Fields take the help, prefix and change test that the window starts with.
    const std::string_view text(input.bytes.constData(), input.bytes.size());
    const TProperty start = startingInputs();
    CodeReading reading =
        options.fields
            ? readFieldDeclarations(
                  text, {start.APrefix, start.Help, start.ATest, options.allFields}, preferred)
            : readCodeText(text, preferred);
    // One write for the whole report.
    const QByteArray name = input.name.toUtf8();
    QByteArray lines;
    const auto add = [&](std::size_t line, const std::string& message) {
        lines += name + ':';
        if (line > 0)
            lines += QByteArray::number(line) + ':';
        lines += ' ' + printable(QByteArrayView(message.data(), qsizetype(message.size()))) + '\n';
    };
    for (const ReportEntry& entry : reading.report)
        add(entry.line, describe(entry));
    if (!reading.rest.empty() && !reading.properties.empty())
        add(0, describe(reading.rest));
    if (!lines.isEmpty())
        writeStandardError(lines);
    return reading;
}

QByteArray printableText(std::string_view text)
{
    return printable(QByteArrayView(text.data(), qsizetype(text.size())));
}

// The defaults of code read in one style and written in another, in the other's language. Each
// that stands as it was is noted by its property's name, as a record keeps no line of the text;
// returns whether none was.
bool translateReadDefaults(const Input& input, std::vector<TProperty>& properties,
                           const CodeStyle& read, const CodeStyle& written)
{
    const std::vector<KeptDefault> kept = translateDefaults(properties, read, written);
    const QByteArray name = input.name.toUtf8();
    QByteArray lines;
    for (const KeptDefault& k : kept) {
        const TProperty& p = properties[k.record];
        lines += name + ": noted: the default of " + printableText(p.Description) +
                 " is written as it stands: " + printableText(k.note) + "\n    " +
                 printableText(p.DefaultValue) + '\n';
    }
    if (!lines.isEmpty())
        writeStandardError(lines);
    return kept.empty();
}

std::optional<PropertyTable> readTable(const Input& input, const CodeStyle& style)
{
    try {
        return readPropertyTable(input.bytes, style);
    } catch (const TableError& e) {
        report(QStringLiteral("%1:%2:%3: %4")
                   .arg(input.name)
                   .arg(e.line())
                   .arg(e.column())
                   .arg(QString::fromStdString(e.what())));
        return std::nullopt;
    }
}

QByteArray codeText(std::vector<TProperty> properties, const std::vector<std::string>& valueTypes,
                    const CodeStyle& style, bool lf)
{
    TPropertyList list;
    list.addValueTypes(valueTypes);
    for (TProperty& p : properties)
        list.append() = std::move(p);
    return QByteArray::fromStdString(
        generateCodeText(list, style, lf ? std::string_view("\n") : style.lineBreak));
}

int convert(const Options& options)
{
    const std::optional<Input> input = readInput(options.file);
    if (!input)
        return Failed;
    if (options.encapsulate) {
        const bool fromFile = options.file && *options.file != QLatin1StringView("-");
        return runEncapsulate(*options.encapsulate, input->name, input->bytes,
                              fromFile ? options.file : std::nullopt);
    }

    std::vector<TProperty> properties;
    std::vector<std::string> valueTypes;
    // Code read back is written again in the style it was read in, unless one is given.
    const CodeStyle* written = options.style ? options.style : &defaultCodeStyle();
    if (options.fromCode) {
        CodeReading reading = readCode(*input, options, written->id);
        properties = std::move(reading.properties);
        valueTypes = std::move(reading.valueTypes);
        bool whole = takesEverything(reading);
        if (options.style && options.style->id != reading.style)
            whole = translateReadDefaults(*input, properties, codeStyle(reading.style),
                                          *options.style) &&
                    whole;
        if (options.strict && !whole)
            return NotTakenUnderStrict;
        if (!options.style)
            written = &codeStyle(reading.style);
    } else if (std::optional<PropertyTable> table = readTable(*input, *written)) {
        properties = std::move(table->properties);
        valueTypes = std::move(table->valueTypes);
    } else {
        return Failed;
    }
    return writeOutput(options.toJson
                           ? writePropertyTable({std::move(properties), std::move(valueTypes)})
                           : codeText(std::move(properties), valueTypes, *written, options.lf));
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("propwright-gen"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PROPWRIGHT_VERSION));
    const std::variant<Options, int> options = parseOptions(QCoreApplication::arguments());
    if (const int* status = std::get_if<int>(&options))
        return *status;
    return convert(std::get<Options>(options));
}
