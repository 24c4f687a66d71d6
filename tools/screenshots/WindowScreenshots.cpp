/*
 * Renders the plug-in window into PNG files, one pair per state: `renderAll` renders a defaults
 * state, then the sixteen states from `circuitStates`, then the about screen. For each state,
 * `render` builds a fresh processor, puts every parameter back to its default and applies the
 * state's values. It then opens the editor in a `HeadlessWindow`, runs the message loop, runs the
 * state's interaction and takes snapshots at scales 1 and 2. `write` saves each image into the
 * folder and folds its success into `allWritten`, which `renderAll` returns.
 */
#include "WindowScreenshots.h"

#include "processor/Parameters.h"
#include "processor/VelkaronAudioProcessor.h"
#include "support/ControlLookup.h"
#include "support/HeadlessWindow.h"
#include "support/SimulatedDisplay.h"

#include <memory>

namespace
{
namespace Id = ParameterIds;

// How long the message loop runs before a snapshot, so that asynchronous updates from the
// attachments and the about click have reached the controls.
constexpr int settleMilliseconds = 300;

// The layout's defaults, told to the attachments, whatever preset the processor loaded.
void resetParameters (VelkaronAudioProcessor& processor)
{
    // `getDefaultValue` is already normalised to 0..1, so it goes in unconverted, unlike the
    // values in `setParameter` below.
    for (auto* parameter : processor.getParameters())
        parameter->setValueNotifyingHost (parameter->getDefaultValue());
}

void setParameter (VelkaronAudioProcessor& processor, const juce::String& parameterID, float value)
{
    // The ID must name a parameter of the tree state; `jassert` checks this only in debug builds.
    auto* parameter = processor.treeState.getParameter (parameterID);
    jassert (parameter != nullptr);
    // States give values in the parameter's own units, such as 20000.0f for a cutoff or 1.0f for a
    // switch, and `convertTo0to1` maps them through the parameter's range.
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

juce::Point<float> centreOf (juce::Component& window, const char* controlID)
{
    // The control's bounds are taken relative to the window, so the centre is in the coordinates
    // that the window's pointer calls expect.
    return ControlLookup::boundsIn (window, ControlLookup::get (window, controlID)).getCentre().toFloat();
}

// Controls with the longest value, on/off and help texts, one per state in the order of
// circuitStates; the bypass and Alt. buttons are disabled under Tube, so its list has others
// in their place (and Alt. is taken in a Transistor state that does not bypass).
const char* const transistorControls[] = {
    "sideChainExtButton", "enablePuncher2Button",           "toneFilterOnOffButton", "driveModelSlider",
    "driveSlider",        "transientShaperCharacterSlider", "toneFilterCutSlider",   "bypassDriveButton",
};

// Same length as `transistorControls`, because `circuitStates` indexes both lists with a position
// from 0 to 7.
const char* const tubeControls[] = {
    "driveModAmountSlider", "punchSlider", "toneFilterOnOffButton", "driveModelSlider",
    "driveSlider",          "mixSlider",   "boostFreqSlider",       "volumeSlider",
};
} // namespace

WindowScreenshots::WindowScreenshots (const juce::File& outputFolder)
    : folder (outputFolder)
{
}

bool WindowScreenshots::renderAll()
{
    // If the folder cannot be made, each output stream fails to open and `allWritten` turns false,
    // so no separate check is needed here.
    folder.createDirectory();

    // No parameters and no interaction: the window as `resetParameters` leaves it, with the
    // pointer over nothing.
    render ({ "defaults", {}, {} });

    for (const auto& state : circuitStates())
        render (state);

    // The click is followed by a second settle, so the about screen has appeared before the
    // snapshot is taken.
    render ({ "about",
              {},
              [] (HeadlessWindow& window)
              {
                  window.click (centreOf (window, "showAboutButton"));
                  juce::MessageManager::getInstance()->runDispatchLoopUntil (settleMilliseconds);
              } });
    // Stays true only if all 36 files were written: 18 states at two scales each.
    return allWritten;
}

std::vector<WindowScreenshots::State> WindowScreenshots::circuitStates()
{
    std::vector<State> states;

    // Tube is the outermost loop and the post filter the innermost. Positions 0 to 7 are therefore
    // transistor states and 8 to 15 tube states, and within each group the position is bypass*4 +
    // x2*2 + postFilter.
    for (const auto tube : { false, true })
        for (const auto bypass : { false, true })
            for (const auto x2 : { false, true })
                for (const auto postFilter : { false, true })
                {
                    // The name lists x2 before bypass, unlike the loop order; for example, a
                    // transistor state with x2 and the post filter on gets "transistor-x2-pf".
                    const auto name = juce::String (tube ? "tube" : "transistor") + (x2 ? "-x2" : "")
                                      + (bypass ? "-bypassed" : "") + (postFilter ? "-pf" : "");

                    // Values whose texts run longest.
                    const std::vector<std::pair<juce::String, float>> parameters {
                        { Id::driveModel, tube ? 1.0f : 0.0f },
                        { Id::x2, x2 ? 1.0f : 0.0f },
                        { Id::bypassDrive, bypass ? 1.0f : 0.0f },
                        { Id::toneFilterOnOff, postFilter ? 1.0f : 0.0f },
                        { Id::drive, 0.6f },
                        { Id::transientShaperCharacter, 3.0f },
                        { Id::toneFilterCut, 20000.0f },
                        { Id::driveModAmount, 1.0f },
                        { Id::attackTime, 0.0f },
                        { Id::boostFreq, 12000.0f },
                        { Id::volume, 0.0001f },
                    };

                    // `states.size()` is this state's index before it is pushed. For example,
                    // tube, bypassed, without x2, with the post filter is index 8+4+0+1 = 13, and
                    // 13 % 8 = 5 picks "mixSlider".
                    const auto* control = (tube ? tubeControls : transistorControls)[states.size() % 8];
                    // Position 4 is the bypassed state without x2 or the post filter, in both
                    // groups; both lists put "driveSlider" there, so the pointer hovers over the
                    // same slider that broadcasts.
                    const bool tellDriveCircuit = states.size() % 8 == 4; // as after a Ctrl-click

                    states.push_back ({ name, parameters,
                                        [control, tellDriveCircuit] (HeadlessWindow& window)
                                        {
                                            // `control` points at a string literal, which has
                                            // static storage, so the lambda can still use it after
                                            // `circuitStates` has returned.
                                            window.moveTo (centreOf (window, control));
                                            // A synchronous message reaches its listeners before
                                            // the call returns, so no extra dispatch loop is
                                            // needed before the snapshot.
                                            if (tellDriveCircuit)
                                                ControlLookup::get<juce::ChangeBroadcaster> (window, "driveSlider")
                                                    .sendSynchronousChangeMessage();
                                        } });
                }

    return states;
}

void WindowScreenshots::render (const State& state)
{
    // Parameters are set before the window opens, so that it starts in the state, as when
    // a host reopens it.
    VelkaronAudioProcessor processor;
    // The processor is fresh for each state, so nothing carries over between renders; the reset
    // leaves every parameter the state does not list at its default.
    resetParameters (processor);

    for (const auto& [parameterID, value] : state.parameters)
        setParameter (processor, parameterID, value);

    // Declared after the processor and before the window, so destruction runs in reverse: the
    // window goes first, then the editor it wraps, then the processor that created the editor.
    const std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditorIfNeeded());
    HeadlessWindow window (*editor);

    // As a user first sees it: after the controls have told their first values.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (settleMilliseconds);

    // Empty for the defaults state.
    if (state.interact)
        state.interact (window);

    for (const int scale : { 1, 2 })
    {
        const SimulatedDisplay display (scale);
        write (editor->createComponentSnapshot (editor->getLocalBounds(), true, (float) scale),
               state.name + "@" + juce::String (scale) + "x.png");
    }
}

void WindowScreenshots::write (const juce::Image& image, const juce::String& fileName)
{
    const auto file = folder.getChildFile (fileName);
    // A `FileOutputStream` opened on an existing file writes after its end, so the old image is
    // removed first.
    file.deleteFile();

    juce::FileOutputStream stream (file);
    juce::PNGImageFormat png;
    // `allWritten` comes last in the `&&`, so one failure sticks for the rest of the run. If the
    // stream did not open, short-circuiting skips the PNG write.
    allWritten = stream.openedOk() && png.writeImageToStream (image, stream) && allWritten;
}
