#include "ui/paste/pastereport.h"

QString PasteReport::plainText() const
{
    QString text = summary;
    if (!lines.isEmpty())
        text += QLatin1Char('\n');
    for (const ReportedLine& line : lines)
        text += QStringLiteral("\n%1: %2\n    %3").arg(line.where, line.text, line.reason);
    return text;
}
