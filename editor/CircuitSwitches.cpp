/*
 * Captures the processor's four circuit switches (tube model, x2, drive bypass, post filter) as
 * one value, so two captures can be compared field by field to detect a change in any switch.
 */
#include "editor/CircuitSwitches.h"

#include "processor/VelkaronAudioProcessor.h"

#include <tuple>

CircuitSwitches CircuitSwitches::of (const VelkaronAudioProcessor& processor)
{
    return { processor.driveModelParam->get() == 1, processor.x2Param->get(), processor.bypassDriveParam->get(),
             processor.toneFilterOnOffParam->get() };
}

bool CircuitSwitches::operator== (const CircuitSwitches& other) const noexcept
{
    return std::tie (tube, x2, bypass, postFilter) == std::tie (other.tube, other.x2, other.bypass, other.postFilter);
}
