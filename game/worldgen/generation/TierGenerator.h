#pragma once
// Turns one tier description into one generated tier: its cave branches, built in parallel from its biome
// entries, its story rooms, the wow locations and wow rooms of matching branches, the layout of branches
// and story rooms along the tier's rows from its starting border, and the relics of the branches' zones.
//
// The result depends only on the seed, the designer data, the profile and the run's lists, never on the
// number of threads: every branch attempt draws from its own source seeded from the tier's, the branches
// are listed in entry order, wow content goes to the first entry of a name in list order, and the start
// rooms of the profile are rewritten in list order after the loop.
#include <cstdint>
#include <string>
#include <vector>

#include "game/worldgen/generation/GenerationProfile.h"
#include "game/worldgen/metadata/TierMetadata.h"

namespace durnhold {

class DraggingRelicDescription;
class LocationDescription;
class StoryLocationsHandler;
class TierDescription;

class TierGenerator {
public:
    // The tier named so carries the story location whose note forces itself into the last branch.
    static constexpr const char* ForcedTierName = "Down4";
    // The most branches one biome entry may ask for; a larger (or not a number) weight fails the tier.
    static constexpr int MaxBranchesPerEntry = 1000;
    // Draws of a story room's branch index before any index is accepted.
    static constexpr int MaxStoryIndexTries = 99;

    // The run's lists, changed in place: the wow locations not yet placed, the relics not yet placed and
    // the story groups that cannot double and have given a room. Throws on designer data that cannot
    // generate; the world generator logs it and leaves the tier out.
    static TierMetadata CreateMetadata(const TierDescription& tier, bool down, const GenerationProfile& profile,
                                       std::vector<const LocationDescription*>& openWowLocations,
                                       std::vector<const DraggingRelicDescription*>& relicPool,
                                       std::vector<const StoryLocationsHandler*>& runUsed, std::uint64_t seed);

    // Whether branch u may carry a story room: its layout position (the heights, Size.y, of the branches
    // before it, each with its gap) is at least freq rows from that of every branch already chosen.
    static bool IsCanPlacedRoom(int u, const std::vector<int>& branchHeights, const std::vector<int>& chosen,
                                int distanceBetweenCaves, int freq);
};

} // namespace durnhold
