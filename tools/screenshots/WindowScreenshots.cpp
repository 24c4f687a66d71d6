#include "WindowScreenshots.h"

#include "editor/VelkaronAudioProcessorEditor.h"
#include "processor/VelkaronAudioProcessor.h"
#include "support/SimulatedDisplay.h"

#include <memory>

namespace
{
constexpr int settleMilliseconds = 300;

// The layout's defaults, told to the attachments, whatever preset the processor loaded.
void resetParameters (VelkaronAudioProcessor& processor)
{
    for (auto* parameter : processor.getParameters())
        parameter->setValueNotifyingHost (parameter->getDefaultValue());
}

void setParameter (VelkaronAudioProcessor& processor, const juce::String& parameterID, float value)
{
    auto* parameter = processor.treeState.getParameter (parameterID);
    jassert (parameter != nullptr);
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

// The pointer enters a control, as the window system tells the editor.
void hover (juce::Component& editor, juce::Component& control)
{
    const auto now = juce::Time::getCurrentTime();
    const juce::MouseEvent entering (juce::Desktop::getInstance().getMainMouseSource(), {}, {},
                                     juce::MouseInputSource::defaultPressure,
                                     juce::MouseInputSource::defaultOrientation,
                                     juce::MouseInputSource::defaultRotation, juce::MouseInputSource::defaultTiltX,
                                     juce::MouseInputSource::defaultTiltY, &control, &control, now, {}, now, 0, false);
    editor.mouseEnter (entering);
}

using ControlOf = std::function<juce::Component& (VelkaronAudioProcessorEditor&)>;

// Controls with the longest value, on/off and help texts, one per state in the order of
// circuitStates; the bypass and Alt. buttons are disabled under Tube, so its list has others
// in their place (and Alt. is taken in a Transistor state that does not bypass).
const ControlOf transistorControls[] = {
    [] (VelkaronAudioProcessorEditor& e) -> juce::Component& { return *e.sideChainExtButton; },
    [] (VelkaronAudioProcessorEditor& e) -> juce::Component& { return *e.enablePuncher2Button; },
    [] (VelkaronAudioProcessorEditor& e) -> juce::Component& { return *e.toneFilterOnOffButton; },
    [] (VelkaronAudioProcessorEditor& e) -> juce::Component& { return *e.driveModelSlider; },
    [] (VelkaronAudioProcessorEditor& e) -> juce::Component& { return *e.driveSlider; },
    [] (VelkaronAudioProcessorEditor& e) -> juce::Component& { return *e.transientShaperCharacterSlider; },
    [] (VelkaronAudioProcessorEditor& e) -> juce::Component& { return *e.toneFilterCutSlider; },
    [] (VelkaronAudioProcessorEditor& e) -> juce::Component& { return *e.bypassDriveButton; },
};

const ControlOf tubeControls[] = {
    [] (VelkaronAudioProcessorEditor& e) -> juce::Component& { return *e.driveModAmountSlider; },
    [] (VelkaronAudioProcessorEditor& e) -> juce::Component& { return *e.punchSlider; },
    [] (VelkaronAudioProcessorEditor& e) -> juce::Component& { return *e.toneFilterOnOffButton; },
    [] (VelkaronAudioProcessorEditor& e) -> juce::Component& { return *e.driveModelSlider; },
    [] (VelkaronAudioProcessorEditor& e) -> juce::Component& { return *e.driveSlider; },
    [] (VelkaronAudioProcessorEditor& e) -> juce::Component& { return *e.mixSlider; },
    [] (VelkaronAudioProcessorEditor& e) -> juce::Component& { return *e.boostFreqSlider; },
    [] (VelkaronAudioProcessorEditor& e) -> juce::Component& { return *e.volumeSlider; },
};
} // namespace

WindowScreenshots::WindowScreenshots (const juce::File& outputFolder)
    : folder (outputFolder)
{
}

bool WindowScreenshots::renderAll()
{
    folder.createDirectory();

    render ({ "defaults", {}, {} });

    for (const auto& state : circuitStates())
        render (state);

    render ({ "about", {}, [] (Editor& editor) { editor.buttonClicked (editor.aboutButton.get()); } });
    return allWritten;
}

std::vector<WindowScreenshots::State> WindowScreenshots::circuitStates()
{
    std::vector<State> states;

    for (const auto tube : { false, true })
        for (const auto bypass : { false, true })
            for (const auto x2 : { false, true })
                for (const auto postFilter : { false, true })
                {
                    const auto name = juce::String (tube ? "tube" : "transistor") + (x2 ? "-x2" : "")
                                      + (bypass ? "-bypassed" : "") + (postFilter ? "-pf" : "");

                    // Values whose texts run longest.
                    const std::vector<std::pair<juce::String, float>> parameters {
                        { "driveModelParam", tube ? 1.0f : 0.0f },
                        { "x2", x2 ? 1.0f : 0.0f },
                        { "bypassDriveParam", bypass ? 1.0f : 0.0f },
                        { "toneFilterOnOffParam", postFilter ? 1.0f : 0.0f },
                        { "driveParam", 0.6f },
                        { "transientShaperCharacterParam", 3.0f },
                        { "toneFilterCutParam", 20000.0f },
                        { "driveModAmountParam", 1.0f },
                        { "attackTime", 0.0f },
                        { "boostFreqParam", 12000.0f },
                        { "volumeParam", 0.0001f },
                    };

                    const auto& control = (tube ? tubeControls : transistorControls)[states.size() % 8];
                    const bool tellDriveCircuit = states.size() % 8 == 4; // as after a Ctrl-click

                    states.push_back ({ name, parameters, [control, tellDriveCircuit] (Editor& editor)
                                        {
                                            hover (editor, control (editor));
                                            if (tellDriveCircuit)
                                                editor.changeListenerCallback (editor.driveSlider.get());
                                        } });
                }

    return states;
}

void WindowScreenshots::render (const State& state)
{
    // Parameters are set before the window opens, so that it starts in the state, as when
    // a host reopens it.
    VelkaronAudioProcessor processor;
    resetParameters (processor);

    for (const auto& [parameterID, value] : state.parameters)
        setParameter (processor, parameterID, value);

    const std::unique_ptr<juce::AudioProcessorEditor> window (processor.createEditorIfNeeded());
    auto& editor = dynamic_cast<VelkaronAudioProcessorEditor&> (*window);

    // As a user first sees it: after the controls have told their first values.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (settleMilliseconds);

    if (state.interact)
        state.interact (editor);

    for (const int scale : { 1, 2 })
    {
        const SimulatedDisplay display (scale);
        write (editor.createComponentSnapshot (editor.getLocalBounds(), true, (float) scale),
               state.name + "@" + juce::String (scale) + "x.png");
    }
}

void WindowScreenshots::write (const juce::Image& image, const juce::String& fileName)
{
    const auto file = folder.getChildFile (fileName);
    file.deleteFile();

    juce::FileOutputStream stream (file);
    juce::PNGImageFormat png;
    allWritten = stream.openedOk() && png.writeImageToStream (image, stream) && allWritten;
}
