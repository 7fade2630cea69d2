#include "ui/mainwindow/windowinputs.h"

#include "ui/services/boxtext.h"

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
