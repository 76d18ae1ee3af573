/*
 * Deals the whole blast synchronously inside Execute, then returns the inherited death task, so
 * victims are hit before the enemy's colliders go off. Inject may supply a drawing store
 * beforehand; the blast works the same without one.
 */
#include "game/enemies/abilities/KamikazeDestroyAbility.h"

#include <array>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/log/Log.h"
#include "game/core/routines/CoroutineHelper.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/enemies/EnemyDescription.h"
#include "game/enemies/FoeEntity.h"
#include "game/enemies/abilities/StepFailure.h"
#include "game/enemies/descriptions/ContactVictims.h"
#include "game/units/IUnitEntity.h"
#include "game/units/health/HealthActions.h"
#include "game/worldgen/debug/GizmosRender.h"

namespace durnhold {

void KamikazeDestroyAbility::Inject(InjectedCreatingPrefabsFactory& factory)
{
    if (engine::di::Container* container = factory.Container())
        m_Gizmos = container->TryResolve<GizmosRender>();
}

engine::async::Task<void> KamikazeDestroyAbility::Execute(AiContext& context)
{
    IUnitEntity& unit = StepFailure::Require(context.Unit, context, StaticTypeName, "Unit");
    // The cast gives null for a missing description as well as for one of another type, so both
    // fail the step.
    const auto* enemy = dynamic_cast<const EnemyDescription*>(context.Description);
    if (!enemy)
        StepFailure::Throw(context, StaticTypeName, "Description", "the unit is not an enemy kind");
    const engine::Vec2 position = unit.Position();
    // Without a FoeEntity the damage falls back to tier 0.
    const int tier = context.FoeEntity ? context.FoeEntity->DamageTier() : 0;
    engine::PhysicsWorld* physics = engine::PhysicsWorld::Current();
    // The buffer is reused by each group, so the limit of 64 applies per group and not to the
    // blast as a whole.
    std::array<engine::Collider*, MaxVictims> found{};
    for (const MaskDamage& entry : Damages) {
        // With no physics world nothing is hit, yet the enemy still dies.
        const int count = physics ? physics->OverlapCircle(position, Radius, found, entry.Mask) : 0;
        ShowCircle(position);
        // A tier damage of 10 with a multiplier of 0.5 deals 5 to each victim found in this group.
        const float damage = enemy->GetDamage(tier) * entry.DamageMultiplier;
        for (int i = 0; i < count; ++i)
            if (found[static_cast<std::size_t>(i)])
                if (IHealthReceiver* victim = ContactVictims::VictimOf(*found[static_cast<std::size_t>(i)], position))
                    HealthActions::Damage(static_cast<IHealthTransmitter*>(this), victim, damage, position);
    }
    return DestroySelf(unit, *this);
}

void KamikazeDestroyAbility::ShowCircle(engine::Vec2 position)
{
    GizmosRender* gizmos = m_Gizmos.Get();
    if (!gizmos)
        return;
    gizmos->AddCircle(std::string(Name()), {position.x, position.y, 0.0f}, Radius, engine::Color{1.0f, 0.0f, 0.0f, 1.0f});
    // The timer captures this reference instead of the ability, and it is resolved again when the
    // timer fires because the store may be gone by then.
    engine::Ref<GizmosRender> held = m_Gizmos;
    CoroutineHelper::LaunchTimer(DebugCircleSeconds, [held] {
        Log::i("RemoveCircle");
        // The name has to equal the one Name() gave to AddCircle.
        if (GizmosRender* g = held.Get())
            g->RemoveCircle("KamikazeDestroyAbility");
    }, {}, {});
}

} // namespace durnhold
