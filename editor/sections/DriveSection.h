#pragma once

#include "editor/EmbeddedResources.h"
#include "editor/sections/EditorSection.h"
#include "editor/widgets/HorizontalParameterSlider.h"
#include "editor/widgets/ToggleParameterSlider.h"
#include "editor/widgets/ZorButton.h"

#include <functional>

// The drive: the BOOST pre-filter, the large drive knob (Ctrl-click switches x2) with its
// modulation amount, the Transistor / Tube switch with its two model icons, and the bypass
// of the drive circuit.
class DriveSection : public EditorSection
{
public:
    explicit DriveSection (const Context& context);

    void paintUnderControls (juce::Graphics& g) override;
    void resized() override;

    // The drive knob's ring, in -1..1.
    void showModulation (float drive);

    // After the model switch moved: the rest of the window follows the new model.
    std::function<void()> onModelSwitched;

private:
    void sliderValueChanged (juce::Slider* slider) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void showDriveCircuitText();
    void paintModelIcons (juce::Graphics& g);

    // A model icon at 1x, and at 2x for scaled displays.
    struct ModelIcon
    {
        juce::Image image, image2x;
    };

    static ModelIcon loadIcon (EmbeddedResources::Resource image, EmbeddedResources::Resource image2x);

    ToggleParameterSlider* driveKnob = nullptr;
    HorizontalParameterSlider* modelSwitch = nullptr;
    ZorButton* bypassButton = nullptr;

    const ModelIcon transistorOff, transistorOn, tubeOff, tubeOn;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DriveSection)
};
