#pragma once
// What every seismic wave and blast shares (the shop's generator, the carried generator, the bomb):
// the wave's effect, made once and replayed where the wave starts, whose start lifetime is how long the
// wave takes; and the strike on the current cave branch, whose broken blocks' loot falls loose into the wall.
// Without a current branch nothing breaks.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class ParticleSystem;
namespace templates {
class Template;
}
} // namespace engine

namespace durnhold {

class InjectedCreatingPrefabsFactory;
class WorldEntity;
struct AudioClipContext;

class SeismicWave {
public:
    // Makes the effect on first use (through the factory, no parent), moves it to at, plays it and the sound;
    // answers the seconds the wave takes (0 without an effect).
    static float Play(engine::Ref<engine::ParticleSystem>& particle, InjectedCreatingPrefabsFactory* factory,
                      const engine::templates::Template* wave, engine::Vec2 at, const AudioClipContext& sound);
    static void Stop(const engine::Ref<engine::ParticleSystem>& particle);
    // Every breakable block of the current branch on the circle's cells takes damage; broken blocks' loot
    // goes to the world's loose loot. blockPositions is the caller's list, cleared and filled with the cells hit.
    static void Strike(WorldEntity* world, std::vector<engine::Vec3Int>& blockPositions, engine::Vec2 at, int radius,
                       bool isStopIfUnbreakableBlock, int damage);
};

} // namespace durnhold
