#pragma once

#include <juce_core/juce_core.h>

#include <functional>
#include <stdexcept>

// What both command-line hosts' commands share.
namespace ConsoleCommand
{
// The arguments that follow the command's own name.
inline juce::StringArray argumentsAfterCommand (const juce::ArgumentList& arguments)
{
    juce::StringArray texts;

    for (int index = 1; index < arguments.size(); ++index)
        texts.add (arguments[index].text);

    return texts;
}

// Our classes report failures as standard exceptions; the console application as its own.
template <typename Command>
std::function<void (const juce::ArgumentList&)> failingCleanly (Command command)
{
    return [command] (const juce::ArgumentList& arguments)
    {
        try
        {
            command (arguments);
        }
        catch (const std::exception& failure)
        {
            juce::ConsoleApplication::fail (failure.what());
        }
    };
}
} // namespace ConsoleCommand
