#pragma once
// Where task and routine coroutine frames live: frames are cut from large chunks, and a finished frame is kept
// by size and handed to the next frame of a similar size. So a frame of a size never seen before allocates
// nothing while its thread's chunk has room, and behaviour scripts starting tasks every frame stop costing heap
// allocations once the pool has seen their sizes. Each thread keeps its own chunks and free frames; chunks are
// never handed back, since a frame may be freed after its thread's pool (a task held by a static at exit):
// tasks belong to the main thread, and a thread that ends leaves its chunk parked. Frames above LargestPooled
// bytes go straight to the heap.
#include <cstddef>

namespace engine::async {

class TaskFramePool {
public:
    static constexpr std::size_t Granularity = 64;     // bytes between two size classes
    static constexpr std::size_t LargestPooled = 4096; // bytes
    // A thread's chunk: a night's waves of behaviour scripts use a small part of the first one.
    static constexpr std::size_t ChunkBytes = 256 * 1024;

    static void* Allocate(std::size_t size);
    static void Free(void* frame, std::size_t size) noexcept;

    // Frames of this thread's pool waiting for reuse.
    static std::size_t CachedCount();
    // Chunks this thread's pool has taken from the heap.
    static std::size_t ChunkCount();
};

} // namespace engine::async
