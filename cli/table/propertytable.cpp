#include "cli/table/propertytable.h"

#include "cli/table/jsonpositions.h"
#include "cli/terminal/printable.h"
#include "cli/terminal/textposition.h"
#include "cli/terminal/utf8.h"
#include "model/reading/propertyreader.h"
#include "model/records/startinginputs.h"
#include "model/styles/namerules.h"
#include "model/text/folding.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QString>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace {

constexpr std::array<QLatin1StringView, 10> Keys = {
    QLatin1StringView("name"),     QLatin1StringView("type"),  QLatin1StringView("default"),
    QLatin1StringView("read"),     QLatin1StringView("write"), QLatin1StringView("help"),
    QLatin1StringView("prefix"),   QLatin1StringView("test"),  QLatin1StringView("notify"),
    QLatin1StringView("valuetype")};

bool isValueType(const std::vector<std::string>& valueTypes, std::string_view type)
{
    return std::any_of(valueTypes.begin(), valueTypes.end(),
                       [type](const std::string& t) { return folding::sameFolded(t, type); });
}

// Qt's parser names the fault; where that is plain, say what would have been right instead.
QString syntaxMessage(const QJsonParseError& error)
{
    switch (error.error) {
    case QJsonParseError::UnterminatedObject:
        return QStringLiteral("expected \",\" or \"}\" in an object");
    case QJsonParseError::MissingNameSeparator:
        return QStringLiteral("expected \":\" after a key");
    case QJsonParseError::UnterminatedArray:
    case QJsonParseError::MissingValueSeparator:
        return QStringLiteral("expected \",\" or \"]\" in an array");
    case QJsonParseError::IllegalValue:
        return QStringLiteral("expected a value");
    case QJsonParseError::UnterminatedString:
        return QStringLiteral("expected the closing quote of a string");
    case QJsonParseError::MissingObject:
        return QStringLiteral("expected a value after \",\"");
    case QJsonParseError::GarbageAtEnd:
        return QStringLiteral("expected the end of the text");
    default:
        return QStringLiteral("JSON syntax: ") + error.errorString();
    }
}

class TableReader
{
public:
    TableReader(QByteArrayView text, const CodeStyle& style) : m_text(text), m_style(style) {}

    PropertyTable read() const
    {
        // Qt's parser takes only an array or an object for a document, and calls anything else
        // an illegal value a byte further on.
        const qsizetype start = jsonDocumentStart(m_text);
        if (start == m_text.size() || (m_text[start] != '[' && m_text[start] != '{'))
            fail(start, QStringLiteral("expected an array of properties"));
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(m_text.toByteArray(), &error);
        if (error.error != QJsonParseError::NoError)
            fail(error.offset, syntaxMessage(error));
        if (!document.isArray())
            fail(start, QStringLiteral("expected an array of properties"));

        const QJsonArray array = document.array();
        const std::vector<qsizetype> starts = jsonElements(m_text, start);
        PropertyTable table;
        std::vector<TProperty>& properties = table.properties;
        properties.reserve(starts.size());
        ListNames names(m_style);
        for (qsizetype i = 0; i < array.size(); ++i) {
            bool valueType = false;
            properties.push_back(property(array.at(i), starts.at(i), names, valueType));
            names.add(properties.back().Description);
            if (valueType && !isValueType(table.valueTypes, properties.back().AType))
                table.valueTypes.push_back(properties.back().AType);
        }
        return table;
    }

private:
    [[noreturn]] void fail(qsizetype offset, const QString& message) const
    {
        const TextPosition position = textPosition(m_text, offset);
        throw TableError(position.line, position.column, message);
    }

    TProperty property(const QJsonValue& value, qsizetype at, const ListNames& names,
                       bool& valueType) const
    {
        if (!value.isObject())
            fail(at, QStringLiteral("expected an object for a property"));
        const QJsonObject object = value.toObject();
        const std::vector<JsonMember> members = jsonMembers(m_text, at);
        checkKeys(members);

        // A left-out key keeps what the window's inputs hold when it starts; name and type are
        // required, so the starting type never stands in a table's record.
        TProperty p = startingInputs();
        for (const JsonMember& member : members) {
            const QJsonValue v = object.value(member.key);
            if (member.key == QLatin1StringView("name"))
                p.Description = name(v, member);
            else if (member.key == QLatin1StringView("type"))
                p.AType = text(v, member);
            else if (member.key == QLatin1StringView("default"))
                p.DefaultValue = text(v, member);
            else if (member.key == QLatin1StringView("read"))
                p.ARead = flag(v, member);
            else if (member.key == QLatin1StringView("write"))
                p.AWrite = flag(v, member);
            else if (member.key == QLatin1StringView("help"))
                p.Help = lines(v, member);
            else if (member.key == QLatin1StringView("prefix"))
                p.APrefix = text(v, member);
            else if (member.key == QLatin1StringView("test"))
                p.ATest = flag(v, member);
            else if (member.key == QLatin1StringView("notify"))
                p.ANotify = flag(v, member);
            else if (member.key == QLatin1StringView("valuetype"))
                valueType = flag(v, member);
        }
        for (const QLatin1StringView required :
             {QLatin1StringView("name"), QLatin1StringView("type")}) {
            if (!object.contains(required))
                fail(at, QStringLiteral("expected \"%1\" in this property").arg(required));
        }
        checkNames(p, at, members, names);
        return p;
    }

