/*
 * Owns one back end and routes statistics and achievements to it. The static calls find the live
 * controller and pass on to its member methods; a changed statistic goes to the back end's
 * statistics facet, then AchievementsUpdate checks the conditions, which read the values back
 * through StatGetInternal. Init must run before the rest, since it sets the settings and the back
 * end; Instance does this for the controller it makes.
 */
#include "game/core/achievements/SdkController.h"

#include <exception>

#include "engine/app/Application.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/SceneManager.h"
#include "game/core/achievements/AchievementSettings.h"
#include "game/core/achievements/EmptySdk.h"
#include "game/core/achievements/SdkSettings.h"
#include "game/core/log/Log.h"
#include "game/core/settings/ShortAccess.h"

namespace durnhold {
SdkController* SdkController::Instance()
{
    if (SdkController* live = s_Instance.Get())
        return live;
    engine::Application* app = engine::Application::Current();
    if (!app) {
        Log::e("SdkController: no application is running, statistics are not counted");
        return nullptr;
    }
    engine::SceneObject& object = app->Scenes().Persistent().CreateObject(ObjectName);
    SdkController& controller = object.AddComponent<SdkController>();
    // Set before Init, so that a call of Instance() made while the back end starts finds this
    // controller instead of making a second one.
    s_Instance = &controller;
    controller.Init(ShortAccess::Sdk(), ShortAccess::Achievements());
    return &controller;
}

void SdkController::Prewarm() { (void)Instance(); }

durnhold::AchievementSettings* SdkController::AchievementSetting()
{
    SdkController* instance = Instance();
    return instance ? instance->AchievementSettings() : nullptr;
}

// Does not make the controller: an increase before Instance() or Prewarm() has run is dropped.
void SdkController::StatIncrease(const Stat* stat)
{
    if (SdkController* instance = s_Instance.Get())
        instance->StatIncreaseInternal(stat);
}

int SdkController::StatGet(const Stat* stat)
{
    SdkController* instance = s_Instance.Get();
    // The -1 marks a missing controller; a controller whose back end has no statistics facet gives
    // 0.
    return instance ? instance->StatGetInternal(stat) : -1;
}

void SdkController::StatSet(const Stat* stat, int value)
{
    if (SdkController* instance = s_Instance.Get())
        instance->StatSetInternal(stat, value);
}

void SdkController::UnlockAllAchievements()
{
    SdkController* instance = s_Instance.Get();
    if (!instance || !instance->m_AchievementSettings)
        return;
    // Goes past the conditions, so even an achievement with a False condition is unlocked. Null
    // entries are skipped in AchievementSet.
    for (const Achievement* ach : instance->m_AchievementSettings->Achievements)
        instance->AchievementSet(ach);
}

void SdkController::UnlockRandomAchievement()
{
    SdkController* instance = s_Instance.Get();
    if (!instance || !instance->m_AchievementSettings || instance->m_AchievementSettings->Achievements.empty())
        return;
    const auto& list = instance->m_AchievementSettings->Achievements;
    // The pick is not limited to locked achievements, so it may land on one already unlocked.
    instance->AchievementSet(list[static_cast<std::size_t>(engine::Random::Global().Next(static_cast<int>(list.size())))]);
}

void SdkController::Init(SdkSettings* settings, durnhold::AchievementSettings* achievements)
{
    Settings = settings;
    m_AchievementSettings = achievements;
    // The cached facet pointers point into the previous back end, so they must be looked up again
    // for the new one.
    m_FacetsLooked = false;
    ISdkCreator* creator = settings ? settings->Creator() : nullptr;
    if (settings && !creator)
        Log::e(settings->AssetPath() + ": field 'Types': no back end is listed");
    m_Sdk = creator ? creator->Create() : nullptr;
    // m_Sdk is assigned before its Init because the callback may run inside that call, and
    // AchievementsUpdate reaches the facets through m_Sdk.
    if (m_Sdk && m_Sdk->Init(this, [this] { AchievementsUpdate(); })) {
        Log::i("Inititialization success");
        return;
    }
    // Also when the settings name no back end: the local one always works.
    Log::e("Inititialization failed. Start with EmptySDK");
    // The callback of the back end that failed may have cached its facets already; they would
    // dangle once it is replaced on the next line.
    m_FacetsLooked = false;
    m_Sdk = std::make_unique<EmptySdk>();
    m_Sdk->Init(this, [this] { AchievementsUpdate(); });
}

ISdkAchievements* SdkController::Achievements()
{
    // A separate flag rather than a null test, because a back end may lack a facet and that null
    // answer is remembered too.
    if (!m_FacetsLooked) {
        m_FacetsLooked = true;
        m_AchievementsFacet = dynamic_cast<ISdkAchievements*>(m_Sdk.get());
        m_StatsFacet = dynamic_cast<ISdkStats*>(m_Sdk.get());
    }
    return m_AchievementsFacet;
}

// Relies on Achievements() to look up both facets in one go.
ISdkStats* SdkController::Stats()
{
    (void)Achievements();
    return m_StatsFacet;
}

void SdkController::AchievementSet(const Achievement* ach)
{
    if (!ach)
        return;
    if (ISdkAchievements* facet = Achievements()) {
        facet->AchievementSet(ach);
        Log::i("Achieved " + ach->AssetName() + "!");
    }
}

bool SdkController::AchievementGet(const Achievement* ach)
{
    ISdkAchievements* facet = Achievements();
    return facet && ach && facet->AchievementGet(ach);
}

// Walks the list in order and skips what is already unlocked, so each achievement is set and
// logged once. Unlocking changes no statistic, so one pass is enough and the method does not call
// itself again.
void SdkController::AchievementsUpdate()
{
    if (!m_AchievementSettings)
        return;
    const auto& list = m_AchievementSettings->Achievements;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Achievement* ach = list[i];
        if (!ach || AchievementGet(ach))
            continue;
        // A Comparator throws std::logic_error for an operator outside 0 to 4, for example 7.
        try {
            // An achievement with a null Condition passes this test and is unlocked.
            if (ach->Condition && !ach->Condition->IsCompleted(*this))
                continue;
        } catch (const std::exception& e) {
            // A damaged condition must not stop the statistic that was counted, nor the other achievements.
            Log::e(m_AchievementSettings->AssetPath() + ": achievement " + ach->AssetName() + ": field 'Condition': " + e.what());
            continue;
        }
        AchievementSet(ach);
    }
}

