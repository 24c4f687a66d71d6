/*
    VST 2.4 plug-in ABI, part 1: the effect object and the two call channels
    between host and plug-in (the plug-in's dispatcher and the host callback).

    Written for this project from the publicly documented binary interface.
    Only what the framework's VST2 client needs, plus complete tables where
    the numbering is positional (opcodes, speakers, categories), so that a
    gap cannot hide a wrong number.

    The framework includes this file inside its own namespace, so it must not
    include anything itself.
*/

#ifndef VELKARON_VST2_AEFFECT_H
#define VELKARON_VST2_AEFFECT_H

// The host queries this through effGetVstVersion. A macro, because the
// framework names it outside the namespace it wraps these headers in.
#define kVstVersion 2400

// Host and plug-in may come from different compilers; on 32-bit Windows the
// ABI is cdecl, everywhere else the platform's plain C convention.
#if defined(_WIN32) && ! defined(_WIN64)
 #define VELKARON_VST2_CALL __cdecl
#else
 #define VELKARON_VST2_CALL
#endif

// The ABI packs structures to at most 8-byte alignment.
#pragma pack(push, 8)

typedef short VstInt16;
typedef int VstInt32;
typedef long long VstInt64;

// The dispatcher's value argument and its result must be able to carry a pointer.
#if defined(_WIN64) || defined(__LP64__)
typedef VstInt64 VstIntPtr;
#else
typedef VstInt32 VstIntPtr;
#endif

// Declared first so that the callback types below name this namespace's
// AEffect, not one that the framework declares at global scope.
struct AEffect;

typedef VstIntPtr (VELKARON_VST2_CALL* audioMasterCallback) (AEffect* effect, VstInt32 opcode, VstInt32 index,
                                                              VstIntPtr value, void* ptr, float opt);
typedef VstIntPtr (VELKARON_VST2_CALL* AEffectDispatcherProc) (AEffect* effect, VstInt32 opcode, VstInt32 index,
                                                                VstIntPtr value, void* ptr, float opt);
typedef void (VELKARON_VST2_CALL* AEffectProcessProc) (AEffect* effect, float** inputs, float** outputs,
                                                        VstInt32 sampleFrames);
typedef void (VELKARON_VST2_CALL* AEffectProcessDoubleProc) (AEffect* effect, double** inputs, double** outputs,
                                                              VstInt32 sampleFrames);
typedef void (VELKARON_VST2_CALL* AEffectSetParameterProc) (AEffect* effect, VstInt32 index, float value);
typedef float (VELKARON_VST2_CALL* AEffectGetParameterProc) (AEffect* effect, VstInt32 index);

// The block the plug-in hands to the host. Reserved and retired fields stay,
// so that every later field sits at the offset hosts read it from.
struct AEffect
{
    VstInt32 magic;                                // 'VstP'
    AEffectDispatcherProc dispatcher;
    AEffectProcessProc process;                    // accumulating process, retired
    AEffectSetParameterProc setParameter;
    AEffectGetParameterProc getParameter;
    VstInt32 numPrograms;
    VstInt32 numParams;
    VstInt32 numInputs;
    VstInt32 numOutputs;
    VstInt32 flags;                                // effFlags*
    VstIntPtr resvd1;
    VstIntPtr resvd2;
    VstInt32 initialDelay;                         // latency in samples
    VstInt32 realQualities;                        // retired
    VstInt32 offQualities;                         // retired
    float ioRatio;                                 // retired
    void* object;                                  // the plug-in's own instance
    void* user;                                    // free for the host
    VstInt32 uniqueID;
    VstInt32 version;
    AEffectProcessProc processReplacing;
    AEffectProcessDoubleProc processDoubleReplacing;
    char future[56];
};

enum VstAEffectFlags
{
    effFlagsHasEditor          = 1 << 0,
    effFlagsCanReplacing       = 1 << 4,
    effFlagsProgramChunks      = 1 << 5,
    effFlagsIsSynth            = 1 << 8,
    effFlagsNoSoundInStop      = 1 << 9,
    effFlagsCanDoubleReplacing = 1 << 12
};

