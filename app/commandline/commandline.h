#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What the program answers on its command line without opening its window.
struct CommandLineAnswer
{
    QString text;
    int status = 0; // 0 for an answer asked for, UsageError for a command line it refuses

    static constexpr int UsageError = 2;
    friend bool operator==(const CommandLineAnswer&, const CommandLineAnswer&) = default;
};

// The help with --help (-h, -?), the version with --version (-v), and a usage error for an
// option that neither the program nor Qt's application object takes. Qt's own options
// (-platform, -style, ...) and every word that is not an option are left to the application
// object. Nothing here needs an application object or a display.
std::optional<CommandLineAnswer> commandLineAnswer(const QStringList& arguments);

// The program's arguments as main() receives them.
QStringList commandLineArguments(int argc, char* argv[]);

// Shows the answer where the user asked for it: on standard output, or standard error for a
// usage error; on Windows, where a window program has no console, in a message box unless its
// output goes to a file or a pipe.
void showCommandLineAnswer(const CommandLineAnswer& answer);
