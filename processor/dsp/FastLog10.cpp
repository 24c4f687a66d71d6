#include "processor/dsp/FastLog10.h"

#include <cmath>

float fastLog10 (float x)
{
    int exponent = 0;
    const auto mantissa = static_cast<float> (std::frexp (std::fabs (static_cast<double> (x)), &exponent));
    const float log2Value = ((mantissa * 1.2314959f - 4.118525f) * mantissa + 6.0219703f) * mantissa - 3.1339645f
                            + static_cast<float> (exponent);
    return log2Value * 0.30103f;
}
