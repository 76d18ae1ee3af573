#pragma once
// Pauses the game clock while its window is shown: a while after being enabled it pauses, a while after
// being disabled it resumes. Each showing pauses under an owner of its own, so the late resume of an earlier
// showing never frees a showing that began meanwhile; a showing that ends before its pause began never
// pauses, and its resume still runs. Without a clock it does nothing (the clock itself ignores pauses
// before a run has started, so in the menu it has no effect).
#include <memory>
#include <stop_token>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"

namespace durnhold {

class TimeEntity;

class OpenedPauseState final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(OpenedPauseState)

    float OnEnableAwaitingToState = 0.0f;  // s of real time
    float OnDisableAwaitingToState = 0.0f; // s of real time

    void Inject(TimeEntity* time) { Time = time; }

    template <class V>
    void Describe(V& v)
    {
        v("OnEnableAwaitingToState", OnEnableAwaitingToState);
        v("OnDisableAwaitingToState", OnDisableAwaitingToState);
    }

    // One showing: the owner its pause is held under, and the source that ends its wait.
    struct Showing {
        std::stop_source EnabledToken;
    };

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    static engine::async::Task<void> PauseAfter(TimeEntity* time, std::shared_ptr<Showing> showing, double seconds, std::stop_token stop);
    static engine::async::Task<void> ResumeAfter(TimeEntity* time, std::shared_ptr<Showing> showing, double seconds);

    TimeEntity* Time = nullptr;
    std::shared_ptr<Showing> m_Showing;
};

} // namespace durnhold
