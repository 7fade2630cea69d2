// One start of bench_startup's child on Windows: bench_startup --wine=bench_startup_child.exe
// runs it under wine for each start, alternating the kinds.
//     bench_startup_child --child=form|bare --t0=NS

#include "startupchild.h"

int main(int argc, char** argv)
{
    return runStartupChildIfAsked(argc, argv).value_or(2);
}
