/*
 * Gathers the relics and wow locations the run may use, sorts the tiers by their rows, draws their
 * seeds, and generates them one after another into slots that are then packed and sorted into the
 * model. Run carries the lists the tiers share: what one tier takes, a later one no longer finds,
 * so the gathering must come before the walk and the walk's order is part of the result. A failure
 * inside a tier ends in the log and an empty slot; a model without a starting tier becomes an
 * exception only in CreateMetadata.
 */
#include "game/worldgen/generation/WorldGenerator.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <stdexcept>

#include "engine/core/Random.h"
#include "game/core/log/Log.h"
#include "game/core/profile/ProfileEntity.h"
#include "game/core/utils/CollectionsExtensions.h"
#include "game/worldgen/generation/TierGenerator.h"
#include "game/worldgen/settings/StoryLocationsHandler.h"
#include "game/worldgen/settings/WorldDescription.h"

namespace durnhold {
namespace {

// Tiers do not overlap (the world asset reports those that do), so ordering by the lowest row, then the
// highest, puts a tier before every tier whose lowest row is at or above its highest.
bool Below(engine::Vec2Int a, engine::Vec2Int b) { return a.x != b.x ? a.x < b.x : a.y < b.y; }

// Null, repeated and already found relics are dropped here, so callers pass whatever the designer
// data holds. The linear search keeps the pool in order of first meeting.
void AddRelic(const DraggingRelicDescription* relic, const GenerationProfile& profile, std::vector<const DraggingRelicDescription*>& pool)
{
    if (!relic || std::find(pool.begin(), pool.end(), relic) != pool.end() || profile.IsLocked(relic->Name))
        return;
    pool.push_back(relic);
}

struct Run {
    explicit Run(const GenerationProfile& profile) : Profile(profile) {}

    // Borrowed: the Run lives on Generate's stack, inside the lifetime of the profile its caller
    // passed.
    const GenerationProfile& Profile;
    std::vector<const DraggingRelicDescription*> Pool;
    std::vector<const LocationDescription*> OpenWowLocations;
    std::vector<const StoryLocationsHandler*> RunUsed;
    std::vector<std::uint64_t> Seeds;               // per sorted tier index
    std::vector<std::unique_ptr<TierMetadata>> Slots; // per sorted tier index; empty for a tier left out
    int Count = 0;
};

engine::async::Task<void> GenerateTier(Run& run, const TierDescription* tier, int index)
{
    // Integer division gives the middle tier of an odd count to the upper half: of 5 tiers,
    // indices 0 and 1 go down and 2, 3 and 4 go up.
    const bool down = index < run.Count / 2;
    try {
        TierMetadata result = TierGenerator::CreateMetadata(*tier, down, run.Profile, run.OpenWowLocations, run.Pool, run.RunUsed,
                                                            run.Seeds.at(static_cast<size_t>(index)));
        result.ToDown = down;
        // A tier without biomes leaves its slot empty just as a thrown one does, but without an
        // error line.
        if (!result.Biomes.empty())
            run.Slots.at(static_cast<size_t>(index)) = std::make_unique<TierMetadata>(std::move(result));
    } catch (const std::exception& e) {
        Log::e("Error generation " + tier->Name + " tier:");
        Log::e(e.what());
    } catch (...) {
        Log::e("Error generation " + tier->Name + " tier:");
        Log::e("unknown failure");
    }
    co_return;
}

} // namespace

void WorldGenerator::GatherRelicPool(const WorldDescription& world, const GenerationProfile& profile,
                                     std::vector<const DraggingRelicDescription*>& pool,
                                     std::vector<const LocationDescription*>& wowLocations)
{
    for (const TierDescription* tier : world.Tiers) {
        if (!tier)
            continue;
        for (const BiomeSpawnSettings& entry : tier->Biomes) {
            if (entry.Biome)
                for (const DraggingRelicDescription* relic : entry.Biome->Relics)
                    AddRelic(relic, profile, pool);
            if (entry.WowLocation && std::find(wowLocations.begin(), wowLocations.end(), entry.WowLocation) == wowLocations.end()) {
                wowLocations.push_back(entry.WowLocation);
                for (const DraggingRelicDescription* relic : entry.WowLocation->Relics)
                    AddRelic(relic, profile, pool);
            }
            for (const LocationDescription* room : entry.WowRooms)
                if (room)
                    for (const DraggingRelicDescription* relic : room->Relics)
                        AddRelic(relic, profile, pool);
        }
    }
}

std::vector<const TierDescription*> WorldGenerator::SortTiers(const WorldDescription& world)
{
    std::vector<const TierDescription*> sorted;
    for (const TierDescription* tier : world.Tiers)
        if (tier)
            sorted.push_back(tier);
    // The sort is stable so that tiers with equal rows keep the world's order; the position in
    // this list picks a tier's seed, slot and direction.
    std::stable_sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return Below(a->Position, b->Position); });
    return sorted;
}

