/*
 * Waits for the boss's eye to die, then ends the game in two routines: Drive steers the Spider's
 * height towards the trigger, and Rise spawns the figure and lifts it. The trigger callbacks keep
 * m_Inside up to date from the start, even while the eye lives, so Drive can tell a Spider that
 * already overlaps from one still on its way. Arrive is the hand-over between the routines. Both
 * the enter callback and Drive's loop can reach it, and m_IsTrigger, which it sets, holds it to
 * one run.
 */
#include "game/enemies/ending/EndGameCutscrene.h"

#include <algorithm>

#include "engine/async/Scheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/templates/Instantiate.h"
#include "game/core/achievements/SdkController.h"
#include "game/core/audio/AdvancedAudioManager.h"
#include "game/core/contacts/CollisionTriggerBase.h"
#include "game/core/contacts/LayerMaskExtensions.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/core/time/TimeEntity.h"
#include "game/enemies/FoeEntity.h"
#include "game/enemies/boss/BossEntity.h"
#include "game/enemies/boss/IBossSpider.h"
#include "game/hero/PlayerEntity.h"
#include "game/input/gameplay/PlayerInputSystemHandler.h"

namespace durnhold {

using engine::async::NextFrame;
using engine::async::WaitForSeconds;

void EndGameCutscrene::Inject(IBossSpider* spider, BossEntity* boss, PlayerInputSystemHandler* inputHandler,
                              PlayerEntity* player, TimeEntity* time, FoeEntity* foe, InjectedCreatingPrefabsFactory* factory)
{
    m_Factory = factory;
    m_Spider = spider;
    m_Boss = boss;
    m_InputHandler = inputHandler;
    m_Player = player;
    m_Time = time;
    m_Foe = foe;
}

CollisionTriggerBase* EndGameCutscrene::Trigger() const { return TriggerRelayLink::Find(Owner(), TriggerPath); }

void EndGameCutscrene::OnStarted()
{
    m_Trigger.Listen(Trigger(), this, this);
    if (m_Boss)
        m_EyeDeath = m_Boss->OnEyeDeath.AddScoped([this] { OnEyeDeath(); });
}

void EndGameCutscrene::OnDestroyed()
{
    m_EyeDeath.Disconnect();
    m_Trigger.Release();
    if (m_MusicToken.stop_possible())
        m_MusicToken.request_stop();
}

void EndGameCutscrene::OnEyeDeath()
{
    // Dropping the connection here makes the handler one-shot, so a second eye death cannot start
    // another Drive.
    m_EyeDeath.Disconnect();
    m_IsEyeDead = true;
    if (m_InputHandler)
        m_InputHandler->LockAllExcept(nullptr);
    if (m_Spider)
        m_Spider->StopForce();
    // An inactive owner gets no drive, yet m_IsEyeDead is already set, so a later trigger enter
    // can still call Arrive.
    if (Owner().ActiveInHierarchy())
        engine::async::Scheduler::Main().Start(*this, Drive());
}

engine::async::Routine EndGameCutscrene::Drive()
{
    co_await NextFrame{};
    if (m_Time) {
        m_Time->IsPauseProgress = true;
        m_Time->ResetDayProgress();
    }
    if (m_Player)
        m_Player->LockAllAbilities(true);
    if (m_Foe)
        m_Foe->CleanUp(false, true);
    // The second sweep covers enemies that appear just after the first. The long pause counts from
    // here, so driving begins about 15.1 s after the first sweep.
    co_await WaitForSeconds(ClearAgainAfter);
    if (m_Foe)
        m_Foe->CleanUp(false, true);
    co_await WaitForSeconds(DriveAfter);
    while (m_Spider) {
        // An overlap that began while the eye lived only raised m_Inside; this test turns it into
        // an arrival.
        if (!m_IsTrigger && m_Inside > 0)
            Arrive();
        if (m_IsTrigger) {
            m_Spider->StopForce();
            co_return;
        }
        // The target height is read again each frame, so a moving trigger is followed; without a
        // relay it is this object's own height. MoveInternal gets the signed gap: a target at 12
        // and the Spider at 9 give 3, the reverse gives -3.
        const CollisionTriggerBase* trigger = m_Trigger.Relay();
        const float targetY = trigger ? trigger->Owner().Position().y : Owner().Position().y;
        m_Spider->MoveInternal(targetY - m_Spider->Position().y);
        co_await NextFrame{};
    }
}

void EndGameCutscrene::OnHandleTriggerEnter(CollisionTriggerBase&, engine::Collider& collision)
{
    if (!LayerMaskExtensions::Contains(Layer, collision))
        return;
    // Counted before the eye is tested, because Drive relies on overlaps that are older than the
    // eye's death.
    ++m_Inside;
    // Only the Spider's first arrival after the eye's death ends the game.
    if (m_IsEyeDead && !m_IsTrigger)
        Arrive();
}

void EndGameCutscrene::OnHandleTriggerExit(CollisionTriggerBase&, engine::Collider& collision)
{
    // The guard stops an exit without a counted enter from taking the count below zero, which
    // would hide the next overlap from Drive.
    if (LayerMaskExtensions::Contains(Layer, collision) && m_Inside > 0)
        --m_Inside;
}

void EndGameCutscrene::Arrive()
{
    AdvancedAudioManager::ChannelPause(ChannelType::Music, false);
    // Until here the source has no stop state, so OnDestroyed has nothing to stop; from now on
    // destruction requests a stop through this token.
    m_MusicToken = std::stop_source();
    AdvancedAudioManager::Play(EndGameMusic, AudioContext::Default(), true, m_MusicToken.get_token());
    // Also ends Drive, which sees the flag on its next check, stops the Spider and returns.
    m_IsTrigger = true;
    if (m_Boss)
        m_Boss->Disable();
    if (Owner().ActiveInHierarchy())
        engine::async::Scheduler::Main().Start(*this, Rise());
    SdkController::StatIncrease(StatWin);
}

engine::async::Routine EndGameCutscrene::Rise()
{
    co_await WaitForSeconds(AwaitingTime);
    if (!UnitObject || !m_Spider)
        co_return;
    engine::SceneObject* figure = m_Factory ? m_Factory->Instantiate(*UnitObject, m_Spider->Position(), 0.0f)
                                            : &engine::templates::Instantiate(*UnitObject, Owner().OwnerScene(), m_Spider->Position(), 0.0f);
    if (!figure)
        co_return;
    m_Figure = figure;
    float t = 0.0f;
    while (true) {
        // Fetched anew each frame, since the figure may be destroyed between two frames.
        engine::SceneObject* o = m_Figure.Get();
        if (!o)
            co_return;
        // The offset is added to the Spider's current position, so the figure moves with it. With
        // the default direction, t = 0.5 puts it 1.5 units up, and a last step to t = 1.02 is
        // clamped to exactly 3.
        o->SetPosition(m_Spider->Position() + DirectionMoving * std::clamp(t, 0.0f, 1.0f));
        // Tested after placing, so the final position is reached. A multiplier of 0 or less would
        // never bring t to 1; the figure then stays where it was first placed.
        if (t >= 1.0f || SpeedMultiplier <= 0.0f)
            co_return;
        co_await NextFrame{};
        t += engine::Time::DeltaTime() * SpeedMultiplier;
    }
}

} // namespace durnhold
