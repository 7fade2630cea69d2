#include "processstats.h"

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

long long benchClockNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1'000'000'000LL + ts.tv_nsec;
}

// The peak resident set of this process image alone. getrusage() and wait4() would not do:
// the kernel carries the parent's high-water mark into a vfork'ed child across exec.
long peakMemoryKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}
