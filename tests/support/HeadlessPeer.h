#pragma once

#include <JuceHeader.h>

#include <utility>

// A window peer that needs no display. It keeps its bounds and ignores everything that
// would talk to a window system, so that mouse events handed to it run through the
// framework's own mouse handling exactly as a real window's would. It notes where the
// window was asked to repaint.
class HeadlessPeer : public juce::ComponentPeer
{
public:
    HeadlessPeer (juce::Component& component, int styleFlags);

    void* getNativeHandle() const override { return nullptr; }
    void setVisible (bool) override {}
    void setTitle (const juce::String&) override {}
    void setBounds (const juce::Rectangle<int>& newBounds, bool) override;
    juce::Rectangle<int> getBounds() const override { return bounds; }
    juce::Point<float> localToGlobal (juce::Point<float> position) override;
    juce::Point<float> globalToLocal (juce::Point<float> position) override;
    using juce::ComponentPeer::globalToLocal;
    using juce::ComponentPeer::localToGlobal;
    void setMinimised (bool) override {}
    bool isMinimised() const override { return false; }
    void setFullScreen (bool) override {}
    bool isFullScreen() const override { return false; }
    void setIcon (const juce::Image&) override {}
    bool contains (juce::Point<int> localPosition, bool) const override;
    OptionalBorderSize getFrameSizeIfPresent() const override { return {}; }
    juce::BorderSize<int> getFrameSize() const override { return {}; }
    bool setAlwaysOnTop (bool) override { return true; }
    void toFront (bool) override {}
    void toBehind (juce::ComponentPeer*) override {}
    bool isFocused() const override { return true; }
    void grabFocus() override {}
    void repaint (const juce::Rectangle<int>& area) override { repainted = repainted.getUnion (area); }
    void performAnyPendingRepaintsNow() override {}
    void setAlpha (float) override {}
    juce::StringArray getAvailableRenderingEngines() override { return { "Software Renderer" }; }
    void textInputRequired (juce::Point<int>, juce::TextInputTarget&) override {}

    // The union of the areas asked to be repainted since the last call.
    juce::Rectangle<int> takeRepaintedArea() { return std::exchange (repainted, {}); }

private:
    juce::Rectangle<int> bounds;
    juce::Rectangle<int> repainted;
};
