#pragma once
// Builds the model of the whole wall for one run from the world's designer data and the chosen profile:
// gathers the run's relic pool and wow locations, then generates the tiers from the middle one outwards,
// the lower half laid downwards and the upper half upwards, so the tiers nearest the start have the first
// claim on relics, wow locations and story groups. A tier that fails is logged and left out.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "game/worldgen/generation/GenerationProfile.h"
#include "game/worldgen/metadata/WorldMetadata.h"

namespace durnhold {

class DraggingRelicDescription;
class LocationDescription;
class ProfileEntity;
class TierDescription;
class WorldDescription;

class WorldGenerator {
public:
    // The whole run's model. All work happens inside the call on the calling thread (each tier's branches
    // on pool threads while it waits), so the task is complete when returned. It fails, after logging the
    // cause, when the model has no tier to start the run in; a caller never waits for a wall that cannot
    // come. The seed comes from the process's fresh seeds, so --seed reproduces the world.
    static engine::async::Task<WorldMetadata> CreateMetadata(const WorldDescription& world, GenerationProfile profile);
    static engine::async::Task<WorldMetadata> CreateMetadata(const WorldDescription& world, GenerationProfile profile, std::uint64_t seed);
    // For the chosen profile, whose story notes, found relics and start rooms generation reads and writes;
    // a null profile generates as if nothing was read or found.
    static engine::async::Task<WorldMetadata> CreateMetadata(const WorldDescription& world, ProfileEntity* profile);

    // The same, handing back whatever was generated: with the same seed, designer data and profile the
    // model is the same, whatever the number of threads.
    static WorldMetadata Generate(const WorldDescription& world, const GenerationProfile& profile, std::uint64_t seed);

    // The relics of every biome, wow location and wow room, each once and none the profile has found; the
    // wow locations of every entry, each once. In the world's tier order and each tier's entry order.
    static void GatherRelicPool(const WorldDescription& world, const GenerationProfile& profile,
                                std::vector<const DraggingRelicDescription*>& pool, std::vector<const LocationDescription*>& wowLocations);

    // The world's tiers from the lowest up (null entries dropped).
    static std::vector<const TierDescription*> SortTiers(const WorldDescription& world);

    // The tier the run starts in: the first whose rows strictly span row 0; -1 when there is none.
    static int StartingTierIndex(const WorldMetadata& model);
    static bool SpansRowZero(engine::Vec2Int borders) { return borders.x < 0 && borders.y > 0; }

    // Why the model has no starting tier, for the error line and the failed task; empty when it has one.
    static std::string MissingStartCause(const WorldDescription& world, const WorldMetadata& model);
};

} // namespace durnhold
