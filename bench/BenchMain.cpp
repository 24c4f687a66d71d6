#include "FirstInstance.h"

#include <JuceHeader.h>

#include <benchmark/benchmark.h>
#include <cstdlib>

namespace
{
// The processors load the default factory preset when they are made, as in an installed
// plug-in; they find it below a home of the benchmark's own, never the real one.
juce::File makePrivateHome()
{
    const auto home = juce::File::createTempFile ("velkaron-bench-home");
    const auto presetFolder = home.getChildFile ("Documents/Dravolt/Plugin Presets/Velkaron/Presets/Factory/Tube");
    presetFolder.createDirectory();
    juce::File (VELKARON_SOURCE_DIR "/presets/Factory/Tube/Tube Warmth_1.xml")
        .copyFileTo (presetFolder.getChildFile ("Tube Warmth_1.xml"));

    setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);
    for (const auto* variable : { "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME" })
        unsetenv (variable);
    return home;
}
} // namespace

// The processor runs a timer, as it does in a host, so JUCE's runtime must be up.
int main (int argc, char** argv)
{
    const auto home = makePrivateHome();
    int status = 0;
    {
        juce::ScopedJuceInitialiser_GUI juceRuntime;
        const FirstInstance firstInstance;
        benchmark::Initialize (&argc, argv);
        if (benchmark::ReportUnrecognizedArguments (argc, argv))
            status = 1;
        else
            benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    home.deleteRecursively();
    return status;
}
