// Times the start of Propwright's window, from process start to its first painted frame, and
// its peak memory, against a bare Qt window with as many plain widgets, in the same run.
//
// The harness runs itself again as a child process for each start, alternating the two kinds:
//     bench_startup [--runs=N] [--cpu=N|-1]   the table: N starts of each kind (default 21),
//                                             all on one CPU (default 0; -1: any)
//     bench_startup --child=form|bare --t0=NS
// The parent notes CLOCK_MONOTONIC just before spawning the child and passes it as --t0; the
// child reports the time from there to its first painted frame (exec, dynamic linking, the
// application object, the window, the first paint), and its peak resident memory.
// Without QT_QPA_PLATFORM and without DISPLAY the children run on the offscreen platform.

#include "appicon.h"
#include "application.h"
#include "tform1.h"
#include "windowfont.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <sched.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

long long monotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1'000'000'000LL + ts.tv_nsec;
}

// The peak resident set of this process image alone. getrusage() and wait4() would not do:
// the kernel carries the parent's high-water mark into a vfork'ed child across exec.
long peakRssKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// ---- the child ----

// The moments of a start, in nanoseconds since the parent spawned the child.
// The bare window has no icon and no font of its own: those two steps take it no time.
enum Milestone { MainEntered, AppBuilt, IconSet, FontLoaded, WindowBuilt, WindowShown, FramePainted, MilestoneCount };
const char* const milestoneNames[MilestoneCount] = {"main() entered", "app object built", "window icon set",
                                                    "window font loaded", "window built", "show() returned",
                                                    "first frame"};
long long g_t0 = 0;
long long g_at[MilestoneCount] = {};

void mark(Milestone m)
{
    g_at[m] = monotonicNs() - g_t0;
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
        std::printf(" peak_rss_kb=%ld platform=%s\n", peakRssKb(), qPrintable(QGuiApplication::platformName()));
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
    app.setWindowIcon(benchApplicationIcon());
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
    window.resize(734, 412);
    window.setWindowTitle(QStringLiteral("Propwright (dbl click title to roll up/down)"));
    auto* client = new QWidget(&window);
    client->setGeometry(4, 33, 726, 375);
    for (int i = 0; i < 3; ++i)
        (new QPushButton(&window))->setGeometry(620 + 36 * i, 4, 36, 28);

    const auto place = [](QWidget* w, int x, int y, int width, int height) {
        w->setGeometry(x, y, width, height);
        return w;
    };
    place(new QCheckBox(QStringLiteral("Top Most"), client), 8, 7, 92, 16);
    place(new QLabel(QStringLiteral("Prefix:"), client), 149, 12, 32, 13);
    place(new QLineEdit(QStringLiteral("m_"), client), 192, 8, 65, 21);
    place(new QCheckBox(QStringLiteral("Test Changed"), client), 266, 10, 85, 17);
    place(new QLineEdit(client), 8, 34, 184, 21);
    auto* type = new QComboBox(client);
    type->setEditable(true);
    for (const char* t : {"Int", "String", "Boolean", "Double", "Object", "Activity", "List", "View",
                          "Lable", "EditText", "Panel", "Spinner", "ScrollView", "HorizontalScrolView",
                          "HttpJob", "ProgressBar", "RadioButton", "Button", "SeekBar", "WebView",
                          "TabHost", "ImageView", "CheckBox"})
        type->addItem(QString::fromLatin1(t));
    place(type, 198, 34, 145, 21);
    place(new QPlainTextEdit(QStringLiteral("gets/sets\n"), client), 8, 60, 184, 63);
    place(new QCheckBox(QStringLiteral("Read"), client), 198, 69, 69, 17);
    place(new QCheckBox(QStringLiteral("Write"), client), 290, 69, 53, 17);
    place(new QLineEdit(client), 198, 104, 145, 21);
    place(new QPushButton(QStringLiteral("New Property"), client), 8, 128, 84, 34);
    place(new QPushButton(QStringLiteral("Create"), client), 94, 128, 84, 34);
    place(new QPushButton(QStringLiteral("Erase All"), client), 180, 129, 84, 33);
    place(new QPushButton(QStringLiteral("Copy"), client), 266, 129, 84, 33);
    auto* list = new QTreeWidget(client);
    list->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Type"), QStringLiteral("Default"),
                           QStringLiteral("Read"), QStringLiteral("Write"), QStringLiteral("Help")});
    place(list, 357, 0, 369, 167);
    place(new QPlainTextEdit(client), 0, 167, 726, 208);

    mark(WindowBuilt);
    FirstFrame frame(&window);
    window.show();
    mark(WindowShown);
    return app.exec();
}

// ---- the parent ----

struct Sample
{
    double ms[MilestoneCount] = {}; // since the spawn
    long rssKb = 0;
    std::string platform;
};

