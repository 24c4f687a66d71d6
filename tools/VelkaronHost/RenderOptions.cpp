/*
 * Parses the render command's arguments with ArgumentReader, a cursor that walks the string list
 * and turns option values into files, positive integers and block-length lists, throwing
 * std::invalid_argument when a value is missing or malformed. parse consumes every argument, takes
 * the single word without a leading dash as the bundle, and checks the required arguments after
 * the loop. readAudio later uses the parsed rate to read the files.
 */
#include "VelkaronHost/RenderOptions.h"

#include <stdexcept>

namespace
{
class ArgumentReader
{
public:
    explicit ArgumentReader (const juce::StringArray& argumentsToRead)
        : arguments (argumentsToRead)
    {
    }

    bool hasMore() const { return position < arguments.size(); }
    // Post-increment returns the current word and moves the cursor, so valueOf consumes the word
    // after an option.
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

        // containsOnly rejects signs and decimals such as "-4" or "2.5". An empty string passes
        // containsOnly, but its getIntValue is 0, so it fails the second test, as "0" does.
        if (! text.containsOnly ("0123456789") || text.getIntValue() < 1)
            throw std::invalid_argument (option.toStdString() + " needs a whole number of at least 1, not "
                                         + text.toStdString());

        return text.getIntValue();
    }

    std::vector<int> lengthsOf (const juce::String& option)
    {
        std::vector<int> lengths;

        // Commas split the list, so "1,31,512" yields 1, 31 and 512. A "0" passes here and is
        // rejected later by BlockSizeSequence::repeating.
        for (const auto& length : juce::StringArray::fromTokens (valueOf (option), ",", {}))
        {
            if (! length.containsOnly ("0123456789") || length.isEmpty())
                throw std::invalid_argument (option.toStdString() + " needs lengths like 1,31,512");

            lengths.push_back (length.getIntValue());
        }

        return lengths;
    }

private:
    // Held by reference, so the string array must outlive the reader; in parse it is the caller's
    // argument.
    const juce::StringArray& arguments;
    int position = 0;
};

void requireGiven (bool given, const char* what)
{
    if (! given)
        throw std::invalid_argument (std::string ("missing ") + what);
}
} // namespace

juce::String RenderOptions::help (const juce::String& idMeaning)
{
    const juce::String options =
        "render options:\n"
        "  --rate HZ                  process at this rate (default: the input's; raw files: 44100); no resampling\n"
        "  --block N                  blocks of N samples (default 512)\n"
        "  --block-pattern N,N,...    block lengths repeating in this order\n"
        "  --random-blocks MAX        random block lengths 1 .. MAX, with --seed S (default 1)\n"
        "  --offline                  render offline (non-real-time) instead of real-time\n"
        "  --offline-from-first-block render offline, but prepare the plug-in for real time first,"
        " as a DAW's export does\n"
        "  --set ID=VALUE             set a parameter to the number a host shows for it, in its unit\n"
        "                             (%, Hz, dB; 0 or 1 for switches)\n"
        "  --set-normalised ID=VALUE  set a parameter to a normalised value in 0 .. 1\n";
    const juce::String files =
        "Files: .wav (written as 32-bit float) or .raw/.f32 (interleaved stereo 32-bit float, machine byte"
        " order).\n"
        "Without --sidechain the sidechain input is silent; a mono file feeds both channels of its bus.\n";
    // idMeaning is inserted between the options and the file notes, so each host can say what an
    // ID refers to.
    return options + "  (ID: " + idMeaning + ")\n" + files;
}

RenderOptions RenderOptions::parse (const juce::StringArray& arguments)
{
    RenderOptions options;
    ArgumentReader reader (arguments);
    // Kept aside until all arguments are read, so --seed may come before or after --random-blocks.
    std::optional<int> randomMaximum;
    juce::int64 seed = 1;
    bool hasBundle = false;

    // A later --block or --block-pattern replaces an earlier one, and a repeated --in, --sidechain
    // or --rate keeps the last value.
    while (reader.hasMore())
    {
        // Options are matched exactly; any other word beginning with '-' is rejected, as is a
        // second positional word once a bundle has been seen.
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
        else if (argument == "--offline-from-first-block")
            options.offline = options.offlineFromFirstBlock = true;
        else if (argument == "--set")
            options.assignments.push_back (
                ParameterAssignment::parse (reader.valueOf (argument), ParameterAssignment::Scale::plain));
        else if (argument == "--set-normalised")
            options.assignments.push_back (
                ParameterAssignment::parse (reader.valueOf (argument), ParameterAssignment::Scale::normalised));
        else if (argument.startsWith ("-") || hasBundle)
            throw std::invalid_argument ("unexpected argument " + argument.toStdString());
        else
        {
            options.bundle = juce::File::getCurrentWorkingDirectory().getChildFile (argument);
            hasBundle = true;
        }
    }

    // Applied after the loop, so --random-blocks replaces any --block or --block-pattern, wherever
    // it appears on the line.
    if (randomMaximum.has_value())
        options.blockSizes = BlockSizeSequence::random (*randomMaximum, seed);

    // Required arguments are checked only after parsing, so an unknown option or a bad value is
    // reported before a missing argument.
    requireGiven (hasBundle, "the plug-in bundle");
    // A default-constructed juce::File means --in never appeared.
    requireGiven (options.input != juce::File(), "--in");
    requireGiven (! options.outputs.empty(), "--out");
    return options;
}

RenderOptions::Audio RenderOptions::readAudio() const
{
    // Raw float files carry no rate: they are read at the one asked for, else the default.
    const auto rawSampleRate = sampleRate.value_or (defaultRawSampleRate);
    auto mainInput = AudioFile::read (input, rawSampleRate);
    // The sidechain is read with the same fallback rate as the main input.
    auto sidechainInput = sidechain.has_value() ? AudioFile::read (*sidechain, rawSampleRate) : AudioFile {};
    // The render rate is --rate when given, otherwise the main input's rate; with no --rate and a
    // 48000 Hz input, rendering runs at 48000 Hz whatever the sidechain's rate.
    const auto rate = sampleRate.value_or (mainInput.sampleRate);
    return { std::move (mainInput), std::move (sidechainInput), rate };
}
