#pragma once

#include <JuceHeader.h>

#include <functional>
#include <vector>

// Runs the message loop until every message posted so far has been delivered, and the
// messages those post in turn.
inline void deliverPendingMessages()
{
    for (int round = 0; round < 3; ++round)
    {
        bool reached = false;
        juce::MessageManager::callAsync ([&reached] { reached = true; });

        while (! reached)
            juce::MessageManager::getInstance()->runDispatchLoopUntil (5);
    }
}

// What a broadcaster's listener reads at each change message it receives.
template <typename Snapshot>
class ChangeRecorder : public juce::ChangeListener
{
public:
    ChangeRecorder (juce::ChangeBroadcaster& broadcasterToRecord, std::function<Snapshot()> readSnapshot)
        : broadcaster (broadcasterToRecord),
          read (std::move (readSnapshot))
    {
        broadcaster.addChangeListener (this);
    }

    ~ChangeRecorder() override { broadcaster.removeChangeListener (this); }

    // The snapshots of every message, once all pending messages have been delivered.
    const std::vector<Snapshot>& received()
    {
        deliverPendingMessages();
        return snapshots;
    }

    void forget()
    {
        deliverPendingMessages();
        snapshots.clear();
    }

    void changeListenerCallback (juce::ChangeBroadcaster*) override { snapshots.push_back (read()); }

private:
    juce::ChangeBroadcaster& broadcaster;
    std::function<Snapshot()> read;
    std::vector<Snapshot> snapshots;
};
