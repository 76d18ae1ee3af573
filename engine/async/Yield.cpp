#include "engine/async/Yield.h"

#include <utility>

#include "engine/async/TaskCanceled.h"
#include "engine/core/Time.h"

namespace engine::async {
namespace {
// Pending yields in the order they began, so frame counts never decrease from head to tail.
Yield* s_Head = nullptr;
Yield* s_Tail = nullptr;
std::size_t s_Count = 0;
unsigned long long s_NextSequence = 0;
} // namespace

Yield::Yield(Yield&& other) noexcept : m_Frame(other.m_Frame), m_Canceled(other.m_Canceled) {}

Yield::~Yield()
{
    if (m_Linked)
        Unlink();
}

void Yield::await_suspend(std::coroutine_handle<> waiting)
{
    m_Waiting = waiting;
    m_Frame = Time::FrameCount();
    m_Sequence = ++s_NextSequence;
    m_Canceled = false;
    Link();
}

void Yield::await_resume()
{
    if (m_Linked)
        Unlink();
    m_Waiting = {};
    if (std::exchange(m_Canceled, false))
        throw TaskCanceled{};
}

void Yield::Link()
{
    m_Prev = s_Tail;
    m_Next = nullptr;
    if (s_Tail)
        s_Tail->m_Next = this;
    else
        s_Head = this;
    s_Tail = this;
    m_Linked = true;
    ++s_Count;
}

void Yield::Unlink()
{
    if (m_Prev)
        m_Prev->m_Next = m_Next;
    else
        s_Head = m_Next;
    if (m_Next)
        m_Next->m_Prev = m_Prev;
    else
        s_Tail = m_Prev;
    m_Prev = m_Next = nullptr;
    m_Linked = false;
    --s_Count;
}

void Yield::ResumeDue()
{
    const unsigned long long frame = Time::FrameCount();
    // A resumed task may yield again (it joins the tail with this frame's count, so the walk stops before it)
    // or leave other yields early; only the head is ever read, after each resumption.
    while (s_Head && s_Head->m_Frame < frame) {
        Yield* due = s_Head;
        due->Unlink();
        const std::coroutine_handle<> waiting = std::exchange(due->m_Waiting, {});
        waiting.resume();
    }
}

void Yield::CancelAll()
{
    // Only the yields pending now: a task that goes on after its cancellation and yields again stays queued.
    const unsigned long long last = s_NextSequence;
    while (s_Head && s_Head->m_Sequence <= last) {
        Yield* head = s_Head;
        head->Unlink();
        head->m_Canceled = true;
        const std::coroutine_handle<> waiting = std::exchange(head->m_Waiting, {});
        waiting.resume();
    }
}

std::size_t Yield::PendingCount() { return s_Count; }

} // namespace engine::async
