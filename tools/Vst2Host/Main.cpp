/*
 * Registers two commands, info and render, with JUCE's ConsoleApplication, which runs the one
 * named by the first argument. Each command is wrapped in failingCleanly. info resolves the module
 * path against the working directory and prints Vst2Report's text. render parses RenderOptions
 * from the remaining arguments and prints the one-line account from Vst2RenderCommand::run.
 */
#include "VelkaronHost/ConsoleCommand.h"
#include "Vst2Host/Vst2RenderCommand.h"
#include "Vst2Host/Vst2Report.h"

#include <iostream>
#include <stdexcept>

// A command-line VST2 host of our own: loads a module through VSTPluginMain as a DAW does,
// without JUCE's VST2 hosting, and reports on it or renders files through it.
namespace
{
using ConsoleCommand::argumentsAfterCommand;
using ConsoleCommand::failingCleanly;

void info (const juce::ArgumentList& arguments)
{
    const auto texts = argumentsAfterCommand (arguments);
    // Only two argument counts pass: the module alone, or the module followed by --rate and a
    // value, as in "fx.so --rate 48000" (three texts, the second being "--rate").
    const bool hasRate = texts.size() == 3 && texts[1] == "--rate";

    if (texts.size() != 1 && ! hasRate)
        throw std::invalid_argument ("usage: " + arguments.executableName.toStdString()
                                     + " info <module.so> [--rate HZ]");

    Vst2Plugin plugin (juce::File::getCurrentWorkingDirectory().getChildFile (texts[0]));
    // Without --rate, the effect is resumed at 44100 Hz for the latency and tail lines of the
    // report.
    std::cout << Vst2Report::describe (plugin, hasRate ? texts[2].getDoubleValue() : 44100.0) << std::flush;
}

void render (const juce::ArgumentList& arguments)
{
    std::cout << Vst2RenderCommand::run (RenderOptions::parse (argumentsAfterCommand (arguments))) << std::endl;
}

juce::String helpText()
{
    // The shared render help is told how this host resolves a parameter ID, so its text matches
    // parameterIndex in the render command.
    return "velkaron_vst2_host: loads a VST2 module (.so) through VSTPluginMain as a host does.\n"
           "The host reports the process level offline only while it processes blocks with\n"
           "--offline-from-first-block, always with --offline.\n\n"
           + RenderOptions::help ("the parameter's index, or its name as the effect gives it");
}
} // namespace

int main (int argc, char* argv[])
{
    juce::ConsoleApplication application;
    application.addHelpCommand ("--help|-h", helpText(), true);
    application.addCommand (
        { "info",
          "info <module.so> [--rate HZ]",
          "Prints what a VST2 host sees: identity, channels, flags, latency, tail, programs and parameters",
          {},
          failingCleanly (info) });
    application.addCommand ({ "render",
                              "render <module.so> --in FILE [--sidechain FILE] --out FILE [--out FILE ...] [options]",
                              "Renders a file through the effect",
                              {},
                              failingCleanly (render) });

    return application.findAndRunCommand (argc, argv);
}
