#pragma once

#include <cstdlib>

// A broken law aborts, which libFuzzer reports with the input that broke it.
inline void require(bool condition)
{
    if (!condition)
        std::abort();
}
