#pragma once

// What the startup benchmark reads of a process, in the way of its platform.

// Now, in nanoseconds, on a clock that a parent process and its children share: the monotonic
// clock on Linux; under wine, whose programs cannot read it, the system time.
long long benchClockNs();

// The peak memory of this process alone, in KiB (the resident set's high-water mark, or the
// peak working set), or -1.
long peakMemoryKb();
