/*
 * Builds and serves one section's controls. Each add call makes the slider's attachment when a
 * parameter ID is given, registers the section as the slider's or button's listener, then hands
 * the control to addControl, which stores it, shows it under its scene name with its tooltip and
 * listens to its mouse. resized later looks those names up in the scene; mouse entry, slider moves
 * and toggle change messages each find their control by pointer and write its texts into the value
 * and message displays.
 */
#include "editor/sections/EditorSection.h"

#include "editor/scene/SceneDescription.h"
#include "processor/VelkaronAudioProcessor.h"

#include <stdexcept>

EditorSection::EditorSection (const Context& context)
    : processor (context.processor),
      lookAndFeels (context.lookAndFeels),
      valueDisplay (context.valueDisplay),
      scene (context.scene),
      messageDisplay (context.messageDisplay)
{
    // Lying over the whole window, it must leave the background's pointer to the editor.
    setInterceptsMouseClicks (false, true);
}

EditorSection::~EditorSection() = default;

ParameterSlider& EditorSection::addKnob (const char* sceneName, const char* parameterID, juce::LookAndFeel& lookAndFeel,
                                         ValueTexts::Text valueText)
{
    // The reference is taken before the move empties the pointer; it stays valid because controls
    // owns the knob, and the object itself never moves, even when the vector grows.
    auto knob = std::make_unique<ParameterSlider>();
    auto& added = *knob;
    addSlider (std::move (knob), sceneName, true, sceneTooltip (sceneName), &lookAndFeel, std::move (valueText),
               parameterID);
    return added;
}

void EditorSection::addSlider (std::unique_ptr<juce::Slider> slider, const char* name, bool placedByScene,
                               const juce::String& tooltip, juce::LookAndFeel* lookAndFeel, ValueTexts::Text valueText,
                               const char* attachedParameterID)
{
    // With a null ID no attachment is made, and the slider keeps its value by itself.
    if (attachedParameterID != nullptr)
        attachments.push_back (
            std::make_unique<juce::AudioProcessorValueTreeState::SliderAttachment> (processor.treeState,
                                                                                    attachedParameterID, *slider));

    slider->addListener (this);
    // A slider's entry has a value text and a null toggle parameter, which is how mouseEnter tells
    // it from a toggle button.
    addControl ({ std::move (slider), placedByScene, std::move (valueText), nullptr, {} }, name, tooltip, lookAndFeel);
}

void EditorSection::addToggleButton (std::unique_ptr<ParameterToggleButton> button, const char* sceneName,
                                     juce::LookAndFeel* lookAndFeel, const juce::AudioParameterBool& parameter,
                                     ToggleTexts texts)
{
    // Buttons report clicks by change message, not through the slider listener, so
    // changeListenerCallback handles them.
    button->addChangeListener (this);
    addControl ({ std::move (button), true, {}, &parameter, std::move (texts) }, sceneName, sceneTooltip (sceneName),
                lookAndFeel);
}

void EditorSection::addControl (Control control, const char* name, const juce::String& tooltip,
                                juce::LookAndFeel* lookAndFeel)
{
    auto& component = *control.component;
    controls.push_back (std::move (control));

    addAndMakeVisible (component);
    // Found by the name of its place, wherever it sits in the window.
    component.setComponentID (name);
    // The reference cast throws std::bad_cast for a component that takes no settable tooltip;
    // sliders and buttons both take one.
    dynamic_cast<juce::SettableTooltipClient&> (component).setTooltip (tooltip);
    // The section ignores the mouse itself, so these forwarded events are how mouseEnter learns
    // which control the pointer entered.
    component.addMouseListener (this, false);

    if (lookAndFeel != nullptr)
        component.setLookAndFeel (lookAndFeel);
}

juce::String EditorSection::sceneTooltip (const char* sceneName) const
{
    return SceneDescription::getSceneTooltip (scene, sceneName);
}

void EditorSection::resized()
{
    for (const auto& control : controls)
    {
        if (! control.placedByScene)
            continue;

        const auto name = control.component->getComponentID();

        // Only the scene's direct children are searched, matched on their name attribute against
        // the ID set in addControl.
        if (scene.getChildByAttribute ("name", name) == nullptr)
            throw std::runtime_error ("Element not found");

        control.component->setBounds (SceneDescription::getSceneBounds (scene, name));
    }
}

std::unique_ptr<juce::AccessibilityHandler> EditorSection::createAccessibilityHandler()
{
    return createIgnoredAccessibilityHandler (*this);
}

const EditorSection::Control* EditorSection::find (const juce::Component* component) const
{
    for (const auto& control : controls)
        if (control.component.get() == component)
            return &control;

    return nullptr;
}

void EditorSection::sliderValueChanged (juce::Slider* slider)
{
    if (const auto* control = find (slider))
        showValueText (*control);
}

void EditorSection::showValueText (const Control& control)
{
    const auto v = (float) dynamic_cast<juce::Slider&> (*control.component).getValue();
    valueDisplay.clear();
    valueDisplay.setText (control.valueText (v));
}

void EditorSection::mouseEnter (const juce::MouseEvent& event)
{
    // Both displays are emptied first, so a disabled or unknown control leaves nothing of the
    // previous one behind.
    messageDisplay.setText ({});
    valueDisplay.setText ({});

    const auto* control = find (event.eventComponent);

    // A disabled control shows nothing.
    if (control == nullptr || ! control->component->isEnabled())
        return;

    if (auto* tooltipClient = dynamic_cast<juce::TooltipClient*> (control->component.get()))
        messageDisplay.setText (tooltipClient->getTooltip());

    if (control->toggleParameter != nullptr)
        valueDisplay.setText (control->toggleParameter->get() ? control->toggleTexts.hoverOn
                                                              : control->toggleTexts.hoverOff);
    else
        showValueText (*control);
}

void EditorSection::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // A broadcaster that is not a component casts to null, which find then fails to match.
    const auto* control = find (dynamic_cast<juce::Component*> (source));

    if (control != nullptr && control->toggleParameter != nullptr)
        valueDisplay.setText (control->toggleParameter->get() ? control->toggleTexts.clickOn
                                                              : control->toggleTexts.clickOff);
}

void EditorSection::repaintWindow()
{
    // Titles are painted by the editor under all sections, so the whole parent repaints; without a
    // parent nothing happens.
    if (auto* window = getParentComponent())
        window->repaint();
}
