#pragma once

#include <JuceHeader.h>

// Tells the preset browser that the user pressed its combo box, so that the selection
// change that follows counts as the user's choice and not as one made by program.
class NotificationController : public juce::MouseListener
{
public:
    void mouseDown (const juce::MouseEvent& event) override;

    bool mouseClicked = false;
};