    // Before any value is taken: with a repeated key QJsonObject holds only the last value.
    void checkKeys(const std::vector<JsonMember>& members) const
    {
        for (auto m = members.begin(); m != members.end(); ++m) {
            if (std::find(Keys.begin(), Keys.end(), m->key) == Keys.end())
                fail(m->keyAt, QStringLiteral("unknown key \"%1\": expected name, type, default, "
                                              "read, write, help, prefix, test, notify or "
                                              "valuetype")
                                   .arg(QString::fromUtf8(printable(m->key.toUtf8()))));
            const auto same = [m](const JsonMember& other) { return other.key == m->key; };
            if (std::any_of(members.begin(), m, same))
                fail(m->keyAt, QStringLiteral("\"%1\" is given twice").arg(m->key));
        }
    }

    std::string text(const QJsonValue& value, const JsonMember& member) const
    {
        if (!value.isString())
            fail(member.valueAt, QStringLiteral("expected a string for \"%1\"").arg(member.key));
        return kept(value.toString(), member.valueAt, QStringLiteral("\"%1\"").arg(member.key));
    }

    // A name is one word, as the code's names are: anything else writes code that cannot
    // compile. The place is that of the first character that is not a word's. A style whose
    // names are its language's identifiers holds them to its own rules instead (checkNames).
    std::string name(const QJsonValue& value, const JsonMember& member) const
    {
        std::string n = text(value, member);
        const QString what = QStringLiteral("expected a name of one word (letters, digits and _) "
                                            "for \"%1\"")
                                 .arg(member.key);
        if (n.empty())
            fail(member.valueAt, what);
        if (m_style.hand.names.identifiers)
            return n;
        const QString decoded = value.toString();
        for (qsizetype i = 0; i < decoded.size(); ++i) {
            const char16_t c = decoded.at(i).unicode();
            if (c < 0x80 && !isOneWord(std::string(1, static_cast<char>(c))))
                fail(jsonStringUnit(m_text, member.valueAt, i), what);
        }
        return n;
    }

    bool flag(const QJsonValue& value, const JsonMember& member) const
    {
        if (!value.isBool())
            fail(member.valueAt,
                 QStringLiteral("expected true or false for \"%1\"").arg(member.key));
        return value.toBool();
    }

    std::vector<std::string> lines(const QJsonValue& value, const JsonMember& member) const
    {
        if (!value.isArray())
            fail(member.valueAt, QStringLiteral("expected an array of strings for \"help\""));
        const QJsonArray array = value.toArray();
        const std::vector<qsizetype> starts = jsonElements(m_text, member.valueAt);
        std::vector<std::string> result;
        result.reserve(starts.size());
        for (qsizetype i = 0; i < array.size(); ++i) {
            if (!array.at(i).isString())
                fail(starts.at(i), QStringLiteral("expected a string for each line of \"help\""));
            result.push_back(
                kept(array.at(i).toString(), starts.at(i), QStringLiteral("a line of \"help\"")));
        }
        return result;
    }

