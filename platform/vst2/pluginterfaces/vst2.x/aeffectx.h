/*
    VST 2.4 plug-in ABI, part 2: the data exchanged through the dispatcher and
    the host callback (events, transport, pins, speakers, categories).

    Written for this project from the publicly documented binary interface.
    Like aeffect.h it includes nothing, because the framework includes it
    inside its own namespace, right after aeffect.h.
*/

#ifndef VELKARON_VST2_AEFFECTX_H
#define VELKARON_VST2_AEFFECTX_H

#ifndef VELKARON_VST2_AEFFECT_H
 #error "include aeffect.h before aeffectx.h"
#endif

#pragma pack(push, 8)

// Buffer sizes for texts the host hands over; each excludes the terminator.
enum VstStringConstants
{
    kVstMaxParamStrLen   = 8,
    kVstMaxShortLabelLen = 8,
    kVstMaxLabelLen      = 64,
    kVstMaxNameLen       = 64
};

//==============================================================================
// Events (MIDI in and out)

enum VstEventTypes
{
    kVstMidiType  = 1,
    kVstSysExType = 6
};

// Common head of every event; byteSize tells the concrete type's size.
struct VstEvent
{
    VstInt32 type;
    VstInt32 byteSize;
    VstInt32 deltaFrames;           // offset into the current block
    VstInt32 flags;
    char data[16];
};

struct VstMidiEvent
{
    VstInt32 type;                  // kVstMidiType
    VstInt32 byteSize;
    VstInt32 deltaFrames;
    VstInt32 flags;
    VstInt32 noteLength;
    VstInt32 noteOffset;
    char midiData[4];               // status and up to two data bytes, fourth is zero
    char detune;
    char noteOffVelocity;
    char reserved1;
    char reserved2;
};

struct VstMidiSysexEvent
{
    VstInt32 type;                  // kVstSysExType
    VstInt32 byteSize;
    VstInt32 deltaFrames;
    VstInt32 flags;
    VstInt32 dumpBytes;
    VstIntPtr resvd1;
    char* sysexDump;
    VstIntPtr resvd2;
};

// The array really holds numEvents entries; two is only the declared minimum.
struct VstEvents
{
    VstInt32 numEvents;
    VstIntPtr reserved;
    VstEvent* events[2];
};

//==============================================================================
// Transport and timing, answered by the host to audioMasterGetTime

enum VstTimeInfoFlags
{
    kVstTransportChanged     = 1 << 0,
    kVstTransportPlaying     = 1 << 1,
    kVstTransportCycleActive = 1 << 2,
    kVstTransportRecording   = 1 << 3,
    kVstAutomationWriting    = 1 << 6,
    kVstAutomationReading    = 1 << 7,

    // Which optional fields are valid; also what the plug-in asks for.
    kVstNanosValid           = 1 << 8,
    kVstPpqPosValid          = 1 << 9,
    kVstTempoValid           = 1 << 10,
    kVstBarsValid            = 1 << 11,
    kVstCyclePosValid        = 1 << 12,
    kVstTimeSigValid         = 1 << 13,
    kVstSmpteValid           = 1 << 14,
    kVstClockValid           = 1 << 15
};

// Not contiguous: 8 and 9 were never assigned.
enum VstSmpteFrameRate
{
    kVstSmpte24fps    = 0,
    kVstSmpte25fps    = 1,
    kVstSmpte2997fps  = 2,
    kVstSmpte30fps    = 3,
    kVstSmpte2997dfps = 4,
    kVstSmpte30dfps   = 5,
    kVstSmpteFilm16mm = 6,
    kVstSmpteFilm35mm = 7,
    kVstSmpte239fps   = 10,
    kVstSmpte249fps   = 11,
    kVstSmpte599fps   = 12,
    kVstSmpte60fps    = 13
};

struct VstTimeInfo
{
    double samplePos;               // always valid
    double sampleRate;              // always valid
    double nanoSeconds;
    double ppqPos;
    double tempo;
    double barStartPos;
    double cycleStartPos;
    double cycleEndPos;
    VstInt32 timeSigNumerator;
    VstInt32 timeSigDenominator;
    VstInt32 smpteOffset;           // in 1/80 of a frame
    VstInt32 smpteFrameRate;        // VstSmpteFrameRate
    VstInt32 samplesToNextClock;
    VstInt32 flags;                 // VstTimeInfoFlags
};

//==============================================================================
// Editor rectangle, answered to effEditGetRect

struct ERect
{
    VstInt16 top;
    VstInt16 left;
    VstInt16 bottom;
    VstInt16 right;
};

//==============================================================================
// Plug-in category and processing precision

enum VstPlugCategory
{
    kPlugCategUnknown        = 0,
    kPlugCategEffect         = 1,
    kPlugCategSynth          = 2,
    kPlugCategAnalysis       = 3,
    kPlugCategMastering      = 4,
    kPlugCategSpacializer    = 5,
    kPlugCategRoomFx         = 6,
    kPlugSurroundFx          = 7,
    kPlugCategRestoration    = 8,
    kPlugCategOfflineProcess = 9,
    kPlugCategShell          = 10,
    kPlugCategGenerator      = 11,
    kPlugCategMaxCount       = 12
};

