#pragma once

// One start of a window for bench_startup, in a child process of its own: Propwright's window
// ("form") or a bare Qt window with as many plain widgets ("bare"). It notes the moments of the
// start against t0, the moment the parent spawned it on the same clock (benchClockNs), prints
// them with the peak memory on one line once the first frame is painted, and exits.

// The moments of a start, in nanoseconds since the parent spawned the child.
// The bare window has no icon and no font of its own: those two steps take it no time.
enum Milestone {
    MainEntered,
    AppBuilt,
    IconSet,
    FontLoaded,
    WindowBuilt,
    WindowShown,
    FramePainted,
    MilestoneCount
};
inline const char* const milestoneNames[MilestoneCount] = {
    "main() entered", "app object built", "window icon set", "window font loaded",
    "window built",   "show() returned",  "first frame"};

#include <optional>

// Runs the child that the arguments ask for (--child=form|bare --t0=NS) and returns its exit
// status (2: no such kind); nothing when they ask for no child.
std::optional<int> runStartupChildIfAsked(int argc, char** argv);
