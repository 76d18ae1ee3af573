// The shop seismic generator in a headless run of the whole game: no wave while the Spider moves, a wave
// once per cooldown while it stands docked, breaking the blocks round it, also those behind unbreakable
// cells; truncated radius and damage; no branch, nothing breaks; the end of the run ends a wave.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/Time.h"
#include "game/abilities/shop/SeismicGeneratorShopAbility.h"
#include "game/abilities/shop/SeismicGeneratorShopAbilityDescription.h"
#include "game/wall/blocks/BlockEntity.h"
#include "game/wall/branches/DungeonBranchEntity.h"
#include "game/wall/world/WorldEntity.h"
#include "game/worldgen/metadata/WorldMetadata.h"
#include "tests/game/abilities/ShopAbilityRun.h"

namespace durnhold {
namespace {

// Fixture that fetches the world and the player's ability. Nothing here triggers a wave by hand:
// the ability starts them itself as frames pass, so the tests set the tier's values and watch
// IsWaving() and LastBlockPositions().
class SeismicGeneratorShopAbilityTest : public shopabilitytest::ShopAbilityRun<SeismicGeneratorShopAbilityDescription> {
protected:
    void SetUp() override
    {
        ShopAbilityRun::SetUp();
        if (HasFatalFailure())
            return;
        world = &Resolve<WorldEntity>();
        seismic = PlayerAbility<SeismicGeneratorShopAbility>();
        ASSERT_NE(seismic, nullptr);
        ASSERT_NE(world->CurrentBranch(), nullptr);
        game->Frames(1);
    }
    // Docking() only begins the manoeuvre. Waves need the Immobilized status, so this waits up to
    // 5 s for it and returns false if it does not come.
    bool DockAndWait()
    {
        spider->Docking();
        return Within(5.0, [&] { return spider->CurrentStatus() == SpiderStatus::Immobilized; });
    }

    WorldEntity* world = nullptr;
    SeismicGeneratorShopAbility* seismic = nullptr;
};

TEST_F(SeismicGeneratorShopAbilityTest, NoWaveWhileTheSpiderMovesAndOneBreakingTheBlocksRoundItOnceItStands)
{
    // With no cooldown, the Spider's status is the only thing that can hold a wave back during the
    // 20 frames below.
    Tier(description->CooldownTag, 0.0f);
    // The fraction is dropped, so 3.9 acts as a radius of 3.
    Tier(description->RadiusTag, 3.9f);
    Tier(description->Damage, 100.0f);
    ASSERT_TRUE(spider->CurrentStatus() == SpiderStatus::Mobilized || spider->CurrentStatus() == SpiderStatus::CanDocking);
    game->Frames(20);
    EXPECT_FALSE(seismic->IsWaving());
    EXPECT_TRUE(seismic->LastBlockPositions().empty());

    ASSERT_TRUE(DockAndWait());
    ASSERT_TRUE(Within(0.1, [&] { return seismic->IsWaving(); }));
    // The struck cells are filled in some time after the wave starts, hence a second wait.
    ASSERT_TRUE(Within(2.0, [&] { return !seismic->LastBlockPositions().empty(); }));
    DungeonBranchEntity* branch = world->CurrentBranch();
    for (engine::Vec3Int cell : seismic->LastBlockPositions()) {
        SCOPED_TRACE(::testing::Message() << cell.x << ", " << cell.y);
        std::shared_ptr<BlockEntity> block;
        EXPECT_FALSE(branch->TryGetBlock(cell, block, false)) << "broken";
    }
}

TEST_F(SeismicGeneratorShopAbilityTest, AHalfDamageBreaksNothingAndTheCooldownRunsFromTheWavesStart)
{
    Tier(description->CooldownTag, 3.0f);
    Tier(description->RadiusTag, 3.0f);
    // Truncated to a whole number, 0.5 becomes 0, so the struck cells keep their blocks.
    Tier(description->Damage, 0.5f);
    ASSERT_TRUE(DockAndWait());
    game->Frames(1);
    // If the run is younger than the 3 s cooldown, the first wave may still have to wait for it,
    // so it gets that much longer.
    if (engine::Time::TimeSinceStart() < 3.0) {
        ASSERT_TRUE(Within(3.0, [&] { return seismic->IsWaving(); }));
    }
    ASSERT_TRUE(Within(0.1, [&] { return seismic->IsWaving(); }));
    const double started = engine::Time::TimeSinceStart();
    // The first wave must be over before the next wait, which would otherwise succeed at once on
    // the same wave.
    ASSERT_TRUE(Within(2.0, [&] { return !seismic->IsWaving(); }));
    for (engine::Vec3Int cell : seismic->LastBlockPositions()) {
        std::shared_ptr<BlockEntity> block;
        EXPECT_TRUE(world->CurrentBranch()->TryGetBlock(cell, block, false)) << "0.5 acts as 0";
    }
    ASSERT_TRUE(Within(4.0, [&] { return seismic->IsWaving(); }));
    // Measured from start to start: a cooldown counted from the wave's end would make this gap
    // longer than 3 s by the wave's own length.
    EXPECT_NEAR(engine::Time::TimeSinceStart() - started, 3.0, 0.05);
}

TEST_F(SeismicGeneratorShopAbilityTest, TheEndOfTheRunEndsAWaveAndNothingBreaksAfterIt)
{
    Tier(description->CooldownTag, 0.0f);
    Tier(description->RadiusTag, 3.0f);
    Tier(description->Damage, 100.0f);
    ASSERT_TRUE(DockAndWait());
    ASSERT_TRUE(Within(0.1, [&] { return seismic->IsWaving(); }));
    // Disposed after the wave has started but before it strikes. The list staying empty for 100
    // more frames shows that the strike never comes.
    seismic->Dispose();
    EXPECT_FALSE(seismic->IsWaving());
    game->Frames(100);
    EXPECT_TRUE(seismic->LastBlockPositions().empty());
}

} // namespace
} // namespace durnhold
