/*
 * Allocates designer records and links them by raw pointers, so a test can hand generation a
 * complete setup. Each record comes from Make, which stores it in m_Owned and returns a reference
 * to fill in. Tests build from the inside out: sizes and rooms first, then a biome, an Entry, a
 * tier and a world. The pointers are valid only while the fixture lives. MakeRoom lays out the
 * cells for plain rooms and story locations alike.
 */
#pragma once
// Small designer data built in code for the generation tests: rectangular rooms, size classes, zones,
// biomes, biome entries, tiers and worlds, owned by the fixture. Names are set as loading would set them.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "game/core/data/Tag.h"
#include "game/worldgen/loot/DraggingRelicDescription.h"
#include "game/worldgen/loot/DraggingResourceDescription.h"
#include "game/worldgen/settings/BiomeDescription.h"
#include "game/worldgen/settings/StoryLocationsHandler.h"
#include "game/worldgen/settings/TierDescription.h"
#include "game/worldgen/settings/WorldDescription.h"

namespace durnhold::testsupport {

// A profile record with the three lists generation reads and writes.
struct TestProfile {
    std::vector<std::string> LastNoteKeys;
    std::vector<std::string> LockedGenerationRelics;
    std::vector<std::string> StartDungeonNames;
};

class GenerationFixture {
public:
    template <class T>
    T& Make()
    {
        // T must derive from engine::assets::Asset to fit into m_Owned. The reference is taken
        // before the move because owned is null afterwards; the object stays in place on the heap,
        // so the reference holds however many records follow.
        auto owned = std::make_unique<T>();
        T& ref = *owned;
        m_Owned.push_back(std::move(owned));
        return ref;
    }

    // A room of wall (1) around free cells (9), its enter (2) on the left wall at enterRow and its exit (3)
    // on the right wall at exitRow. Grid [column, row], row 0 at the bottom.
    template <class Room = RoomDescription>
    Room& MakeRoom(const std::string& name, int width, int height, int enterRow, int exitRow)
    {
        Room& room = Make<Room>();
        room.Name = name;
        // The order matters: the walls overwrite the edge of the fill, and the door codes
        // overwrite the walls. MakeRoom("Single", 6, 5, 1, 3) ends with 2 at (0, 1) and 3 at (5,
        // 3).
        room.RoomData = engine::Grid(width, height, 9);
        for (int x = 0; x < width; ++x) {
            room.RoomData.Set(x, 0, 1);
            room.RoomData.Set(x, height - 1, 1);
        }
        for (int y = 0; y < height; ++y) {
            room.RoomData.Set(0, y, 1);
            room.RoomData.Set(width - 1, y, 1);
        }
        room.RoomData.Set(0, enterRow, 2);
        room.RoomData.Set(width - 1, exitRow, 3);
        room.Size = {width, height};
        // Max lies one past the last cell: (6, 5) for a room whose top right cell is (5, 4).
        room.Max = room.Size;
        // The doors are held twice, as codes in the grid and as cells in these lists. A test that
        // edits one leaves the other as it was.
        room.Enters = {{0, enterRow, 0}};
        room.Exits = {{width - 1, exitRow, 0}};
        return room;
    }

    // Each call gives a new tag, and two tags with the same roomCount are still two different
    // sizes to the generator.
    RoomSizeTag& MakeSize(int roomCount)
    {
        RoomSizeTag& size = Make<RoomSizeTag>();
        size.RoomCount = roomCount;
        return size;
    }

    // Made on first use and then shared by the zones of this fixture, so zones differ in distances
    // and priorities, not in their block.
    BlockDescription& Block()
    {
        if (!m_Block)
            m_Block = &Make<BlockDescription>();
        return *m_Block;
    }

    // Adds one entry for each priority, all pointing to the shared block. An empty list gives a
    // zone without blocks.
    ZoneDescription& MakeZone(const std::string& name, int minDistance, int maxDistance, std::vector<float> priorities = {1.0f})
    {
        ZoneDescription& zone = Make<ZoneDescription>();
        zone.Name = name;
        zone.DistanceFromEnterPoint = {minDistance, maxDistance};
        for (float p : priorities)
            zone.Block.push_back({&Block(), p});
        return zone;
    }

