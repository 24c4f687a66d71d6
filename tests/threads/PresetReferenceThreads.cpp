// The host-threads scenario under ThreadSanitizer: a data race between the host's state thread
// and the message thread stops the run with a report. run_thread_sanitizer.sh builds and runs it.

#include "processor/PluginConstants.h"
#include "support/PresetThreadsScenario.h"

#include <cstdio>
#include <cstdlib>

int main (int argc, char** argv)
{
    const auto rounds = argc > 1 ? std::atoi (argv[1]) : 10;
    const juce::ScopedJuceInitialiser_GUI runtime;

    // The scenario writes presets and settings: never the user's own.
    const auto temporary = juce::File::getSpecialLocation (juce::File::tempDirectory);
    if (! juce::File (PluginConstants::userPresetFolder).isAChildOf (temporary)
        || ! juce::File (PluginConstants::settingsFilePath).isAChildOf (temporary))
    {
        std::fprintf (stderr, "point HOME and XDG_DATA_HOME into the temporary folder\n");
        return 2;
    }

    {
        VelkaronAudioProcessor processor;
        runPresetThreadsScenario (processor, juce::File (PluginConstants::userPresetFolder), rounds);
    }
    std::printf ("%d rounds of preset work beside the host's state thread\n", rounds);
    return 0;
}
