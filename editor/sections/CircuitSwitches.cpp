/*
 * Reads the four circuit switches from the processor's parameters at the moment of the call, and
 * compares two such readings field by field.
 */
#include "editor/sections/CircuitSwitches.h"

#include "processor/VelkaronAudioProcessor.h"

#include <tuple>

CircuitSwitches CircuitSwitches::of (const VelkaronAudioProcessor& processor)
{
    const auto& p = processor.parameters;
    // A drive model of 1 counts as Tube; every other value counts as Transistor.
    return { p.driveModelParam->get() == 1, p.x2Param->get(), p.bypassDriveParam->get(),
             p.toneFilterOnOffParam->get() };
}

bool CircuitSwitches::operator== (const CircuitSwitches& other) const noexcept
{
    return std::tie (tube, x2, bypass, postFilter) == std::tie (other.tube, other.x2, other.bypass, other.postFilter);
}
