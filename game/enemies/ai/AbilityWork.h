#pragma once
// One run of a step description's work, as a condition executor calls it: a non-owning reference to the
// caller's callable, valid for the executor call it is handed to. Unlike std::function it never allocates.
#include <concepts>
#include <type_traits>

#include "engine/async/Task.h"

namespace durnhold {

class AbilityWork {
public:
    template <class F>
        requires(!std::same_as<std::remove_cvref_t<F>, AbilityWork> && std::is_invocable_r_v<engine::async::Task<void>, F&>)
    explicit AbilityWork(F& work)
        : m_Work(&work), m_Call([](void* w) -> engine::async::Task<void> { return (*static_cast<F*>(w))(); })
    {
    }

    // Starts one run; the returned task completes when the run is over.
    engine::async::Task<void> operator()() const { return m_Call(m_Work); }

private:
    void* m_Work;
    engine::async::Task<void> (*m_Call)(void*);
};

} // namespace durnhold
