#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What the program answers on its command line without opening its window: the help with
// --help (-h, -?) and the version with --version (-v). Every other argument is left to the
// application object, which takes Qt's own options (-platform, -style, ...) from it.
// Nothing here needs an application object or a display.
std::optional<QString> commandLineAnswer(const QStringList& arguments);

// The program's arguments as main() receives them.
QStringList commandLineArguments(int argc, char* argv[]);

// Shows the answer where the user asked for it: on standard output; on Windows, where a window
// program has no console, in a message box unless its output goes to a file or a pipe.
void showCommandLineAnswer(const QString& answer);
