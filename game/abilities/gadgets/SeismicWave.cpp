/*
 * Holds the steps of a wave as stateless functions: Play starts effect and sound and tells the
 * caller how long to wait, Stop ends the effect, and Strike damages the blocks. The caller keeps
 * the effect reference and the cell list between calls.
 */
#include "game/abilities/gadgets/SeismicWave.h"

#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/audio/AdvancedAudioManager.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/wall/branches/DungeonBranchEntity.h"
#include "game/wall/branches/DungeonBranchEntityExtensions.h"
#include "game/wall/loot/ResourceEntity.h"
#include "game/wall/world/WorldEntity.h"

namespace durnhold {

float SeismicWave::Play(engine::Ref<engine::ParticleSystem>& particle, InjectedCreatingPrefabsFactory* factory,
                        const engine::templates::Template* wave, engine::Vec2 at, const AudioClipContext& sound)
{
    // While the caller's reference is alive the effect is reused, and the wave template passed in
    // is not looked at.
    if (!particle && wave && factory)
        particle = factory->Instantiate<engine::ParticleSystem>(*wave, at, 0.0f);
    AdvancedAudioManager::Play(sound);
    engine::ParticleSystem* effect = particle.Get();
    if (!effect)
        return 0.0f;
    // A reused effect still stands where the previous wave left it, so it is moved before it
    // plays.
    effect->Owner().SetPosition(at);
    effect->Play();
    return effect->Settings().StartLifetime;
}

void SeismicWave::Stop(const engine::Ref<engine::ParticleSystem>& particle)
{
    if (engine::ParticleSystem* effect = particle.Get())
        effect->Stop();
}

void SeismicWave::Strike(WorldEntity* world, std::vector<engine::Vec3Int>& blockPositions, engine::Vec2 at, int radius,
                         bool isStopIfUnbreakableBlock, int damage)
{
    // Cleared before the branch check, so a strike without a branch leaves an empty list and not
    // the cells of an earlier wave.
    blockPositions.clear();
    DungeonBranchEntity* branch = world ? world->CurrentBranch() : nullptr;
    if (!branch)
        return;
    auto loot = DungeonBranchEntityExtensions::DestroyPerRadius(*branch, blockPositions, at, radius, isStopIfUnbreakableBlock,
                                                                damage, /*additiveLootQuantity*/ 0);
    if (!loot.empty()) {
        // world needs no check here, because a branch was obtained from it.
        auto& resources = world->LevelResources();
        resources.insert(resources.end(), loot.begin(), loot.end());
    }
}

} // namespace durnhold