int SdkController::StatGetInternal(const Stat* stat)
{
    ISdkStats* facet = Stats();
    return facet ? facet->StatGet(stat) : 0;
}

void SdkController::StatSetInternal(const Stat* stat, int value)
{
    if (ISdkStats* facet = Stats()) {
        facet->StatSet(stat, value);
        // Runs after the value is stored, since the conditions read it back from the back end.
        AchievementsUpdate();
    }
}

void SdkController::StatIncreaseInternal(const Stat* stat)
{
    // With 2 stored this sets 3, and a condition of GreaterOrEqual 3 is met in the same call.
    if (stat)
        StatSetInternal(stat, StatGetInternal(stat) + 1);
}

void SdkController::OnCreated()
{
    m_App = engine::Application::Current();
    // The handler captures this, so the connection is kept for OnDestroyed to remove.
    if (m_App)
        m_QuitConnection = m_App->OnQuitting.Add([this] { OnQuitting(); });
}

void SdkController::OnUpdate()
{
    if (m_Sdk)
        m_Sdk->Update();
}

void SdkController::OnQuitting()
{
    if (m_Sdk)
        m_Sdk->Quit();
    Log::i("Quit");
}

void SdkController::OnDestroyed()
{
    // The application may be gone or replaced by now; m_App is used only while it is still the
    // current one.
    if (m_QuitConnection && m_App && engine::Application::Current() == m_App)
        m_App->OnQuitting.Remove(m_QuitConnection);
    m_QuitConnection = {};
    if (m_Sdk)
        m_Sdk->Destroy();
    Log::i("Destroyed");
    // Clears the reference only when it names this object, so a different live controller stays
    // registered.
    if (s_Instance.Get() == this)
        s_Instance.Reset();
}

} // namespace durnhold
