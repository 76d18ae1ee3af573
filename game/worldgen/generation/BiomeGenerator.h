#pragma once
// Turns one biome entry of a tier into one cave branch: draws its size class and one room per slot, copies
// each room with an enter and an exit, chains them into one grid and fills its zones.
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Random;
}

namespace durnhold {

class BiomeDescription;
class RoomDescription;
struct BiomeMetadata;
struct BiomeSpawnSettings;
struct RoomMetadata;

class BiomeGenerator {
public:
    // A branch without rooms when none could be drawn; rooms without grid and zones when the first room
    // has no rows. Throws on designer data that cannot generate (fewer than three size entries, a size
    // class with more rooms than entries, a room without enters or exits, a room outside the grid, a zone
    // without block types); the tier generation turns that into a failed tier.
    static BiomeMetadata CreateMetadata(const BiomeSpawnSettings& entry, const std::string& tierName, engine::Random& random);

    // Draws the size class from the first three RoomWeight entries and one room per slot: slot k takes the
    // room set of the k-th entry's size, whatever size was drawn.
    static void RollingRooms(const BiomeSpawnSettings& entry, BiomeMetadata& branch, const std::string& tierName, engine::Random& random);

    // A uniformly drawn room of the set, or a record without GridName when the set is empty.
    static RoomMetadata CreateRoomMetadata(const std::vector<RoomDescription*>& rooms, engine::Random& random);

    static void GenerateZones(BiomeMetadata& branch, const BiomeSpawnSettings& entry, engine::Random& random, const std::string& tierName);

    // A branch whose first room's grid name contains "Rock" (case-sensitive) is a start branch: the
    // profile keeps its room names. None for any other branch.
    static std::optional<std::vector<std::string>> StartDungeonNamesOf(const BiomeMetadata& branch);
};

} // namespace durnhold
