/*
 * Plays out an enemy's death as one coroutine: contacts end first, then come the death state, the
 * sound and the destruction. Execute does nothing but check the unit, and the work sits in a
 * static method that derived steps can call too.
 */
#include "game/enemies/abilities/DestroySelfAbility.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/core/audio/AdvancedAudioManager.h"
#include "game/core/contacts/CollisionTriggerBase.h"
#include "game/enemies/abilities/StepFailure.h"
#include "game/units/IUnitEntity.h"

namespace durnhold {
namespace {

void DisableColliders(engine::SceneObject& object)
{
    for (const auto& component : object.Components())
        if (auto* collider = dynamic_cast<engine::Collider*>(component.get()))
            collider->SetEnabled(false);
    // An inactive child is skipped with its whole subtree.
    for (engine::SceneObject* child : object.Children())
        if (child->ActiveSelf())
            DisableColliders(*child);
}

} // namespace

engine::async::Task<void> DestroySelfAbility::Execute(AiContext& context)
{
    return DestroySelf(StepFailure::Require(context.Unit, context, StaticTypeName, "Unit"), *this);
}

engine::async::Task<void> DestroySelfAbility::DestroySelf(IUnitEntity& unit, const DestroySelfAbility& self)
{
    if (const CollisionTriggerBase* trigger = unit.Collision()) {
        engine::SceneObject& owner = trigger->Owner();
        // Starting from the parent also reaches colliders on the trigger's siblings.
        DisableColliders(owner.Parent() ? *owner.Parent() : owner);
    }
    unit.SetState(self.AnimationTrigger, true);
    if (self.AwaitedSoundPlay > 0.0f)
        co_await engine::async::Delay(self.AwaitedSoundPlay);
    AdvancedAudioManager::Play(self.ClipContext, AudioContext(unit.Position(), /*is3D*/ true));
    // Both times count from the start: 0.5 and 0.2 wait 0.2 s, then 0.3 s; with 0.5 and 0.8 the
    // difference is negative and destruction follows the sound directly.
    if (self.AwaitedBetweenDestroy - self.AwaitedSoundPlay > 0.0f)
        co_await engine::async::Delay(self.AwaitedBetweenDestroy - self.AwaitedSoundPlay);
    unit.SetState(self.AnimationTrigger, false);
    unit.Destroy();
}

} // namespace durnhold
