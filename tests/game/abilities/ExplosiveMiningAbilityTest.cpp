// Explosive mining in a headless run of the whole game: the rocket fired into a cave opened by docking breaks
// the blocks round the point it hits (a radius of 2.7 breaking as 2, drawn as 2.7) and the model reads their
// cells as free; an opening within the cooldown or in a story branch fires nothing; a rocket that meets no
// tile ends its flight quietly; the end of the run ends the flights.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Time.h"
#include "game/abilities/shop/ExplosiveMiningAbility.h"
#include "game/abilities/shop/ExplosiveMiningAbilityDescription.h"
#include "game/wall/wall/WallEntity.h"
#include "game/wall/blocks/BlockEntity.h"
#include "game/wall/branches/DungeonBranchEntity.h"
#include "game/wall/branches/StoryDungeonBranchEntity.h"
#include "game/wall/tier/TierEntity.h"
#include "game/wall/world/WorldEntity.h"
#include "game/worldgen/MetadataExtentions.h"
#include "game/worldgen/metadata/BiomeMetadata.h"
#include "tests/game/abilities/ShopAbilityRun.h"

namespace durnhold {
namespace {

class ExplosiveMiningAbilityTest : public shopabilitytest::ShopAbilityRun<ExplosiveMiningAbilityDescription> {
protected:
    // One number for all the tests here, and the story branch test depends on it: another seed may
    // give a first tier without a story room.
    ExplosiveMiningAbilityTest() : ShopAbilityRun(11) {}
    void SetUp() override
    {
        ShopAbilityRun::SetUp();
        // A failed assertion in the base's SetUp returns from that function only, so without this
        // check the lines below would use pointers that were never set.
        if (HasFatalFailure())
            return;
        world = &Resolve<WorldEntity>();
        mining = PlayerAbility<ExplosiveMiningAbility>();
        ASSERT_NE(mining, nullptr);
        // The run starts inside a branch, which the tests that break blocks rely on; the one about
        // a rocket away from a cave clears it itself.
        ASSERT_NE(world->CurrentBranch(), nullptr);
        game->Frames(1);
    }

