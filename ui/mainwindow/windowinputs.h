#pragma once

#include "model/reading/fieldreader.h"
#include "model/records/property.h"

#include <QString>

// What the window's inputs hold, as the boxes show it: the help box's text whole, a line feed
// between its lines (and after the last, where the box has one). Create takes the record they
// give, Paste Fields as Properties the field inputs; Edit loads a record into them and keeps the
// inputs from before it, to give them back when it is undone.
struct WindowInputs
{
    QString name;
    QString type;
    QString defaultValue;
    QString help;
    bool read = false;
    bool write = false;
    QString prefix;
    bool test = false;

    // A record as Edit loads it into the inputs: each help line followed by a line break.
    static WindowInputs of(const TProperty& p);
    // The record that Create makes of the inputs, every text as it stands.
    TProperty property() const;
    // Whether the help box's text ends with a line break, as the list's help cell shows it.
    bool helpEndsWithBreak() const;
    // What a field's property takes from the inputs: the prefix, the help lines and the change
    // test.
    FieldInputs fieldInputs() const;

    friend bool operator==(const WindowInputs&, const WindowInputs&) = default;
};
