#pragma once

#include "editor/about/AboutLookAndFeel.h"
#include "editor/about/HollowButtonLookAndFeel.h"
#include "editor/widgets/ZorButton.h"
#include "processor/state/SettingsFile.h"

#include <JuceHeader.h>

#include <functional>
#include <memory>

class VelkaronAudioProcessor;

// The text shown for a path: up to 45 characters whole, a longer one as its first 21 and
// last 22 characters around "...".
juce::String shortenPathForDisplay (const juce::String& path);

// The about and settings page that the editor lays over its controls: name and version,
// the playback and render quality toggles, the user-preset folder (BROWSE, RESET), the
// manual and the support page. Tells the editor by a change message, with action
// userPresetFolderChanged, when the user-preset folder changed.
class AboutScene : public juce::Component,
                   public juce::ChangeBroadcaster
{
public:
    static constexpr int userPresetFolderChanged = 7;

    explicit AboutScene (VelkaronAudioProcessor& processor);
    ~AboutScene() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    // VIEW THE MANUAL: opens the manual with its program, or warns that it is missing.
    void openManual();

    // BROWSE: asks for the folder in the system's modal folder dialog.
    void chooseUserPresetFolder();

    // What follows the folder dialog: a chosen folder becomes the user-preset folder; an
    // empty result (cancelled) changes nothing.
    void useChosenUserPresetFolder (const juce::URL& result);

    // -1, or userPresetFolderChanged just before that change message.
    int action = -1;

    // How the scene hands work to the system. Tests put recorders here, so that nothing
    // is launched and no window opens.
    struct SystemActions
    {
        std::function<void (const juce::File&)> openDocument;
        std::function<void (const juce::URL&)> openInBrowser;
        std::function<void (const juce::String& title, const juce::String& message)> showWarning;
    };
    SystemActions systemActions;

private:
    void setUserPresetFolder (const juce::String& folder);
    juce::String userPresetFolder() const;

    // The look-and-feels come before the buttons that use them, so they outlive them.
    AboutLookAndFeel aboutLookAndFeel;
    HollowButtonLookAndFeel hollowButtonLookAndFeel;
    juce::TextButton viewManualButton { "VIEW THE MANUAL" };
    juce::TextButton getSupportButton { "GET SUPPORT" };
    juce::TextButton browseButton { "BROWSE" };
    juce::TextButton resetButton { "RESET" };
    const juce::URL supportURL;
    std::unique_ptr<ZorButton> playbackQualityButton;
    std::unique_ptr<ZorButton> renderQualityButton;
    SettingsFile settingsFile; // read once, when the scene is built

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AboutScene)
};
