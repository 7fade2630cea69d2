#pragma once

#include "model/editing/textedits.h"
#include "model/encapsulation/classframe.h"
#include "model/encapsulation/classnames.h"
#include "model/encapsulation/encapsulation.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// What a VB.NET class needs once for its setters to raise PropertyChanged: "Implements
// System.ComponentModel.INotifyPropertyChanged" after its Class line (and its Inherits and
// Implements lines) unless it implements it, the event and OnPropertyChanged unless it has them.
// Those it has are taken as they are where their shape fits: the event that implements the
// interface's, a Sub OnPropertyChanged of one String; any other member of their names is refused.
struct ChangeNotification
{
    bool writesEvent = false;
    bool writesRaiser = false;
    std::vector<std::string> newNames; // the members it adds
};

ChangeNotification changeNotification(const ClassFrame& frame, const ClassNames& names,
                                      std::string_view lineBreak, std::vector<TextEdit>& edits,
                                      std::vector<EncapsulationRefusal>& refusals);

// The lines of the style's notification members that declare the event, then those of the Sub
// that raises it: the groups that empty lines part in notifyMembers.
std::vector<std::span<const FixedLine>> notificationGroups(const CodeStyle& style);
