/*
 * Loads a VST2 module and is the host side of its callback. The constructor dlopens the module,
 * calls VSTPluginMain with the static hostCallback, checks the magic and opens the effect; the
 * destructor suspends, closes and unloads in reverse order. hostCallback finds the instance
 * through AEffect::user, or through a thread-local pointer while VSTPluginMain runs, and answer
 * replies from the stored rate, block size and offline mode. prepare resumes the effect before
 * process, and release suspends it only if prepare ran.
 */
#include "Vst2Host/Vst2Plugin.h"

#include "pluginterfaces/vst2.x/aeffectx.h"

#include <cstring>
#include <dlfcn.h>
#include <stdexcept>

namespace
{
constexpr VstInt32 effectMagic = 0x56737450; // 'VstP'
// Also answered when no instance can be found, so a plug-in asking for the version during loading
// always gets it.
constexpr VstIntPtr hostVstVersion = 2400;

// The answers to audioMasterGetCurrentProcessLevel that matter to a plug-in.
constexpr VstInt32 userLevel = 1;
constexpr VstInt32 realtimeLevel = 2;
constexpr VstInt32 offlineLevel = 4;

// Texts the plug-in writes for the host; hosts give more room than the ABI's short limits.
constexpr size_t textCapacity = 256;

using PluginMain = AEffect* (*) (audioMasterCallback);

// VSTPluginMain calls back before the effect exists, so the plug-in being loaded is found here.
thread_local Vst2Plugin* pluginBeingLoaded = nullptr;

// Writes at most capacity - 1 bytes and then terminates, because strncpy alone leaves no
// terminator when the text fills the room; capacity must be at least 1.
void copyText (const char* text, void* destination, size_t capacity)
{
    std::strncpy (static_cast<char*> (destination), text, capacity - 1);
    static_cast<char*> (destination)[capacity - 1] = '\0';
}
} // namespace

Vst2Plugin::Vst2Plugin (const juce::File& module)
{
    // RTLD_NOW resolves every symbol at load, so an unresolved one fails here; RTLD_LOCAL keeps
    // the module's symbols from satisfying other libraries.
    library = dlopen (module.getFullPathName().toRawUTF8(), RTLD_NOW | RTLD_LOCAL);

    if (library == nullptr)
        throw std::runtime_error ("cannot load " + module.getFullPathName().toStdString() + ": " + dlerror());

    auto main = reinterpret_cast<PluginMain> (dlsym (library, "VSTPluginMain"));

    if (main == nullptr)
    {
        dlclose (library);
        throw std::runtime_error (module.getFullPathName().toStdString() + " exports no VSTPluginMain");
    }

    // Set only while VSTPluginMain runs, because effect->user is not ours yet; callbacks made on
    // this thread during loading still reach this instance.
    pluginBeingLoaded = this;
    aeffect = main (&Vst2Plugin::hostCallback);
    pluginBeingLoaded = nullptr;

    // The library is closed here because a constructor that throws gets no destructor call.
    if (aeffect == nullptr || aeffect->magic != effectMagic)
    {
        dlclose (library);
        throw std::runtime_error (module.getFullPathName().toStdString() + " gave no VST2 effect");
    }

    // From now on, hostCallback finds this instance through user on any thread.
    aeffect->user = this;
    dispatch (effOpen);
}

Vst2Plugin::~Vst2Plugin()
{
    // Suspend, then effClose, and only then dlclose, since the dispatcher's code lives in the
    // library.
    release();
    dispatch (effClose);
    dlclose (library);
}

VstIntPtr VELKARON_VST2_CALL Vst2Plugin::hostCallback (AEffect* effect, VstInt32 opcode, VstInt32 index,
                                                       VstIntPtr value, void* ptr, float opt)
{
    auto* plugin = effect != nullptr && effect->user != nullptr ? static_cast<Vst2Plugin*> (effect->user)
                                                                : pluginBeingLoaded;

    if (plugin == nullptr)
        return opcode == audioMasterVersion ? hostVstVersion : 0;

    return plugin->answer (opcode, index, value, ptr, opt);
}

