#pragma once

#include <benchmark/benchmark.h>

#include <vector>

// Whether the repetitions of the benchmarks run interleaved in random order, so that a burst of
// load from other processes falls on all of them alike.
enum class Interleaving { Off, On };

// Hands the arguments, the program's name first, to the library. Interleaving goes in before
// them, so that a flag of the user's still turns it off. False, once the library has named it,
// when an argument is not one of its flags.
inline bool initializeBenchmarks(std::vector<char*> arguments, Interleaving interleaving)
{
    // The library keeps what it parses; the text stays for the run.
    static char interleaved[] = "--benchmark_enable_random_interleaving=true";
    if (interleaving == Interleaving::On)
        arguments.insert(arguments.begin() + 1, interleaved);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    return !benchmark::ReportUnrecognizedArguments(count, arguments.data());
}
