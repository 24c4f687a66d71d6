/*
 * Drives real editor widgets, bound to a parameter-only host, through lists of states. It writes
 * each state's snapshot, plus one labelled grid per widget. A State pairs a label with an apply
 * step that changes the one shared widget. renderSheet runs each list at scales 1 and 2, and
 * renderSheetAt applies the states in order, snapshotting each into its own cell. Whatever a state
 * does not set carries over from the state before it.
 */
#include "WidgetGallery.h"

#include "editor/Palette.h"
#include "editor/widgets/HorizontalParameterSlider.h"
#include "editor/widgets/ParameterSlider.h"
#include "editor/widgets/ToggleParameterSlider.h"
#include "editor/widgets/ZorButton.h"
#include "editor/widgets/ZorDisplay.h"
#include "editor/widgets/ZorSVGButton.h"
#include "processor/Parameters.h"
#include "processor/PluginConstants.h"
#include "support/SimulatedDisplay.h"

namespace
{
namespace Id = ParameterIds;

constexpr int cellPadding = 10;
constexpr int labelHeight = 16;
constexpr int columns = 4; // one row per enabled state and modulation, one column per position

// Enough smoothing steps for the shown modulation to settle on the amount.
void settle (const std::function<void (float)>& setModulation, float amount)
{
    for (int step = 0; step < 80; ++step)
        setModulation (amount);
}

juce::String fileNameFor (const juce::String& label)
{
    // "p0.3 on m-0.5" becomes "p0.3_on_m-0.5.png"; slashes become dashes so that a label never
    // opens a subfolder.
    return label.replaceCharacter (' ', '_').replaceCharacter ('/', '-') + ".png";
}
} // namespace

WidgetGallery::WidgetGallery (const juce::File& outputFolder)
    : folder (outputFolder)
{
    // As in the editor: every text is set in the embedded font.
    juce::LookAndFeel::setDefaultLookAndFeel (&knobLookAndFeels.velkaronLookAndFeel);
}

// The destructor body runs before knobLookAndFeels is destroyed, so the default look-and-feel
// never points at a dead object.
WidgetGallery::~WidgetGallery() { juce::LookAndFeel::setDefaultLookAndFeel (nullptr); }

bool WidgetGallery::renderAll()
{
    folder.createDirectory();

    renderKnobs();
    renderDriveKnob();
    renderModelSwitch();
    renderToggleButtons();
    renderDisplay();

    return allWritten;
}

std::vector<WidgetGallery::State> WidgetGallery::knobStates (juce::Slider& knob,
                                                             std::function<void (float)> setModulation)
{
    std::vector<State> states;
    // Modulated knobs get 2 x 3 x 4 = 24 states and plain knobs get 2 x 1 x 4 = 8, ordered so that
    // each row of four holds one enabled and modulation pair.
    const std::vector<float> modulations = setModulation != nullptr ? std::vector<float> { -0.5f, 0.0f, 0.7f }
                                                                    : std::vector<float> { 0.0f };

    for (const bool enabled : { true, false })
        for (const auto modulation : modulations)
            for (const auto position : { 0.0f, 0.3f, 0.5f, 1.0f })
            {
                // Each value has one decimal: position 0.3, enabled and modulation -0.5 give "p0.3
                // on m-0.5".
                auto label = juce::String ("p") + juce::String (position, 1) + (enabled ? " on" : " off");

                if (setModulation != nullptr)
                    label << " m" << juce::String (modulation, 1);

                // The knob is held by reference, so it must outlive the returned states;
                // setModulation is copied in.
                states.push_back ({ label, [&knob, setModulation, enabled, modulation, position]
                                    {
                                        knob.setEnabled (enabled);
                                        knob.setValue (position, juce::dontSendNotification);

                                        if (setModulation != nullptr)
                                            settle (setModulation, modulation);
                                    } });
            }

    return states;
}

