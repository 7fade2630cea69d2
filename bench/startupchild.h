#pragma once

// One start of a window for bench_startup, in a child process of its own: Propwright's window
// ("form") or a bare Qt window with as many plain widgets ("bare"). It notes the moments of the
// start against t0, the moment the parent spawned it on the same clock (benchClockNs), prints
// them with the peak memory on one line once the first frame is painted, and exits.

// The moments of a start, in nanoseconds since the parent spawned the child.
// The bare window has no icon and no font of its own: those two steps take it no time.
enum Milestone { MainEntered, AppBuilt, IconSet, FontLoaded, WindowBuilt, WindowShown, FramePainted, MilestoneCount };
inline const char* const milestoneNames[MilestoneCount] = {"main() entered", "app object built", "window icon set",
                                                           "window font loaded", "window built", "show() returned",
                                                           "first frame"};

// Runs the child of kind "form" or "bare"; returns the exit status (2: no such kind).
int runStartupChild(const char* kind, long long t0, int argc, char** argv);
