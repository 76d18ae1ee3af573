#pragma once
// One try at a story room of a tier: picks a story location from the tier's groups by chance, skipping
// notes the player has read and groups used up in the run or the tier, copies its room and prepares its
// cells. The tier named "Down4" first takes its fixed location as long as that note is unread.
#include <vector>

#include "game/worldgen/generation/GenerationProfile.h"

namespace engine {
class Random;
}

namespace durnhold {

class StoryLocationDescription;
class StoryLocationsHandler;
struct StoryRoomMetadata;
struct StoryRoomSpawnSettings;

class StoryRoomGenerator {
public:
    static constexpr int MaxPasses = 10;
    // Free cells nearer the exit than this (squared) stay free; the rest of the room becomes blocks.
    static constexpr int ExitClearingSquared = 16;

    // The run-used list holds the groups that cannot double and have given a room in this run; the
    // tier-used list every group that gave a room in this tier. Both only grow. The result has no RoomData
    // when no location was chosen. A group with no locations that passes its roll throws std::out_of_range.
    static StoryRoomMetadata CreateMetadata(const StoryRoomSpawnSettings& settings, const GenerationProfile& profile,
                                            std::vector<const StoryLocationsHandler*>& runUsed,
                                            std::vector<const StoryLocationsHandler*>& tierUsed, bool forced, engine::Random& random);

    struct Choice {
        const StoryLocationDescription* Location = nullptr;
        const StoryLocationsHandler* Handler = nullptr;
    };

    // The chance pick: up to MaxPasses passes over the groups in descending Chance (ties keep their order).
    static Choice CheckRoom(const StoryRoomSpawnSettings& settings, const GenerationProfile& profile,
                            const std::vector<const StoryLocationsHandler*>& runUsed,
                            const std::vector<const StoryLocationsHandler*>& tierUsed, engine::Random& random);

    static std::vector<const StoryLocationsHandler*> HandlerOrder(const StoryRoomSpawnSettings& settings);
};

} // namespace durnhold
