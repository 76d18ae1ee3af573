#pragma once
// A copy of a behaviour run's context for two tasks that race (a move and a contact watcher): the same unit,
// kind and roster, under a token of its own that stops when the run's token stops and when Cancel is called,
// so the task that loses can be stopped without stopping the run. Its pause flag is clear: a stun does not
// hold a race already under way. Made on the racing step's frame; nothing is allocated but the token's state.
#include <stop_token>

#include "game/enemies/ai/AiContext.h"

namespace durnhold {

class LinkedContext {
public:
    explicit LinkedContext(const AiContext& context) : m_Link(context.Token.StopToken(), Stop{&m_Source})
    {
        Copy.Unit = context.Unit;
        Copy.Description = context.Description;
        Copy.FoeEntity = context.FoeEntity;
        Copy.Token = CancellationToken(m_Source.get_token());
        Copy.CanStartDeathBehaviour = false;
        Copy.IsPause = false;
    }
    LinkedContext(const LinkedContext&) = delete;
    LinkedContext& operator=(const LinkedContext&) = delete;

    void Cancel() { m_Source.request_stop(); }
    std::stop_token Token() const { return m_Source.get_token(); }

    AiContext Copy;

private:
    struct Stop {
        std::stop_source* source;
        void operator()() const noexcept { source->request_stop(); }
    };
    std::stop_source m_Source;
    std::stop_callback<Stop> m_Link;
};

} // namespace durnhold
