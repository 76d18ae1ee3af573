// The whole wall: the centre-out order of the tiers and their directions, the run's relic pool and wow
// locations, failing tiers, a wall without a tier to start in, the profile's start rooms, and the default
// world generated alike with one thread and with many.
#include <gtest/gtest.h>

#include <tbb/task_arena.h>

#include <set>
#include <stdexcept>

#include "engine/assets/AssetRegistry.h"
#include "engine/log/Log.h"
#include "game/GameAssetTypes.h"
#include "game/core/profile/ProfileEntity.h"
#include "game/worldgen/generation/WorldGenerator.h"
#include "tests/game/worldgen/generation/GenerationFixture.h"
#include "tests/game/worldgen/generation/ModelText.h"
#include "tests/support/TempDir.h"

namespace durnhold {
namespace {

using testsupport::GenerationFixture;
using Relics = std::vector<const DraggingRelicDescription*>;

// Runs the whole wall on small made-up tiers and judges it by the model, the profile and the
// captured log. The log is the only place where the order of generation shows, since the model
// lists its tiers from the lowest up.
class WorldGeneration : public ::testing::Test {
protected:
    WorldMetadata Generate(const WorldDescription& world, std::uint64_t seed = 9)
    {
        // The profile is wrapped anew for each call, so a test can change m_Profile between two
        // runs and the second one sees the change. Start rooms are written back into the same
        // object.
        return WorldGenerator::Generate(world, GenerationProfile::Of(m_Profile), seed);
    }

    // Tier i of n, 200 rows each, the middle one around row 0.
    TierDescription& Tier(int i, int n)
    {
        // The integer division picks the upper of two middle tiers when n is even. For n = 4, tier
        // 2 has rows -100 to 99 and tier 0 rows -500 to -301. Each tier ends one row below the
        // next, so exactly one of them spans row 0.
        const int low = (i - n / 2) * 200 - 100;
        return m_Data.MakeSimpleTier("T" + std::to_string(i), {low, low + 199});
    }

    // The tiers in the order they finished, by their "Generated relics in" lines.
    std::vector<std::string> Finished() const
    {
        // A relic line is this prefix, the tier's name, a space and then the relics, if there are
        // any. The name is cut out between the prefix and the next space, which works as long as
        // tier names have no space in them.
        const std::string prefix = "Generated relics in ";
        std::vector<std::string> names;
        for (const auto& line : m_Capture->Lines())
            if (line.text.rfind(prefix, 0) == 0)
                names.push_back(line.text.substr(prefix.size(), line.text.find(' ', prefix.size()) - prefix.size()));
        return names;
    }

