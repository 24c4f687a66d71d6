/*
 * Checks the host-facing contract of VelkaronAudioProcessor: which bus layouts it accepts, which
 * buses it declares, its fixed answers to the host, and the timer-driven transport flag. The
 * transport checks run one block with a fake play head, then call timerCallback directly instead
 * of waiting for the timer, and read transportStopped (1 stopped, 0 running). The flag therefore
 * depends on the block's reading of the play head being picked up at the next tick.
 */
#include "processor/VelkaronAudioProcessor.h"

#include <gtest/gtest.h>

namespace
{
using Set = juce::AudioChannelSet;

// One layout to offer and whether checkBusesLayoutSupported must accept it.
struct LayoutCase
{
    const char* description;
    Set mainInput, mainOutput, sidechain;
    bool accepted;
};

// Accepted only when the main input and output are the same set and mono or stereo; the sidechain
// may be stereo, mono or disabled in any of them.
const LayoutCase layoutCases[] = {
    { "stereo in, stereo out", Set::stereo(), Set::stereo(), Set::stereo(), true },
    { "mono in, mono out", Set::mono(), Set::mono(), Set::stereo(), true },
    { "stereo with mono sidechain", Set::stereo(), Set::stereo(), Set::mono(), true },
    { "stereo with disabled sidechain", Set::stereo(), Set::stereo(), Set::disabled(), true },
    { "mono with disabled sidechain", Set::mono(), Set::mono(), Set::disabled(), true },
    { "stereo in, mono out", Set::stereo(), Set::mono(), Set::stereo(), false },
    { "mono in, stereo out", Set::mono(), Set::stereo(), Set::stereo(), false },
    { "both main buses disabled", Set::disabled(), Set::disabled(), Set::stereo(), false },
    { "more than two main channels", Set::createLCR(), Set::createLCR(), Set::stereo(), false },
    { "quadraphonic main", Set::quadraphonic(), Set::quadraphonic(), Set::disabled(), false },
};

// The sidechain goes in as the second input bus, after the main input, matching the order the
// processor declares.
juce::AudioProcessor::BusesLayout makeLayout (const LayoutCase& layoutCase)
{
    juce::AudioProcessor::BusesLayout layout;
    layout.inputBuses.add (layoutCase.mainInput);
    layout.inputBuses.add (layoutCase.sidechain);
    layout.outputBuses.add (layoutCase.mainOutput);
    return layout;
}

// A play head that answers with whatever position a test stores; left empty, it stands for a host
// that gives no position.
class FakePlayHead : public juce::AudioPlayHead
{
public:
    juce::Optional<PositionInfo> getPosition() const override { return position; }
    juce::Optional<PositionInfo> position;
};

class Processor : public ::testing::Test
{
protected:
    // Four channels cover the stereo main input plus the stereo sidechain; the cleared block is
    // silent, so only the play head's state matters.
    int transportAfterOneBlock (juce::AudioPlayHead* playHead)
    {
        processor.setPlayHead (playHead);
        juce::AudioBuffer<float> buffer (4, 64);
        buffer.clear();
        juce::MidiBuffer midi;
        processor.processBlock (buffer, midi);
        // Called directly so the result does not depend on the 66 ms timer firing during the test.
        processor.timerCallback();
        return processor.transportStopped;
    }

    // gtest builds a new fixture for each test, so each test gets a processor in its starting
    // state.
    VelkaronAudioProcessor processor;
};
} // namespace

TEST_F (Processor, AcceptsOnlyEqualMainBusesOfOneOrTwoChannels)
{
    for (const auto& layoutCase : layoutCases)
        EXPECT_EQ (processor.checkBusesLayoutSupported (makeLayout (layoutCase)), layoutCase.accepted)
            << layoutCase.description;
}

TEST_F (Processor, DeclaresInputOutputAndSidechainBuses)
{
    ASSERT_EQ (processor.getBusCount (true), 2);
    ASSERT_EQ (processor.getBusCount (false), 1);
    EXPECT_EQ (processor.getBus (true, 0)->getName(), "Input");
    EXPECT_EQ (processor.getBus (true, 1)->getName(), "Sidechain");
    EXPECT_EQ (processor.getBus (false, 0)->getName(), "Output");
    for (auto* bus : { processor.getBus (true, 0), processor.getBus (true, 1), processor.getBus (false, 0) })
    {
        EXPECT_EQ (bus->getCurrentLayout(), Set::stereo());
        EXPECT_TRUE (bus->isEnabled());
    }
}

TEST_F (Processor, AnswersTheHostsFixedQuestions)
{
    EXPECT_EQ (processor.getName(), "Velkaron");
    EXPECT_EQ (processor.getNumPrograms(), 1);
    EXPECT_EQ (processor.getCurrentProgram(), 0);
    // With a single program, any other index is ignored and the current program stays 0.
    processor.setCurrentProgram (5);
    EXPECT_EQ (processor.getCurrentProgram(), 0);
    // Hosts list the one program by name, and some refuse a program without one.
    EXPECT_EQ (processor.getProgramName (0), "Default");
    EXPECT_EQ (processor.getTailLengthSeconds(), 0.0);
    EXPECT_FALSE (processor.acceptsMidi());
    EXPECT_FALSE (processor.producesMidi());
    EXPECT_FALSE (processor.supportsDoublePrecisionProcessing());
    EXPECT_TRUE (processor.hasEditor());
    EXPECT_EQ (processor.getBypassParameter(), nullptr);
}

TEST_F (Processor, TimerTicksEverySixtySixMilliseconds)
{
    EXPECT_TRUE (processor.isTimerRunning());
    EXPECT_EQ (processor.getTimerInterval(), 66);
    // Before any block has run, the transport already counts as stopped.
    EXPECT_EQ (processor.transportStopped, 1);
}

TEST_F (Processor, TransportCountsAsRunningWhenPlayingRecordingOrLooping)
{
    // The three low bits walk through all 8 combinations of playing, recording and looping; only
    // flags == 0, with none set, counts as stopped.
    for (int flags = 0; flags < 8; ++flags)
    {
        const bool playing = flags & 1, recording = flags & 2, looping = flags & 4;
        FakePlayHead playHead;
        juce::AudioPlayHead::PositionInfo position;
        position.setIsPlaying (playing);
        position.setIsRecording (recording);
        position.setIsLooping (looping);
        playHead.position = position;

        EXPECT_EQ (transportAfterOneBlock (&playHead), flags == 0 ? 1 : 0)
            << "playing " << playing << " recording " << recording << " looping " << looping;
    }
}

// Each stopped reading comes right after a running one, so the flag must be reset both by a play
// head with no position and by a missing play head.
TEST_F (Processor, TransportCountsAsStoppedWithoutPositionOrPlayHead)
{
    FakePlayHead running;
    juce::AudioPlayHead::PositionInfo position;
    position.setIsPlaying (true);
    running.position = position;
    ASSERT_EQ (transportAfterOneBlock (&running), 0);

    FakePlayHead silent;
    EXPECT_EQ (transportAfterOneBlock (&silent), 1);

    ASSERT_EQ (transportAfterOneBlock (&running), 0);
    EXPECT_EQ (transportAfterOneBlock (nullptr), 1);
}
