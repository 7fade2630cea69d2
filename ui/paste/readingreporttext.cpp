#include "ui/paste/readingreporttext.h"

#include "ui/paste/skipreasontext.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

namespace {

// The texts' context for the translations.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(PasteReport)
};

QString fromModel(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

QString number(std::size_t n)
{
    return QLocale().toString(static_cast<qulonglong>(n));
}

QString whereOf(const QString& source, std::size_t line)
{
    // In one pass: a "%1" in the file's name is part of the name.
    if (line == 0)
        return source.isEmpty() ? Texts::tr("Whole text") : source;
    return source.isEmpty() ? Texts::tr("Line %1").arg(line)
                            : Texts::tr("%1, line %2").arg(source, QString::number(line));
}

ReportedEntry entryOf(const QString& source, const ReportEntry& entry)
{
    const QString name = fromModel(entry.name);
    const QString reason = skipReasonText(entry.reason);
    ReportedEntry shown{whereOf(source, entry.line), {}, {}};
    switch (entry.kind) {
    case ReportKind::LeftOut:
        shown.what = Texts::tr("Property %1").arg(name);
        shown.reason = Texts::tr("left out: %1").arg(reason);
        break;
    case ReportKind::NotRead:
        shown.what = name.isEmpty() ? Texts::tr("Statement") : Texts::tr("Field %1").arg(name);
        shown.reason = Texts::tr("not read: %1").arg(reason);
        break;
    case ReportKind::NotMade:
        shown.what = Texts::tr("Field %1").arg(name);
        shown.reason = Texts::tr("not made a property: %1").arg(reason);
        break;
    case ReportKind::Noted:
        shown.what = Texts::tr("Property %1").arg(name);
        shown.reason = Texts::tr("read: %1").arg(reason);
        break;
    case ReportKind::NoPropertyCode:
        shown.reason =
            entry.lines == 1
                ? Texts::tr("No property code in this line.")
                : Texts::tr("No property code in these %1 lines.").arg(number(entry.lines));
        break;
    case ReportKind::Windows1252:
        shown.reason = Texts::tr("Read as Windows-1252: the text is not UTF-8.");
        break;
    }
    return shown;
}

void add(OtherCode& sum, const OtherCode& rest)
{
    sum.properties += rest.properties;
    sum.procedures += rest.procedures;
    sum.fields += rest.fields;
    sum.constants += rest.constants;
    sum.enums += rest.enums;
    sum.types += rest.types;
    sum.events += rest.events;
    sum.declares += rest.declares;
    sum.comments += rest.comments;
    sum.statements += rest.statements;
    sum.unread += rest.unread;
}

// "Also in the class: procedures 3, enums 1." in one line.
QString restText(const OtherCode& rest)
{
    const std::pair<std::size_t, const char*> counts[] = {
        {rest.properties, QT_TRANSLATE_NOOP("PasteReport", "properties %1")},
        {rest.procedures, QT_TRANSLATE_NOOP("PasteReport", "procedures %1")},
        {rest.fields, QT_TRANSLATE_NOOP("PasteReport", "fields %1")},
        {rest.constants, QT_TRANSLATE_NOOP("PasteReport", "constants %1")},
        {rest.enums, QT_TRANSLATE_NOOP("PasteReport", "enums %1")},
        {rest.types, QT_TRANSLATE_NOOP("PasteReport", "types %1")},
        {rest.events, QT_TRANSLATE_NOOP("PasteReport", "events %1")},
        {rest.declares, QT_TRANSLATE_NOOP("PasteReport", "external procedures %1")},
        {rest.statements, QT_TRANSLATE_NOOP("PasteReport", "other statements %1")},
        {rest.unread, QT_TRANSLATE_NOOP("PasteReport", "statements not read %1")},
        {rest.comments, QT_TRANSLATE_NOOP("PasteReport", "comment lines %1")},
    };
    QStringList parts;
    for (const auto& [n, text] : counts) {
        if (n > 0)
            parts.append(QCoreApplication::translate("PasteReport", text).arg(number(n)));
    }
    return parts.isEmpty()
               ? QString()
               : Texts::tr("Also in the class: %1.").arg(parts.join(QStringLiteral(", ")));
}

} // namespace

PasteReport pasteReport(std::size_t added, const std::vector<ReadPaste>& texts)
{
    PasteReport report;
    std::size_t notTaken = 0;
    OtherCode rest;
    for (const ReadPaste& text : texts) {
        add(rest, text.rest);
        for (const ReportEntry& entry : text.report) {
            if (isNotTaken(entry))
                ++notTaken;
            report.entries.append(entryOf(text.source, entry));
        }
    }
    report.summary = Texts::tr("Properties added: %1.").arg(number(added));
    if (notTaken > 0)
        report.summary += QLatin1Char(' ') + Texts::tr("Not taken: %1.").arg(number(notTaken));
    if (const QString others = restText(rest); !others.isEmpty())
        report.summary += QLatin1Char(' ') + others;
    return report;
}

bool hasEntries(const std::vector<ReadPaste>& texts)
{
    return std::any_of(texts.begin(), texts.end(),
                       [](const ReadPaste& text) { return !text.report.empty(); });
}