    GenerationFixture m_Data;
    testsupport::TestProfile m_Profile;
    engine::ScopedCapture m_Capture;
};

TEST_F(WorldGeneration, TiersAreGeneratedFromTheMiddleOutwardsWithTheLowerHalfLaidDownwards)
{
    struct Case {
        int count;
        std::vector<std::string> order;
    };
    // After the middle tier, index count / 2, the order alternates between the next one above and
    // the next one below. With four tiers the upper side runs out first, so T1 and T0 follow each
    // other at the end.
    const Case cases[] = {{5, {"T2", "T3", "T1", "T4", "T0"}}, {4, {"T2", "T3", "T1", "T0"}}};
    for (const Case& c : cases) {
        std::vector<TierDescription*> tiers;
        for (int i = c.count - 1; i >= 0; --i) // the world lists them in any order
            tiers.push_back(&Tier(i, c.count));
        // Both cases use the names T0 to T3, so the lines of the first one would otherwise turn up
        // in the order of the second.
        m_Capture->Clear();
        const WorldMetadata model = Generate(m_Data.MakeWorld(tiers));
        EXPECT_EQ(Finished(), c.order);
        ASSERT_EQ(model.Tiers.size(), static_cast<size_t>(c.count));
        std::string names;
        for (int i = 0; i < c.count; ++i) {
            EXPECT_EQ(model.Tiers[i].Name, "T" + std::to_string(i)) << "sorted from the lowest up";
            // Tiers below the middle one are laid downwards, away from row 0; the middle one
            // itself is laid upwards.
            EXPECT_EQ(model.Tiers[i].ToDown, i < c.count / 2) << model.Tiers[i].Name;
            names += (i ? ", T" : "T") + std::to_string(i);
        }
        // The last line of a run lists the tiers that made it into the model, from the lowest up:
        // "T0, T1, T2, T3" for four.
        EXPECT_EQ(m_Capture->Lines().back().text, names);
        // Both counts start in tier 2: 5 / 2 and 4 / 2 are the same.
        EXPECT_EQ(WorldGenerator::StartingTierIndex(model), 2);
    }
}

TEST_F(WorldGeneration, AFailingTierIsLoggedAndLeftOutAndAnEmptyOneLeftOutQuietly)
{
    TierDescription& failing = Tier(0, 3);
    // The handler has no story location to offer, and with a Count of 1 the tier has to ask it for
    // one, which makes the generation of this tier throw.
    failing.StoryRooms.RoomType = {&m_Data.MakeHandler(1.0f, true, {})};
    failing.StoryRooms.Count = 1;
    TierDescription& empty = Tier(2, 3);
    // An entry with no size weights at all yields no branch, and a tier without branches is
    // dropped without an error. A list that is merely too short fails the tier instead, as the
    // start tier does in a later test.
    empty.Biomes[0].RoomWeight.clear();
    const WorldMetadata model = Generate(m_Data.MakeWorld({&failing, &Tier(1, 3), &empty}));
    ASSERT_EQ(model.Tiers.size(), 1u);
    EXPECT_EQ(model.Tiers[0].Name, "T1");
    const auto lines = m_Capture->Lines();
    size_t errors = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].severity != engine::Severity::Error)
            continue;
        ++errors;
        if (lines[i].text == "Error generation T0 tier:") {
            // The cause is expected in the line right after the heading. The check on the size
            // comes first so that a missing second line fails the test instead of reading past the
            // end.
            ASSERT_LT(i + 1, lines.size());
            EXPECT_EQ(lines[i + 1].severity, engine::Severity::Error);
            EXPECT_NE(lines[i + 1].text.find("has no locations"), std::string::npos) << lines[i + 1].text;
        }
    }
    EXPECT_EQ(errors, 2u) << "the two lines of the failing tier, none for the empty one";
    EXPECT_EQ(m_Capture->Count("Error generation T0 tier:"), 1u);
}

// Gathers without generating, to look at the pool before a tier has taken from it.
TEST_F(WorldGeneration, TheRelicPoolTakesEachRelicOnceAndNoneTheProfileHasFound)
{
    DraggingRelicDescription& shared = m_Data.MakeRelic("Shared");
    DraggingRelicDescription& found = m_Data.MakeRelic("Found");
    DraggingRelicDescription& altar = m_Data.MakeRelic("Altar");
    DraggingRelicDescription& key = m_Data.MakeRelic("Key");
    LocationDescription& shrine = m_Data.MakeRoom<LocationDescription>("Shrine", 6, 5, 2, 2);
    shrine.Relics = {&altar, &shared};
    LocationDescription& cache = m_Data.MakeRoom<LocationDescription>("Cache", 6, 5, 2, 2);
    cache.Relics = {&key};
    TierDescription& a = Tier(0, 2);
    TierDescription& b = Tier(1, 2);
    // A null entry in a biome's relics is skipped, as is a relic the profile has already found.
    a.Biomes[0].Biome->Relics = {&shared, &found, nullptr};
    a.Biomes[0].WowLocation = &shrine;
    a.Biomes[0].WowRooms = {&cache};
    b.Biomes[0].Biome->Relics = {&shared};
    // The second tier repeats a relic and the location of the first, so anything listed twice in
    // the results would come from here.
    b.Biomes[0].WowLocation = &shrine;
    m_Profile.LockedGenerationRelics = {"Found"};

    Relics pool;
    std::vector<const LocationDescription*> wow;
    WorldGenerator::GatherRelicPool(m_Data.MakeWorld({&a, &b}), GenerationProfile::Of(m_Profile), pool, wow);
    // The order is part of the result: the biome's own relics come first, then those of its wow
    // location, then those of its wow rooms. Shared appears in two biomes and in the shrine, and
    // keeps the place where it was met first.
    EXPECT_EQ(pool, (Relics{&shared, &altar, &key}));
    // Only wow locations go into this list. The cache is a wow room, so it adds its relic to the
    // pool but is not listed itself.
    EXPECT_EQ(wow, (std::vector<const LocationDescription*>{&shrine}));
}