// Requests the host sends through the plug-in's dispatcher. Entries marked
// retired are no longer sent by current hosts but keep their numbers.
enum AEffectOpcodes
{
    effOpen                      = 0,
    effClose                     = 1,
    effSetProgram                = 2,
    effGetProgram                = 3,
    effSetProgramName            = 4,
    effGetProgramName            = 5,
    effGetParamLabel             = 6,
    effGetParamDisplay           = 7,
    effGetParamName              = 8,
    effGetVu                     = 9,   // retired
    effSetSampleRate             = 10,
    effSetBlockSize              = 11,
    effMainsChanged              = 12,
    effEditGetRect               = 13,
    effEditOpen                  = 14,
    effEditClose                 = 15,
    effEditDraw                  = 16,  // retired
    effEditMouse                 = 17,  // retired
    effEditKey                   = 18,  // retired
    effEditIdle                  = 19,
    effEditTop                   = 20,  // retired
    effEditSleep                 = 21,  // retired
    effIdentify                  = 22,  // retired
    effGetChunk                  = 23,
    effSetChunk                  = 24,
    effProcessEvents             = 25,
    effCanBeAutomated            = 26,
    effString2Parameter          = 27,
    effGetNumProgramCategories   = 28,  // retired
    effGetProgramNameIndexed     = 29,
    effCopyProgram               = 30,  // retired
    effConnectInput              = 31,  // retired
    effConnectOutput             = 32,  // retired
    effGetInputProperties        = 33,
    effGetOutputProperties       = 34,
    effGetPlugCategory           = 35,
    effGetCurrentPosition        = 36,  // retired
    effGetDestinationBuffer      = 37,  // retired
    effOfflineNotify             = 38,
    effOfflinePrepare            = 39,
    effOfflineRun                = 40,
    effProcessVarIo              = 41,
    effSetSpeakerArrangement     = 42,
    effSetBlockSizeAndSampleRate = 43,  // retired
    effSetBypass                 = 44,
    effGetEffectName             = 45,
    effGetErrorText              = 46,  // retired
    effGetVendorString           = 47,
    effGetProductString          = 48,
    effGetVendorVersion          = 49,
    effVendorSpecific            = 50,
    effCanDo                     = 51,
    effGetTailSize               = 52,
    effIdle                      = 53,  // retired
    effGetIcon                   = 54,  // retired
    effSetViewPosition           = 55,  // retired
    effGetParameterProperties    = 56,
    effKeysRequired              = 57,  // retired
    effGetVstVersion             = 58,
    effEditKeyDown               = 59,
    effEditKeyUp                 = 60,
    effSetEditKnobMode           = 61,
    effGetMidiProgramName        = 62,
    effGetCurrentMidiProgram     = 63,
    effGetMidiProgramCategory    = 64,
    effHasMidiProgramsChanged    = 65,
    effGetMidiKeyName            = 66,
    effBeginSetProgram           = 67,
    effEndSetProgram             = 68,
    effGetSpeakerArrangement     = 69,
    effShellGetNextPlugin        = 70,
    effStartProcess              = 71,
    effStopProcess               = 72,
    effSetTotalSampleToProcess   = 73,
    effSetPanLaw                 = 74,
    effBeginLoadBank             = 75,
    effBeginLoadProgram          = 76,
    effSetProcessPrecision       = 77,
    effGetNumMidiInputChannels   = 78,
    effGetNumMidiOutputChannels  = 79
};

// Requests the plug-in sends through the host callback. One table for the
// base and extended sets; the framework refers to it as AudioMasterOpcodesX.
enum AudioMasterOpcodesX
{
    audioMasterAutomate                    = 0,
    audioMasterVersion                     = 1,
    audioMasterCurrentId                   = 2,
    audioMasterIdle                        = 3,
    audioMasterPinConnected                = 4,   // retired
    audioMasterWantMidi                    = 6,   // retired, still honoured by some hosts
    audioMasterGetTime                     = 7,
    audioMasterProcessEvents               = 8,
    audioMasterSetTime                     = 9,   // retired
    audioMasterTempoAt                     = 10,  // retired
    audioMasterGetNumAutomatableParameters = 11,  // retired
    audioMasterGetParameterQuantization    = 12,  // retired
    audioMasterIOChanged                   = 13,
    audioMasterNeedIdle                    = 14,  // retired
    audioMasterSizeWindow                  = 15,
    audioMasterGetSampleRate               = 16,
    audioMasterGetBlockSize                = 17,
    audioMasterGetInputLatency             = 18,
    audioMasterGetOutputLatency            = 19,
    audioMasterGetPreviousPlug             = 20,  // retired
    audioMasterGetNextPlug                 = 21,  // retired
    audioMasterWillReplaceOrAccumulate     = 22,  // retired
    audioMasterGetCurrentProcessLevel      = 23,
    audioMasterGetAutomationState          = 24,
    audioMasterOfflineStart                = 25,
    audioMasterOfflineRead                 = 26,
    audioMasterOfflineWrite                = 27,
    audioMasterOfflineGetCurrentPass       = 28,
    audioMasterOfflineGetCurrentMetaPass   = 29,
    audioMasterSetOutputSampleRate         = 30,  // retired
    audioMasterGetOutputSpeakerArrangement = 31,  // retired
    audioMasterGetVendorString             = 32,
    audioMasterGetProductString            = 33,
    audioMasterGetVendorVersion            = 34,
    audioMasterVendorSpecific              = 35,
    audioMasterSetIcon                     = 36,  // retired
    audioMasterCanDo                       = 37,
    audioMasterGetLanguage                 = 38,
    audioMasterOpenWindow                  = 39,  // retired
    audioMasterCloseWindow                 = 40,  // retired
    audioMasterGetDirectory                = 41,
    audioMasterUpdateDisplay               = 42,
    audioMasterBeginEdit                   = 43,
    audioMasterEndEdit                     = 44,
    audioMasterOpenFileSelector            = 45,
    audioMasterCloseFileSelector           = 46,
    audioMasterEditFile                    = 47,  // retired
    audioMasterGetChunkFile                = 48,  // retired
    audioMasterGetInputSpeakerArrangement  = 49   // retired
};

#if defined(_WIN64) || defined(__LP64__)
static_assert (sizeof (AEffect) == 192, "AEffect must match the 64-bit ABI");
#endif

#pragma pack(pop)

#endif
