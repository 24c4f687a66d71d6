#include "VelkaronHost/RenderOptions.h"

#include <stdexcept>

namespace
{
class ArgumentReader
{
public:
    explicit ArgumentReader (const juce::StringArray& argumentsToRead) : arguments (argumentsToRead) {}

    bool hasMore() const { return position < arguments.size(); }
    juce::String next() { return arguments[position++]; }

    juce::String valueOf (const juce::String& option)
    {
        if (! hasMore())
            throw std::invalid_argument (option.toStdString() + " needs a value");

        return next();
    }

    juce::File fileOf (const juce::String& option)
    {
        return juce::File::getCurrentWorkingDirectory().getChildFile (valueOf (option));
    }

    int positiveIntegerOf (const juce::String& option)
    {
        const auto text = valueOf (option);

        if (! text.containsOnly ("0123456789") || text.getIntValue() < 1)
            throw std::invalid_argument (option.toStdString() + " needs a whole number of at least 1, not " + text.toStdString());

        return text.getIntValue();
    }

    std::vector<int> lengthsOf (const juce::String& option)
    {
        std::vector<int> lengths;

        for (const auto& length : juce::StringArray::fromTokens (valueOf (option), ",", {}))
        {
            if (! length.containsOnly ("0123456789") || length.isEmpty())
                throw std::invalid_argument (option.toStdString() + " needs lengths like 1,31,512");

            lengths.push_back (length.getIntValue());
        }

        return lengths;
    }

private:
    const juce::StringArray& arguments;
    int position = 0;
};

void requireGiven (bool given, const char* what)
{
    if (! given)
        throw std::invalid_argument (std::string ("missing ") + what);
}
} // namespace

RenderOptions RenderOptions::parse (const juce::StringArray& arguments)
{
    RenderOptions options;
    ArgumentReader reader (arguments);
    std::optional<int> randomMaximum;
    juce::int64 seed = 1;
    bool hasBundle = false;

    while (reader.hasMore())
    {
        const auto argument = reader.next();

        if (argument == "--in")
            options.input = reader.fileOf (argument);
        else if (argument == "--sidechain")
            options.sidechain = reader.fileOf (argument);
        else if (argument == "--out")
            options.outputs.push_back (reader.fileOf (argument));
        else if (argument == "--rate")
            options.sampleRate = reader.positiveIntegerOf (argument);
        else if (argument == "--block")
            options.blockSizes = BlockSizeSequence::fixed (reader.positiveIntegerOf (argument));
        else if (argument == "--block-pattern")
            options.blockSizes = BlockSizeSequence::repeating (reader.lengthsOf (argument));
        else if (argument == "--random-blocks")
            randomMaximum = reader.positiveIntegerOf (argument);
        else if (argument == "--seed")
            seed = reader.positiveIntegerOf (argument);
        else if (argument == "--offline")
            options.offline = true;
        else if (argument == "--set")
            options.assignments.push_back (ParameterAssignment::parse (reader.valueOf (argument), ParameterAssignment::Scale::plain));
        else if (argument == "--set-normalised")
            options.assignments.push_back (ParameterAssignment::parse (reader.valueOf (argument), ParameterAssignment::Scale::normalised));
        else if (argument.startsWith ("-") || hasBundle)
            throw std::invalid_argument ("unexpected argument " + argument.toStdString());
        else
        {
            options.bundle = juce::File::getCurrentWorkingDirectory().getChildFile (argument);
            hasBundle = true;
        }
    }

    if (randomMaximum.has_value())
        options.blockSizes = BlockSizeSequence::random (*randomMaximum, seed);

    requireGiven (hasBundle, "the plug-in bundle");
    requireGiven (options.input != juce::File(), "--in");
    requireGiven (! options.outputs.empty(), "--out");
    return options;
}
