#include "ui/mainwindow/windowinputs.h"

#include "model/text/textlines.h"
#include "ui/services/boxtext.h"

namespace {

// The help box's lines as the record keeps them.
std::vector<std::string> helpLines(const QString& help)
{
    return splitLines(toStdString(QString(help).replace(QLatin1Char('\n'), QLatin1String("\r\n"))));
}

} // namespace

WindowInputs WindowInputs::of(const TProperty& p)
{
    return {toQString(p.Description),
            toQString(p.AType),
            toQString(p.DefaultValue),
            boxLines(p.Help),
            p.ARead,
            p.AWrite,
            toQString(p.APrefix),
            p.ATest};
}

TProperty WindowInputs::property() const
{
    TProperty p;
    p.Description = toStdString(name);
    p.ARead = read;
    p.AWrite = write;
    p.AType = toStdString(type);
    p.ATest = test;
    p.APrefix = toStdString(prefix);
    p.DefaultValue = toStdString(defaultValue);
    p.Help = helpLines(help);
    return p;
}

bool WindowInputs::helpEndsWithBreak() const
{
    return help.endsWith(QLatin1Char('\n'));
}

FieldInputs WindowInputs::fieldInputs() const
{
    return {toStdString(prefix), helpLines(help), test};
}
