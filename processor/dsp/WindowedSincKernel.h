#pragma once

#include <memory>

// A sinc of `length` taps spanning `taps` zero crossings, under a four-term
// Blackman-Harris window, not normalised. Its sinc is centred on length / 2 and
// its window on (length - 1) / 2, so for odd lengths it is not symmetric.
// length >= 2.
std::unique_ptr<float[]> designWindowedSincKernel (int length, int taps);
