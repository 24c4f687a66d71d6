#pragma once

#include "processor/state/PresetLibrary.h"

#include <JuceHeader.h>

#include <atomic>
#include <functional>
#include <mutex>

// One plug-in instance's preset reference and the preset operations on its parameters: save,
// load, the default factory preset and Init. It knows nothing of the editor: what the user
// should hear of goes out through the two callbacks, which an open editor sets.
class PresetManager
{
public:
    explicit PresetManager (juce::AudioProcessor& processorWithParameters);

    // Until an editor lists the presets and stores the default preset's place in its menu, the
    // preset index is the one hosts have always kept for it.
    static constexpr int defaultPresetIndex = 6;

    // Preset operations, on the message thread. A save's target names the file without its
    // extension; true when the file was written. The save dialog's answer is given as a folder
    // and a name, so that a name which is no file's ("", ".", "..") reaches the checks as typed.
    bool savePreset (juce::URL target);
    bool savePreset (const juce::File& folder, const juce::String& presetName);
    void loadPreset (juce::URL source);
    void loadDefaultPreset();
    void initialiseParameters();

    // Why a save of presetName into folder would be refused, one line for the user; empty when
    // it would go ahead. Asked before anything else, so that nobody is asked to replace a file
    // that stays.
    juce::String refusalToSave (const juce::File& folder, const juce::String& presetName) const;

    // Preset reference. The message thread and the host's state calls (on threads of the
    // host's choosing, never the audio thread) share it, so the URL is only copied in and out
    // under a lock. The default preset is set once, by the processor's constructor.
    std::atomic<int> presetIndex { defaultPresetIndex };
    juce::URL presetURL() const;
    void setPresetURL (const juce::URL& url);
    juce::URL defaultPresetURL;

    // The presets of both trees, for the menu. One library serves every instance in the
    // process, so that no window lists them by reading every file again and a large library
    // is held in memory once.
    juce::SharedResourcePointer<PresetLibrary> library;

    // Set by the open editor and cleared before it goes; called on the message thread only,
    // so a preset operation on any other thread tells nobody. Without them a message is dropped.
    // onMessage gets one line for the user; onPresetLoaded follows every preset file read as
    // XML, whether or not it was ours.
    std::function<void (const juce::String&)> onMessage;
    std::function<void()> onPresetLoaded;

private:
    void showMessage (const juce::String& message) const;
    void tellPresetLoaded() const;

    juce::AudioProcessor& processor;

    mutable std::mutex presetURLLock;
    juce::URL sharedPresetURL;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetManager)
};
