#include "WindowScreenshots.h"

#include "editor/VelkaronAudioProcessorEditor.h"
#include "gfx/SimulatedDisplay.h"
#include "processor/VelkaronAudioProcessor.h"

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
} // namespace

WindowScreenshots::WindowScreenshots (const juce::File& outputFolder)
    : folder (outputFolder)
{
}

bool WindowScreenshots::renderAll()
{
    folder.createDirectory();

    const State states[] = {
        { "defaults", {}, false },
        { "tube-x2", { { "driveModelParam", 1.0f }, { "x2", 1.0f }, { "driveParam", 0.6f } }, false },
        { "transistor-bypassed", { { "driveModelParam", 0.0f }, { "bypassDriveParam", 1.0f } }, false },
        { "about", {}, true },
    };

    for (const auto& state : states)
        render (state);

    return allWritten;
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

    if (state.aboutScreenOpen)
        editor.buttonClicked (editor.aboutButton.get());

    // As a user first sees it: after the controls have told their first values.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (settleMilliseconds);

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