// All three tiers offer the same relic and a zone open for it, so the first run shows that it can
// be placed. Without that, its absence from the second run would prove nothing.
TEST_F(WorldGeneration, AFoundRelicIsNeverPlaced)
{
    DraggingRelicDescription& found = m_Data.MakeRelic("Found");
    std::vector<TierDescription*> tiers;
    for (int i = 0; i < 3; ++i) {
        TierDescription& tier = Tier(i, 3);
        ZoneDescription& zone = m_Data.MakeZone("Z", 0, 40);
        zone.IsCanPlacingRelic = true;
        tier.Biomes[0].Biome->Zones = {&zone};
        tier.Biomes[0].Biome->Relics = {&found};
        tiers.push_back(&tier);
    }
    WorldDescription& world = m_Data.MakeWorld(tiers);
    Generate(world);
    EXPECT_EQ(m_Capture->Count("Generated relics in T1 Found"), 1u) << "the middle tier has the first claim";
    EXPECT_EQ(m_Capture->Count("Generated relics in T0 "), 1u) << "and the relic goes into one zone only";

    m_Profile.LockedGenerationRelics = {"Found"};
    // The first run logged the relic's name, which would spoil the count of zero at the end.
    m_Capture->Clear();
    const WorldMetadata model = Generate(world);
    for (const TierMetadata& tier : model.Tiers)
        for (const BiomeMetadata& branch : tier.Biomes) {
            EXPECT_FALSE(branch.IsContainsRelic);
            for (const ZoneMetadata& zone : branch.Zones)
                EXPECT_TRUE(zone.RelicName.empty());
        }
    EXPECT_EQ(m_Capture->CountContaining("Found"), 0u);
}

TEST_F(WorldGeneration, AWowLocationListedByTwoTiersGoesToTheOneGeneratedFirst)
{
    DraggingRelicDescription& altar = m_Data.MakeRelic("Altar");
    LocationDescription& shrine = m_Data.MakeRoom<LocationDescription>("Shrine", 6, 5, 2, 2);
    shrine.Relics = {&altar};
    TierDescription& low = Tier(0, 3);
    TierDescription& high = Tier(2, 3);
    for (TierDescription* tier : {&low, &high}) {
        tier->Biomes[0].WowLocation = &shrine;
        // The loop ends with the upper tier, so the shrine is left with that tier's size class.
        shrine.Tag = tier->Biomes[0].RoomWeight[0].Size;
    }
    low.Biomes[0].RoomWeight = high.Biomes[0].RoomWeight; // the same size class, so both branches match
    // The lower tier takes over the size class in both its entry and its biome. Otherwise the
    // shrine would not match it at all, and the test would pass without the order of the tiers
    // having decided anything.
    low.Biomes[0].Biome->Sizes[0].Tag = shrine.Tag;
    const WorldMetadata model = Generate(m_Data.MakeWorld({&low, &Tier(1, 3), &high}));
    ASSERT_EQ(model.Tiers.size(), 3u);
    EXPECT_FALSE(model.Tiers[0].Biomes[0].IsContainsWowLocation);
    EXPECT_TRUE(model.Tiers[2].Biomes[0].IsContainsWowLocation) << "order 1, 2, 0: the upper tier comes first";
    EXPECT_EQ(model.Tiers[2].Biomes[0].WowLocationRelicName, "Altar");
}

