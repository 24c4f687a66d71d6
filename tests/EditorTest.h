#pragma once

#include "ProcessorWithFoldersTest.h"
#include "editor/VelkaronAudioProcessorEditor.h"
#include "support/ControlLookup.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

// An editor opened the way a host opens it, so that it is the processor's active editor,
// on a processor made once the plug-in's folders are cleared.
class EditorTest : public ProcessorWithFoldersTest
{
protected:
    void TearDown() override
    {
        editor.reset();
        ProcessorWithFoldersTest::TearDown();
    }

    VelkaronAudioProcessorEditor& openEditor()
    {
        editor.reset();
        editor.reset (dynamic_cast<VelkaronAudioProcessorEditor*> (processor->createEditorIfNeeded()));
        return *editor;
    }

    // A control of the open editor, by the name of its place.
    template <typename Control = juce::Component>
    Control& control (const char* id) const
    {
        return ControlLookup::get<Control> (*editor, id);
    }

    juce::Slider& slider (const char* id) const { return control<juce::Slider> (id); }

    juce::RangedAudioParameter& parameter (const char* parameterID) const
    {
        auto* found = processor->treeState.getParameter (parameterID);
        EXPECT_NE (found, nullptr) << parameterID;
        return *found;
    }

    // In the parameter's own units, told to the host and the attachments as a host would.
    void setParameter (const char* parameterID, float value) const
    {
        auto& toSet = parameter (parameterID);
        toSet.setValueNotifyingHost (toSet.convertTo0to1 (value));
    }

    static const juce::TextEditor& fieldOf (const ZorDisplay& display)
    {
        for (auto* child : display.getChildren())
            if (auto* field = dynamic_cast<juce::TextEditor*> (child))
                return *field;

        throw std::logic_error ("a display without its text field");
    }

    static juce::String textOf (const ZorDisplay& display) { return fieldOf (display).getText(); }

    juce::String valueText() const { return textOf (*editor->valueDisplay); }
    juce::String messageText() const { return textOf (*editor->messageDisplay); }

    std::unique_ptr<VelkaronAudioProcessorEditor> editor;
};
