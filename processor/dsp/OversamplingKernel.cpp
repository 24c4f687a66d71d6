/*
 * Holds the kernel that one oversampling filter uses. In fixed mode it points into the fixed table
 * at the (factor, tapsPerPhase) row and takes that row's interpolator or decimator gain, as its
 * role says. In designed mode it owns a windowed-sinc array and points at it.
 */
#include "processor/dsp/OversamplingKernel.h"

#include "processor/dsp/CapacityCheck.h"
#include "processor/dsp/FixedKernelTable.h"
#include "processor/dsp/WindowedSincKernel.h"

OversamplingKernel::OversamplingKernel (Role newRole)
    : role (newRole)
{
    const auto* initial = findFixedKernel (8, 9);
    coefficients = initial->coefficients;
    kernelLength = initial->length;
}

void OversamplingKernel::update (int factor, int tapsPerPhase, int designTaps)
{
    if (useFixedKernels)
    {
        selectFixed (factor, tapsPerPhase);
        return;
    }

    // At 8x with 9 taps per phase this gives 73, exactly maxLength.
    kernelLength = tapsPerPhase * factor + 1;
    checkCapacity (kernelLength <= maxLength, "OversamplingKernel: the designed kernel length");
    // coefficients is moved onto the new array only after it replaces the old one. The gain stays
    // as it was.
    designedKernel = designWindowedSincKernel (kernelLength, designTaps);
    coefficients = designedKernel.get();
}

double OversamplingKernel::centreOfMass (int numTaps) const
{
    double weightedIndices = 0.0;
    double weights = 0.0;

    for (int tap = 0; tap < numTaps; ++tap)
    {
        // Tap 0 adds no weight to the index sum, so a kernel peaking at tap 4 gives a centre near
        // 4.
        weightedIndices += tap * (double) coefficients[tap];
        weights += coefficients[tap];
    }

    return weightedIndices / weights;
}

void OversamplingKernel::selectFixed (int factor, int tapsPerPhase)
{
    const auto* row = findFixedKernel (factor, tapsPerPhase);

    // A pair the table lacks leaves coefficients, length and gain unchanged.
    if (row == nullptr)
        return;

    coefficients = row->coefficients;
    kernelLength = row->length;
    kernelGain = role == Role::interpolator ? row->interpolatorGain : row->decimatorGain;
}
