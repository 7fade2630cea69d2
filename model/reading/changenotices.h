#pragma once

#include "model/reading/module.h"

#include <string_view>

// VB.NET's change notification as the property reader takes it: the statement with which a
// setter tells the class's listeners of a change, and the members of the class that raise the
// event, which are the frame of the property code as the writer writes it.

// Whether a statement tells of a change of the property: "OnPropertyChanged(NameOf(Name))",
// "OnPropertyChanged("Name")", "OnPropertyChanged()" (whose parameter takes the caller's
// name), or "RaiseEvent PropertyChanged(Me, New PropertyChangedEventArgs(NameOf(Name)))" (the
// name as NameOf or a string, the framework's namespace before the type or not); "Me." before
// the call or not. NameOf's name compares in any case, a string's as written.
bool isChangeNotice(const Module& module, const Statement& statement, std::string_view property);

// A setter as the accessor shapes take it: the notice of the change left out where it follows
// the assignment (its last statement, or the last inside its change test), and its value given
// as a parameter "Value" of the property's type where it has no parameter list, as the language
// names it.
struct PlainSetter
{
    Member setter;
    bool notifies = false; // the notice was there
};
PlainSetter plainSetter(const Module& module, const Member& setter, std::string_view property,
                        std::string_view type);

// Whether a member is the class's change notification: "Implements
// [System.ComponentModel.]INotifyPropertyChanged", the event PropertyChanged of the type
// PropertyChangedEventHandler, or a Sub OnPropertyChanged of one parameter that raises it.
bool isNotificationMember(const Module& module, const Member& member);
