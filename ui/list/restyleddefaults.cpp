#include "ui/list/restyleddefaults.h"

#include "model/translation/defaulttranslation.h"
#include "ui/list/propertylistmodel.h"
#include "ui/services/boxtext.h"

QStringList restyleDefaults(PropertyListModel& list, const CodeStyle& from, const CodeStyle& to)
{
    QStringList kept;
    for (int row = 0; row < list.rowCount(); ++row) {
        const TProperty& p = list.record(row);
        const CodeStyle& writtenIn = codeStyle(list.writtenIn(row).value_or(from.id));
        TranslatedDefault translated = translateDefault(p.DefaultValue, p.AType, writtenIn, to);
        if (!translated.exact) {
            kept << toQString(p.Description);
            list.setDefaultValue(row, p.DefaultValue, writtenIn.id);
        } else if (translated.text != p.DefaultValue || list.writtenIn(row)) {
            list.setDefaultValue(row, std::move(translated.text), std::nullopt);
        }
    }
    return kept;
}

QStringList restyleDefaults(ListRecords& records, const CodeStyle& to)
{
    QStringList kept;
    for (std::size_t i = 0; i < records.writtenIn.size(); ++i) {
        std::optional<CodeStyleId>& writtenIn = records.writtenIn[i];
        if (!writtenIn)
            continue;
        TProperty& p = records.records[i];
        TranslatedDefault translated =
            translateDefault(p.DefaultValue, p.AType, codeStyle(*writtenIn), to);
        if (translated.exact) {
            p.DefaultValue = std::move(translated.text);
            writtenIn.reset();
        } else {
            kept << toQString(p.Description);
        }
    }
    return kept;
}

std::optional<QString> restyledDefault(const QString& value, const QString& type,
                                       const CodeStyle& from, const CodeStyle& to)
{
    const TranslatedDefault translated =
        translateDefault(value.toStdString(), type.toStdString(), from, to);
    if (!translated.exact)
        return std::nullopt;
    return toQString(translated.text);
}
