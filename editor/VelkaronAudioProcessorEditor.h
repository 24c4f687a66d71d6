#pragma once

#include "editor/AboutScene.h"
#include "editor/HorizontalParameterSlider.h"
#include "editor/KnobLookAndFeels.h"
#include "editor/ParameterSlider.h"
#include "editor/PresetBrowser.h"
#include "editor/ToggleParameterSlider.h"
#include "editor/ZorButton.h"
#include "editor/ZorDisplay.h"
#include "editor/ZorSVGButton.h"
#include "processor/VelkaronAudioProcessor.h"

#include <JuceHeader.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

// The plug-in's window, laid out from the embedded scene. Knobs are bound through slider
// attachments, the drive knob, model switch and toggle buttons bind themselves; two
// displays show value, help and preset texts; four knobs show the live modulation.
// While it lives, its main look-and-feel is the framework's default.
class VelkaronAudioProcessorEditor : public juce::AudioProcessorEditor,
                                     public juce::Slider::Listener,
                                     public juce::Button::Listener,
                                     public juce::ChangeListener,
                                     public juce::Timer,
                                     public juce::ChangeBroadcaster
{
public:
    explicit VelkaronAudioProcessorEditor (VelkaronAudioProcessor& processor);
    ~VelkaronAudioProcessorEditor() override;

    void mouseEnter (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

    void sliderValueChanged (juce::Slider* slider) override;
    void buttonClicked (juce::Button* button) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    // Hands the latest modulation to the four modulated knobs, 40 times a second, and
    // repaints the window when the drive circuit or the post filter was switched.
    void timerCallback() override;

    // A fresh save dialog, starting in the user-preset folder the settings name now.
    void createPresetSaveChooser();

    static void drawSectionRing (int x, int y, float diameter, juce::Graphics& g, bool on);

    // Declaration order is destruction order reversed: the displays and look-and-feels
    // outlive every control, the attachments go before the controls they bind.
    std::shared_ptr<ZorDisplay> valueDisplay;
    std::shared_ptr<ZorDisplay> messageDisplay;

    KnobLookAndFeels knobLookAndFeels;

    VelkaronAudioProcessor& processorRef;

    std::unique_ptr<ParameterSlider> punchSlider;
    std::unique_ptr<ParameterSlider> bodySlider;
    std::unique_ptr<ParameterSlider> transientShaperSpeedSlider;
    std::unique_ptr<ParameterSlider> transientShaperCharacterSlider;
    std::unique_ptr<ToggleParameterSlider> driveSlider;
    std::unique_ptr<ParameterSlider> driveModAmountSlider;
    std::unique_ptr<HorizontalParameterSlider> driveModelSlider;
    std::unique_ptr<ZorSVGButton> sideChainExtButton;
    std::unique_ptr<ZorButton> bypassDriveButton;
    std::unique_ptr<ParameterSlider> morphSlider;
    std::unique_ptr<ParameterSlider> morphModAmountSlider;
    std::unique_ptr<ZorButton> enablePuncher2Button;
    std::unique_ptr<ParameterSlider> biasSlider;
    std::unique_ptr<ParameterSlider> biasModAmountSlider;
    std::unique_ptr<ParameterSlider> boostFreqSlider;
    std::unique_ptr<ParameterSlider> boostAmountSlider;
    std::unique_ptr<ParameterSlider> driveFilterCutSlider;
    std::unique_ptr<ParameterSlider> driveFilterResSlider;
    std::unique_ptr<ParameterSlider> driveFilterMixSlider;
    std::unique_ptr<ParameterSlider> toneFilterCutSlider;
    std::unique_ptr<ParameterSlider> toneFilterCutModSlider;
    std::unique_ptr<ParameterSlider> toneFilterResSlider;
    std::unique_ptr<ParameterSlider> toneFilterMixSlider;
    std::unique_ptr<ZorButton> toneFilterOnOffButton;
    std::unique_ptr<ParameterSlider> feedbackSlider;
    std::unique_ptr<ParameterSlider> mixSlider;
    std::unique_ptr<ParameterSlider> volumeSlider;

    // A std::array destroys its elements last first.
    std::array<std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment>, 22> sliderAttachments;

    std::unique_ptr<PresetBrowser> presetBrowser;
    std::unique_ptr<juce::FileChooser> presetFileChooser;

    float driveModulation = 0.0f;
    float biasModulation = 0.0f;
    float morphModulation = 0.0f;
    float toneFilterCutModulation = 0.0f;

    std::unique_ptr<juce::DrawableButton> aboutButton;
    std::unique_ptr<AboutScene> aboutScene;
    std::unique_ptr<juce::Drawable> aboutButtonImage;

    juce::Image transistorOffImage;
    juce::Image transistorOnImage;
    juce::Image tubeOffImage;
    juce::Image tubeOnImage;
    juce::Image transistorOffImage2x;
    juce::Image transistorOnImage2x;
    juce::Image tubeOffImage2x;
    juce::Image tubeOnImage2x;

    std::unique_ptr<juce::XmlElement> sceneXml;
    juce::Rectangle<int> sceneBounds;

    // Runs the modal save dialog and returns the chosen file, empty when cancelled. Tests
    // answer it in place of a user.
    std::function<juce::URL (juce::FileChooser&)> runPresetSaveDialog;

private:
    // The value text of a knob or of the model switch, for value v of the slider.
    using ValueText = std::function<juce::String (float v)>;

    // The on/off texts of a toggle button; the click texts differ from the hover texts.
    struct ToggleTexts
    {
        juce::AudioParameterBool* parameter;
        juce::String hoverOn, hoverOff, clickOn, clickOff;
    };

    void createAttachedKnobs();
    void createDisplays();
    void createSelfBoundControls();
    void wireControls();
    void disableUnusedControlsAtStart();
    void createAboutControls();
    void loadModelIcons();
    // The switches that light the sections and enable their controls. The host may change
    // them (automation, a restored state, a preset) without telling the editor.
    struct Circuit
    {
        bool tube, x2, bypass, postFilter;
        bool operator== (const Circuit& other) const;
    };

    Circuit currentCircuit() const;
    void followCircuit();
    void makeValueTexts();
    void makeToggleTexts();

    const ToggleTexts* toggleTextsFor (const juce::Component* control) const;
    void showValueText (juce::Slider& slider);
    void enableForDriveModel();
    void showDriveSwitchText();
    void toggleAboutScene();
    void carryOutPresetChoice();
    void savePresetAs();
    void saveChosenPreset (const juce::URL& chosen);
    void loadChosenPreset();
    void storeMenuPositionOfCurrentPreset();
    void initialisePreset();
    void showSettingsProblem();

    void paintSections (juce::Graphics& g);
    void paintCaptions (juce::Graphics& g);
    void paintModelIcons (juce::Graphics& g);

    Circuit shownCircuit {};
    std::vector<std::pair<const juce::Component*, ValueText>> valueTexts;
    std::vector<std::pair<const juce::Component*, ToggleTexts>> toggleTexts;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VelkaronAudioProcessorEditor)
};
