#pragma once

#include "model/records/propertylist.h"

#include <QString>

// What the window's inputs hold, as the boxes show it: the help box's text whole, line breaks
// included. Edit keeps the inputs from before it to give them back when it is undone.
struct WindowInputs
{
    QString name;
    QString type;
    QString defaultValue;
    QString help;
    bool read = true;
    bool write = true;
    QString prefix;
    bool test = true;

    // A record as Edit loads it into the inputs.
    static WindowInputs of(const TProperty& p);

    friend bool operator==(const WindowInputs&, const WindowInputs&) = default;
};
