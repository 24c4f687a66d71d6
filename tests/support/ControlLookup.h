#pragma once

#include <JuceHeader.h>

#include <stdexcept>
#include <vector>

// The window's controls, found as a user finds them: by the name of their place (their
// component ID, the scene's name for the scene's controls), wherever they sit in the window.
namespace ControlLookup
{
// The component with that ID at any depth below root; null when there is none.
inline juce::Component* find (juce::Component& root, const juce::String& id)
{
    for (auto* child : root.getChildren())
    {
        if (child->getComponentID() == id)
            return child;

        if (auto* found = find (*child, id))
            return found;
    }

    return nullptr;
}

template <typename Control = juce::Component>
Control& get (juce::Component& root, const juce::String& id)
{
    if (auto* control = dynamic_cast<Control*> (find (root, id)))
        return *control;

    throw std::logic_error ("no control " + id.toStdString() + " of that kind in the window");
}

// Every component below root that has an ID, in the order they are painted.
inline std::vector<juce::Component*> all (juce::Component& root)
{
    std::vector<juce::Component*> controls;

    for (auto* child : root.getChildren())
    {
        if (child->getComponentID().isNotEmpty())
            controls.push_back (child);

        for (auto* below : all (*child))
            controls.push_back (below);
    }

    return controls;
}

// Where the control lies in root's pixels.
inline juce::Rectangle<int> boundsIn (juce::Component& root, juce::Component& control)
{
    return root.getLocalArea (&control, control.getLocalBounds());
}

// Shown when root is: it and every parent up to root are visible.
inline bool isShownIn (const juce::Component& root, const juce::Component& control)
{
    for (auto* component = &control; component != &root; component = component->getParentComponent())
        if (component == nullptr || ! component->isVisible())
            return false;

    return true;
}
} // namespace ControlLookup