// Tells two causes apart: no tier lies around row 0, or the one that does has failed. Either way
// the error is logged once and also stored in the task, so a caller gets it as an exception when
// it asks for the result.
TEST_F(WorldGeneration, WithoutATierAroundRowZeroTheRunGetsAFailureInsteadOfAWall)
{
    struct Case {
        bool startFails;
        const char* cause;
    };
    const Case cases[] = {
        {false, "World generation: no tier spans row 0, so the run has no tier to start in"},
        {true, "World generation: the starting tier T1 was not generated, so the run has no tier to start in"},
    };
    for (const Case& c : cases) {
        TierDescription& start = Tier(1, 3);
        if (c.startFails)
            start.Biomes[0].RoomWeight.resize(2); // too few size entries: the tier fails
        else
            start.Position = {0, 199};          // touches row 0 but does not span it
        WorldDescription& world = m_Data.MakeWorld({&Tier(0, 3), &start, &Tier(2, 3)});
        m_Capture->Clear();
        auto task = WorldGenerator::CreateMetadata(world, GenerationProfile::Of(m_Profile), 4);
        // The work is over by the time CreateMetadata returns, so the result can be read at once.
        ASSERT_TRUE(task.IsCompleted()) << "nothing to wait for";
        EXPECT_TRUE(task.IsFaulted());
        try {
            task.Result();
            ADD_FAILURE() << "expected the task to fail";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), c.cause);
        }
        EXPECT_EQ(m_Capture->Count(c.cause), 1u);
    }

    // The control case: the same three tiers and the same seed, left unchanged, do give a wall, so
    // the failures above come from the changed start tier.
    auto good = WorldGenerator::CreateMetadata(m_Data.MakeWorld({&Tier(0, 3), &Tier(1, 3), &Tier(2, 3)}), GenerationProfile::Of(m_Profile), 4);
    ASSERT_TRUE(good.IsSucceeded());
    EXPECT_EQ(good.Result().Tiers.size(), 3u);
}

// The same rule as at generation, checked when the world is loaded. The load still returns the
// world; the problem is only reported, with the file and the field it concerns.
TEST(WorldDescriptionCheck, AWorldWithoutATierAroundRowZeroIsReportedOnLoad)
{
    ::testsupport::TempDir dir;
    // A tier from 0 to 100 starts on row 0 and does not reach below it, so it does not span the
    // row.
    dir.Write("Tiers/High.json", R"({"$type": "TierDescription", "Position": [0, 100]})");
    dir.Write("World.json", R"({"$type": "WorldDescription", "Tiers": ["Tiers/High"]})");
    engine::assets::AssetRegistry registry(dir.Path());
    // The registry has to know the types before the load, because the files name them in "$type".
    RegisterGameAssetTypes(registry);
    engine::ScopedCapture capture;
    EXPECT_NE(registry.Load<WorldDescription>("World"), nullptr);
    EXPECT_TRUE(capture->Contains(registry.FileFor("World") + ": field 'Tiers'"));
}

