#include "ui/services/application.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    // Where the window keeps its one setting: ~/.config/Propwright/propwright.conf, or
    // HKEY_CURRENT_USER\Software\Propwright\propwright on Windows.
    setOrganizationName(QStringLiteral("Propwright"));
    setApplicationName(QStringLiteral("propwright"));
#ifdef __GLIBC__
    // Each Create frees the code pane's whole document and builds it again, megabytes with a
    // long list. By default glibc hands such blocks back to the kernel at once, and the next
    // text pays for fresh pages in page faults, about a third of a Create. Keep up to 64 MiB.
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
}

void TApplication::preparePlatform()
{
    // The roll grows the window in 37 steps; with MIT-SHM, Qt's X11 backing store makes and
    // attaches a new shared-memory segment at every growing step. Plain image transfers cost
    // less for a window this small. Anyone who set the variable keeps their choice.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
}
