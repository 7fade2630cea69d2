#include "processstats.h"

// windows.h first: the headers below build on it
#include <windows.h>

#include <psapi.h>

long long benchClockNs()
{
    // 100-nanosecond intervals since 1601; the Linux parent passes CLOCK_REALTIME, since 1970.
    FILETIME now;
    GetSystemTimePreciseAsFileTime(&now);
    const long long ticks = (static_cast<long long>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    return (ticks - 116444736000000000LL) * 100;
}

long peakMemoryKb()
{
    PROCESS_MEMORY_COUNTERS counters{};
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return -1;
    return static_cast<long>(counters.PeakWorkingSetSize / 1024);
}
