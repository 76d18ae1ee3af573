#pragma once
// A story room of a tier: its room, its note, and the tier's story loot (shared by every story room of the
// tier; it points into the tier description, which outlives the model).
#include <optional>
#include <string>
#include <vector>

#include "game/worldgen/metadata/RoomMetadata.h"

namespace durnhold {

class DraggingResourceDescription;

struct StoryRoomMetadata {
    int StartHeight = 0;               // wall row of the room's row 0; 0 until the layout places it
    std::optional<RoomMetadata> RoomData; // none when no story location was chosen
    std::string NoteKey;
    const std::vector<DraggingResourceDescription*>* Resource = nullptr;
    const std::vector<int>* ResourcesCount = nullptr;
    bool IsRelicPicked = false; // the room's relic was picked up in this run: no later build makes it again
};

} // namespace durnhold
