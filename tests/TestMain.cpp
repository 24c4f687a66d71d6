#include <JuceHeader.h>

#include <gtest/gtest.h>

#include "support/PrivateHome.h"

// The processor and the editor need JUCE's message manager, as they have in a host.
int main (int argc, char** argv)
{
    if (! PrivateHome::mayRunTests (argc, argv))
        return 1;
    ::testing::InitGoogleTest (&argc, argv);
    juce::ScopedJuceInitialiser_GUI juceRuntime;
    return RUN_ALL_TESTS();
}
