#include "windowbenchmarks.h"

#include "ui/mainwindow/tform1.h"
#include "ui/services/application.h"

#include <memory>

namespace {

std::unique_ptr<TForm1> theWindow;

} // namespace

TForm1& benchmarkWindow()
{
    if (!theWindow) {
        theWindow = std::make_unique<TForm1>();
        theWindow->show();
    }
    return *theWindow;
}

int windowBenchmarkMain(int argc, char** argv, Interleaving interleaving,
                        const std::function<void()>& run)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv); // takes its own arguments out of argc and argv
    if (!initializeBenchmarks({argv, argv + argc}, interleaving))
        return 1;
    run();
    benchmark::Shutdown();
    theWindow.reset();
    return 0;
}
