#pragma once

// What the processor we run on offers beyond the SSE2 the code is built for. Loops over
// independent samples have a second build for AVX2, which gives the same bits in wider registers.
// The compiler's runtime reads the processor's features before any of our code runs, so asking
// is one load: no lock, no first-call set-up on the audio thread.
#if defined(__GNUC__) && defined(__x86_64__)
#define VELKARON_HAS_AVX2_BUILDS 1

inline bool cpuHasAvx2() { return __builtin_cpu_supports ("avx2"); }

inline bool cpuHasAvx2AndFma() { return __builtin_cpu_supports ("avx2") && __builtin_cpu_supports ("fma"); }
#else
#define VELKARON_HAS_AVX2_BUILDS 0

inline bool cpuHasAvx2() { return false; }
inline bool cpuHasAvx2AndFma() { return false; }
#endif
