/*
 * Routes the replaced global new operators through one malloc-based allocator that raises
 * t_AllocationCount, the thread-local counter an AllocationWindow reads as a difference. The
 * delete operators hand the block back with free and leave the count alone, so a window shows
 * allocations made, not memory still held.
 */
#pragma once
// Counts heap allocations made on the calling thread, by replacing the global allocation functions.
// Include it in exactly one source file of a test or benchmark program: a program may define the
// replacements only once.
#include <cstddef>
#include <cstdlib>
#include <new>

#include "tests/support/AllocationWindow.h"

namespace testsupport {

namespace detail {
// An alignment of 0 means the default one. The count rises before the attempt, so a failed
// allocation counts too, and failure comes back as null for the nothrow forms to pass on.
inline void* CountedAllocate(std::size_t size, std::size_t alignment) noexcept
{
    ++t_AllocationCount;
    // malloc(0) may return null, which CountedAllocateOrThrow would take for exhausted memory.
    if (size == 0)
        size = 1;
    // malloc already serves alignments up to max_align_t. Beyond that the size is rounded up to a
    // multiple of the alignment for aligned_alloc: 40 bytes at 32 become 64.
    if (alignment > alignof(std::max_align_t))
        return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
    return std::malloc(size);
}
inline void* CountedAllocateOrThrow(std::size_t size, std::size_t alignment)
{
    if (void* p = CountedAllocate(size, alignment))
        return p;
    throw std::bad_alloc();
}
} // namespace detail

} // namespace testsupport

void* operator new(std::size_t size) { return testsupport::detail::CountedAllocateOrThrow(size, 0); }
void* operator new[](std::size_t size) { return testsupport::detail::CountedAllocateOrThrow(size, 0); }
void* operator new(std::size_t size, std::align_val_t a) { return testsupport::detail::CountedAllocateOrThrow(size, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t size, std::align_val_t a) { return testsupport::detail::CountedAllocateOrThrow(size, static_cast<std::size_t>(a)); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return testsupport::detail::CountedAllocate(size, 0); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return testsupport::detail::CountedAllocate(size, 0); }
// free accepts blocks from both malloc and aligned_alloc, so the size and alignment overloads can
// ignore their extra arguments.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
