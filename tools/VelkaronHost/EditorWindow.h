#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// A hosted plug-in's editor in a top-level desktop window with a native title bar, the
// way a host shows it. The window owns the editor; closing it deletes the editor.
class EditorWindow : public juce::DocumentWindow
{
public:
    // Throws std::runtime_error when the plug-in offers no editor.
    explicit EditorWindow (juce::AudioProcessor& plugin);

    juce::AudioProcessorEditor& editor() const;

    // Set by the window's close button.
    bool isCloseRequested() const noexcept { return closeRequested; }
    void closeButtonPressed() override;

private:
    bool closeRequested = false;

    JUCE_DECLARE_NON_COPYABLE (EditorWindow)
};
