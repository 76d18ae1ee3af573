/*
 * Carries out the steps of a tutorial script as coroutines. A step takes the services it needs
 * from the TutorialContext, or reaches a global one such as the application or the audio manager,
 * and applies its effect. Steps that wait suspend on an engine timer or the next frame. Steps that
 * hold other steps await the child's Handle with the same context, so a waiting child holds up its
 * parent. The fields are script data and are read here, not changed.
 */
#include "game/tutorial/actions/TutorialActions.h"

#include <vector>

#include "engine/app/Application.h"
#include "engine/async/Task.h"
#include "engine/scene/SceneManager.h"
#include "game/core/audio/AdvancedAudioManager.h"
#include "game/core/log/Log.h"
#include "game/core/profile/ProfileEntity.h"
#include "game/core/scenes/LoadSceneButton.h"
#include "game/core/time/TimeEntity.h"
#include "game/enemies/FoeEntity.h"
#include "game/tutorial/TutorialEntity.h"

namespace durnhold::tutorial::actions {
namespace {
using C = TutorialContext;
using engine::async::Routine;
} // namespace

Routine AddDust::Handle(C& context)
{
    C::Need(context.Profile, "profile", TypeName()).AdjustDust(Value);
    // With no co_await in the body, this co_return is what makes the function a coroutine, so it
    // must stay although it returns no value.
    co_return;
}

Routine ClampDust::Handle(C& context)
{
    ProfileEntity& profile = C::Need(context.Profile, "profile", TypeName());
    // AdjustDust takes a difference, not a new total. With limits 10 and 50, a quantity of 70
    // gives target 50 and a call with -20; a quantity of 4 gives target 10 and a call with 6.
    const int d = profile.DustQuantity;
    const int target = d < MinValue ? MinValue : d > MaxValue ? MaxValue : d;
    // Also a change of 0: the Dust change event is raised all the same.
    profile.AdjustDust(target - d);
    co_return;
}

Routine WaitRealtime::Handle(C&) { co_await engine::async::WaitForSecondsRealtime(Time); }
Routine Wait::Handle(C&) { co_await engine::async::WaitForSeconds(Time); }

Routine WaitUntil::Handle(C& context)
{
    const ITutorialCondition& until = C::Required(Until.get(), "Until", TypeName());
    while (!until.IsMet(context)) {
        if (WaitAction)
            co_await WaitAction->Handle(context);
        // Awaited even after WaitAction has run, so a WaitAction that ends at once cannot keep the
        // loop spinning inside one frame.
        co_await engine::async::NextFrame{};
    }
}

Routine FreezeTime::Handle(C& context)
{
    C::Need(context.Time, "clock", TypeName()).Freeze(IsFreezed);
    co_return;
}

Routine SetNight::Handle(C& context)
{
    C::Need(context.Time, "clock", TypeName()).NextNight();
    co_return;
}

Routine WaitTime::Handle(C&) { co_await engine::async::WaitForSeconds(Seconds); }

Routine PauseToggle::Handle(C& context)
{
    TimeEntity& time = C::Need(context.Time, "clock", TypeName());
    // Both services are fetched before the clock is touched, so a missing dispatcher throws with
    // the clock unchanged. Pause and Play get the same owner.
    const void* owner = C::Need(context.Input, "input dispatcher", TypeName()).PauseOwner();
    if (IsPause)
        time.Pause(owner);
    else
        time.Play(owner);
    co_return;
}

Routine MessageShow::Handle(C& context)
{
    TutorialEntity& runner = C::Need(context.Tutorial, "runner", TypeName());
    // The inline Message needs no Asset, which may then stay empty; the other branch throws
    // without one.
    if (!UseAsset) {
        runner.Create(Message);
    } else {
        const TutorialMessageAsset& asset = C::Required(Asset, "Asset", TypeName());
        if (asset.Prefab)
            runner.CreateCustom(asset);
        else
            runner.Create(asset);
    }
    co_return;
}

Routine MessageHide::Handle(C& context)
{
    // Takes an asset, so a box that MessageShow made from its inline Message cannot be named here.
    C::Need(context.Tutorial, "runner", TypeName()).Hide(C::Required(Asset, "Asset", TypeName()));
    co_return;
}

Routine PlayButtonLockToggle::Handle(C&)
{
    if (engine::Application* app = engine::Application::Current()) {
        std::vector<LoadSceneButton*> buttons;
        app->Scenes().FindAllActive(buttons);
        // The first active button found is the one changed. With no application or no such button
        // the step ends quietly instead of throwing.
        if (!buttons.empty())
            buttons.front()->SetIsActive(!IsLocked);
    }
    co_return;
}

Routine And::Handle(C& context)
{
    // The length is read anew before each entry: entries added meanwhile run too.
    for (size_t i = 0; i < Actions.size(); ++i) {
        if (Actions[i])
            co_await Actions[i]->Handle(context);
        else
            co_await engine::async::NextFrame{};
    }
}

Routine If::Handle(C& context)
{
    if (Condition && !Condition->IsMet(context))
        co_return;
    if (Action)
        co_await Action->Handle(context);
}

Routine IfElse::Handle(C& context)
{
    const bool met = !Condition || Condition->IsMet(context);
    // An empty branch is allowed: the step then ends at once with no effect.
    TutorialAction* chosen = met ? IfAction.get() : ElseAction.get();
    if (chosen)
        co_await chosen->Handle(context);
}

Routine ForceComplete::Handle(C& context)
{
    C::Need(context.Profile, "profile", TypeName()).SaveTutorial(&C::Required(Asset, "Asset", TypeName()));
    co_return;
}

Routine Shared::Handle(C& context)
{
    const SharedTutorialAction& shared = C::Required(Asset, "Asset", TypeName());
    // An empty Action inside the shared asset does nothing, while an empty Asset field throws
    // above.
    if (shared.Action)
        co_await shared.Action->Handle(context);
}

Routine Print::Handle(C&)
{
    Log::w(Text);
    co_return;
}

Routine LockInputExcept::Handle(C& context)
{
    C::Need(context.Input, "input dispatcher", TypeName()).LockAllExcept(&KeyNames);
    co_return;
}

Routine LockInputByName::Handle(C& context)
{
    C::Need(context.Input, "input dispatcher", TypeName()).LockByName(InputName);
    co_return;
}

Routine UnlockInputByName::Handle(C& context)
{
    C::Need(context.Input, "input dispatcher", TypeName()).UnlockByName(InputName);
    co_return;
}

Routine InputDeatachLockToggle::Handle(C& context)
{
    C::Need(context.Input, "input dispatcher", TypeName()).DeatachLockToggle(IsLocked);
    co_return;
}

Routine SpawnEnemyWave::Handle(C& context)
{
    FoeEntity& foe = C::Need(context.Foe, "enemy roster", TypeName());
    // Forget lets the wave's routine go on detached from this step, so the tutorial moves on while
    // the wave runs.
    foe.RunScript(C::Required(Wave, "Wave", TypeName()), {}).Forget();
    co_return;
}

Routine PlayAudio::Handle(C&)
{
    AdvancedAudioManager::Play(Sound, AudioContext::Default(), false);
    co_return;
}

Routine ForcePlayAudio::Handle(C&)
{
    // The last argument is the one difference from PlayAudio: true lets the sound take over a busy
    // channel.
    AdvancedAudioManager::Play(Sound, AudioContext::Default(), true);
    co_return;
}

} // namespace durnhold::tutorial::actions
