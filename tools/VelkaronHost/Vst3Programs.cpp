/*
 * Reads program names straight from a hosted VST3 plug-in. An extensions visitor fetches its
 * IComponent, which is queried for IUnitInfo; every program of every list is then collected in
 * list order. A plug-in without a component or without that interface yields an empty list.
 */
#include "VelkaronHost/Vst3Programs.h"

#define JUCE_VST3HEADERS_INCLUDE_HEADERS_ONLY 1
#include <juce_audio_processors/format_types/juce_VST3Headers.h>

namespace
{
struct ComponentFinder : juce::ExtensionsVisitor
{
    void visitVST3Client (const VST3Client& client) override { component = client.getIComponentPtr(); }

    Steinberg::Vst::IComponent* component = nullptr;
};

juce::String toString (const Steinberg::Vst::String128 text)
{
    // String128 holds UTF-16 code units, so the buffer is reinterpreted as JUCE's UTF-16 character
    // type.
    return juce::String (juce::CharPointer_UTF16 (reinterpret_cast<const juce::CharPointer_UTF16::CharType*> (text)));
}
} // namespace

juce::StringArray Vst3Programs::names (juce::AudioPluginInstance& plugin)
{
    ComponentFinder finder;
    plugin.getExtensions (finder);
    Steinberg::Vst::IUnitInfo* units = nullptr;

    if (finder.component == nullptr
        || finder.component->queryInterface (Steinberg::Vst::IUnitInfo::iid, reinterpret_cast<void**> (&units))
               != Steinberg::kResultOk
        || units == nullptr)
        return {};

    juce::StringArray names;

    for (Steinberg::int32 list = 0; list < units->getProgramListCount(); ++list)
    {
        Steinberg::Vst::ProgramListInfo info {};
        // A list whose info cannot be read is skipped, and the scan goes on with the next list.
        if (units->getProgramListInfo (list, info) != Steinberg::kResultOk)
            continue;

        for (Steinberg::int32 program = 0; program < info.programCount; ++program)
        {
            // Zero-initialised, so a failed getProgramName, whose result is not checked, adds an
            // empty name.
            Steinberg::Vst::String128 name {};
            units->getProgramName (info.id, program, name);
            names.add (toString (name));
        }
    }

    // Releases the reference that a successful queryInterface added; the early return above
    // happens before any reference is taken.
    units->release();
    return names;
}
