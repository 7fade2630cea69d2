#include "startupchild.h"

#include "app/icon/appicon.h"
#include "barewindow.h"
#include "processstats.h"
#include "ui/mainwindow/tform1.h"
#include "ui/mainwindow/windowfont.h"
#include "ui/services/application.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

long long g_t0 = 0;
long long g_at[MilestoneCount] = {};

void mark(Milestone m)
{
    g_at[m] = benchClockNs() - g_t0;
}

// Reports once the window's first frame is on its way to the screen. Qt paints a top-level
// widget only once its window is exposed (mapped, on X11), and sends the top-level its Paint
// event first in that repaint, before its children are drawn and the backing store is flushed
// to the window. A call queued from there runs when the event loop is back: after the whole
// frame was painted and handed to the window system. That is the first frame a user can see.
class FirstFrame : public QObject
{
public:
    explicit FirstFrame(QWidget* window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, this, [] { report(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static void report()
    {
        mark(FramePainted);
        std::printf("milestones");
        for (const long long at : g_at)
            std::printf(" %lld", at);
        std::printf(" peak_rss_kb=%ld platform=%s\n", peakMemoryKb(),
                    qPrintable(QGuiApplication::platformName()));
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    bool m_seen = false;
};

// As app/main.cpp starts the program.
int runForm(int argc, char** argv)
{
    TApplication::preparePlatform();
    TApplication app(argc, argv);
    mark(AppBuilt);
    app.setWindowIcon(applicationIcon());
    mark(IconSet);
    // The window's constructor asks for its font first thing; asked here, the same work is timed
    // on its own (the font is loaded once per process).
    windowFont();
    mark(FontLoaded);
    TForm1 form;
    mark(WindowBuilt);
    FirstFrame frame(&form);
    form.show();
    mark(WindowShown);
    return app.exec();
}

// A window of plain widgets, placed as Propwright's are, with the same contents, a container
// for the client area and three buttons standing in for the caption bar's.
int runBare(int argc, char** argv)
{
    QApplication app(argc, argv);
    mark(AppBuilt);
    mark(IconSet);
    mark(FontLoaded);
    QWidget window;
    buildBareWindow(window);

    mark(WindowBuilt);
    FirstFrame frame(&window);
    window.show();
    mark(WindowShown);
    return app.exec();
}

} // namespace

std::optional<int> runStartupChildIfAsked(int argc, char** argv)
{
    const char* kind = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--child=", 8) == 0)
            kind = argv[i] + 8;
        else if (std::strncmp(argv[i], "--t0=", 5) == 0)
            g_t0 = std::atoll(argv[i] + 5);
    }
    if (!kind)
        return std::nullopt;
    mark(MainEntered);
    if (std::strcmp(kind, "form") == 0)
        return runForm(argc, argv);
    if (std::strcmp(kind, "bare") == 0)
        return runBare(argc, argv);
    return 2;
}