    // The text as UTF-8, when the code can keep it exactly: every value is one line of the code
    // (a help line one comment line), and UTF-8 has no form for half a surrogate pair.
    std::string kept(const QString& text, qsizetype stringAt, const QString& what) const
    {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (isLineBreak(c.unicode()))
                fail(jsonStringUnit(m_text, stringAt, i),
                     QStringLiteral("expected no line break in %1").arg(what));
            if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
                ++i;
                continue;
            }
            if (c.isSurrogate())
                fail(jsonStringUnit(m_text, stringAt, i),
                     QStringLiteral("expected no lone surrogate (U+%1) in %2")
                         .arg(QString::number(c.unicode(), 16).toUpper(), what));
        }
        return text.toStdString();
    }

    // The name, the type, the prefix and the help lines as the style's language takes them:
    // names that it takes for names, none of them an earlier property's, a type where every field
    // has one, a field that differs from the name where the two would clash, no comment that
    // would go on over the next line of code. The window says the same in its language and
    // words (ui/services/refusedinputtext.cpp); here the message names the table's key.
    void checkNames(const TProperty& p, qsizetype at, const std::vector<JsonMember>& members,
                    const ListNames& names) const
    {
        const std::optional<RefusedPart> refused = refusedPart(m_style, p, names);
        if (!refused)
            return;
        using Part = RefusedPart::Part;
        using Rule = RefusedPart::Rule;
        const QLatin1StringView key(refused->part == Part::Name     ? "name"
                                    : refused->part == Part::Type   ? "type"
                                    : refused->part == Part::Prefix ? "prefix"
                                                                    : "help");
        const auto member = std::find_if(members.begin(), members.end(),
                                         [&](const JsonMember& m) { return m.key == key; });
        qsizetype place = member == members.end() ? at : member->valueAt;
        if (refused->part == Part::HelpLine)
            place = jsonElements(m_text, place).at(refused->helpLine);
        const QString style = styleName();
        // As a terminal may show it: a name can hold control characters.
        const auto shown = [](std::string_view text) {
            return QString::fromUtf8(
                printable(QByteArrayView(text.data(), qsizetype(text.size()))));
        };
        const QString text = shown(refused->text);
        switch (refused->rule) {
        case Rule::Start:
            fail(place, QStringLiteral("\"%1\" may not start with \"%2\" in the %3 style")
                            .arg(key, text, style));
        case Rule::Character: {
            // The place of the character itself, as the text's UTF-16 units count it.
            const std::string& value = refused->part == Part::Name ? p.Description : p.APrefix;
            const qsizetype unit =
                QString::fromUtf8(value.data(), qsizetype(refused->begin)).size();
            const QString why = refused->part == Part::Name
                                    ? QStringLiteral("a name holds only letters, digits and _")
                                    : QStringLiteral("it starts the field's name");
            fail(jsonStringUnit(m_text, place, unit),
                 QStringLiteral("\"%1\" may not hold \"%2\" in the %3 style: %4")
                     .arg(key, text, style, why));
        }
        case Rule::Keyword:
            fail(place, QStringLiteral("\"%1\" may not be the reserved word \"%2\" in the %3 style")
                            .arg(key, text, style));
        case Rule::Taken:
            fail(place,
                 QStringLiteral("\"%1\" \"%2\" is the name of property %3 (\"%4\") already: the %5 "
                                "style does not tell names apart by case")
                     .arg(key, shown(p.Description), QString::number(refused->other + 1), text,
                          style));
        case Rule::Missing:
            fail(place, QStringLiteral("expected a %1 for \"%1\": the %2 style writes every field "
                                       "with one")
                            .arg(key, style));
        case Rule::NoPrefix:
            fail(place, QStringLiteral("expected a prefix: in the %1 style a field without one "
                                       "has the property's name")
                            .arg(style));
        case Rule::Continues:
            fail(place, QStringLiteral("a line of \"help\" may not end in \"%1\" in the %2 style: "
                                       "the comment would go on over the next line of code")
                            .arg(text, style));
        }
    }

    QString styleName() const
    {
        return QString::fromUtf8(m_style.name.data(), qsizetype(m_style.name.size()));
    }

    QByteArrayView m_text;
    const CodeStyle& m_style;
};

// A string as JSON, escaped by Qt's own writer. A text's leading U+FEFF is a character of
// it, which QString::fromUtf8 would drop as a byte order mark; written as it stands, Qt's
// parser drops it too from a string with no escape in it, so it is written escaped.
QByteArray quoted(const std::string& text)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    const QString decoded =
        utf8.decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    const QByteArray array = QJsonDocument(QJsonArray{decoded}).toJson(QJsonDocument::Compact);
    return array.sliced(1, array.size() - 2).replace("\xEF\xBB\xBF", "\\ufeff");
}

QByteArray flag(bool value)
{
    return value ? "true" : "false";
}

QByteArray helpLines(const std::vector<std::string>& help)
{
    if (help.empty())
        return "[]";
    QByteArray out = "[";
    for (std::size_t i = 0; i < help.size(); ++i)
        out += (i ? ",\n" : "\n") + QByteArray(12, ' ') + quoted(help[i]);
    return out + "\n        ]";
}

constexpr bool Last = true;

// One key and value of a record, at a record's indentation.
void addMember(QByteArray& out, const char* key, const QByteArray& value, bool last = false)
{
    out += "        \"" + QByteArray(key) + "\": " + value + (last ? "\n" : ",\n");
}

} // namespace

TableError::TableError(qsizetype line, qsizetype column, const QString& message)
    : std::runtime_error(message.toStdString()), m_line(line), m_column(column)
{
}

PropertyTable readPropertyTable(QByteArrayView json, const CodeStyle& style)
{
    return TableReader(json, style).read();
}

// QJsonDocument writes an object's keys sorted by name; the table keeps the order a reader
// expects, so the lines are put together here and only the strings are Qt's.
QByteArray writePropertyTable(const PropertyTable& table)
{
    const std::vector<TProperty>& properties = table.properties;
    if (properties.empty())
        return "[]\n";
    QByteArray out = "[";
    for (std::size_t i = 0; i < properties.size(); ++i) {
        const TProperty& p = properties[i];
        out += i ? ",\n" : "\n";
        out += "    {\n";
        addMember(out, "name", quoted(p.Description));
        addMember(out, "type", quoted(p.AType));
        addMember(out, "default", quoted(p.DefaultValue));
        addMember(out, "read", flag(p.ARead));
        addMember(out, "write", flag(p.AWrite));
        addMember(out, "help", helpLines(p.Help));
        addMember(out, "prefix", quoted(p.APrefix));
        addMember(out, "test", flag(p.ATest));
        addMember(out, "notify", flag(p.ANotify));
        addMember(out, "valuetype", flag(isValueType(table.valueTypes, p.AType)), Last);
        out += "    }";
    }
    return out + "\n]\n";
}
