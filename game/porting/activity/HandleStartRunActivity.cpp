/*
 * Carries a platform's start-run request from its arrival to the Game scene, in steps that hand
 * results on through members. The menu must be loaded before InjectSelf can find its container,
 * which supplies the profiles WaitForProfiles polls. LastUsedProfileExists stores the slot
 * TryToUseLastProfile reads. StartRun asks for the game and fades the loading screen;
 * OnSceneLoaded then ends the flow and clears its flags. With simulateActivity set, the waits for
 * provider, activity and profiles are skipped.
 */
#include "game/porting/activity/HandleStartRunActivity.h"

#include <cstdio>

#include "engine/async/Scheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PersistentCall.h"
#include "game/core/audio/AdvancedAudioManager.h"
#include "game/core/log/Log.h"
#include "game/core/platform/IActivityProvider.h"
#include "game/core/platform/PlatformProvider.h"
#include "game/core/preferences/PreferencesGeneric.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/core/scenes/LoadSceneEntity.h"

namespace durnhold {

HandleStartRunActivity::~HandleStartRunActivity() = default;

void HandleStartRunActivity::SetServices(ProfileEntityContainer* profiles, LoadSceneEntity* loadScene)
{
    _profileEntityContainer = profiles;
    _loadSceneEntity = loadScene;
}

void HandleStartRunActivity::OnSingletonCreated()
{
    // The audio manager is handed this object's address, so OnDestroyed has to clear it;
    // m_Registered records that this instance did the handing over.
    AdvancedAudioManager::SetStartRunActivity(this);
    m_Registered = true;
    if (m_Scenes)
        m_SceneLoaded = m_Scenes->OnSceneLoaded.AddScoped([this](engine::Scene& scene) { OnSceneLoaded(scene); });
}

void HandleStartRunActivity::OnDestroyed()
{
    // A duplicate, which destroys itself at once, never took the audio manager's slot.
    if (m_Registered)
        AdvancedAudioManager::SetStartRunActivity(nullptr);
    m_SceneLoaded.Disconnect();
    m_Activity.Disconnect();
}

void HandleStartRunActivity::ActivityLog(const std::string& text) { Log::i("[Activity] " + text); }

void HandleStartRunActivity::OnActivityTriggered(const std::string& activityId)
{
    std::printf("Activity with ID [%s] was triggered.\n", activityId.c_str());
    std::fflush(stdout);
    if (activityId == ActivityId)
        _activityCalled = true;
}

engine::async::Routine HandleStartRunActivity::WaitForMenu()
{
    ActivityLog("Waiting for menu scene to be loaded and active.");
    while (!m_Scenes || !m_Scenes->Active() || m_Scenes->Active()->Name() != "Menu")
        co_await engine::async::NextFrame{};
}

engine::async::Routine HandleStartRunActivity::WaitForPreferences()
{
    ActivityLog("Waiting for the preferences to be ready.");
    while (!PreferencesGeneric::IsReady())
        co_await engine::async::NextFrame{};
}

void HandleStartRunActivity::InjectSelf()
{
    ActivityLog("Injecting dependencies.");
    // Without a loaded menu or its container the services keep their earlier values; otherwise
    // both are replaced by whatever TryResolve returns.
    engine::Scene* menu = m_Scenes ? m_Scenes->Find("Menu") : nullptr;
    if (engine::di::Container* container = menu ? menu->Context() : nullptr)
        SetServices(container->TryResolve<ProfileEntityContainer>(), container->TryResolve<LoadSceneEntity>());
}

engine::async::Routine HandleStartRunActivity::RegisterForActivities()
{
    ActivityLog("Waiting for the activity provider.");
    // A simulated activity needs no provider, and on a platform without one the loop below would
    // never end.
    if (simulateActivity)
        co_return;
    while (!PlatformProvider<IActivityProvider>::HasPlatformInstance())
        co_await engine::async::NextFrame{};
    m_Activity = PlatformProvider<IActivityProvider>::PlatformInstance()->OnActivityTriggered.AddScoped(
        [this](const std::string& id) { OnActivityTriggered(id); });
}

engine::async::Routine HandleStartRunActivity::WaitForActivity()
{
    ActivityLog("Waiting for the activity.");
    while (!_activityCalled && !simulateActivity)
        co_await engine::async::NextFrame{};
}

engine::async::Routine HandleStartRunActivity::WaitForProfiles()
{
    ActivityLog("Waiting for the profiles.");
    while (!simulateActivity && !(_profileEntityContainer && _profileEntityContainer->ProfilesWereUpdatedOnce()))
        co_await engine::async::NextFrame{};
}

bool HandleStartRunActivity::LastUsedProfileExists()
{
    if (simulateActivity)
        return true;
    if (!PreferencesGeneric::HasKey(LastUsedProfileKey))
        return false;
    // Stored before the range test, so TryToUseLastProfile relies on a true result from here.
    // Valid slots run from 0 to one below MaxProfileQuantity: if that were 4, slot 3 would pass
    // and 4 or -1 would fail.
    _lastUsedProfile = PreferencesGeneric::GetInt(LastUsedProfileKey);
    return _lastUsedProfile >= 0 && _lastUsedProfile < ProfileEntityContainer::MaxProfileQuantity;
}

// A false return leaves ChooseEntity as it was. A simulated run makes a new profile on each call
// and ignores _lastUsedProfile.
bool HandleStartRunActivity::TryToUseLastProfile()
{
    if (!_profileEntityContainer)
        return false;
    if (simulateActivity) {
        // The profile just made is the one to play, wherever the first free slot was.
        const int slot = _profileEntityContainer->CreateProfile("1");
        std::shared_ptr<ProfileEntity> made = _profileEntityContainer->ProfileAt(slot);
        if (!made)
            return false;
        _profileEntityContainer->ChooseEntity = made;
        return true;
    }
    std::shared_ptr<ProfileEntity> last = _profileEntityContainer->ProfileAt(_lastUsedProfile);
    if (!last)
        return false;
    _profileEntityContainer->ChooseEntity = last;
    return true;
}

engine::ui::CanvasGroup* HandleStartRunActivity::LoadingScreen()
{
    engine::SceneObject* o = loadingScreen.empty() ? nullptr : engine::ui::PersistentCall::Resolve(Owner(), loadingScreen);
    return o ? o->GetComponent<engine::ui::CanvasGroup>() : nullptr;
}

engine::async::Routine HandleStartRunActivity::StartRun()
{
    if (_loadSceneEntity)
        _loadSceneEntity->LoadSceneAsync("Game", true);
    // Alpha falls by the frame's seconds, so a full fade takes about one second: from 1 with
    // frames of 0.25 s it goes 0.75, 0.5, 0.25, 0, and the fifth pass leaves the loop. The screen
    // is looked up again on each pass, and the fade ends if it is gone.
    for (;;) {
        engine::ui::CanvasGroup* screen = LoadingScreen();
        if (!screen || screen->Alpha <= 0.0f)
            break;
        screen->SetAlpha(screen->Alpha - engine::Time::DeltaTime());
        co_await engine::async::NextFrame{};
    }
}

void HandleStartRunActivity::OnSceneLoaded(engine::Scene& scene)
{
    if (scene.Name() != "Game")
        return;
    if (engine::ui::CanvasGroup* screen = LoadingScreen())
        screen->SetAlpha(0.0f);
    _activityCalled = false;
    _activityFailed = false;
    // Stops this object's routines, a fade still running in StartRun among them; that is why the
    // alpha is set straight to 0 above, or the screen could stay half visible over the game.
    engine::async::Scheduler::Main().StopAll(*this);
}

} // namespace durnhold