TEST_F(WorldGeneration, OnlyAFirstRoomNamedRockSomethingRewritesTheProfilesStartRooms)
{
    // The two names differ only in the case of the first letter, so the pair shows that the prefix
    // has to match exactly.
    for (const char* name : {"RockStart", "rockStart"}) {
        RoomSizeTag& two = m_Data.MakeSize(2);
        RoomSizeTag& second = m_Data.MakeSize(1);
        BiomeDescription& biome = m_Data.MakeBiome("Start", {{&two, {&m_Data.MakeRoom(name, 6, 5, 2, 2)}},
                                                             {&second, {&m_Data.MakeRoom("Tunnel", 6, 5, 2, 2)}}});
        BiomeSpawnSettings entry;
        entry.Biome = &biome;
        entry.Weight = 1;
        // The first size class holds all the weight, so the branch has to open with the room whose
        // name is being tested.
        entry.RoomWeight = {{&two, 1.0f}, {&second, 0.0f}, {&second, 0.0f}};
        // Set again in each pass, since the first one overwrites it. The old name makes an
        // untouched list distinguishable from a rewritten one.
        m_Profile.StartDungeonNames = {"Old"};
        Generate(m_Data.MakeWorld({&m_Data.MakeTier("Hub", {-50, 50}, {entry})}));
        const bool rewrites = std::string(name) == "RockStart";
        // A rewrite replaces the whole list and takes the names of both rooms in their order, not
        // just that of the first.
        EXPECT_EQ(m_Profile.StartDungeonNames, rewrites ? (std::vector<std::string>{name, "Tunnel"}) : (std::vector<std::string>{"Old"}))
            << name;
    }
}

// Goes through the entry point that takes a ProfileEntity and no seed, so whatever is expected
// here has to hold for every draw.
TEST_F(WorldGeneration, TheChosenProfileDrivesTheRun)
{
    DraggingRelicDescription& found = m_Data.MakeRelic("Found");
    TierDescription& hub = m_Data.MakeTier("Hub", {-50, 50}, {});
    RoomSizeTag& size = m_Data.MakeSize(1);
    ZoneDescription& zone = m_Data.MakeZone("Z", 0, 40);
    zone.IsCanPlacingRelic = true;
    BiomeDescription& biome = m_Data.MakeSimpleBiome("Start", m_Data.MakeRoom("RockStart", 12, 8, 2, 2), size, {&zone});
    biome.Relics = {&found};
    hub.Biomes = {GenerationFixture::Entry(biome, 1.0f, size)};
    WorldDescription& world = m_Data.MakeWorld({&hub});

    ProfileEntity profile("1", 0);
    profile.LockedGenerationRelics = {"Found"};
    auto task = WorldGenerator::CreateMetadata(world, &profile);
    ASSERT_TRUE(task.IsSucceeded());
    // Same world, two profiles: the relic is held back for the one that has found it and placed
    // for a null profile, so it is the profile and not the world that keeps it out.
    EXPECT_FALSE(task.Result().Tiers.at(0).Biomes.at(0).IsContainsRelic);
    // The run writes the start rooms into the entity that was passed in, so the caller's profile
    // is changed by generating.
    EXPECT_EQ(profile.StartDungeonNames, (std::vector<std::string>{"RockStart"}));

    auto unprofiled = WorldGenerator::CreateMetadata(world, static_cast<ProfileEntity*>(nullptr));
    ASSERT_TRUE(unprofiled.IsSucceeded());
    EXPECT_TRUE(unprofiled.Result().Tiers.at(0).Biomes.at(0).IsContainsRelic) << "nothing is found without a profile";
}

// Runs on the world in the content folder instead of made-up tiers, so a change to those assets
// can fail these tests without any change in the code.
class DefaultWorld : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterGameAssetTypes(m_Registry);
        m_World = m_Registry.Load<WorldDescription>("World/World");
        // A fatal failure in SetUp keeps gtest from running the test body, so the tests can use
        // m_World without checking it.
        ASSERT_NE(m_World, nullptr);
    }

    WorldMetadata Generate(int threads, std::uint64_t seed, testsupport::TestProfile& profile)
    {
        WorldMetadata model;
        // The profile is read and also written by the run. Callers pass a new one for each call,
        // or one run would feed its start rooms to the next.
        tbb::task_arena(threads).execute([&] { model = WorldGenerator::Generate(*m_World, GenerationProfile::Of(profile), seed); });
        return model;
    }

    engine::assets::AssetRegistry m_Registry{std::string(DURNHOLD_SOURCE_DIR) + "/content"};
    const WorldDescription* m_World = nullptr;
};

