/*
 * Console entry point offering three commands: info, open-editor and render. Each is wrapped by
 * failingCleanly, so a standard exception thrown by the hosting classes becomes a console failure
 * message. JUCE's GUI runtime is set up for the whole of main, before any command runs. Each
 * command prints its result to standard output.
 */
#include "VelkaronHost/ConsoleCommand.h"
#include "VelkaronHost/HostedPlugin.h"
#include "VelkaronHost/OpenEditorCommand.h"
#include "VelkaronHost/PluginReport.h"
#include "VelkaronHost/RenderCommand.h"

#include <iostream>

namespace
{
using ConsoleCommand::argumentsAfterCommand;
using ConsoleCommand::failingCleanly;

juce::File bundleArgument (const juce::ArgumentList& arguments)
{
    // arguments[0] is the command name itself, so exactly two entries means exactly one bundle
    // path.
    if (arguments.size() != 2)
        juce::ConsoleApplication::fail ("usage: " + arguments.executableName + " info <bundle.vst3>");

    return arguments[1].resolveAsFile();
}

void info (const juce::ArgumentList& arguments)
{
    HostedPlugin plugin (bundleArgument (arguments));
    std::cout << PluginReport::describe (plugin) << std::flush;
}

void openEditor (const juce::ArgumentList& arguments)
{
    if (arguments.size() < 2)
        juce::ConsoleApplication::fail ("usage: " + arguments.executableName
                                        + " open-editor <bundle.vst3> [--seconds=S]");

    // Without a time, until the window is closed.
    const auto seconds = arguments.getValueForOption ("--seconds").getDoubleValue();
    // An absent --seconds reads as an empty string, whose double value is 0, which run takes to
    // mean until the window is closed.
    std::cout << OpenEditorCommand::run (arguments[1].resolveAsFile(), seconds) << std::endl;
}

void render (const juce::ArgumentList& arguments)
{
    // The parser receives only the words after the command name, so the bundle path is among its
    // positional words.
    std::cout << RenderCommand::run (RenderOptions::parse (argumentsAfterCommand (arguments))) << std::endl;
}

juce::String helpText()
{
    return "VelkaronHost: loads a VST3 plug-in as a host does.\n\n"
           + RenderOptions::help ("the plug-in's parameter ID or the host's");
}
} // namespace

int main (int argc, char* argv[])
{
    // The hosted plug-in and JUCE's VST3 hosting both need a message manager on this thread.
    juce::ScopedJuceInitialiser_GUI juceRuntime;

    juce::ConsoleApplication application;
    // The true flag makes help the default command when none is given.
    application.addHelpCommand ("--help|-h", helpText(), true);
    application.addCommand ({ "info",
                              "info <bundle.vst3>",
                              "Prints what a host sees: identity, buses, latency, tail and parameters",
                              {},
                              failingCleanly (info) });
    application.addCommand ({ "open-editor",
                              "open-editor <bundle.vst3> [--seconds=S]",
                              "Shows the plug-in's editor in a window for S seconds, or until it is closed",
                              {},
                              failingCleanly (openEditor) });
    application.addCommand ({ "render",
                              "render <bundle.vst3> --in FILE [--sidechain FILE] --out FILE [--out FILE ...] [options]",
                              "Renders a file through the plug-in",
                              {},
                              failingCleanly (render) });

    // Returns the exit code, which is nonzero when a command failed through
    // ConsoleApplication::fail.
    return application.findAndRunCommand (argc, argv);
}
