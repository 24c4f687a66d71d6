#pragma once

#include <cmath>

// The loudest sample the chain takes as audio: +60 dBFS. No converter or sane gain staging comes
// near it (floating-point mixes that run hot stay within +30 dBFS); anything up to it keeps
// every stage finite, even cubed by the transient detector at the highest Character.
constexpr float loudestInput = 1000.0f;

// A host sample made safe for the chain's filters and detector, whose state would otherwise keep
// a fault upstream for good. NaN, infinities and samples beyond loudestInput are such a fault,
// not audio: they become silence. (Clipped instead, a burst would still hold the detector's slow
// envelope up for tens of seconds.)
inline float sanitisedInput (float x) { return std::abs (x) <= loudestInput ? x : 0.0f; }