int WorldGenerator::StartingTierIndex(const WorldMetadata& model)
{
    for (size_t i = 0; i < model.Tiers.size(); ++i)
        if (SpansRowZero(model.Tiers[i].Borders))
            return static_cast<int>(i);
    return -1;
}

std::string WorldGenerator::MissingStartCause(const WorldDescription& world, const WorldMetadata& model)
{
    if (StartingTierIndex(model) >= 0)
        return {};
    // The designer's rows are searched here, not the model's: a tier at (-10, 10) that is absent
    // from the model gives the first message, while (-10, 0) does not span row 0 and is passed
    // over.
    for (const TierDescription* tier : SortTiers(world))
        if (SpansRowZero(tier->Position))
            return "World generation: the starting tier " + tier->Name + " was not generated, so the run has no tier to start in";
    return "World generation: no tier spans row 0, so the run has no tier to start in";
}

WorldMetadata WorldGenerator::Generate(const WorldDescription& world, const GenerationProfile& profile, std::uint64_t seed)
{
    Run run(profile);
    GatherRelicPool(world, profile, run.Pool, run.OpenWowLocations);
    std::vector<const TierDescription*> sorted = SortTiers(world);
    run.Count = static_cast<int>(sorted.size());
    engine::Random seeds(seed);
    // Seeds are drawn before the walk and by sorted index, so a tier's seed depends neither on the
    // order of generation nor on another tier failing.
    for (int i = 0; i < run.Count; ++i)
        run.Seeds.push_back((static_cast<std::uint64_t>(seeds.NextUInt()) << 32) | seeds.NextUInt());
    // GenerateTier stores its result with at(index), so the slots must exist before the walk
    // starts.
    CollectionsExtensions::Init(run.Slots, run.Count);

    // Each tier's task is complete when it returns; the walk only keeps the centre-out order.
    engine::async::Task<void> walk =
        CollectionsExtensions::RubicForTask(sorted, [&run](const TierDescription* tier, int index) { return GenerateTier(run, tier, index); });
    walk.Result();

    // The loop below dereferences the slots without a check, so the empty ones of left-out tiers
    // must be gone by then. From here on a slot's index need not match its tier's index in sorted.
    CollectionsExtensions::Restore(run.Slots);
    WorldMetadata model;
    model.Tiers.reserve(run.Slots.size());
    for (auto& slot : run.Slots)
        model.Tiers.push_back(std::move(*slot));
    // This orders by the generated borders, while SortTiers used the designer's rows.
    // StartingTierIndex answers with an index into this order.
    std::stable_sort(model.Tiers.begin(), model.Tiers.end(), [](const TierMetadata& a, const TierMetadata& b) { return Below(a.Borders, b.Borders); });

    std::string names;
    for (const TierMetadata& tier : model.Tiers)
        names += (names.empty() ? "" : ", ") + tier.Name;
    Log::i(names);

    // Only logged, as Generate hands back even a model without a start; CreateMetadata repeats the
    // check and throws.
    if (const std::string cause = MissingStartCause(world, model); !cause.empty())
        Log::e(cause);
    return model;
}

engine::async::Task<WorldMetadata> WorldGenerator::CreateMetadata(const WorldDescription& world, GenerationProfile profile)
{
    return CreateMetadata(world, profile, CollectionsExtensions::FreshSeed());
}

engine::async::Task<WorldMetadata> WorldGenerator::CreateMetadata(const WorldDescription& world, ProfileEntity* profile)
{
    return CreateMetadata(world, profile ? GenerationProfile::Of(*profile) : GenerationProfile{});
}

engine::async::Task<WorldMetadata> WorldGenerator::CreateMetadata(const WorldDescription& world, GenerationProfile profile, std::uint64_t seed)
{
    WorldMetadata model = Generate(world, profile, seed);
    if (StartingTierIndex(model) < 0)
        throw std::runtime_error(MissingStartCause(world, model));
    co_return model;
}

} // namespace durnhold
