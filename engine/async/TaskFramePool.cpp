#include "engine/async/TaskFramePool.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
// A cached frame is poisoned, so a task resumed after its frame was freed still shows up under the sanitizer.
#define DURN_POISON(p, n) ASAN_POISON_MEMORY_REGION((p), (n))
#define DURN_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION((p), (n))
#else
#define DURN_POISON(p, n) ((void)(p), (void)(n))
#define DURN_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine::async {
namespace {

constexpr std::size_t ClassCount = TaskFramePool::LargestPooled / TaskFramePool::Granularity;

struct FreeFrame {
    FreeFrame* next;
};

std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / TaskFramePool::Granularity; }
std::size_t BlockSize(std::size_t index) { return (index + 1) * TaskFramePool::Granularity; }

struct Pool {
    FreeFrame* heads[ClassCount] = {};
    std::size_t cached = 0;

    ~Pool();
};

// Set once this thread's pool is gone (thread exit): frames freed later go straight back to the heap.
thread_local bool t_PoolGone = false;
thread_local Pool t_Pool;

Pool::~Pool()
{
    for (std::size_t i = 0; i < ClassCount; ++i) {
        while (FreeFrame* frame = heads[i]) {
            DURN_UNPOISON(frame, BlockSize(i));
            heads[i] = frame->next;
            ::operator delete(frame);
        }
    }
    cached = 0;
    t_PoolGone = true;
}

} // namespace

void* TaskFramePool::Allocate(std::size_t size)
{
    if (size > LargestPooled || t_PoolGone)
        return ::operator new(size);
    const std::size_t index = ClassOf(size);
    Pool& pool = t_Pool;
    if (FreeFrame* frame = pool.heads[index]) {
        DURN_UNPOISON(frame, BlockSize(index));
        pool.heads[index] = frame->next;
        --pool.cached;
        return frame;
    }
    return ::operator new(BlockSize(index));
}

void TaskFramePool::Free(void* frame, std::size_t size) noexcept
{
    if (!frame)
        return;
    if (size > LargestPooled || t_PoolGone) {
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

std::size_t TaskFramePool::CachedCount() { return t_PoolGone ? 0 : t_Pool.cached; }

} // namespace engine::async
