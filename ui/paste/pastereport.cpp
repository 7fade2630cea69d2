#include "ui/paste/pastereport.h"

QString PasteReport::plainText() const
{
    QString text = summary;
    if (!entries.isEmpty())
        text += QLatin1Char('\n');
    for (const ReportedEntry& entry : entries) {
        text += QLatin1Char('\n') + entry.where + QStringLiteral(": ");
        if (!entry.what.isEmpty())
            text += entry.what + QLatin1Char(' ');
        text += entry.reason;
    }
    return text;
}
