// One start of bench_startup's child on Windows: bench_startup --wine=bench_startup_child.exe
// runs it under wine for each start, alternating the kinds.
//     bench_startup_child --child=form|bare --t0=NS

#include "startupchild.h"

#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    const char* child = "";
    long long t0 = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--child=", 8) == 0)
            child = argv[i] + 8;
        else if (std::strncmp(argv[i], "--t0=", 5) == 0)
            t0 = std::atoll(argv[i] + 5);
    }
    return runStartupChild(child, t0, argc, argv);
}
