#pragma once

#include <cstdio>
#include <cstdlib>

// The signal-processing blocks size their buffers once, for the largest request the chain
// can make. A request beyond that would write past them, so it stops the program instead.
// The check runs where a size is set (construction, prepare, a change of transform order),
// never per sample, so it stays on in release builds and in the tests.
inline void checkCapacity (bool fits, const char* request)
{
    if (! fits)
    {
        std::fprintf (stderr, "%s exceeds the capacity it was sized for\n", request);
        std::abort();
    }
}
