#pragma once
// Where task coroutine frames live: a finished task's frame is kept by size and handed to the next task of a
// similar size, so work that starts tasks every frame (behaviour scripts) stops costing heap allocations once
// the pool has seen its sizes. Each thread keeps its own pool, so a frame made or freed off the main thread is
// still safe. Frames above LargestPooled bytes go straight to the heap.
#include <cstddef>

namespace engine::async {

class TaskFramePool {
public:
    static constexpr std::size_t Granularity = 64;     // bytes between two size classes
    static constexpr std::size_t LargestPooled = 4096; // bytes

    static void* Allocate(std::size_t size);
    static void Free(void* frame, std::size_t size) noexcept;

    // Frames of this thread's pool waiting for reuse.
    static std::size_t CachedCount();
};

} // namespace engine::async
