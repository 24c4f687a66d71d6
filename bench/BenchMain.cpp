#include "FirstInstance.h"
#include "processor/PluginConstants.h"

#include <JuceHeader.h>

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <unistd.h>

namespace
{
constexpr const char* homeVariable = "VELKARON_BENCH_HOME";

// The plug-in's folders are fixed when the module's statics are built, before main: the
// benchmark runs again at once in a home of its own, so that nothing it writes or reads is the
// user's.
[[noreturn]] void runAgainInAPrivateHome (char** argv)
{
    char folder[] = "/tmp/velkaron-bench-home.XXXXXX";
    if (::mkdtemp (folder) == nullptr)
        std::exit (1);

    setenv (homeVariable, folder, 1);
    setenv ("HOME", folder, 1);
    for (const auto* variable : { "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME" })
        unsetenv (variable);

    ::execv ("/proc/self/exe", argv);
    std::exit (1);
}

// The processors load the default factory preset when they are made, as in an installed
// plug-in.
void installDefaultPreset()
{
    const auto tube = juce::File (PluginConstants::factoryPresetFolder).getChildFile ("Tube");
    tube.createDirectory();
    juce::File (VELKARON_SOURCE_DIR "/presets/Factory/Tube/Tube Warmth_1.xml")
        .copyFileTo (tube.getChildFile ("Tube Warmth_1.xml"));
}
} // namespace

// The processor runs a timer, as it does in a host, so JUCE's runtime must be up.
int main (int argc, char** argv)
{
    const char* privateHome = std::getenv (homeVariable);
    if (privateHome == nullptr)
        runAgainInAPrivateHome (argv);

    int status = 0;
    {
        juce::ScopedJuceInitialiser_GUI juceRuntime;
        installDefaultPreset();
        const FirstInstance firstInstance;
        benchmark::Initialize (&argc, argv);
        if (benchmark::ReportUnrecognizedArguments (argc, argv))
            status = 1;
        else
            benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    juce::File (privateHome).deleteRecursively();
    return status;
}
