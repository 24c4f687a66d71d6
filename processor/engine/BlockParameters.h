#pragma once

// Every parameter's value for one host block, read once at the start of the block. The engine
// works from this copy alone, so a host change that lands mid-block cannot reach one channel and
// miss the other; it applies from the next block. Values are in the parameters' own units (what
// the typed parameters' get() returns); the names are the stored IDs without "Param".
struct BlockParameters
{
    float attackTime = 0.5f;
    float releaseTime = 0.5f;
    float transientShaperSpeed = 0.5f;
    float transientShaperCharacter = 1.0f;
    float drive = 0.001f;
    float driveModAmount = 0.5f;
    bool x2 = false;
    float morph = 0.0f;
    float morphModAmount = 0.5f;
    float bias = 0.0f;
    float biasModAmount = 0.5f;
    float boostFreq = 12000.0f;
    float boostAmount = 0.25f;
    float mix = 0.8f;
    float volume = 1.0f;
    float feedback = 0.0f;
    float driveFilterCut = 22050.0f;
    float driveFilterRes = 0.01f;
    float driveFilterMix = 0.5f;
    bool bypassDrive = false;
    float toneFilterCut = 22050.0f;
    float toneFilterCutMod = 0.5f;
    float toneFilterRes = 0.01f;
    float toneFilterMix = 0.5f;
    bool toneFilterOnOff = false;
    int driveModel = 0;
    bool extSideChain = false;
    bool enablePuncher2 = false;
    int playbackQ = 0;
    int renderQ = 0;
};
