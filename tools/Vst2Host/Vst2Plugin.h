#pragma once

#include "pluginterfaces/vst2.x/aeffect.h"

#include <juce_core/juce_core.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

// A VST2 module loaded the way a host loads it: the shared object opened, its VSTPluginMain
// called with our host callback, the effect opened, and then driven through its dispatcher and
// processReplacing. Only the plug-in ABI of the project's own VST2 header is used.
class Vst2Plugin
{
public:
    // What the host answers when the plug-in asks for the process level: JUCE's VST2 client asks
    // when it is resumed and again at the first block it processes.
    enum class Offline
    {
        never,
        whileProcessing, // as a DAW's export: the engine runs offline only while it renders
        always
    };

    struct Automation
    {
        int index;
        float value;
    };

    // Throws std::runtime_error when the module cannot be loaded or gives no effect.
    explicit Vst2Plugin (const juce::File& module);
    ~Vst2Plugin();

    const AEffect& effect() const { return *aeffect; }

    std::string effectName();
    std::string vendorName();
    std::string productName();
    int vendorVersion();
    int tailSize();
    int canDo (const char* capability);

    int numPrograms() const { return aeffect->numPrograms; }
    std::string programName (int index);
    std::string currentProgramName();

    int numParameters() const { return aeffect->numParams; }
    std::string parameterName (int index);
    std::string parameterLabel (int index);
    std::string parameterDisplay (int index);
    float parameter (int index);
    void setParameter (int index, float value);
    // The host's text entry: true when the plug-in took the text.
    bool setParameterFromText (int index, const std::string& text);

    // effSetSampleRate, effSetBlockSize and effMainsChanged (resume); release suspends again.
    void prepare (double sampleRate, int maximumBlockSize);
    void release();
    bool isPrepared() const { return prepared; }

    void setOffline (Offline whenOffline) { offline = whenOffline; }

    // processReplacing over the effect's inputs and outputs.
    void process (float* const* inputs, float* const* outputs, int numSamples);

    // What the plug-in told the host since it was loaded.
    int ioChanges() const { return ioChangeCount.load(); }
    std::vector<Automation> automation() const;

private:
    static VstIntPtr VELKARON_VST2_CALL hostCallback (AEffect* effect, VstInt32 opcode, VstInt32 index, VstIntPtr value,
                                                      void* ptr, float opt);
    VstIntPtr answer (VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt);
    VstIntPtr dispatch (VstInt32 opcode, VstInt32 index = 0, VstIntPtr value = 0, void* ptr = nullptr,
                        float opt = 0.0f);
    std::string text (VstInt32 opcode, VstInt32 index = 0);
    VstInt32 processLevel() const;

    void* library = nullptr;
    AEffect* aeffect = nullptr;
    bool prepared = false;
    double sampleRate = 44100.0;
    int blockSize = 512;
    Offline offline = Offline::never;
    std::atomic<bool> processing { false };
    std::atomic<int> ioChangeCount { 0 };
    mutable std::mutex automationLock;
    std::vector<Automation> automated;

    JUCE_DECLARE_NON_COPYABLE (Vst2Plugin)
};
