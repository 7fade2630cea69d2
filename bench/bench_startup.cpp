// Times the start of Propwright's window, from process start to its first painted frame, and
// its peak memory, against a bare Qt window with as many plain widgets, in the same run.
//
// The harness runs a child process for each start, alternating the two kinds:
//     bench_startup [--runs=N] [--cpu=N|-1]   the table: N starts of each kind (default 21),
//                                             all on one CPU (default 0; -1: any)
//     bench_startup --wine=bench_startup_child.exe [...]   the same for the Windows build,
//                                             each child run with wine (in a prepared prefix)
//     bench_startup --child=form|bare --t0=NS  one start (startupchild.h)
// The parent notes the clock just before spawning the child and passes it as --t0; the child
// reports the time from there to its first painted frame (exec, loading, the application
// object, the window, the first paint), and its peak memory.
// Without QT_QPA_PLATFORM and without DISPLAY the children run on the offscreen platform.

#include "median.h"
#include "processstats.h"
#include "startupchild.h"

#include <QtGlobal>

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
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

struct Sample
{
    double ms[MilestoneCount] = {}; // since the spawn
    long rssKb = 0;
    std::string platform;
};

// How a child is started: this executable, or a Windows build of the child under wine.
struct ChildCommand
{
    std::vector<std::string> program; // the command before the child's own arguments
    bool realtime = false;            // t0 on the system clock, which wine's programs read
};

long long nowNs(bool realtime)
{
    if (!realtime)
        return benchClockNs();
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return static_cast<long long>(ts.tv_sec) * 1'000'000'000LL + ts.tv_nsec;
}

bool runChild(const ChildCommand& command, const char* kind, Sample& sample)
{
    int out[2];
    if (pipe(out) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);

    std::vector<std::string> arguments = command.program;
    arguments.push_back(std::string("--child=") + kind);
    const long long t0 = nowNs(command.realtime);
    arguments.push_back("--t0=" + std::to_string(t0));
    std::vector<char*> args;
    for (std::string& a : arguments)
        args.push_back(a.data());
    args.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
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
    if (!line ||
        std::sscanf(line,
                    "milestones %lld %lld %lld %lld %lld %lld %lld peak_rss_kb=%ld platform=%63s",
                    &at[0], &at[1], &at[2], &at[3], &at[4], &at[5], &at[6], &sample.rssKb,
                    platform) != MilestoneCount + 2)
        return false;
    for (int m = 0; m < MilestoneCount; ++m)
        sample.ms[m] = static_cast<double>(at[m]) / 1e6;
    sample.platform = platform;
    return true;
}

int runParent(int argc, char** argv)
{
    int runs = 21;
    int cpu = 0;
    std::string wineChild;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.rfind("--runs=", 0) == 0) {
            runs = std::max(1, std::atoi(argv[i] + 7));
        } else if (arg.rfind("--cpu=", 0) == 0) {
            cpu = std::atoi(argv[i] + 6);
        } else if (arg.rfind("--wine=", 0) == 0) {
            wineChild = argv[i] + 7;
        } else {
            std::fprintf(stderr,
                         "usage: %s [--runs=N] [--cpu=N|-1] [--wine=bench_startup_child.exe]\n",
                         argv[0]);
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

    ChildCommand command;
    if (!wineChild.empty()) {
        command.program = {"wine", wineChild};
        command.realtime = true;
    } else {
        char path[4096];
        const ssize_t len = readlink("/proc/self/exe", path, sizeof path - 1);
        if (len <= 0)
            return 1;
        command.program = {std::string(path, static_cast<std::size_t>(len))};
    }

    // One start of each first, not counted: it loads the libraries and fonts into the page cache.
    Sample warm;
    if (!runChild(command, "form", warm) || !runChild(command, "bare", warm)) {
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
            if (!runChild(command, kind, s)) {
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

    std::printf("platform %s, %d alternating starts of each, %s, medians\n",
                form.front().platform.c_str(), runs,
                cpu >= 0 ? ("on CPU " + std::to_string(cpu)).c_str() : "on any CPU");
    std::printf("%-30s %11s %11s %9s\n", "", "Propwright", "bare", "ratio");
    row(
        "first frame (ms since spawn)", [](const Sample& s) { return s.ms[FramePainted]; }, true);
    // The same binary starts both kinds: up to main() their starts differ only by chance.
    row(
        "first frame (ms since main())",
        [](const Sample& s) { return s.ms[FramePainted] - s.ms[MainEntered]; }, true);
    row(
        "peak RSS (MiB)", [](const Sample& s) { return static_cast<double>(s.rssKb) / 1024.0; },
        true);
    std::printf("where the time goes (ms, median of each step):\n");
    for (int m = 0; m < MilestoneCount; ++m) {
        const std::string name = std::string("  to ") + milestoneNames[m];
        row(
            name.c_str(), [m](const Sample& s) { return s.ms[m] - (m ? s.ms[m - 1] : 0.0); },
            false);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (const std::optional<int> status = runStartupChildIfAsked(argc, argv))
        return *status;
    return runParent(argc, argv);
}