    DraggingRelicDescription& MakeRelic(const std::string& name)
    {
        DraggingRelicDescription& relic = Make<DraggingRelicDescription>();
        relic.Name = name;
        return relic;
    }

    DraggingResourceDescription& MakeResource(const std::string& name)
    {
        DraggingResourceDescription& resource = Make<DraggingResourceDescription>();
        resource.Name = name;
        resource.ResourceTag = &Make<ResourceTag>();
        return resource;
    }

    // A biome with one room set per size, each holding the given rooms.
    BiomeDescription& MakeBiome(const std::string& name, const std::vector<std::pair<RoomSizeTag*, std::vector<RoomDescription*>>>& sets,
                                std::vector<ZoneDescription*> zones = {})
    {
        BiomeDescription& biome = Make<BiomeDescription>();
        biome.Name = name;
        biome.HPBlock1 = 3;
        biome.HPBlock2 = 4;
        biome.HPBlock3 = 6;
        for (const auto& [tag, rooms] : sets)
            biome.Sizes.push_back({tag, rooms});
        biome.Zones = std::move(zones);
        return biome;
    }

    // A biome of one single-room size class holding one room.
    BiomeDescription& MakeSimpleBiome(const std::string& name, RoomDescription& room, RoomSizeTag& size, std::vector<ZoneDescription*> zones = {})
    {
        return MakeBiome(name, {{&size, {&room}}}, std::move(zones));
    }

    // Generation needs three size entries, so one size fills all three: any draw gives its room
    // count and any slot its room set. The entry stores addresses, so biome and size must outlive
    // it.
    static BiomeSpawnSettings Entry(BiomeDescription& biome, float weight, RoomSizeTag& size)
    {
        BiomeSpawnSettings entry;
        entry.Biome = &biome;
        entry.Weight = weight;
        entry.RoomWeight = {{&size, 1.0f}, {&size, 1.0f}, {&size, 1.0f}};
        return entry;
    }

    TierDescription& MakeTier(const std::string& name, engine::Vec2Int rows, std::vector<BiomeSpawnSettings> entries, int gap = 2)
    {
        TierDescription& tier = Make<TierDescription>();
        tier.Name = name;
        tier.Position = rows;
        tier.Biomes = std::move(entries);
        tier.DistanceBetweenCaves = gap;
        return tier;
    }

    // A tier holding one small branch of its own biome.
    TierDescription& MakeSimpleTier(const std::string& name, engine::Vec2Int rows)
    {
        // The room and biome names derive from the tier's: "Up1" gives "Up1Room" and "Up1Biome",
        // so a branch can be traced back to its tier.
        RoomSizeTag& size = MakeSize(1);
        RoomDescription& room = MakeRoom(name + "Room", 6, 5, 2, 2);
        return MakeTier(name, rows, {Entry(MakeSimpleBiome(name + "Biome", room, size), 1.0f, size)});
    }

    WorldDescription& MakeWorld(std::vector<TierDescription*> tiers)
    {
        WorldDescription& world = Make<WorldDescription>();
        world.Tiers = std::move(tiers);
        return world;
    }

    StoryLocationsHandler& MakeHandler(float chance, bool canDouble, std::vector<StoryLocationDescription*> locations)
    {
        StoryLocationsHandler& handler = Make<StoryLocationsHandler>();
        handler.Chance = chance;
        handler.CanDoubleInRun = canDouble;
        handler.Locations = std::move(locations);
        return handler;
    }

    // Both doors are on row 2, so height must be at least 4 to keep them off the top corners.
    // MakeStory("Camp", 12, 9) is named "StoryCamp" and has its exit at (11, 2).
    StoryLocationDescription& MakeStory(const std::string& noteKey, int width = 6, int height = 5)
    {
        StoryLocationDescription& story = MakeRoom<StoryLocationDescription>("Story" + noteKey, width, height, 2, 2);
        story.NoteKey = noteKey;
        return story;
    }

private:
    std::deque<std::unique_ptr<engine::assets::Asset>> m_Owned;
    // Does not own the block: it points to a record in m_Owned and is null until Block is first
    // called.
    BlockDescription* m_Block = nullptr;
};

} // namespace durnhold::testsupport
