/*
 * Creates the hosted plug-in's editor and hands it to a fixed-size native window, which owns it
 * and shows itself on construction. The close button only sets a flag, so the caller must end its
 * loop and delete the window.
 */
#include "VelkaronHost/EditorWindow.h"

#include <stdexcept>

namespace
{
juce::AudioProcessorEditor& createEditor (juce::AudioProcessor& plugin)
{
    auto* editor = plugin.hasEditor() ? plugin.createEditorIfNeeded() : nullptr;

    if (editor == nullptr)
        throw std::runtime_error (plugin.getName().toStdString() + " offers no editor");

    return *editor;
}
} // namespace

EditorWindow::EditorWindow (juce::AudioProcessor& plugin)
    : juce::DocumentWindow (plugin.getName(), juce::Colours::black, juce::DocumentWindow::closeButton)
{
    setUsingNativeTitleBar (true);
    setContentOwned (&createEditor (plugin), true);
    setResizable (false, false);
    // setContentOwned with true has already sized the window to the editor, so this centres it at
    // that size.
    centreWithSize (getWidth(), getHeight());
    setVisible (true);
}

juce::AudioProcessorEditor& EditorWindow::editor() const
{
    return *dynamic_cast<juce::AudioProcessorEditor*> (getContentComponent());
}

void EditorWindow::closeButtonPressed() { closeRequested = true; }
