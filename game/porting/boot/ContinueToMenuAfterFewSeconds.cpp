#include "game/porting/boot/ContinueToMenuAfterFewSeconds.h"

#include "engine/async/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "game/core/log/Log.h"
#include "game/core/preferences/PreferencesGeneric.h"

namespace durnhold {

void ContinueToMenuAfterFewSeconds::OnStarted() { engine::async::Scheduler::Main().Start(*this, Wait()); }

engine::async::Routine ContinueToMenuAfterFewSeconds::Wait()
{
    _startTime = engine::Time::UnscaledTime();
    co_await engine::async::NextFrame{};
    for (;;) {
        const double waited = engine::Time::UnscaledTime() - _startTime + engine::async::Scheduler::TimeSlack;
        const bool ready = PreferencesGeneric::IsReady();
        if (waited >= WaitSeconds && ready)
            break;
        if (waited >= PreferencesGiveUpSeconds) {
            Log::e("The preferences were not ready after 10 s; the menu is loaded without them");
            break;
        }
        co_await engine::async::NextFrame{};
    }
    if (m_Scenes && !m_Loading) {
        m_Loading = true;
        m_Scenes->LoadSceneAsync(MenuScene);
    } else if (!m_Scenes) {
        Log::e("ContinueToMenuAfterFewSeconds: no scene manager was given; the menu cannot be loaded");
    }
    co_await engine::async::NextFrame{};
}

} // namespace durnhold
