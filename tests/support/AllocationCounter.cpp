/*
 * Counts heap allocations made on the current thread while a ScopedAllocationCounter is alive. It
 * replaces the C allocation functions and the global new and delete, and forwards them to glibc's
 * __libc_ entry points. Constructing a counter zeroes the thread's count and starts counting;
 * destruction stops counting, and count reads the total. free is forwarded without being counted.
 */
#include "support/AllocationCounter.h"

#include <cstdlib>
#include <new>

extern "C"
{
void* __libc_malloc (size_t);
void* __libc_calloc (size_t, size_t);
void* __libc_realloc (void*, size_t);
void* __libc_memalign (size_t, size_t);
void __libc_free (void*);
}

namespace
{
// thread_local, so allocations on other threads do not add to this thread's total.
thread_local bool counting = false;
thread_local int allocations = 0;

void noteAllocation()
{
    if (counting)
        ++allocations;
}
} // namespace

ScopedAllocationCounter::ScopedAllocationCounter()
{
    allocations = 0;
    counting = true;
}

ScopedAllocationCounter::~ScopedAllocationCounter() { counting = false; }

int ScopedAllocationCounter::count() const { return allocations; }

extern "C"
{
void* malloc (size_t size)
{
    noteAllocation();
    return __libc_malloc (size);
}

void* calloc (size_t count, size_t size)
{
    noteAllocation();
    return __libc_calloc (count, size);
}

void* realloc (void* memory, size_t size)
{
    // Every realloc call counts once, whether it grows, shrinks or moves the block.
    noteAllocation();
    return __libc_realloc (memory, size);
}

int posix_memalign (void** memory, size_t alignment, size_t size)
{
    noteAllocation();
    *memory = __libc_memalign (alignment, size);
    return *memory != nullptr ? 0 : 12; // ENOMEM
}

void* aligned_alloc (size_t alignment, size_t size)
{
    noteAllocation();
    return __libc_memalign (alignment, size);
}

void free (void* memory) { __libc_free (memory); }
}

void* operator new (std::size_t size)
{
    // A zero-size new asks for one byte, so it still yields a distinct pointer and counts as one
    // allocation.
    if (void* memory = malloc (size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void* operator new[] (std::size_t size) { return operator new (size); }

void operator delete (void* memory) noexcept { free (memory); }

void operator delete[] (void* memory) noexcept { free (memory); }

void operator delete (void* memory, std::size_t) noexcept { free (memory); }

void operator delete[] (void* memory, std::size_t) noexcept { free (memory); }
