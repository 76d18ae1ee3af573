#pragma once
// The room steps of branch generation: copying a designer room with one enter and one exit chosen, and
// chaining a branch's rooms left to right into one grid, each chosen exit opening into the next room.
#include <cstdint>

#include "engine/core/Grid.h"

namespace engine {
class Random;
}

namespace durnhold {

class RoomDescription;
struct BiomeMetadata;
struct RoomMetadata;

class MetadataCreatingExtensions {
public:
    // A copy of the room with a uniformly drawn enter, then exit. Enter and exit candidates that share
    // neither row nor column with the chosen one are walled up (1). Throws std::out_of_range for a room
    // without enter or exit candidates.
    static RoomMetadata CreateRoom(const RoomDescription& room, engine::Random& random);

    static void CopyDimensionalArray(const engine::Grid& source, engine::Grid& destination);

    // Sets the branch's Size from its rooms and returns the start offset (rows the first room is raised by
    // so no later room reaches below row 0), or -1 when the first room has no rows.
    static int CalculateRooms(BiomeMetadata& branch);

    // Lays the rooms into a new grid of Size + 1 and sets EnterHeight and ExitPos. A room reaching outside
    // the grid logs the combination and rethrows the std::out_of_range.
    static void CombineRooms(BiomeMetadata& branch, int startOffset);
};

} // namespace durnhold
