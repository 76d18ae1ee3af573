/*
 * Runs the core's sequence as three routines on the main scheduler. A contact starts the lamp
 * routine, which weighs the profile's keys against the lamp count and calls the boss; the boss's
 * callback starts the death routine, and that one starts the music fade beside itself. Inject has
 * to come before the component starts, since the start already reads the profile to tell a beaten
 * core from a fresh one. The laser loop's stop source and the stored music volume are shared with
 * StopSequence, which settles both when the sequence is cut short.
 */
#include "game/wall/core/CoreView.h"

#include <fmt/format.h>

#include "engine/async/Scheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/PersistentCall.h"
#include "game/core/audio/AdvancedAudioManager.h"
#include "game/core/contacts/CollisionTriggerBase.h"
#include "game/core/contacts/LayerMaskExtensions.h"
#include "game/core/log/Log.h"
#include "game/core/profile/ProfileEntity.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/core/time/TimeEntity.h"
#include "game/wall/core/CoreKeyView.h"
#include "game/wall/core/ICoreBoss.h"
#include "game/wall/core/ICoreFoe.h"
#include "game/wall/scrap/LinkView.h"

namespace durnhold {
namespace {
void Show(engine::SceneObject* object, bool state)
{
    if (object)
        object->SetActive(state);
}

constexpr float FadeSlack = 1e-4f; // float frame steps land a hair short of 1 s
} // namespace

void CoreView::Inject(ICoreBoss* boss, ICoreFoe* foe, TimeEntity* time, ProfileEntityContainer* profiles)
{
    m_Boss = boss;
    m_Foe = foe;
    m_Time = time;
    m_Profiles = profiles;
}

// Looked up at each call, so a profile chosen later is seen; null without a container or a chosen
// profile.
ProfileEntity* CoreView::Profile() const { return m_Profiles ? m_Profiles->ChooseEntity.get() : nullptr; }

engine::SceneObject* CoreView::Resolve(const std::string& path, const char* field)
{
    engine::SceneObject* object = engine::ui::PersistentCall::Resolve(Owner(), path);
    if (!object)
        Log::e(fmt::format("CoreView on \"{}\": field '{}': no object at \"{}\"", Owner().Name(), field, path));
    return object;
}

void CoreView::OnStarted()
{
    for (const std::string& path : LampsRendereres) {
        engine::SceneObject* object = Resolve(path, "LampsRendereres");
        CoreKeyView* lamp = object ? object->GetComponent<CoreKeyView>() : nullptr;
        if (object && !lamp)
            Log::e(fmt::format("CoreView on \"{}\": field 'LampsRendereres': no lamp on \"{}\"", Owner().Name(), path));
        // A lamp that was not found still gets an empty entry: the list's size is the number of
        // keys required, and dropping the entry would lower it.
        m_Lamps.emplace_back(lamp);
    }
    for (const std::string& path : CoreLaserViewDisabled)
        if (engine::SceneObject* object = Resolve(path, "CoreLaserViewDisabled"))
            m_LaserViewDisabled.emplace_back(object);
    if (!LinkViewPath.empty())
        if (engine::SceneObject* object = Resolve(LinkViewPath, "LinkView")) {
            m_Beam = object->GetComponent<LinkView>();
            if (!m_Beam)
                Log::e(fmt::format("CoreView on \"{}\": field 'LinkView': no link on \"{}\"", Owner().Name(), LinkViewPath));
        }
    if (!LaserPredictionPath.empty())
        m_LaserPrediction = Resolve(LaserPredictionPath, "LaserPrediction");
    if (LinkView* beam = m_Beam.Get())
        Show(&beam->Owner(), false);
    Show(m_LaserPrediction.Get(), false);

    const ProfileEntity* profile = Profile();
    if (profile && profile->IsBossDeath) {
        // A beaten core: every lamp lit, and it never runs again.
        for (const auto& lamp : m_Lamps)
            if (CoreKeyView* view = lamp.Get())
                view->SetAccess(true);
        // Leaving before the trigger is listened to is what keeps a beaten core inert.
        return;
    }
    engine::SceneObject* area = TriggerPath.empty() ? &Owner() : Resolve(TriggerPath, "Trigger");
    if (!m_Trigger.Listen(area ? area->GetComponent<CollisionTriggerBase>() : nullptr, this))
        Log::e(fmt::format("CoreView on \"{}\": field 'Trigger': no contact relay at \"{}\"", Owner().Name(), TriggerPath));
    for (const auto& lamp : m_Lamps)
        if (CoreKeyView* view = lamp.Get())
            view->Init();
}

void CoreView::OnHandleTriggerEnter(CollisionTriggerBase&, engine::Collider& collider)
{
    // m_IsEnabled is never cleared, so the first matching contact is the only one that counts.
    if (m_IsEnabled || !LayerMaskExtensions::Contains(SpiderLayerMask, collider))
        return;
    m_IsEnabled = true;
    const ProfileEntity* profile = Profile();
    const int keys = profile ? profile->KeyQuantity : 0;
    // No profile counts as 0 keys. With 3 lamps, 2 keys are too few and 3 or more are enough; with
    // no lamps 0 < 0 is false and the core fires.
    const bool missing = keys < static_cast<int>(m_Lamps.size());
    for (const auto& object : m_LaserViewDisabled)
        Show(object.Get(), missing);
    m_LampsRoutine = engine::async::Scheduler::Main().Start(*this, EnabledLampsRoutine());
}

engine::async::Routine CoreView::EnabledLampsRoutine()
{
    const ProfileEntity* profile = Profile();
    const int k = profile ? profile->KeyQuantity : 0;
    const int n = static_cast<int>(m_Lamps.size());
    for (int i = 0; i < n; ++i) {
        const bool access = i < k;
        AdvancedAudioManager::Play(LampEnabledSound);
        if (CoreKeyView* lamp = m_Lamps[static_cast<size_t>(i)].Get())
            lamp->SetAccess(access);
        // The last lamp is followed by a wait too: 3 lamps at 0.5 s put the verdict 1.5 s after
        // the first one lights.
        co_await engine::async::WaitForSeconds(TimeBetweenEnabledLamp);
    }
    if (k < n) {
        if (m_Boss)
            m_Boss->LastPhase();
        co_return;
    }
    AdvancedAudioManager::Play(CorePrepared);
    const engine::Ref<CoreView> self(this);
    auto arrived = [self] {
        if (CoreView* core = self.Get())
            core->OnBossArrived();
    };
    if (m_Boss)
        m_Boss->LastPhaseWithoutLaser(Owner().Position(), arrived);
    // The profile is marked once the boss has been called, before the death sequence has played
    // out: if that is cut short, the next start still finds a beaten core.
    if (ProfileEntity* chosen = Profile())
        chosen->IsBossDeath = true;
    // Without a boss nobody would call back, so the core goes on by itself.
    if (!m_Boss)
        arrived();
}

void CoreView::OnBossArrived()
{
    // A second callback during the sequence would start another one over it, and an inactive core
    // must not start one at all.
    if (IsSequenceRunning() || !Owner().ActiveInHierarchy())
        return;
    Show(m_LaserPrediction.Get(), true);
    m_DeathRoutine = engine::async::Scheduler::Main().Start(*this, DeathBossRoutine());
}

bool CoreView::IsSequenceRunning() const { return engine::async::Scheduler::Main().IsRunning(m_DeathRoutine); }

engine::async::Routine CoreView::DeathBossRoutine()
{
    if (m_Time) {
        m_Time->ResetDayProgress();
        m_Time->IsPauseProgress = true;
    }
    if (m_Foe) {
        m_Foe->CleanUp(false, true);
        m_Foe->SetCanSpawning(false);
    }
    co_await engine::async::WaitForSeconds(ClearWait);

    // The fade runs beside this routine and lasts about 1 s, well within the 3 s the beam burns.
    m_FadeRoutine = engine::async::Scheduler::Main().Start(*this, BossThemeFade());
    Show(m_LaserPrediction.Get(), false);
    // The beam gets its two ends while it is still hidden; without a boss the far end is null.
    if (LinkView* beam = m_Beam.Get())
        beam->Init(&beam->Owner(), m_Boss ? m_Boss->EyeTransform() : nullptr);
    // The member rests without a stop state, and a token from such a source could never end the
    // loop. Each run therefore makes a new source, which this routine or StopSequence can stop.
    m_LaserSource = std::stop_source();
    AdvancedAudioManager::Play(LaserSoundLoop, AudioContext::Default(), false, m_LaserSource.get_token());
    if (LinkView* beam = m_Beam.Get())
        Show(&beam->Owner(), true);
    co_await engine::async::WaitForSeconds(LaserWait);

    m_LaserSource.request_stop();
    if (LinkView* beam = m_Beam.Get())
        Show(&beam->Owner(), false);
    if (m_Boss)
        m_Boss->DeathEye();
    co_await engine::async::WaitForSeconds(EyeDeathWait);

    if (m_Boss)
        m_Boss->DeathBoss(true, DeathBossSpeed);
    m_LaserSource = std::stop_source(std::nostopstate);
}

engine::async::Routine CoreView::BossThemeFade()
{
    const float start = AdvancedAudioManager::GetVolume(ChannelType::Music, false);
    // Stored before the first change of volume, so that an interruption at any later frame can
    // give it back.
    m_FadeStart = start;
    float t = 0.0f;
    while (true) {
        co_await engine::async::NextFrame{};
        t += engine::Time::DeltaTime();
        if (t >= 1.0f - FadeSlack)
            break;
        // Scaled from the starting volume rather than from the current one, which keeps the fall
        // linear: from 0.8, t = 0.25 gives 0.6 and t = 0.5 gives 0.4.
        AdvancedAudioManager::ChangeVolume(ChannelType::Music, start * (1.0f - t));
    }
    if (m_Boss)
        m_Boss->ForceStopBossTheme();
    // The channel is paused before its volume returns; the other way round the music could be
    // heard jumping back up.
    AdvancedAudioManager::ChannelPause(ChannelType::Music, true);
    RestoreMusicVolume();
}

void CoreView::RestoreMusicVolume()
{
    if (!m_FadeStart)
        return;
    const float start = *m_FadeStart;
    // Emptied on the first call, so a second one, as when OnDestroyed follows OnDisabled, does not
    // overwrite a volume the player has set since.
    m_FadeStart.reset();
    AdvancedAudioManager::ChangeVolume(ChannelType::Music, start);
}

void CoreView::StopSequence()
{
    // The routines stop first, so none of them can lower the volume or show the beam again after
    // the cleanup below.
    auto& scheduler = engine::async::Scheduler::Main();
    scheduler.Stop(m_LampsRoutine);
    scheduler.Stop(m_DeathRoutine);
    scheduler.Stop(m_FadeRoutine);
    if (m_LaserSource.stop_possible())
        m_LaserSource.request_stop();
    m_LaserSource = std::stop_source(std::nostopstate);
    if (LinkView* beam = m_Beam.Get())
        if (!beam->Owner().IsDestroyed())
            Show(&beam->Owner(), false);
    RestoreMusicVolume();
}

// The trigger stays registered and m_IsEnabled stays set, so entering the area after a
// reactivation does not light the lamps anew.
void CoreView::OnDisabled() { StopSequence(); }

void CoreView::OnDestroyed()
{
    StopSequence();
    m_Trigger.Release();
}

} // namespace durnhold

namespace durnhold {

LinkView* CoreView::Beam() const { return m_Beam.Get(); }

} // namespace durnhold
