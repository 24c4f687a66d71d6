/*
 * Runs real FFTs of any order up to the constructor's, from buffers that are all allocated once
 * for that largest order. Because of this, init only zeroes buffers and picks a plan, and no later
 * call allocates. Data enters through forward, or through packHalfSpectrum from the half spectrum,
 * and sits in the packed array. expandPacked and expandPackedHalf unpack it, and inverse turns it
 * back into samples. The constructor's call to init sets spec, which forward and inverse use.
 */
#include "processor/dsp/ZorFFTIPP.h"

#include "processor/dsp/CapacityCheck.h"

#include <cmath>
#include <iostream>

ZorFFTIPP::ZorFFTIPP (int newMaxOrder)
    : plans (newMaxOrder),
      maxOrder (newMaxOrder)
{
    // One insertion per line, so lines from instances on other threads do not interleave.
    std::cout << "ZorFFTIPP::ZorFFTIPP()\n" << std::flush;
    // 2^maxOrder samples, e.g. maxOrder 10 gives 1024 floats in packed and 513 bins in
    // halfSpectrum.
    const auto maxSize = static_cast<int> (std::pow (2.0f, static_cast<float> (maxOrder)));
    workBuffer = platform::allocateBytes (platform::realFftWorkBytes (maxOrder));
    packed = platform::allocateFloats (maxSize);
    fullSpectrum = platform::allocateComplex (maxSize);
    halfSpectrum = platform::allocateComplex (maxSize / 2 + 1);
    // Sets spec and clears the buffers before any transform can run.
    init (maxOrder);
}

ZorFFTIPP::~ZorFFTIPP() { std::cout << "ZorFFTIPP::~ZorFFTIPP()\n" << std::flush; }

void ZorFFTIPP::init (int newOrder)
{
    checkCapacity (newOrder <= maxOrder, "ZorFFTIPP: the transform order");
    order = newOrder;
    size = static_cast<int> (std::pow (2.0f, static_cast<float> (order)));
    halfSize = size / 2 + 1;
    // Only the first N entries are cleared; halfSpectrum is never cleared here.
    platform::zero (packed.get(), size);
    platform::zero (fullSpectrum.get(), size);
    spec = &plans.select (order);
}

void ZorFFTIPP::forward (const float* source)
{
    platform::forwardRealFft (source, packed.get(), *spec, workBuffer.get());
}

void ZorFFTIPP::expandPacked() { platform::expandPackedSpectrum (packed.get(), fullSpectrum.get(), size); }

void ZorFFTIPP::expandPackedHalf (platform::ComplexFloat* destination) const
{
    const int nyquist = size / 2;
    // Packed layout: packed[0] is bin 0 and packed[1] is bin N/2, both purely real, then bin k is
    // packed[2k] and packed[2k+1]. For N = 8, bins 1 to 3 come from packed[2] to packed[7].
    destination[0] = { packed[0], 0.0f };
    destination[nyquist] = { packed[1], 0.0f };

    for (int k = 1; k < nyquist; ++k)
        destination[k] = { packed[static_cast<std::size_t> (2 * k)], packed[static_cast<std::size_t> (2 * k + 1)] };
}

void ZorFFTIPP::packHalfSpectrum()
{
    const int nyquist = size / 2;
    packed[0] = halfSpectrum[0].re;
    // The reverse of expandPackedHalf's layout, so a half spectrum taken out that way and packed
    // back gives the same packed array.
    packed[1] = halfSpectrum[static_cast<std::size_t> (nyquist)].re;

    for (int k = 1; k < nyquist; ++k)
    {
        const auto bin = static_cast<std::size_t> (k);
        packed[2 * bin] = halfSpectrum[bin].re;
        packed[2 * bin + 1] = halfSpectrum[bin].im;
    }
}

void ZorFFTIPP::inverse (float* destination)
{
    platform::inverseRealFft (packed.get(), destination, *spec, workBuffer.get());
}