bool runChild(const std::string& self, const char* kind, Sample& sample)
{
    int out[2];
    if (pipe(out) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);

    std::string childArg = std::string("--child=") + kind;
    const long long t0 = monotonicNs();
    std::string t0Arg = "--t0=" + std::to_string(t0);
    char* args[] = {const_cast<char*>(self.c_str()), childArg.data(), t0Arg.data(), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return false;
    }
    std::string text;
    char buffer[512];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;

    const char* line = std::strstr(text.c_str(), "milestones");
    long long at[MilestoneCount] = {};
    char platform[64] = {};
    static_assert(MilestoneCount == 7);
    if (!line || std::sscanf(line, "milestones %lld %lld %lld %lld %lld %lld %lld peak_rss_kb=%ld platform=%63s",
                             &at[0], &at[1], &at[2], &at[3], &at[4], &at[5], &at[6], &sample.rssKb,
                             platform) != MilestoneCount + 2)
        return false;
    for (int m = 0; m < MilestoneCount; ++m)
        sample.ms[m] = static_cast<double>(at[m]) / 1e6;
    sample.platform = platform;
    return true;
}

template <typename T>
T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

int runParent(int argc, char** argv)
{
    int runs = 21;
    int cpu = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.rfind("--runs=", 0) == 0) {
            runs = std::max(1, std::atoi(argv[i] + 7));
        } else if (arg.rfind("--cpu=", 0) == 0) {
            cpu = std::atoi(argv[i] + 6);
        } else {
            std::fprintf(stderr, "usage: %s [--runs=N] [--cpu=N|-1]\n", argv[0]);
            return 2;
        }
    }
    // On a shared machine a process runs at one of several paces, by the core it lands on;
    // every child on the same core (inherited from here) keeps the kinds comparable.
    if (cpu >= 0) {
        cpu_set_t set;
        CPU_ZERO(&set);
        CPU_SET(cpu, &set);
        if (sched_setaffinity(0, sizeof set, &set) != 0) {
            std::fprintf(stderr, "cannot run on CPU %d\n", cpu);
            return 2;
        }
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The directory Qt would fall back to, made here once so that no child warns of its lack.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const std::string runtime = "/tmp/runtime-" + std::to_string(getuid());
        mkdir(runtime.c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    }

    char path[4096];
    const ssize_t len = readlink("/proc/self/exe", path, sizeof path - 1);
    if (len <= 0)
        return 1;
    const std::string self(path, static_cast<std::size_t>(len));

    // One start of each first, not counted: it loads the libraries and fonts into the page cache.
    Sample warm;
    if (!runChild(self, "form", warm) || !runChild(self, "bare", warm)) {
        std::fprintf(stderr, "a child run failed\n");
        return 1;
    }

    // Alternating, and in the order A B B A A B …: a start that follows the other kind's
    // more often than its own would otherwise carry that into its figures.
    std::vector<Sample> form, bare;
    for (int i = 0; i < runs; ++i) {
        const bool formFirst = i % 2 == 0;
        for (const char* kind : {formFirst ? "form" : "bare", formFirst ? "bare" : "form"}) {
            Sample s;
            if (!runChild(self, kind, s)) {
                std::fprintf(stderr, "child run %s failed\n", kind);
                return 1;
            }
            (kind[0] == 'f' ? form : bare).push_back(s);
        }
    }

    const auto column = [](const std::vector<Sample>& v, auto field) {
        std::vector<double> r;
        for (const Sample& s : v)
            r.push_back(field(s));
        return r;
    };
    const auto row = [&](const char* name, auto field, bool ratio) {
        const double f = median(column(form, field)), b = median(column(bare, field));
        std::printf("%-30s %11.1f %11.1f", name, f, b);
        if (ratio)
            std::printf(" %8.2fx", f / b);
        std::printf("\n");
    };

    std::printf("platform %s, %d alternating starts of each, %s, medians\n", form.front().platform.c_str(), runs,
                cpu >= 0 ? ("on CPU " + std::to_string(cpu)).c_str() : "on any CPU");
    std::printf("%-30s %11s %11s %9s\n", "", "Propwright", "bare", "ratio");
    row("first frame (ms since spawn)", [](const Sample& s) { return s.ms[FramePainted]; }, true);
    // The same binary starts both kinds: up to main() their starts differ only by chance.
    row("first frame (ms since main())", [](const Sample& s) { return s.ms[FramePainted] - s.ms[MainEntered]; }, true);
    row("peak RSS (MiB)", [](const Sample& s) { return static_cast<double>(s.rssKb) / 1024.0; }, true);
    std::printf("where the time goes (ms, median of each step):\n");
    for (int m = 0; m < MilestoneCount; ++m) {
        const std::string name = std::string("  to ") + milestoneNames[m];
        row(name.c_str(), [m](const Sample& s) { return s.ms[m] - (m ? s.ms[m - 1] : 0.0); }, false);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const char* child = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--child=", 8) == 0)
            child = argv[i] + 8;
        else if (std::strncmp(argv[i], "--t0=", 5) == 0)
            g_t0 = std::atoll(argv[i] + 5);
    }
    if (!child)
        return runParent(argc, argv);
    mark(MainEntered);
    if (std::strcmp(child, "form") == 0)
        return runForm(argc, argv);
    if (std::strcmp(child, "bare") == 0)
        return runBare(argc, argv);
    return 2;
}
