#pragma once

#include "model/styles/codestyle.h"

#include <QString>
#include <QStringList>

#include <optional>

class PropertyListModel;
struct ListRecords;

// The list's defaults follow the code style. A record's default is written in the language of
// the style in use, or of the style it stayed in when the style changed and it could not be
// translated; at each change it is translated from that language to the new style's
// (model/translation), and records that were out of the list then, held by an undo step, are
// translated when they come back. Each returns the names of the properties whose defaults stay
// as they stood, in list order.
QStringList restyleDefaults(PropertyListModel& list, const CodeStyle& from, const CodeStyle& to);
// Records on their way back into the list, the style in use being to.
QStringList restyleDefaults(ListRecords& records, const CodeStyle& to);
// One default of the type; none where it stays as it stood.
std::optional<QString> restyledDefault(const QString& value, const QString& type,
                                       const CodeStyle& from, const CodeStyle& to);