    WorldEntity* world = nullptr;
    ExplosiveMiningAbility* mining = nullptr;
};

TEST_F(ExplosiveMiningAbilityTest, DockingFiresARocketWhoseExplosionOfTwoPointSevenBreaksAsTwoAndFreesTheCells)
{
    Tier(description->CooldownTag, 10.0f);
    Tier(description->ExplosionRadiusTag, 2.7f);
    Tier(description->DamageTag, 100.0f);
    EXPECT_EQ(mining->Activate(), 10.0f) << "the bar only reads the cooldown";
    EXPECT_EQ(mining->FlyingRockets(), 0u);
    // Docking opens the cave, and the opening is what fires; the other tests skip the machine and
    // call OnCaveOpening directly.
    spider->Docking();
    ASSERT_TRUE(Within(8.0, [&] { return mining->Explosions() == 1u; }));
    EXPECT_FLOAT_EQ(mining->LastExplosionRadius(), 2.7f) << "drawn with the whole radius";
    game->Frames(2);
    EXPECT_EQ(log->CountContaining("Audio (recorded): \"" + description->FlySound.Clip->Name() + "\" stopped"), 1u)
        << "the explosion ends the flight's sound";
    // Without this an explosion that broke nothing would pass, as the loop below would have no
    // cell to check.
    ASSERT_FALSE(mining->LastBlockPositions().empty());
    DungeonBranchEntity* branch = world->CurrentBranch();
    const engine::Vec3Int origin = branch->Origin();
    const engine::Vec2 centre = mining->LastExplosionCentre();
    const engine::Vec3Int middle = branch->GetCellPosition({centre.x, centre.y, 0.0f});
    for (engine::Vec3Int cell : mining->LastBlockPositions()) {
        SCOPED_TRACE(::testing::Message() << cell.x << ", " << cell.y);
        const int dx = cell.x - middle.x, dy = cell.y - middle.y;
        // Tells a radius of 2 from one of 2.7. A cell at (1, 1) gives 2, less than 4, and may
        // break; one at (2, 0) gives 4 and may not, though it would lie within 2.7 squared, 7.29.
        EXPECT_LT(dx * dx + dy * dy, 2 * 2) << "strictly within a radius of 2 cells";
        std::shared_ptr<BlockEntity> block;
        EXPECT_FALSE(branch->TryGetBlock(cell, block, false)) << "broken";
        ASSERT_NE(branch->Metadata(), nullptr);
        // Broken cells come in the wall's coordinates while the metadata counts from the branch's
        // origin, hence the subtraction. Despite its name, ContainsBlockId is what a cell holds
        // once its block is broken.
        EXPECT_EQ(branch->Metadata()->Blocks.At(cell.x - origin.x, cell.y - origin.y), MetadataExtentions::ContainsBlockId);
    }
    EXPECT_EQ(mining->FlyingRockets(), 0u);
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
}

TEST_F(ExplosiveMiningAbilityTest, AnOpeningWithinTheCooldownFiresNothingAndItCountsFromTheOpeningThatFired)
{
    Tier(description->CooldownTag, 10.0f);
    Tier(description->Speed, 0.0f); // it hangs where it was made, to be counted
    mining->OnCaveOpening();
    const double fired = mining->LastShotTime();
    EXPECT_NEAR(fired, engine::Time::TimeSinceStart(), 1e-6);
    game->Frames(50);
    mining->OnCaveOpening();
    // A refused opening leaves the time of the last shot alone; if it moved it, frequent openings
    // could put off the next rocket without end.
    EXPECT_EQ(mining->LastShotTime(), fired);
    ASSERT_TRUE(Within(1.0, [&] { return mining->FlyingRockets() == 1u; })) << "one flight, not two";
    description->Relic->CurrentTier = 0;
    // Waits out the 10 s first, so that the missing tier is the only reason left to refuse.
    ASSERT_TRUE(Within(12.0, [&] { return engine::Time::TimeSinceStart() > fired + 10.0; }));
    mining->OnCaveOpening();
    EXPECT_EQ(mining->LastShotTime(), fired) << "no tier, no shot";
    // The value is the same as before; what matters is that a tier counts as bought again after
    // CurrentTier was set to 0.
    Tier(description->CooldownTag, 10.0f);
    mining->OnCaveOpening();
    EXPECT_GT(mining->LastShotTime(), fired);
}

TEST_F(ExplosiveMiningAbilityTest, AnOpeningInAStoryBranchFiresNothingAndStartsNoCooldown)
{
    StoryDungeonBranchEntity* story = nullptr;
    for (const auto& branch : world->Wall()->CurrentTier()->Branches())
        if (auto* s = dynamic_cast<StoryDungeonBranchEntity*>(branch.get()))
            story = s;
    ASSERT_NE(story, nullptr) << "this seed's first tier holds a story room";
    Tier(description->CooldownTag, 10.0f);
    world->SetCurrentBranch(story);
    const double before = mining->LastShotTime();
    mining->OnCaveOpening();
    EXPECT_EQ(mining->LastShotTime(), before);
    // A rocket appears a little after the opening that fires it, within 1 s in the other tests.
    // These 60 frames of 0.02 s make 1.2 s, so a count of 0 means that none is on its way.
    game->Frames(60);
    EXPECT_EQ(mining->FlyingRockets(), 0u);
}

TEST_F(ExplosiveMiningAbilityTest, ARocketThatMeetsNoTileOrDoesNotMoveEndsItsFlightQuietlyAfterFiveSeconds)
{
    // With no cooldown the second speed can fire as soon as the first flight is over.
    Tier(description->CooldownTag, 0.0f);
    for (float speed : {0.0f, -0.2f}) {
        SCOPED_TRACE(speed);
        Tier(description->Speed, speed);
        mining->OnCaveOpening();
        ASSERT_TRUE(Within(1.0, [&] { return mining->FlyingRockets() == 1u; }));
        const double launched = engine::Time::TimeSinceStart();
        ASSERT_TRUE(Within(6.0, [&] { return mining->FlyingRockets() == 0u; }));
        // The launch is timed from when the rocket is first seen, which may be slightly late; 0.1
        // s allows for five frames.
        EXPECT_NEAR(engine::Time::TimeSinceStart() - launched, ExplosiveMiningAbility::MaxFlightTime, 0.1);
        EXPECT_EQ(mining->Explosions(), 0u) << "quietly";
    }
}

TEST_F(ExplosiveMiningAbilityTest, TheEndOfTheRunEndsTheFlights)
{
    Tier(description->CooldownTag, 0.0f);
    Tier(description->Speed, 0.0f);
    mining->OnCaveOpening();
    ASSERT_TRUE(Within(1.0, [&] { return mining->FlyingRockets() == 1u; }));
    mining->Dispose();
    // No frame runs after Dispose, so the flight has to be ended within the call itself.
    EXPECT_EQ(mining->FlyingRockets(), 0u);
    game->Frames(60);
    mining->OnCaveOpening();
    EXPECT_EQ(mining->FlyingRockets(), 0u);
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
}

TEST_F(ExplosiveMiningAbilityTest, ARocketExplodingAwayFromACaveBreaksNothing)
{
    Tier(description->CooldownTag, 0.0f);
    // Damage enough to break blocks, as in the docking test, so that an empty list comes from the
    // missing branch and not from a weak rocket.
    Tier(description->DamageTag, 100.0f);
    world->SetCurrentBranch(nullptr);
    ASSERT_EQ(world->CurrentBranch(), nullptr);
    mining->OnCaveOpening();
    ASSERT_TRUE(Within(8.0, [&] { return mining->Explosions() == 1u; })) << "it meets the wall's face";
    EXPECT_TRUE(mining->LastBlockPositions().empty());
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
}

TEST_F(ExplosiveMiningAbilityTest, EachFlightHasASoundOfItsOwnThatEndsWithIt)
{
    ASSERT_NE(description->FlySound.Clip, nullptr);
    ASSERT_TRUE(description->FlySound.InfinityLoop) << "the flight is heard until it ends";
    Tier(description->CooldownTag, 0.0f);
    Tier(description->Speed, 0.0f);
    const std::string stopped = "Audio (recorded): \"" + description->FlySound.Clip->Name() + "\" stopped";
    mining->OnCaveOpening();
    // Sets the flights 1 s apart. Each lasts 5 s, so they end at about 5 s and 6 s, which leaves a
    // second with exactly one rocket in the air to count the stopped sounds in.
    game->Frames(50);
    mining->OnCaveOpening();
    ASSERT_TRUE(Within(1.0, [&] { return mining->FlyingRockets() == 2u; }));
    ASSERT_TRUE(Within(5.0, [&] { return mining->FlyingRockets() == 1u; }));
    // The stop reaches the log a little after the flight ends.
    game->Frames(2);
    EXPECT_EQ(log->CountContaining(stopped), 1u) << "the first flight's end stops its own sound only";
    ASSERT_TRUE(Within(2.0, [&] { return mining->FlyingRockets() == 0u; }));
    game->Frames(2);
    EXPECT_EQ(log->CountContaining(stopped), 2u);
}

} // namespace
} // namespace durnhold
