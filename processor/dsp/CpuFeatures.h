#pragma once

// What the processor we run on offers beyond the SSE2 the code is built for. Loops over
// independent samples have a second build for AVX2, which gives the same bits in wider registers.
#if defined(__GNUC__) && defined(__x86_64__)
#define VELKARON_HAS_AVX2_BUILDS 1

inline bool cpuHasAvx2()
{
    static const bool supported = __builtin_cpu_supports ("avx2");
    return supported;
}

inline bool cpuHasAvx2AndFma()
{
    static const bool supported = cpuHasAvx2() && __builtin_cpu_supports ("fma");
    return supported;
}
#else
#define VELKARON_HAS_AVX2_BUILDS 0

inline bool cpuHasAvx2() { return false; }
inline bool cpuHasAvx2AndFma() { return false; }
#endif
