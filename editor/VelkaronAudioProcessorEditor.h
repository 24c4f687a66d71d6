#pragma once

#include "editor/about/AboutScene.h"
#include "editor/look/KnobLookAndFeels.h"
#include "editor/presets/StatusBar.h"
#include "editor/sections/CircuitSwitches.h"
#include "editor/sections/DriveFilterSection.h"
#include "editor/sections/DriveSection.h"
#include "editor/sections/OutputSection.h"
#include "editor/sections/ShaperSection.h"
#include "editor/sections/TransientShaperSection.h"
#include "editor/widgets/ZorDisplay.h"
#include "processor/VelkaronAudioProcessor.h"

#include <JuceHeader.h>

#include <array>
#include <memory>

// The plug-in's window, laid out from the embedded scene: five sections of controls over a
// background of section rings and captions, the bottom row with the two displays and the
// preset browser, and the about screen. Four knobs show the live modulation. While it
// lives, its main look-and-feel is the framework's default.
class VelkaronAudioProcessorEditor : public juce::AudioProcessorEditor,
                                     public juce::Button::Listener,
                                     public juce::ChangeListener,
                                     public juce::Timer
{
public:
    explicit VelkaronAudioProcessorEditor (VelkaronAudioProcessor& processor);
    ~VelkaronAudioProcessorEditor() override;

    // The pointer on the background empties both displays.
    void mouseEnter (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

    // The about button shows and hides the about screen.
    void buttonClicked (juce::Button* button) override;

    // The about screen changed the user-preset folder.
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    // Hands the latest modulation to the four modulated knobs, 40 times a second, and
    // repaints the window when the drive circuit or the post filter was switched.
    void timerCallback() override;

    StatusBar& getStatusBar() noexcept { return *statusBar; }

    // Shared with the bottom row that shows them; the message display also shows the preset
    // operations' messages. Declared first, they outlive everything else.
    std::shared_ptr<ZorDisplay> valueDisplay;
    std::shared_ptr<ZorDisplay> messageDisplay;

private:
    void createDisplays();
    // Preset messages go to the message display, and a loaded preset repaints the window.
    void hearPresetOperations();
    void createSections();
    // Bottom first.
    std::array<EditorSection*, 5> sections() const;
    void createAboutControls();
    void followCircuit();
    void toggleAboutScene();
    void paintSectionRings (juce::Graphics& g);
    static void drawSectionRing (int x, int y, float diameter, juce::Graphics& g, bool on);
    void paintCaptions (juce::Graphics& g);

    // Before every control, so that they outlive them.
    KnobLookAndFeels knobLookAndFeels;

    VelkaronAudioProcessor& processorRef;
    const std::unique_ptr<juce::XmlElement> sceneXml;
    const juce::Rectangle<int> sceneBounds;

    std::unique_ptr<StatusBar> statusBar;
    std::unique_ptr<TransientShaperSection> transientShaper;
    std::unique_ptr<DriveSection> drive;
    std::unique_ptr<ShaperSection> shaper;
    std::unique_ptr<DriveFilterSection> driveFilter;
    std::unique_ptr<OutputSection> output;

    std::unique_ptr<juce::DrawableButton> aboutButton;
    std::unique_ptr<AboutScene> aboutScene;

    CircuitSwitches shownCircuit;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VelkaronAudioProcessorEditor)
};