// Called from the host's threads and from the plug-in's own message thread.
VstIntPtr Vst2Plugin::answer (VstInt32 opcode, VstInt32 index, VstIntPtr, void* ptr, float opt)
{
    // Unlisted opcodes answer 0, which the plug-in takes as unsupported. The rate is truncated to
    // an integer, so 44100.5 Hz reads as 44100.
    switch (opcode)
    {
        case audioMasterVersion:
            return hostVstVersion;
        case audioMasterAutomate:
        {
            // Automation may arrive from threads other than the caller's, so appends and the copy
            // made by automation() share one lock.
            const std::lock_guard<std::mutex> hold (automationLock);
            automated.push_back ({ index, opt });
            return 1;
        }
        case audioMasterIOChanged:
            ++ioChangeCount;
            return 1;
        case audioMasterGetSampleRate:
            return static_cast<VstIntPtr> (sampleRate);
        case audioMasterGetBlockSize:
            return blockSize;
        case audioMasterGetCurrentProcessLevel:
            return processLevel();
        case audioMasterGetVendorString:
            copyText ("Dravolt", ptr, kVstMaxNameLen);
            return 1;
        case audioMasterGetProductString:
            copyText ("Velkaron VST2 test host", ptr, kVstMaxNameLen);
            return 1;
        case audioMasterGetVendorVersion:
            return 1;
        case audioMasterUpdateDisplay:
        case audioMasterBeginEdit:
        case audioMasterEndEdit:
            return 1;
        default:
            return 0;
    }
}

VstInt32 Vst2Plugin::processLevel() const
{
    // Read once, so both tests below judge the same moment.
    const bool inBlock = processing.load();

    // Traced: with never, a block gives 2 (realtime) and otherwise 1 (user); with whileProcessing,
    // a block gives 4 (offline) and otherwise 1; with always, it is 4 in and out of blocks.
    if (offline == Offline::always || (offline == Offline::whileProcessing && inBlock))
        return offlineLevel;

    return inBlock ? realtimeLevel : userLevel;
}

VstIntPtr Vst2Plugin::dispatch (VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt)
{
    return aeffect->dispatcher (aeffect, opcode, index, value, ptr, opt);
}

std::string Vst2Plugin::text (VstInt32 opcode, VstInt32 index)
{
    // Zero-filled and terminated after the call, so a plug-in that writes nothing gives "" and a
    // longer text is cut at 255 characters.
    char buffer[textCapacity] = {};
    dispatch (opcode, index, 0, buffer);
    buffer[textCapacity - 1] = '\0';
    return buffer;
}

std::string Vst2Plugin::effectName() { return text (effGetEffectName); }
std::string Vst2Plugin::vendorName() { return text (effGetVendorString); }
std::string Vst2Plugin::productName() { return text (effGetProductString); }
int Vst2Plugin::vendorVersion() { return static_cast<int> (dispatch (effGetVendorVersion)); }
int Vst2Plugin::tailSize() { return static_cast<int> (dispatch (effGetTailSize)); }

int Vst2Plugin::canDo (const char* capability)
{
    return static_cast<int> (dispatch (effCanDo, 0, 0, const_cast<char*> (capability)));
}

std::string Vst2Plugin::programName (int index) { return text (effGetProgramNameIndexed, index); }
std::string Vst2Plugin::currentProgramName() { return text (effGetProgramName); }
std::string Vst2Plugin::parameterName (int index) { return text (effGetParamName, index); }
std::string Vst2Plugin::parameterLabel (int index) { return text (effGetParamLabel, index); }
std::string Vst2Plugin::parameterDisplay (int index) { return text (effGetParamDisplay, index); }
float Vst2Plugin::parameter (int index) { return aeffect->getParameter (aeffect, index); }
void Vst2Plugin::setParameter (int index, float value) { aeffect->setParameter (aeffect, index, value); }

bool Vst2Plugin::setParameterFromText (int index, const std::string& text)
{
    std::string writable = text;
    // Copied because the dispatcher takes a non-const pointer; a nonzero reply means the plug-in
    // parsed the text.
    return dispatch (effString2Parameter, index, 0, writable.data()) != 0;
}

void Vst2Plugin::prepare (double newSampleRate, int maximumBlockSize)
{
    // Suspends first, so a second prepare is a suspend followed by a resume with the new settings.
    release();
    sampleRate = newSampleRate;
    blockSize = maximumBlockSize;
    // Rate and block size are sent while suspended; effMainsChanged with value 1 then resumes the
    // effect with them.
    dispatch (effSetSampleRate, 0, 0, nullptr, static_cast<float> (sampleRate));
    dispatch (effSetBlockSize, 0, blockSize);
    dispatch (effMainsChanged, 0, 1);
    prepared = true;
}

void Vst2Plugin::release()
{
    // effMainsChanged 0 goes out only after a prepare, so release may be called repeatedly,
    // including from the destructor.
    if (prepared)
        dispatch (effMainsChanged, 0, 0);

    prepared = false;
}

void Vst2Plugin::process (float* const* inputs, float* const* outputs, int numSamples)
{
    // Atomic because processLevel may read it on another thread while the plug-in processes.
    processing = true;
    aeffect->processReplacing (aeffect, const_cast<float**> (inputs), const_cast<float**> (outputs), numSamples);
    processing = false;
}

std::vector<Vst2Plugin::Automation> Vst2Plugin::automation() const
{
    const std::lock_guard<std::mutex> hold (automationLock);
    return automated;
}
