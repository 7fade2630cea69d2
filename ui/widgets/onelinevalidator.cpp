#include "ui/widgets/onelinevalidator.h"

QValidator::State OneLineValidator::validate(QString& input, int& pos) const
{
    const QString fixed = joined(input);
    if (fixed != input) {
        // The cursor stays after the same character: count what is left of it once joined.
        pos = static_cast<int>(joined(input.left(pos)).size());
        input = fixed;
    }
    return Acceptable;
}

QString OneLineValidator::joined(QString text)
{
    const QChar space = QLatin1Char(' ');
    text.replace(QLatin1String("\r\n"), QString(space));
    for (const QChar lineBreak : {QChar(u'\r'), QChar(u'\n'), QChar(QChar::LineSeparator),
                                  QChar(QChar::ParagraphSeparator)})
        text.replace(lineBreak, space);
    return text;
}
