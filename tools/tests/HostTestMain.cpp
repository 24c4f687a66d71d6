#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include "support/PrivateHome.h"

int main (int argc, char** argv)
{
    if (! PrivateHome::mayRunTests (argc, argv))
        return 1;
    ::testing::InitGoogleTest (&argc, argv);
    // JUCE's VST3 hosting and the hosted plug-in need a message manager on this thread.
    juce::ScopedJuceInitialiser_GUI juceRuntime;
    return RUN_ALL_TESTS();
}
