#pragma once

#include "platform/fft/RealFftPlans.h"
#include "platform/fft/VectorOps.h"

// Real FFTs of any order up to the constructor's, with the spectra they are
// staged in. Everything is allocated by the constructor and sized for that order;
// the plans are the process's shared ones. init only switches the order, so the
// transforms can run on the audio thread.
class ZorFFTIPP
{
public:
    explicit ZorFFTIPP (int maxOrder);
    ~ZorFFTIPP();

    ZorFFTIPP (const ZorFFTIPP&) = delete;
    ZorFFTIPP& operator= (const ZorFFTIPP&) = delete;

    // Switches to N = 2^order, at most 2^maxOrder, and clears the packed and full spectra.
    void init (int newOrder);

    // source (N real samples) into the packed spectrum.
    void forward (const float* source);
    // The packed spectrum into the N bins of the full spectrum.
    void expandPacked();
    // Bins 0 ... N/2 of the packed spectrum into destination, as expandPacked gives them: the
    // others mirror them.
    void expandPackedHalf (platform::ComplexFloat* destination) const;
    // Bins 0 ... N/2 of the half spectrum into the packed spectrum; the imaginary
    // parts of bins 0 and N/2 are dropped.
    void packHalfSpectrum();
    // The packed spectrum into N real samples, divided by N.
    void inverse (float* destination);

    platform::ComplexFloat* getFullSpectrum() { return fullSpectrum.get(); }
    platform::ComplexFloat* getHalfSpectrum() { return halfSpectrum.get(); }
    float* getPacked() { return packed.get(); }
    int getOrder() const { return order; }
    int getSize() const { return size; }
    int getHalfSize() const { return halfSize; }

private:
    platform::RealFftPlans plans;
    const platform::RealFftSpec* spec = nullptr;
    platform::AlignedArray<std::byte> workBuffer;
    platform::AlignedArray<float> packed;
    platform::AlignedArray<platform::ComplexFloat> fullSpectrum;
    platform::AlignedArray<platform::ComplexFloat> halfSpectrum;
    int maxOrder;
    int order = 0;
    int size = 0;
    int halfSize = 0;
};
