#pragma once

// Counts heap allocations made on the calling thread while a counter is alive. The test
// binary replaces malloc and operator new, so JUCE's and the standard library's allocations
// are both seen.
class ScopedAllocationCounter
{
public:
    ScopedAllocationCounter();
    ~ScopedAllocationCounter();

    int count() const;
};
