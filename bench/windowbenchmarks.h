#pragma once

#include "benchmarkflags.h"

#include <functional>

class TForm1;

// The one window that a program's benchmarks share, made and shown at the first call.
TForm1& benchmarkWindow();

// main() of the window's benchmarks: the program's application object, as app/main.cpp makes
// it, on the offscreen platform unless QT_QPA_PLATFORM names another; the library's flags; then
// run, which runs the benchmarks with its reporter and prints its closing lines. The window goes
// while the application object still exists. Returns main()'s status.
int windowBenchmarkMain(int argc, char** argv, Interleaving interleaving,
                        const std::function<void()>& run);
