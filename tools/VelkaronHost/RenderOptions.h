#pragma once

#include "VelkaronHost/AudioFile.h"
#include "VelkaronHost/BlockSizeSequence.h"
#include "VelkaronHost/ParameterAssignment.h"

#include <optional>
#include <vector>

// The arguments of the render command:
//   <plug-in> --in FILE [--sidechain FILE] --out FILE [--out FILE ...] [--rate HZ]
//   [--block N | --block-pattern N,N,... | --random-blocks MAX [--seed S]]
//   [--offline | --offline-from-first-block] [--set ID=VALUE ...] [--set-normalised ID=VALUE ...]
struct RenderOptions
{
    // The options explained, for a command's help; `idMeaning` says what ID names.
    static juce::String help (const juce::String& idMeaning);

    static constexpr int defaultBlockSize = 512;
    static constexpr double defaultRawSampleRate = 44100.0;

    // Relative paths are taken from the working folder. Throws std::invalid_argument for
    // unknown options, missing values and missing required arguments.
    static RenderOptions parse (const juce::StringArray& arguments);

    juce::File bundle;
    juce::File input;
    std::optional<juce::File> sidechain;
    std::vector<juce::File> outputs;
    std::optional<double> sampleRate; // else the input file's rate
    bool offline = false;
    // Offline only once blocks run, prepared as for real-time playback, as DAWs start an export.
    bool offlineFromFirstBlock = false;
    BlockSizeSequence blockSizes = BlockSizeSequence::fixed (defaultBlockSize);
    std::vector<ParameterAssignment> assignments;

    // The input and sidechain (empty without one) as read, and the rate to render at.
    struct Audio
    {
        AudioFile input, sidechain;
        double sampleRate;
    };
    // Throws as AudioFile::read does.
    Audio readAudio() const;
};
