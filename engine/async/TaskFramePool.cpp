#include "engine/async/TaskFramePool.h"

#include <atomic>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
// A cached frame and the uncut part of a chunk are poisoned, so a task resumed after its frame was freed still
// shows up under the sanitizer.
#define DURN_POISON(p, n) ASAN_POISON_MEMORY_REGION((p), (n))
#define DURN_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION((p), (n))
#else
#define DURN_POISON(p, n) ((void)(p), (void)(n))
#define DURN_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine::async {
namespace {

constexpr std::size_t ClassCount = TaskFramePool::LargestPooled / TaskFramePool::Granularity;
// The head of a chunk; frames start one granule in, so every frame is aligned as the granule is.
constexpr std::size_t ChunkHead = TaskFramePool::Granularity;
static_assert(TaskFramePool::Granularity % alignof(std::max_align_t) == 0);
static_assert(TaskFramePool::ChunkBytes >= ChunkHead + TaskFramePool::LargestPooled);

struct FreeFrame {
    FreeFrame* next;
};

struct Chunk {
    Chunk* next; // every chunk of every thread, so they stay reachable to the end
};

std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / TaskFramePool::Granularity; }
std::size_t BlockSize(std::size_t index) { return (index + 1) * TaskFramePool::Granularity; }

// Plain data with no destructor: it is there for a frame freed however late in the thread's life.
struct Pool {
    FreeFrame* heads[ClassCount];
    std::size_t cached;
    std::size_t chunks;
    char* cursor; // the uncut part of the current chunk
    char* end;
};

constinit thread_local Pool t_Pool{};
constinit std::atomic<Chunk*> g_Chunks{nullptr};

void NewChunk(Pool& pool)
{
    auto* chunk = static_cast<Chunk*>(::operator new(TaskFramePool::ChunkBytes));
    chunk->next = g_Chunks.load(std::memory_order_relaxed);
    while (!g_Chunks.compare_exchange_weak(chunk->next, chunk, std::memory_order_release, std::memory_order_relaxed)) {
    }
    // What is left of the chunk before stays uncut: less than the largest frame.
    pool.cursor = reinterpret_cast<char*>(chunk) + ChunkHead;
    pool.end = reinterpret_cast<char*>(chunk) + TaskFramePool::ChunkBytes;
    ++pool.chunks;
    DURN_POISON(pool.cursor, static_cast<std::size_t>(pool.end - pool.cursor));
}

} // namespace

void* TaskFramePool::Allocate(std::size_t size)
{
    if (size > LargestPooled)
        return ::operator new(size);
    const std::size_t index = ClassOf(size);
    const std::size_t block = BlockSize(index);
    Pool& pool = t_Pool;
    if (FreeFrame* frame = pool.heads[index]) {
        DURN_UNPOISON(frame, block);
        pool.heads[index] = frame->next;
        --pool.cached;
        return frame;
    }
    if (static_cast<std::size_t>(pool.end - pool.cursor) < block)
        NewChunk(pool);
    void* frame = pool.cursor;
    pool.cursor += block;
    DURN_UNPOISON(frame, block);
    return frame;
}

void TaskFramePool::Free(void* frame, std::size_t size) noexcept
{
    if (!frame)
        return;
    if (size > LargestPooled) {
        ::operator delete(frame);
        return;
    }
    const std::size_t index = ClassOf(size);
    Pool& pool = t_Pool;
    auto* free = static_cast<FreeFrame*>(frame);
    free->next = pool.heads[index];
    pool.heads[index] = free;
    ++pool.cached;
    DURN_POISON(frame, BlockSize(index));
}

std::size_t TaskFramePool::CachedCount() { return t_Pool.cached; }

std::size_t TaskFramePool::ChunkCount() { return t_Pool.chunks; }

} // namespace engine::async
