#pragma once

#include "editor/widgets/SelfBoundSlider.h"

// The large drive knob. It binds itself to Drive, follows it every 25 ms and reports
// change gestures to the host. A Ctrl-click that does not move it switches x2 (except
// in the Transistor model with the drive circuit bypassed) and sends a change message.
class ToggleParameterSlider : public SelfBoundSlider
{
public:
    ToggleParameterSlider (juce::AudioProcessorParameter* drive, juce::AudioProcessorParameter* x2,
                           juce::AudioProcessorParameter* bypassDrive, juce::AudioProcessorParameter* driveModel);

    // Called 40 times a second with the current drive modulation in -1..1.
    void setModulationValue (float amount);
    float getShownModulation() const noexcept { return shownModulation; }

    void mouseDown (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel) override;
    void startedDragging() override;
    void stoppedDragging() override;

    // Not owned: the processor's parameters outlive the editor. The main knob's
    // look-and-feel reads the last three to pick the face.
    juce::AudioProcessorParameter* const driveParam;
    juce::AudioProcessorParameter* const x2Param;
    juce::AudioProcessorParameter* const bypassDriveParam;
    juce::AudioProcessorParameter* const driveModelParam;

private:
    bool mayToggleX2() const;

    float valueAtGestureStart = 0.0f;
    bool ctrlClickPending = false;
    bool wheelMoved = false;
    float shownModulation = 0.0f;
    float modulationSmoothing = 0.25f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ToggleParameterSlider)
};
