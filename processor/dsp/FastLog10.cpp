/*
 * Covers the inputs that fastLog10 cannot take apart by its bits.
 */
#include "processor/dsp/FastLog10.h"

float fastLog10ViaFrexp (float magnitude)
{
    int exponent = 0;
    const auto mantissa = static_cast<float> (std::frexp (static_cast<double> (magnitude), &exponent));
    return fastLog10OfParts (mantissa, static_cast<float> (exponent));
}