void WidgetGallery::renderKnobs()
{
    struct Knob
    {
        const char* name;
        juce::LookAndFeel& lookAndFeel;
        int size;
        bool modulated;
    };

    const Knob knobs[] = {
        { "knob_velkaron", knobLookAndFeels.velkaronLookAndFeel, 60, false },
        { "knob_velkaronRed", knobLookAndFeels.velkaronRedLookAndFeel, 60, false },
        { "knob_bipolar", knobLookAndFeels.bipolarLookAndFeel, 60, false },
        { "knob_bipolarBlue", knobLookAndFeels.bipolarBlueLookAndFeel, 60, false },
        { "knob_bipolarSmall", knobLookAndFeels.bipolarSmallKnobLookAndFeel, 44, false },
        { "knob_bipolarSmallRed", knobLookAndFeels.bipolarSmallKnobRedLookAndFeel, 44, false },
        { "knob_small", knobLookAndFeels.smallKnobLookAndFeel, 44, false },
        { "knob_sliderWithMod", knobLookAndFeels.sliderWithModLookAndFeel, 60, true },
        { "knob_sliderBiWithMod", knobLookAndFeels.sliderBiWithModLookAndFeel, 60, true },
    };

    for (const auto& knob : knobs)
    {
        ParameterSlider slider;
        slider.setSize (knob.size, knob.size);
        slider.setLookAndFeel (&knob.lookAndFeel);

        std::function<void (float)> setModulation;

        if (knob.modulated)
            setModulation = [&slider] (float amount) { slider.setModulationValue (amount); };

        renderSheet (knob.name, slider, knobStates (slider, setModulation));
        // Detaches the look-and-feel before the slider is destroyed at the end of the iteration.
        slider.setLookAndFeel (nullptr);
    }
}

void WidgetGallery::renderDriveKnob()
{
    struct Face
    {
        const char* name;
        float tube, x2, bypass;
    };

    // The bypassed face stays blue even with x2 on; under Tube the bypass changes nothing.
    const Face faces[] = {
        { "driveKnob_normal", 0, 0, 0 },
        { "driveKnob_x2", 0, 1, 0 },
        { "driveKnob_bypassed_x2On", 0, 1, 1 },
        { "driveKnob_tube_bypassed", 1, 0, 1 },
    };

    // The knob is bound to four host parameters. Its timer is stopped before any state runs, so
    // all changes come from the steps below.
    ToggleParameterSlider knob (&host.parameter (Id::drive), &host.parameter (Id::x2),
                                &host.parameter (Id::bypassDrive), &host.parameter (Id::driveModel));
    knob.stopTimer();
    knob.setSize (240, 240);
    knob.setLookAndFeel (&knobLookAndFeels.mainKnobLookAndFeel);

    for (const auto& face : faces)
    {
        // Parameters take normalised values, so 0 and 1 pick each end. They are set before the
        // face's 24 knob states run and hold for all of them.
        setParameter (Id::driveModel, face.tube);
        setParameter (Id::x2, face.x2);
        setParameter (Id::bypassDrive, face.bypass);
        renderSheet (face.name, knob, knobStates (knob, [&knob] (float amount) { knob.setModulationValue (amount); }));
    }

    knob.setLookAndFeel (nullptr);
}

void WidgetGallery::renderModelSwitch()
{
    HorizontalParameterSlider modelSwitch (&host.parameter (Id::driveModel));
    modelSwitch.stopTimer();
    modelSwitch.setSize (60, 20);
    modelSwitch.setLookAndFeel (&knobLookAndFeels.velkaronLookAndFeel);

    std::vector<State> states;

    // Four states fit in one row: transistor on, tube on, transistor off, tube off.
    for (const bool enabled : { true, false })
        for (const auto model : { 0.0, 1.0 })
            states.push_back ({ juce::String (model == 0.0 ? "transistor" : "tube") + (enabled ? " on" : " off"),
                                [&modelSwitch, enabled, model]
                                {
                                    modelSwitch.setEnabled (enabled);
                                    modelSwitch.setValue (model, juce::dontSendNotification);
                                } });

    renderSheet ("modelSwitch", modelSwitch, states);
    modelSwitch.setLookAndFeel (nullptr);
}

void WidgetGallery::renderToggleButtons()
{
    ZorButton button (&host.parameter (Id::toneFilterOnOff), "PF On/Off");
    ZorSVGButton sideChainButton (&host.parameter (Id::extSideChain), "");
    button.setSize (22, 22);
    sideChainButton.setSize (20, 20);

    // The lambda is generic so that timerOwner can be either button type and reach its
    // timerCallback. Both buttons are captured by reference and live until both sheets are
    // written.
    auto statesFor = [this] (juce::Component& widget, auto& timerOwner, const juce::String& parameterID)
    {
        std::vector<State> states;

        for (const bool enabled : { true, false })
            for (const bool on : { false, true })
                states.push_back ({ juce::String (on ? "on" : "off") + (enabled ? " enabled" : " disabled"),
                                    [this, &widget, &timerOwner, parameterID, enabled, on]
                                    {
                                        widget.setEnabled (enabled);
                                        setParameter (parameterID, on ? 1.0f : 0.0f);
                                        timerOwner.timerCallback(); // the 100 ms poll, at once
                                    } });

        return states;
    };

    renderSheet ("zorButton", button, statesFor (button, button, Id::toneFilterOnOff));
    renderSheet ("zorSVGButton", sideChainButton, statesFor (sideChainButton, sideChainButton, Id::extSideChain));
}

