// Loads every asset under content/ through the registry, as the game would, and fails on any error line;
// then checks the default world against the rules the generator relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "engine/assets/AssetRegistry.h"
#include "engine/log/Log.h"
#include "game/GameAssetTypes.h"
#include "game/worldgen/settings/BiomeDescription.h"
#include "game/worldgen/settings/StoryLocationsHandler.h"
#include "game/worldgen/settings/TierDescription.h"
#include "game/worldgen/settings/WorldDescription.h"

namespace durnhold {
namespace {

// Gives each test its own registry over the repository's content directory. The fixture is rebuilt
// for every test, so neither test relies on assets the other has loaded.
class ContentCheck : public ::testing::Test {
protected:
    // The asset types must be registered before the first Load, so this happens ahead of every
    // test body.
    void SetUp() override { RegisterGameAssetTypes(m_Registry); }

    engine::assets::AssetRegistry m_Registry{std::string(DURNHOLD_SOURCE_DIR) + "/content"};
};

TEST_F(ContentCheck, EveryAssetLoadsWithoutAnErrorLine)
{
    // The capture has to exist before the first load, or errors logged by early assets would be
    // missed.
    engine::ScopedCapture capture;
    const auto paths = m_Registry.ListAssets();
    // With no assets the loop below would have nothing to check and the test would pass for the
    // wrong reason.
    ASSERT_FALSE(paths.empty());
    for (const auto& path : paths)
        EXPECT_NE(m_Registry.Load(path), nullptr) << path;
    // A non-null result is not enough: an asset with a bad field still loads, with neutral values,
    // and only logs an error. The lines are joined so that one failure shows all of them.
    std::string errors;
    for (const auto& line : capture->Lines())
        if (line.severity == engine::Severity::Error)
            errors += line.text + "\n";
    EXPECT_TRUE(errors.empty()) << errors;
}

// The most rows a branch of this entry can take: each room adds at most its height, plus the grid's border
// rows and, for a branch with a relic-bearing wow location, the extra spacing on both sides.
int WorstBranchRows(const BiomeSpawnSettings& entry, int wowSpacing)
{
    int worst = 0;
    // Only the first three size entries are tried as the drawn size. The drawn entry gives the
    // number of rooms, but room k takes its height from entry k. With RoomCount 2 and tallest
    // rooms of 6 and 4 rows in entries 0 and 1, the branch needs 2 + 6 + 4 = 12 rows.
    for (size_t drawn = 0; drawn < 3 && drawn < entry.RoomWeight.size(); ++drawn) {
        const RoomSizeTag* size = entry.RoomWeight[drawn].Size;
        int rows = 2;
        for (int k = 0; k < size->RoomCount; ++k) {
            // The call to at() throws when RoomCount is larger than the number of entries, instead
            // of reading past the end.
            const auto* set = (*entry.Biome)[entry.RoomWeight.at(static_cast<size_t>(k)).Size];
            int tallest = 0;
            for (const RoomDescription* room : set ? set->Rooms : std::vector<RoomDescription*>{})
                tallest = std::max(tallest, room->Size.y);
            rows += tallest;
        }
        // A branch uses one drawn size, so the draws compete for the maximum and are not added up.
        worst = std::max(worst, rows);
    }
    return worst + (entry.WowLocation ? 2 * wowSpacing : 0);
}

TEST_F(ContentCheck, TheDefaultWorldKeepsTheGeneratorsRules)
{
    engine::ScopedCapture capture;
    const WorldDescription* world = m_Registry.Load<WorldDescription>("World/World");
    ASSERT_NE(world, nullptr);
    // Stops here on any load error, as the checks below follow pointers that a faulty asset may
    // leave null.
    ASSERT_EQ(capture->CountSeverity(engine::Severity::Error), 0u);

    // Sorts a copy, since the loaded world is const and its own tier order must stay as it is.
    std::vector<const TierDescription*> tiers(world->Tiers.begin(), world->Tiers.end());
    ASSERT_GE(tiers.size(), 9u);
    // Position holds a tier's lowest row in x and its highest in y, so the deepest tier comes
    // first. With nine tiers the middle one is index 4.
    std::sort(tiers.begin(), tiers.end(), [](auto* a, auto* b) { return a->Position.y < b->Position.y; });
    // The run starts in the tier spanning row 0, which must be the middle one: it is generated first.
    const TierDescription* middle = tiers[tiers.size() / 2];
    // The wall starts the run in the tier that spans row 0 strictly.
    EXPECT_LT(middle->Position.x, 0);
    EXPECT_GT(middle->Position.y, 0);
    EXPECT_EQ(tiers.front()->Name, "Down4");
    // Both bounds are inclusive here, so a neighbour that merely touches row 0 is counted too and
    // fails the check.
    EXPECT_EQ(std::count_if(tiers.begin(), tiers.end(), [](auto* t) { return t->Position.x <= 0 && t->Position.y >= 0; }), 1);

    // These gather facts over all tiers and are checked after the loop, because no single tier has
    // to satisfy them alone.
    std::set<std::string> sizeNames, blockKinds, resources, relics, rockRooms;
    bool startRoom = false, resourceVeins = false, voidVeins = false, nearZone = false, farZone = false, keys = false;
    for (const TierDescription* tier : tiers) {
        SCOPED_TRACE(tier->Name);
        EXPECT_GE(tier->Biomes.size(), 2u);
        EXPECT_NE(tier->WallTile, nullptr);
        int worstRows = 0, branches = 0;
        for (const BiomeSpawnSettings& entry : tier->Biomes) {
            ASSERT_NE(entry.Biome, nullptr);
            ASSERT_GE(entry.RoomWeight.size(), 3u);
            const BiomeDescription& biome = *entry.Biome;
            for (const auto& weight : entry.RoomWeight) {
                sizeNames.insert(weight.Size->AssetName());
                // Room k reads size entry k, so a RoomCount of 4 with three entries would ask for
                // an entry that does not exist.
                EXPECT_LE(weight.Size->RoomCount, static_cast<int>(entry.RoomWeight.size()));
                const auto* set = biome[weight.Size];
                ASSERT_NE(set, nullptr) << biome.Name << " has no rooms for " << weight.Size->AssetName();
                EXPECT_FALSE(set->Rooms.empty());
            }
            const auto* first = biome[entry.RoomWeight[0].Size];
            // all_of also holds for an empty list; the check above that each room set has rooms
            // keeps that from passing unnoticed.
            if (tier == middle && first && std::all_of(first->Rooms.begin(), first->Rooms.end(), [](auto* r) {
                    return r->Name.find("Rock") != std::string::npos;
                }))
                startRoom = true;
            // Names go into a set, so a room shared by several biomes counts once.
            for (const auto& set : biome.Sizes)
                for (const RoomDescription* room : set.Rooms)
                    if (room->Name.find("Rock") != std::string::npos)
                        rockRooms.insert(room->Name);
            for (const BlockDescription* b : {biome.UnbreakableBlock, biome.FirstBlock, biome.SecondBlock, biome.ThirdBlock, biome.EnterToDungeonBlock}) {
                ASSERT_NE(b, nullptr) << biome.Name;
                blockKinds.insert(b->AssetPath());
            }
            ASSERT_NE(biome.BaseResType, nullptr);
            ASSERT_NE(biome.RareResType, nullptr);
            resources.insert(biome.BaseResType->Name);
            resources.insert(biome.RareResType->Name);
            for (const auto* relic : biome.Relics)
                relics.insert(relic->Name);
            for (const auto* room : entry.WowRooms)
                for (const auto* relic : room->Relics)
                    keys = keys || relic->IsOnlyInProfile;
            for (const ZoneDescription* zone : biome.Zones) {
                ASSERT_NE(zone, nullptr);
                EXPECT_FALSE(zone->Block.empty());
                resourceVeins = resourceVeins || !zone->Resources.empty();
                voidVeins = voidVeins || !zone->Voids.empty();
                nearZone = nearZone || zone->MinDistanceFromEnterPoint() == 0;
                farZone = farZone || zone->MinDistanceFromEnterPoint() >= 30;
            }
            // A fractional weight is rounded up to cover the worst roll: 1.2 counts as two
            // branches.
            const int attempts = static_cast<int>(std::ceil(entry.Weight));
            worstRows += attempts * WorstBranchRows(entry, tier->AdditiveDistancePerWowLocation);
            branches += attempts;
        }
        // Each story room is charged with the height of the tallest location of any handler in the
        // tier.
        int storyRows = 0;
        for (const StoryLocationsHandler* handler : tier->StoryRooms.RoomType)
            for (const auto* location : handler->Locations)
                storyRows = std::max(storyRows, location->Size.y);
        // Every branch and story room with its gap must fit in the tier's rows, however the rolls fall.
        const int rows = worstRows + tier->StoryRooms.Count * storyRows + (branches + tier->StoryRooms.Count) * tier->DistanceBetweenCaves;
        // Both ends of Position belong to the tier, hence the + 1: a tier from -10 to 10 has 21
        // rows.
        EXPECT_LE(rows, tier->Position.y - tier->Position.x + 1);
    }
    // Compares the whole set, so a fourth size name fails just as a missing one does.
    EXPECT_EQ(sizeNames, (std::set<std::string>{"LargeRoomSize", "MediumRoomSize", "ShortRoomSize"}));
    EXPECT_TRUE(startRoom) << "the middle tier needs a start branch whose first room's grid name contains \"Rock\"";
    EXPECT_EQ(rockRooms.size(), 1u) << "only the start room may contain \"Rock\"";
    EXPECT_GE(blockKinds.size(), 5u);
    EXPECT_GE(resources.size(), 2u);
    EXPECT_GE(relics.size(), 2u);
    EXPECT_TRUE(keys);
    EXPECT_TRUE(resourceVeins && voidVeins && nearZone && farZone);
}

} // namespace
} // namespace durnhold
