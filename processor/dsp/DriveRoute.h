/*
 * Chooses from the stage switches which stateless shapers run before and after the drive filter,
 * and whether that filter runs plain, driven or not at all.
 */
#pragma once

#include "processor/dsp/DriveShaper.h"
#include "processor/dsp/StageSwitches.h"

enum class DriveFilterUse
{
    none,
    plain,
    driven
};

// The drive model's steps in order: a shaper, the drive filter, another shaper.
struct DriveRoute
{
    DriveShaper first;
    DriveFilterUse filter;
    DriveShaper second;

    static DriveRoute of (const StageSwitches& switches)
    {
        using Shaper = DriveShaper;
        // The tube switch outranks bypassDrive and alternative; only the last tube pair applies
        // the output gain, so x2 gives tubePair, then tubePairWithGain.
        if (switches.tube)
            return switches.x2 ? DriveRoute { Shaper::tubePair, DriveFilterUse::plain, Shaper::tubePairWithGain }
                               : DriveRoute { Shaper::tubePairWithGain, DriveFilterUse::none, Shaper::none };

        if (switches.bypassDrive)
            return { Shaper::none, DriveFilterUse::driven, Shaper::none };

        const auto finalShaper = switches.alternative ? Shaper::altShaperWithMakeUp : Shaper::sineFold;
        if (! switches.x2)
            return { finalShaper, DriveFilterUse::none, Shaper::none };
        // With x2 the first shaper leaves out the make-up gain, so it is applied once, at the end.
        return { switches.alternative ? Shaper::altShaper : Shaper::sineFold, DriveFilterUse::plain, finalShaper };
    }
};
