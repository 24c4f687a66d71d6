/*
 * Lists every embedded picture together with the painter call that draws it, and renders one entry
 * into a fresh transparent image.
 */
#include "PictureSet.h"

#include "DriveFacePainter.h"
#include "KnobRingPainter.h"
#include "ModelIconPainter.h"

namespace
{
// One paint function serves both entries: for example "knobRing" at scale 1 and "knobRing2x" at
// scale 2, with the same 1x size.
void addBothScales (std::vector<PictureSet::Picture>& pictures, const juce::String& name, int size,
                    std::function<void (juce::Graphics&)> paint)
{
    pictures.push_back ({ name, size, 1, paint });
    pictures.push_back ({ name + "2x", size, 2, paint });
}
} // namespace

std::vector<PictureSet::Picture> PictureSet::all()
{
    using Face = DriveFacePainter::Face;
    std::vector<Picture> pictures;

    // Each size is the 1x square the painter draws into, so the large ring gets 60 and the small
    // ring gets 44.
    addBothScales (pictures, "knobRing", 60, [] (auto& g) { KnobRingPainter::paint (g, KnobRingPainter::large); });
    addBothScales (pictures, "smallKnobRing", 44, [] (auto& g) { KnobRingPainter::paint (g, KnobRingPainter::small); });
    addBothScales (pictures, "mainKnobImage", 240, [] (auto& g) { DriveFacePainter::paint (g, Face::normal); });
    addBothScales (pictures, "mainKnobX2Image", 240, [] (auto& g) { DriveFacePainter::paint (g, Face::x2); });
    addBothScales (pictures, "mainKnobBypassedImage", 240,
                   [] (auto& g) { DriveFacePainter::paint (g, Face::bypassed); });
    addBothScales (pictures, "transistorOffImage", 25, [] (auto& g) { ModelIconPainter::paintTransistor (g, false); });
    addBothScales (pictures, "transistorOnImage", 25, [] (auto& g) { ModelIconPainter::paintTransistor (g, true); });
    addBothScales (pictures, "tubeOffImage", 26, [] (auto& g) { ModelIconPainter::paintTube (g, false); });
    addBothScales (pictures, "tubeOnImage", 26, [] (auto& g) { ModelIconPainter::paintTube (g, true); });

    return pictures;
}

juce::Image PictureSet::render (const Picture& picture)
{
    // A 60 px picture at scale 2 becomes a 120 by 120 image, cleared to transparent.
    const auto pixels = picture.size * picture.scale;
    juce::Image image (juce::Image::ARGB, pixels, pixels, true, juce::SoftwareImageType());

    juce::Graphics g (image);
    // Scaling the context lets every painter draw in 1x pixels at either scale.
    g.addTransform (juce::AffineTransform::scale ((float) picture.scale));
    picture.paint (g);

    return image;
}
