#include "editor/VelkaronAudioProcessorEditor.h"
#include "editor/presets/PresetBrowser.h"
#include "processor/PluginConstants.h"
#include "processor/VelkaronAudioProcessor.h"
#include "processor/state/SettingsFile.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace
{
// User preset libraries of 20,000 presets: all in one folder, or in 100 folders of 200; none,
// for what the window costs without them; and all in one folder with their times ten hours
// ahead, as presets unpacked from an archive made in a time zone further east have them.
enum Layout
{
    flat = 0,
    nested = 1,
    none = 2,
    flatFutureTimes = 3
};

const juce::String layoutNames[] = { "flat", "nested", "none", "flat, future times" };

void writeLibrary (Layout layout)
{
    static int written = -1;
    if (written == layout)
        return;

    const juce::File userFolder (PluginConstants::userPresetFolder);
    userFolder.deleteRecursively();

    const auto preset = juce::File (VELKARON_SOURCE_DIR "/presets/Factory/Tube/Tube Warmth_1.xml").loadFileAsString();
    const auto future = juce::Time::getCurrentTime() + juce::RelativeTime::hours (10);
    for (int index = 0; layout != none && index < 20000; ++index)
    {
        const auto bank = "Bank " + juce::String (index / 200);
        const auto folder = layout == nested ? userFolder.getChildFile (bank) : userFolder;
        folder.createDirectory();
        const auto file = folder.getChildFile ("Preset " + juce::String (index) + ".xml");
        file.replaceWithText (preset);
        if (layout == flatFutureTimes)
            file.setLastModificationTime (future);
    }
    written = layout;

    // As a library is when the window opens: not being written this very moment. Files changed
    // within the last two seconds are read at every listing.
    juce::Thread::sleep (2500);
}

// The library the benchmark's argument names, written when another one is on the disk.
void useLibrary (benchmark::State& state)
{
    writeLibrary ((Layout) state.range (0));
    state.SetLabel (layoutNames[state.range (0)].toStdString());
}

double secondsToRun (const std::function<void()>& step)
{
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
}

std::unique_ptr<juce::AudioProcessorEditor> openEditor (VelkaronAudioProcessor& processor)
{
    return std::unique_ptr<juce::AudioProcessorEditor> (processor.createEditorIfNeeded());
}

// The time a new instance takes to open its window; the window and the instance go afterwards.
double secondsToOpenANewInstance()
{
    VelkaronAudioProcessor processor;
    std::unique_ptr<juce::AudioProcessorEditor> editor;
    return secondsToRun ([&] { editor = openEditor (processor); });
}

// The user presets, moved for a while to a folder no listing has seen, with the settings
// naming it: what every instance in the process knows of the presets is then of no help.
class UnseenUserFolder
{
public:
    UnseenUserFolder()
    {
        static int moves = 0;
        unseen = usual.getSiblingFile ("User, unseen " + juce::String (++moves));
        usual.moveFileTo (unseen);
        SettingsFile().setProperty (SettingsFile::userPresetPathKey, unseen.getFullPathName());
    }

    ~UnseenUserFolder()
    {
        unseen.moveFileTo (usual);
        SettingsFile().setProperty (SettingsFile::userPresetPathKey, usual.getFullPathName());
    }

private:
    const juce::File usual { PluginConstants::userPresetFolder };
    juce::File unseen;
};

// The library as a later opening finds it: listed when the window first opened, and again a
// while after, by when even presets whose times tell nothing have been seen to stay as they are.
void openedBefore (VelkaronAudioProcessor& processor)
{
    openEditor (processor);
    juce::Thread::sleep (2500);
    openEditor (processor);
}

// What the user waits for when a window opens for the first time in a session.
void firstOpen (benchmark::State& state)
{
    useLibrary (state);

    for (auto _ : state)
    {
        const UnseenUserFolder unseen;
        state.SetIterationTime (secondsToOpenANewInstance());
    }
}

// ... at every later opening of the same instance's window ...
void laterOpen (benchmark::State& state)
{
    useLibrary (state);
    VelkaronAudioProcessor processor;
    openedBefore (processor);

    for (auto _ : state)
    {
        std::unique_ptr<juce::AudioProcessorEditor> editor;
        state.SetIterationTime (secondsToRun ([&] { editor = openEditor (processor); }));
    }
}

// ... and when the window of another instance opens for the first time.
void otherInstanceOpen (benchmark::State& state)
{
    useLibrary (state);
    VelkaronAudioProcessor firstInstance;
    openEditor (firstInstance);

    for (auto _ : state)
        state.SetIterationTime (secondsToOpenANewInstance());
}

// From the save dialog's answer to the menu that lists the new preset.
void saveAs (benchmark::State& state)
{
    useLibrary (state);
    VelkaronAudioProcessor processor;
    openedBefore (processor);
    const auto opened = openEditor (processor);
    auto& statusBar = dynamic_cast<VelkaronAudioProcessorEditor&> (*opened).getStatusBar();
    auto& browser = dynamic_cast<PresetBrowser&> (*statusBar.findChildWithID ("presetBrowser"));

    int saved = 0;
    statusBar.runPresetSaveDialog = [&saved] (juce::FileChooser&) {
        return juce::URL (
            juce::File (PluginConstants::userPresetFolder).getChildFile ("Saved " + juce::String (saved++)));
    };

    for (auto _ : state)
    {
        state.SetIterationTime (secondsToRun (
            [&]
            {
                browser.notificationController.mouseClicked = true;
                browser.presetComboBox->setSelectedId (PresetBrowser::savePresetAsId, juce::sendNotificationSync);
                browser.dispatchPendingMessages();
            }));
    }

    for (int index = 0; index < saved; ++index)
        juce::File (PluginConstants::userPresetFolder)
            .getChildFile ("Saved " + juce::String (index) + ".xml")
            .deleteFile();
}

// Each case times the user's wait, in milliseconds, with every layout up to the last.
void timedOver (benchmark::internal::Benchmark* timed, Layout lastLayout)
{
    timed->ArgName ("layout")->DenseRange (flat, lastLayout)->UseManualTime()->Unit (benchmark::kMillisecond);
}

void timedWithoutFutureTimes (benchmark::internal::Benchmark* timed) { timedOver (timed, none); }

void timedWithFutureTimes (benchmark::internal::Benchmark* timed) { timedOver (timed, flatFutureTimes); }
} // namespace

BENCHMARK (firstOpen)->Apply (timedWithoutFutureTimes)->Iterations (3);
BENCHMARK (otherInstanceOpen)->Apply (timedWithoutFutureTimes)->Iterations (5);
BENCHMARK (laterOpen)->Apply (timedWithFutureTimes)->Iterations (5);
BENCHMARK (saveAs)->Apply (timedWithFutureTimes)->Iterations (5);
