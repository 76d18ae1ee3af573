#include "game/worldgen/generation/StoryRoomGenerator.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Random.h"
#include "game/core/log/Log.h"
#include "game/worldgen/MetadataExtentions.h"
#include "game/worldgen/generation/MetadataCreatingExtensions.h"
#include "game/worldgen/metadata/StoryRoomMetadata.h"
#include "game/worldgen/settings/StoryLocationsHandler.h"
#include "game/worldgen/settings/StoryRoomSpawnSettings.h"

namespace durnhold {
namespace {

bool Contains(const std::vector<const StoryLocationsHandler*>& list, const StoryLocationsHandler* handler)
{
    return std::find(list.begin(), list.end(), handler) != list.end();
}

// The player has read the location's note, or its first dialog.
bool IsRead(const StoryLocationDescription& location, const std::vector<std::string>& keys)
{
    for (const std::string& key : keys) {
        if (key == location.NoteKey)
            return true;
        if (!location.DialogsKeys.empty() && key == location.DialogsKeys.front().Key)
            return true;
    }
    return false;
}

bool HasForcedNote(const GenerationProfile& profile)
{
    if (!profile.LastNoteKeys)
        return false;
    const auto& keys = *profile.LastNoteKeys;
    return std::find(keys.begin(), keys.end(), StoryLocationDescription::ForcedNoteKey) != keys.end();
}

} // namespace

std::vector<const StoryLocationsHandler*> StoryRoomGenerator::HandlerOrder(const StoryRoomSpawnSettings& settings)
{
    std::vector<const StoryLocationsHandler*> order;
    for (const StoryLocationsHandler* handler : settings.RoomType)
        if (handler)
            order.push_back(handler);
    std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->Chance > b->Chance; });
    return order;
}

StoryRoomGenerator::Choice StoryRoomGenerator::CheckRoom(const StoryRoomSpawnSettings& settings, const GenerationProfile& profile,
                                                         const std::vector<const StoryLocationsHandler*>& runUsed,
                                                         const std::vector<const StoryLocationsHandler*>& tierUsed,
                                                         engine::Random& random)
{
    const auto order = HandlerOrder(settings);
    for (int pass = 0; pass < MaxPasses; ++pass)
        for (const StoryLocationsHandler* handler : order) {
            if (!handler->CanDoubleInRun && (Contains(runUsed, handler) || Contains(tierUsed, handler)))
                continue;
            if (random.NextDouble() > handler->Chance)
                continue;
            if (handler->Locations.empty())
                throw std::out_of_range("Story group " + handler->AssetName() + " has no locations");
            const StoryLocationDescription* location =
                handler->Locations.at(static_cast<size_t>(random.Next(static_cast<int>(handler->Locations.size()))));
            if (!location)
                throw std::invalid_argument("Story group " + handler->AssetName() + " holds an empty location slot");
            if (!profile.LastNoteKeys) {
                Log::e("Profile is null");
                return {location, handler};
            }
            if (IsRead(*location, *profile.LastNoteKeys))
                continue;
            return {location, handler};
        }
    return {};
}

StoryRoomMetadata StoryRoomGenerator::CreateMetadata(const StoryRoomSpawnSettings& settings, const GenerationProfile& profile,
                                                     std::vector<const StoryLocationsHandler*>& runUsed,
                                                     std::vector<const StoryLocationsHandler*>& tierUsed, bool forced,
                                                     engine::Random& random)
{
    Choice choice;
    if (forced && HasForcedNote(profile)) {
        choice = CheckRoom(settings, profile, runUsed, tierUsed, random);
    } else if (forced) {
        for (const StoryLocationsHandler* handler : HandlerOrder(settings)) {
            for (const StoryLocationDescription* location : handler->Locations) {
                if (!location || location->NoteKey != StoryLocationDescription::ForcedNoteKey)
                    continue;
                if (Contains(tierUsed, handler))
                    choice = CheckRoom(settings, profile, runUsed, tierUsed, random);
                else
                    choice = {location, handler};
                if (choice.Location)
                    break;
            }
            if (choice.Location)
                break;
        }
    } else {
        choice = CheckRoom(settings, profile, runUsed, tierUsed, random);
    }

    StoryRoomMetadata record;
    if (!choice.Location)
        return record;
    record.RoomData = MetadataCreatingExtensions::CreateRoom(*choice.Location, random);
    record.NoteKey = choice.Location->NoteKey;
    record.Resource = &settings.Resources;
    record.ResourcesCount = &settings.ResourcesCounts;
    if (!choice.Handler->CanDoubleInRun)
        runUsed.push_back(choice.Handler);
    tierUsed.push_back(choice.Handler);

    // The room fills with blocks, leaving a clearing at its exit; its enter opens.
    RoomMetadata& room = *record.RoomData;
    const engine::Vec3Int exit = room.ExitPos;
    for (int i = 0; i < room.Blocks.Columns(); ++i)
        for (int j = 0; j < room.Blocks.Rows(); ++j) {
            const long long dx = i - exit.x, dy = j - exit.y, dz = exit.z;
            if (room.Blocks.At(i, j) == MetadataExtentions::ContainsBlockId && dx * dx + dy * dy + dz * dz > ExitClearingSquared)
                room.Blocks.Set(i, j, MetadataExtentions::FirstBlockId);
        }
    for (int i = 0; i < room.Blocks.Columns(); ++i)
        for (int j = 0; j < room.Blocks.Rows(); ++j)
            if (room.Blocks.At(i, j) == MetadataExtentions::EnterBlockId)
                room.Blocks.Set(i, j, MetadataExtentions::FirstBlockId);
    return record;
}

} // namespace durnhold
