/*
 * Times and measures the first processor of the process. It records the wall time and the resident
 * memory added by creating that processor and preparing it for 44.1 kHz / 512, and stores both in
 * the struct's static fields.
 */
#include "FirstInstance.h"

#include <chrono>
#include <fstream>
#include <unistd.h>

double residentBytes()
{
    std::ifstream statm ("/proc/self/statm");
    long totalPages = 0, residentPages = 0;
    statm >> totalPages >> residentPages;
    return (double) residentPages * (double) sysconf (_SC_PAGESIZE);
}

FirstInstance::FirstInstance()
{
    const double residentBefore = residentBytes();
    const auto start = std::chrono::steady_clock::now();
    processor = std::make_unique<VelkaronAudioProcessor>();
    processor->prepareToPlay (44100.0, 512);
    seconds = std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
    residentBytesAdded = residentBytes() - residentBefore;
}