enum VstProcessPrecision
{
    kVstProcessPrecision32 = 0,
    kVstProcessPrecision64 = 1
};

//==============================================================================
// Input and output pins, answered to effGetInputProperties/effGetOutputProperties

enum VstPinPropertiesFlags
{
    kVstPinIsActive   = 1 << 0,
    kVstPinIsStereo   = 1 << 1,     // first of a stereo pair
    kVstPinUseSpeaker = 1 << 2      // arrangementType is valid
};

struct VstPinProperties
{
    char label[kVstMaxLabelLen];
    VstInt32 flags;                 // VstPinPropertiesFlags
    VstInt32 arrangementType;       // VstSpeakerArrangementType
    char shortLabel[kVstMaxShortLabelLen];
    char future[48];
};

//==============================================================================
// Speakers and speaker arrangements

enum VstSpeakerType
{
    kSpeakerUndefined = 0x7fffffff,
    kSpeakerM         = 0,          // mono
    kSpeakerL         = 1,
    kSpeakerR         = 2,
    kSpeakerC         = 3,
    kSpeakerLfe       = 4,
    kSpeakerLs        = 5,
    kSpeakerRs        = 6,
    kSpeakerLc        = 7,
    kSpeakerRc        = 8,
    kSpeakerS         = 9,          // surround (rear centre)
    kSpeakerSl        = 10,         // side left
    kSpeakerSr        = 11,         // side right
    kSpeakerTm        = 12,         // top middle
    kSpeakerTfl       = 13,
    kSpeakerTfc       = 14,
    kSpeakerTfr       = 15,
    kSpeakerTrl       = 16,
    kSpeakerTrc       = 17,
    kSpeakerTrr       = 18,
    kSpeakerLfe2      = 19
};

// Negative values are not layouts; hosts test for >= 0.
enum VstSpeakerArrangementType
{
    kSpeakerArrUserDefined     = -2,
    kSpeakerArrEmpty           = -1,
    kSpeakerArrMono            = 0,
    kSpeakerArrStereo          = 1,
    kSpeakerArrStereoSurround  = 2,
    kSpeakerArrStereoCenter    = 3,
    kSpeakerArrStereoSide      = 4,
    kSpeakerArrStereoCLfe      = 5,
    kSpeakerArr30Cine          = 6,
    kSpeakerArr30Music         = 7,
    kSpeakerArr31Cine          = 8,
    kSpeakerArr31Music         = 9,
    kSpeakerArr40Cine          = 10,
    kSpeakerArr40Music         = 11,
    kSpeakerArr41Cine          = 12,
    kSpeakerArr41Music         = 13,
    kSpeakerArr50              = 14,
    kSpeakerArr51              = 15,
    kSpeakerArr60Cine          = 16,
    kSpeakerArr60Music         = 17,
    kSpeakerArr61Cine          = 18,
    kSpeakerArr61Music         = 19,
    kSpeakerArr70Cine          = 20,
    kSpeakerArr70Music         = 21,
    kSpeakerArr71Cine          = 22,
    kSpeakerArr71Music         = 23,
    kSpeakerArr80Cine          = 24,
    kSpeakerArr80Music         = 25,
    kSpeakerArr81Cine          = 26,
    kSpeakerArr81Music         = 27,
    kSpeakerArr102             = 28,
    kNumSpeakerArr             = 29
};

struct VstSpeakerProperties
{
    float azimuth;
    float elevation;
    float radius;
    float reserved;
    char name[kVstMaxNameLen];
    VstInt32 type;                  // VstSpeakerType
    char future[28];
};

// Allocated with room for numChannels entries when there are more than eight.
struct VstSpeakerArrangement
{
    VstInt32 type;                  // VstSpeakerArrangementType
    VstInt32 numChannels;
    VstSpeakerProperties speakers[8];
};

// A wrong size here would only show up as garbage inside a host.
#if defined(_WIN64) || defined(__LP64__)
static_assert (sizeof (VstEvent) == 32, "VstEvent must match the 64-bit ABI");
static_assert (sizeof (VstMidiEvent) == 32, "VstMidiEvent must match the 64-bit ABI");
static_assert (sizeof (VstMidiSysexEvent) == 48, "VstMidiSysexEvent must match the 64-bit ABI");
static_assert (sizeof (VstEvents) == 32, "VstEvents must match the 64-bit ABI");
static_assert (sizeof (VstTimeInfo) == 88, "VstTimeInfo must match the 64-bit ABI");
static_assert (sizeof (ERect) == 8, "ERect must match the ABI");
static_assert (sizeof (VstPinProperties) == 128, "VstPinProperties must match the ABI");
static_assert (sizeof (VstSpeakerProperties) == 112, "VstSpeakerProperties must match the ABI");
static_assert (sizeof (VstSpeakerArrangement) == 904, "VstSpeakerArrangement must match the ABI");
#endif

#pragma pack(pop)

#endif