void WidgetGallery::renderDisplay()
{
    ZorDisplay display;
    display.setSize (300, 30);

    // Three states give a single row of three cells, each 320 px wide.
    const std::vector<State> states = {
        { "empty", [&display] { display.clear(); } },
        { "value", [&display] { display.setText ("GAIN: 37.5 %"); } },
        { "message", [&display] { display.setText (PluginConstants::driveTooltip); } },
    };

    renderSheet ("zorDisplay", display, states);
}

void WidgetGallery::setParameter (const juce::String& parameterID, float value)
{
    // setValueNotifyingHost takes a normalised 0 to 1 value, so switches are given 0 or 1.
    host.parameter (parameterID).setValueNotifyingHost (value);
}

void WidgetGallery::renderSheet (const juce::String& name, juce::Component& widget, const std::vector<State>& states)
{
    for (const int scale : { 1, 2 })
    {
        // Lives for exactly one scale's render and is destroyed before the next scale starts.
        const SimulatedDisplay display (scale);
        renderSheetAt (scale, name, widget, states);
    }
}

void WidgetGallery::renderSheetAt (int scale, const juce::String& name, juce::Component& widget,
                                   const std::vector<State>& states)
{
    // A 60 px knob gives cells of max(60, 90) + 20 = 110 wide by 60 + 20 + 16 = 96 high; the 90 px
    // floor leaves room for the label.
    const auto cellWidth = juce::jmax (widget.getWidth(), 90) + 2 * cellPadding;
    const auto cellHeight = widget.getHeight() + 2 * cellPadding + labelHeight;
    const auto columnCount = juce::jmin (columns, (int) states.size());
    // Rounds up: 24 states in 4 columns make 6 rows, so the 2x sheet is 880 by 1152 pixels.
    const auto rowCount = ((int) states.size() + columnCount - 1) / columnCount;

    juce::Image sheet (juce::Image::ARGB, columnCount * cellWidth * scale, rowCount * cellHeight * scale, true);
    juce::Graphics g (sheet);
    g.fillAll (Palette::background);
    g.addTransform (juce::AffineTransform::scale ((float) scale));
    g.setFont (12.0f);

    const auto stateFolder = folder.getChildFile (juce::String (scale) + "x").getChildFile (name);
    stateFolder.createDirectory();

    for (size_t index = 0; index < states.size(); ++index)
    {
        // Applied just before the snapshot, on the same widget the previous state left behind.
        states[index].apply();

        // The snapshot is taken at the sheet's scale, so drawing it into a 1x-sized area under the
        // scaled transform keeps it one to one.
        const auto snapshot = widget.createComponentSnapshot (widget.getLocalBounds(), true, (float) scale);
        writePng (stateFolder.getChildFile (fileNameFor (states[index].label)), snapshot);

        // Cells fill row by row: index 5 with 4 columns lands in column 1, row 1, at (110, 96) for
        // 60 px knobs.
        const auto cell = juce::Rectangle<int> (cellWidth, cellHeight)
                              .withPosition (((int) index % columnCount) * cellWidth,
                                             ((int) index / columnCount) * cellHeight);
        // The widget is centred across the cell and padded from its top: a 60 px knob in a 110 px
        // cell starts 25 px in.
        const auto widgetArea = juce::Rectangle<int> (widget.getWidth(), widget.getHeight())
                                    .withPosition (cell.getX() + (cellWidth - widget.getWidth()) / 2,
                                                   cell.getY() + cellPadding);

        g.drawImage (snapshot, widgetArea.toFloat());
        g.setColour (Palette::highlight);
        // The label band ends 4 px above the cell's bottom; in a 96 px cell it spans 76 to 92,
        // below the widget's 10 to 70.
        g.drawText (states[index].label, cell.withTop (cell.getBottom() - labelHeight - 4).withHeight (labelHeight),
                    juce::Justification::centred, true);
    }

    writePng (folder.getChildFile (name + "@" + juce::String (scale) + "x.png"), sheet);
}

void WidgetGallery::writePng (const juce::File& file, const juce::Image& image)
{
    // The file is deleted first because a JUCE FileOutputStream on an existing file appends at its
    // end.
    file.deleteFile();
    juce::FileOutputStream stream (file);
    allWritten = allWritten && stream.openedOk() && juce::PNGImageFormat().writeImageToStream (image, stream);
}
