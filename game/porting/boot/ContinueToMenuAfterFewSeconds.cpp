#include "game/porting/boot/ContinueToMenuAfterFewSeconds.h"

#include "engine/async/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "game/core/log/Log.h"
#include "game/core/preferences/PreferencesGeneric.h"

namespace durnhold {

void ContinueToMenuAfterFewSeconds::OnStarted() { engine::async::Scheduler::Main().Start(*this, Wait()); }

void ContinueToMenuAfterFewSeconds::OnDisabled() { DropTheHeldMenu(); }

void ContinueToMenuAfterFewSeconds::OnDestroyed() { DropTheHeldMenu(); }

void ContinueToMenuAfterFewSeconds::DropTheHeldMenu()
{
    // The wait stopped before its end (the boot scene went away by another road, a developer's --scene): a
    // menu held for it must not block the loads that come after. A load let through is left to finish.
    if (m_Scenes && m_MenuLoad && !m_MenuLoad->AllowSceneActivation())
        m_Scenes->CancelLoad(*m_MenuLoad);
    m_MenuLoad.reset();
    m_MenuData.reset();
}

void ContinueToMenuAfterFewSeconds::AskForTheMenu()
{
    if (!m_Scenes || m_MenuLoad)
        return;
    m_MenuLoad = m_Scenes->LoadSceneAsync(MenuScene);
    if (m_MenuLoad)
        m_MenuLoad->SetAllowSceneActivation(false);
}

engine::async::Routine ContinueToMenuAfterFewSeconds::Wait()
{
    _startTime = engine::Time::RealTime();
    co_await engine::async::NextFrame{};
    // Read now, in a frame nobody waits on, what the menu's load would otherwise read when the wait is over.
    if (m_Scenes)
        m_MenuData = m_Scenes->PrepareScene(MenuScene);
    double previous = engine::Time::RealTime();
    for (;;) {
        const double now = engine::Time::RealTime();
        const double frame = now - previous; // s the last frame took
        previous = now;
        const double waited = now - _startTime + engine::async::Scheduler::TimeSlack;
        const bool ready = PreferencesGeneric::IsReady();
        if (waited >= WaitSeconds && ready)
            break;
        if (waited >= PreferencesGiveUpSeconds) {
            Log::e("The preferences were not ready after 10 s; the menu is loaded without them");
            break;
        }
        // Within two frames of the end the menu's load is asked for, held: it has its data read by the frame
        // the wait ends in, and is then built in the next one.
        if (ready && waited + 2.0 * frame >= WaitSeconds)
            AskForTheMenu();
        co_await engine::async::NextFrame{};
    }
    if (m_Scenes && !m_Loading) {
        m_Loading = true;
        AskForTheMenu();
        if (m_MenuLoad)
            m_MenuLoad->SetAllowSceneActivation(true);
    } else if (!m_Scenes) {
        Log::e("ContinueToMenuAfterFewSeconds: no scene manager was given; the menu cannot be loaded");
    }
    m_MenuData.reset();
    co_await engine::async::NextFrame{};
}

} // namespace durnhold
