#pragma once

class VelkaronAudioProcessor;

// The switches that decide which of the window's sections are in use: the drive model, x2,
// the drive circuit's bypass and the post filter. The host may change them (automation, a
// restored state, a preset) without telling the editor.
struct CircuitSwitches
{
    bool tube = false;
    bool x2 = false;
    bool bypass = false;
    bool postFilter = false;

    static CircuitSwitches of (const VelkaronAudioProcessor& processor);

    // With x2, and in place of a bypassed Transistor circuit.
    bool driveFilterInUse() const noexcept { return x2 || (! tube && bypass); }

    // Bypassing takes only the Transistor circuit, shaper included, out.
    bool shaperInUse() const noexcept { return tube || ! bypass; }

    // Alt. switches the shapers of a Transistor circuit that is not bypassed.
    bool altInUse() const noexcept { return ! tube && ! bypass; }

    bool operator== (const CircuitSwitches& other) const noexcept;
    bool operator!= (const CircuitSwitches& other) const noexcept { return ! operator== (other); }
};
