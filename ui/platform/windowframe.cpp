#include "ui/platform/windowframe.h"

// The one place that chooses the frame: the system's own where it reports caption
// double-clicks to the program, the drawn one everywhere else.
#ifdef Q_OS_WIN
#include "ui/platform/nativeframe_win.h"
using PlatformFrame = NativeFrame;
#else
#include "ui/platform/drawnframe.h"
using PlatformFrame = DrawnFrame;
#endif

std::unique_ptr<WindowFrame> createWindowFrame(QWidget* window, QWidget* client)
{
    return std::make_unique<PlatformFrame>(window, client);
}
