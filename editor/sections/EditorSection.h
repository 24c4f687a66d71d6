#pragma once

#include "editor/look/KnobLookAndFeels.h"
#include "editor/sections/ValueTexts.h"
#include "editor/widgets/ParameterSlider.h"
#include "editor/widgets/ParameterToggleButton.h"
#include "editor/widgets/ZorDisplay.h"

#include <JuceHeader.h>

#include <memory>
#include <vector>

class VelkaronAudioProcessor;

// One group of the window's controls. The section owns them with their attachments, places
// them where the scene says, shows their help and value texts in the displays when the
// pointer enters them, their value texts when they move, and the on/off texts of its toggle
// buttons after a click. It lies over the whole window, so the scene's coordinates are its
// own, and takes the mouse only on its controls; sections added later lie above.
class EditorSection : public juce::Component,
                      protected juce::Slider::Listener,
                      protected juce::ChangeListener
{
public:
    // What a section is built from; the editor owns it all, and it outlives the section.
    struct Context
    {
        VelkaronAudioProcessor& processor;
        const juce::XmlElement& scene;
        KnobLookAndFeels& lookAndFeels;
        ZorDisplay& valueDisplay;
        ZorDisplay& messageDisplay;
    };

    ~EditorSection() override;

    // What the section draws under the window's controls: its titles, lit while the circuit
    // uses the section. Controls of other sections (the drive knob above all) lie over them,
    // so the editor paints them with its background. Sets which of the section's controls
    // are enabled too, each time it runs.
    virtual void paintUnderControls (juce::Graphics& g) = 0;

    // Every control that has a place in the scene goes there; throws "Element not found"
    // when the scene has no element for one.
    void resized() override;

    // Only a layer of the window: assistive technology sees its controls as the window's.
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

protected:
    // The on/off texts of a toggle button: when the pointer enters it, and after a click.
    struct ToggleTexts
    {
        juce::String hoverOn, hoverOff, clickOn, clickOff;
    };

    explicit EditorSection (const Context& context);

    // A knob attached to its parameter, at its place in the scene, with the scene's help text.
    ParameterSlider& addKnob (const char* sceneName, const char* parameterID, juce::LookAndFeel& lookAndFeel,
                              ValueTexts::Text valueText);

    // A slider the section places itself, with a help text of its own; attached when it names
    // a parameter, before the section listens, so that its first value reaches no handler.
    template <typename SliderType>
    SliderType& addPlacedSlider (std::unique_ptr<SliderType> slider, const char* name, const juce::String& tooltip,
                                 juce::LookAndFeel& lookAndFeel, ValueTexts::Text valueText,
                                 const char* attachedParameterID = nullptr)
    {
        auto& added = *slider;
        addSlider (std::move (slider), name, false, tooltip, &lookAndFeel, std::move (valueText), attachedParameterID);
        return added;
    }

    // A toggle button at its place in the scene, with the scene's help text; without a
    // look-and-feel of its own it draws with the default one.
    template <typename ButtonType>
    ButtonType& addToggle (std::unique_ptr<ButtonType> button, const char* sceneName, juce::LookAndFeel* lookAndFeel,
                           const juce::AudioParameterBool& parameter, ToggleTexts texts)
    {
        auto& added = *button;
        addToggleButton (std::move (button), sceneName, lookAndFeel, parameter, std::move (texts));
        return added;
    }

    // Shows the value text of a moving control.
    void sliderValueChanged (juce::Slider* slider) override;

    // Shows the on/off text of a toggle button after a click.
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    // Rings and titles all over the window follow the circuit.
    void repaintWindow();

    VelkaronAudioProcessor& processor;
    KnobLookAndFeels& lookAndFeels;
    ZorDisplay& valueDisplay;

private:
    struct Control
    {
        std::unique_ptr<juce::Component> component;
        bool placedByScene;
        ValueTexts::Text valueText;                      // sliders
        const juce::AudioParameterBool* toggleParameter; // toggle buttons
        ToggleTexts toggleTexts;
    };

    void addSlider (std::unique_ptr<juce::Slider> slider, const char* name, bool placedByScene,
                    const juce::String& tooltip, juce::LookAndFeel* lookAndFeel, ValueTexts::Text valueText,
                    const char* attachedParameterID);
    void addToggleButton (std::unique_ptr<ParameterToggleButton> button, const char* sceneName,
                          juce::LookAndFeel* lookAndFeel, const juce::AudioParameterBool& parameter, ToggleTexts texts);
    void addControl (Control control, const char* name, const juce::String& tooltip, juce::LookAndFeel* lookAndFeel);
    juce::String sceneTooltip (const char* sceneName) const;

    // The pointer entered one of the controls: its help text, and its value or on/off text.
    void mouseEnter (const juce::MouseEvent& event) override;

    const Control* find (const juce::Component* component) const;
    void showValueText (const Control& control);

    const juce::XmlElement& scene;
    ZorDisplay& messageDisplay;

    std::vector<Control> controls;
    // After the controls, so that each goes before the control it binds.
    std::vector<std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment>> attachments;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EditorSection)
};
