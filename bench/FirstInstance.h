#pragma once

#include "processor/VelkaronAudioProcessor.h"

#include <memory>

// Resident memory of the process, from /proc/self/statm.
double residentBytes();

// The instance a host session already holds when more are added. It is made before any
// benchmark runs, so what only the first instance of a process pays (planning, the
// framework's first use, code paged in) is measured on its own.
struct FirstInstance
{
    FirstInstance();

    std::unique_ptr<VelkaronAudioProcessor> processor;

    // What creating and preparing it cost.
    static inline double seconds = 0.0;
    static inline double residentBytesAdded = 0.0;
};