TEST_F(DefaultWorld, ASeededRunIsTheSameWithOneThreadAndWithEight)
{
    for (std::uint64_t seed : {1u, 77u}) {
        testsupport::TestProfile one, eight;
        // Both runs need equal profiles, as they are part of the input, but separate ones, as each
        // run writes to its own.
        one.LastNoteKeys = eight.LastNoteKeys = {"Note.OldCamp"};
        const std::string a = testsupport::ModelText(Generate(1, seed, one));
        const std::string b = testsupport::ModelText(Generate(8, seed, eight));
        EXPECT_EQ(one.StartDungeonNames, eight.StartDungeonNames);
        if (a == b)
            continue;
        // The texts are long, so only the part around the first difference is printed. The cut
        // begins after the line break before it; if there is none, rfind gives npos, and npos + 1
        // wraps to 0, the start of the text.
        size_t at = 0;
        while (at < a.size() && at < b.size() && a[at] == b[at])
            ++at;
        ADD_FAILURE() << "seed " << seed << ": the models part at\n" << a.substr(a.rfind('\n', at) + 1, 200) << "\nand\n"
                      << b.substr(b.rfind('\n', at) + 1, 200);
    }
}

TEST_F(DefaultWorld, EveryTierIsGeneratedAndEverythingStaysInsideItsTier)
{
    engine::ScopedCapture capture;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        testsupport::TestProfile profile;
        profile.LockedGenerationRelics = {"DashBoots"};
        const WorldMetadata model = Generate(8, seed, profile);
        // A tier that fails or has no branches is left out of the model, so equal counts mean that
        // all of them were generated.
        ASSERT_EQ(model.Tiers.size(), m_World->Tiers.size()) << "seed " << seed;
        ASSERT_EQ(model.Tiers[WorldGenerator::StartingTierIndex(model)].Name, "Hub");
        ASSERT_FALSE(profile.StartDungeonNames.empty());
        EXPECT_EQ(profile.StartDungeonNames.front(), "RockStart") << "the start branch of the hub";
        // One set for each seed: a relic may turn up again in another run, but not in two places
        // of the same wall, whichever tiers they are in.
        std::set<std::string> relics;
        for (const TierMetadata& tier : model.Tiers) {
            EXPECT_FALSE(tier.Biomes.empty());
            for (const BiomeMetadata& b : tier.Biomes) {
                EXPECT_GE(b.StartHeight, tier.Borders.x) << tier.Name << " " << b.Name;
                // Size.y is the branch's last row counted from its start, not its number of rows:
                // a branch with Size.y 9 that starts at 105 takes the 10 rows up to 114.
                EXPECT_LE(b.StartHeight + b.Size.y, tier.Borders.y) << tier.Name << " " << b.Name;
                std::vector<std::string> placed{b.WowLocationRelicName};
                for (const ZoneMetadata& zone : b.Zones)
                    placed.push_back(zone.RelicName);
                for (const std::string& name : placed) {
                    // An empty name means that the place holds no relic, and many places do, so
                    // these must not count as duplicates.
                    if (!name.empty()) {
                        EXPECT_TRUE(relics.insert(name).second) << name << " placed twice";
                    }
                }
            }
            for (const StoryRoomMetadata& room : tier.Rooms) {
                EXPECT_GE(room.StartHeight, tier.Borders.x) << tier.Name << " " << room.NoteKey;
                // A room's Size.y is its number of rows, so the last one is Size.y - 1 above the
                // start, unlike a branch's.
                EXPECT_LE(room.StartHeight + room.RoomData->Size.y - 1, tier.Borders.y) << tier.Name << " " << room.NoteKey;
            }
        }
        // Without a single relic the search for duplicates would pass on its own, so each run has
        // to place at least one.
        EXPECT_FALSE(relics.empty());
        EXPECT_EQ(relics.count("DashBoots"), 0u);
    }
    EXPECT_EQ(capture->CountSeverity(engine::Severity::Error), 0u);
}

} // namespace
} // namespace durnhold
