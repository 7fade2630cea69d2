#include "appicon.h"
#include "application.h"
#include "commandline.h"
#include "tform1.h"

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
    if (const std::optional<CommandLineAnswer> answer =
            commandLineAnswer(commandLineArguments(argc, argv))) {
        showCommandLineAnswer(*answer);
        return answer->status;
    }
    preferXcbUnderWayland();
    TApplication::preparePlatform();
    TApplication app(argc, argv);
    app.setWindowIcon(applicationIcon());
    TForm1 Form1;
    Form1.show();
    return app.exec();
}
