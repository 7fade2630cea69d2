#include "app/commandline/commandline.h"
#include "app/icon/appicon.h"
#include "ui/mainwindow/tform1.h"
#include "ui/services/application.h"
#include "ui/services/translations.h"

#include <QCoreApplication>

namespace {

// A Wayland session lets no client keep its window on top; XWayland does. Unless the user
// chose a platform, prefer it where it is there.
void preferXcbUnderWayland()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

} // namespace

int main(int argc, char* argv[])
{
    // Before the application object, which would connect to a display.
    const QStringList arguments = commandLineArguments(argc, argv);
    if (commandLineAnswer(arguments)) {
        // The answer in the user's language, which takes an application object: a core one,
        // which opens no display, made only for it. Its one argument is the name the help
        // shows, the one the user types, whatever path started the program.
        int coreArgc = 1;
        char programName[] = "propwright";
        char* coreArgv[] = {programName, nullptr};
        QCoreApplication core(coreArgc, coreArgv);
        Translations::install(QLocale::system());
        const CommandLineAnswer answer = *commandLineAnswer(arguments);
        showCommandLineAnswer(answer);
        return answer.status;
    }
    preferXcbUnderWayland();
    TApplication::preparePlatform();
    TApplication app(argc, argv);
    Translations::install(QLocale::system());
    app.setWindowIcon(applicationIcon());
    TForm1 Form1;
    Form1.show();
    return app.exec();
}
