/*
 * Fills two registries in one call: the descriptions and the IsAbilityUnlocked condition go into
 * the asset registry the caller passes, the components into the one that ComponentRegistry::Main()
 * returns. No call here uses the result of another.
 */
#include "game/hero/HeroAssetTypes.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/templates/ComponentRegistry.h"
#include "game/hero/InputMovingSound.h"
#include "game/hero/PlayerDescription.h"
#include "game/hero/conditions/IsAbilityUnlocked.h"
#include "game/hero/UnitMovingHandlerAnimation.h"
#include "game/hero/talents/AbilityDescription.h"
#include "game/hero/talents/BranchDescription.h"
#include "game/hero/talents/RelicAbilityDescription.h"
#include "game/hero/talents/TalentDescription.h"
#include "game/hero/talents/TalentTreeDescription.h"
#include "game/hero/triggers/UnsubscribePlayerTriggerView.h"

namespace durnhold {

void RegisterHeroAssetTypes(engine::assets::AssetRegistry& registry)
{
    registry.RegisterType<PlayerDescription>();
    registry.RegisterType<AbilityDescription>();
    registry.RegisterType<IsAbilityUnlocked>();
    registry.RegisterType<RelicAbilityDescription>();
    registry.RegisterType<TalentTreeDescription>();
    registry.RegisterType<BranchDescription>();
    registry.RegisterType<TalentDescription>();
    // Bound by reference, so the registrations land in the shared registry itself and not in a
    // copy. The caller does not choose this registry, unlike the one for the asset types.
    auto& components = engine::templates::ComponentRegistry::Main();
    components.Register<UnitMovingHandlerAnimation>();
    components.Register<UnsubscribePlayerTriggerView>();
    components.Register<InputMovingSound>();
}

} // namespace durnhold
