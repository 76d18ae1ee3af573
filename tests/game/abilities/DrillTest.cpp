// The drill: how a tick's damage is shared, when a tick is spent, what the rays show, and when it does not
// start.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/wall/blocks/BlockEntity.h"
#include "game/wall/branches/BuildPacing.h"
#include "game/wall/branches/DungeonBranchEntity.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameAssetTypes.h"
#include "tests/game/abilities/ToolsRig.h"
#include "tests/support/TempDir.h"

namespace {

using durnhold::BlockEntity;
using durnhold::BuildPacing;
using durnhold::DungeonBranchEntity;

// All three block health fields of the biome get this value, so an expected health reads as Health
// minus the damage. It is large enough that no test here breaks a block.
constexpr int Health = 100;

// A 10 x 10 cave of nothing with: breakable blocks at (5, 5), (6, 5), (5, 6) and an unbreakable one at (6, 6)
// round the corner (6, 6); a breakable block at (2, 2); an unbreakable one at (2, 3).
class DrillTest : public ::testing::Test, public toolstest::ToolsRig {
protected:
    void SetUp() override
    {
        meta = Model(10, 10, 0, 0);
        for (engine::Vec2Int c : {engine::Vec2Int{5, 5}, {6, 5}, {5, 6}, {2, 2}})
            meta.Blocks.Set(c.x, c.y, 4);
        meta.Blocks.Set(6, 6, 1);
        meta.Blocks.Set(2, 3, 1);
        biome.HPBlock1 = biome.HPBlock2 = biome.HPBlock3 = Health;
        branch = Branch(meta);
        // The budget lets Init finish in this one call, as the assertion below requires. It is set
        // through a static function and would outlast the fixture, so it goes back to 0
        // afterwards.
        BuildPacing::SetBudget(1.0);
        auto build = branch->Init({});
        ASSERT_TRUE(build.IsCompleted());
        BuildPacing::SetBudget(0.0);
        worldEntity->SetCurrentBranch(branch.get());
        drillDescription.RayLayerMask = 1u << 15;
        drillDescription.DrillRadius = 0.2f;
        drillDescription.RayDistanceBase = 5.0f;
        Frames(3); // the tile collider is built, and time has begun
    }
    void TearDown() override
    {
        // The world entity lets go of the branch before it is disposed, so it does not keep a
        // pointer to a dead one.
        worldEntity->SetCurrentBranch(nullptr);
        branch->Dispose();
    }
    int HealthAt(int x, int y) const
    {
        std::shared_ptr<BlockEntity> block;
        // A cell without a block gives -1000, which no damage in these tests could produce, so a
        // missing block is not mistaken for a worn one.
        return branch->TryGetBlock({x, y, 0}, block, false) ? block->CurrentHealth() : -1000;
    }
    // Aims the gun from the point along the direction, as the aim would have.
    void AimFrom(engine::Vec2 at, engine::Vec2 direction)
    {
        holder->SetPosition(at);
        // The gun has an offset of its own from the holder; zeroing it makes the rays start
        // exactly at the given point.
        gun->Owner().SetLocalPosition({});
        gun->SetGunDirection(direction);
    }

    durnhold::BiomeMetadata meta;
    std::unique_ptr<DungeonBranchEntity> branch;
};

TEST_F(DrillTest, TheTicksDamageIsSharedByIntegerDivisionAfterTheModifier)
{
    struct Case {
        int damage;
        int modifier;
        int each;
    };
    // A damage of 7 over three blocks is 2 each, the remainder lost, and 2 over three is 0.
    // Modifier 1 doubles 7 to 14, which gives 4 each; modifier -1 leaves nothing.
    const std::vector<Case> cases = {{7, 0, 2}, {2, 0, 0}, {7, 1, 4}, {7, -1, 0}};
    // The blocks are not healed between cases, so the losses add up: 2, 2, 6 and 6 after the four
    // passes.
    int lost = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "damage " << c.damage << " modifier " << c.modifier);
        drillDescription.TakingBlockHealth = c.damage;
        auto drill = MakeDrill();
        drill->SetCustomDamageModifier(c.modifier);
        // True means that breakable blocks were reached, not that they lost health: it also holds
        // where each share is 0. The unbreakable block at the corner takes no share.
        EXPECT_TRUE(drill->TryDrilling({6.0f, 6.0f})) << "three blocks round the corner";
        lost += c.each;
        EXPECT_EQ(HealthAt(5, 5), Health - lost);
        EXPECT_EQ(HealthAt(6, 5), Health - lost);
        EXPECT_EQ(HealthAt(5, 6), Health - lost);
    }
}

TEST_F(DrillTest, ARayOnUnbreakableCellsStillSpendsTheTick)
{
    drillDescription.TakingBlockHealth = 5;
    drillDescription.DrillingTickRate = 4.0f;
    auto drill = MakeDrill();
    AimFrom({0.5f, 3.5f}, {1.0f, 0.0f});
    ASSERT_TRUE(drill->Gun());
    drill->StartDrilling();
    ASSERT_TRUE(drill->IsDrilling());
    // No frame runs until the end of the test, so the time stands still. That allows the exact
    // comparison with now + 0.25 and keeps the second Drill ahead of the next tick.
    const double now = engine::Time::TimeSinceLevelLoad();
    drill->Drill();
    EXPECT_DOUBLE_EQ(drill->NextDrillingTime(), now + 0.25) << "the next damage a quarter second later";
    // The same step again, the tick not yet due: the breakable block below is not touched.
    AimFrom({0.5f, 2.5f}, {1.0f, 0.0f});
    drill->Drill();
    EXPECT_EQ(HealthAt(2, 2), Health);
}

TEST_F(DrillTest, TwoRaysSharingABlockHitItTwiceInOneTick)
{
    drillDescription.TakingBlockHealth = 5;
    auto drill = MakeDrill();
    // Adds a second ray beside the first. The block's face is only 1.5 away, so a small angle
    // still lands on the same block.
    drill->UpdateRayAngle(1, 3.0f);
    ASSERT_EQ(drill->RayAngles().size(), 2u);
    AimFrom({0.5f, 2.5f}, {1.0f, 0.0f});
    drill->StartDrilling();
    drill->Drill();
    // Each ray deals its own 5 and the block is not counted once per tick, so it loses 10.
    EXPECT_EQ(HealthAt(2, 2), Health - 10);
}

TEST_F(DrillTest, ARayThatHitsNothingShowsItsFullLengthAndNoFlash)
{
    auto drill = MakeDrill();
    // The row at y = 8.5 holds no block, so the ray runs from x = 0.5 to 5.5, the full base
    // distance of 5.
    AimFrom({0.5f, 8.5f}, {1.0f, 0.0f});
    drill->StartDrilling();
    drill->Drill();
    engine::SceneObject* ray = gun->Owner().FindChild("Ray0");
    engine::SceneObject* flash = gun->Owner().FindChild("Flash0");
    EXPECT_TRUE(ray->GetComponent<engine::SpriteRenderer>()->Enabled());
    EXPECT_FLOAT_EQ(ray->GetComponent<engine::SpriteRenderer>()->Size().x, 5.0f);
    EXPECT_FALSE(flash->ActiveSelf());
    EXPECT_DOUBLE_EQ(drill->NextDrillingTime(), 0.0) << "no tick spent";

    AimFrom({0.5f, 2.5f}, {1.0f, 0.0f});
    // This second step takes effect with no time gone by, because the miss before it left the next
    // drilling time at 0.
    drill->Drill();
    // From x = 0.5 to the block's face at x = 2.0 is 1.5. The ray is cut there and the flash sits
    // at its end.
    EXPECT_NEAR(ray->GetComponent<engine::SpriteRenderer>()->Size().x, 1.5f, 1e-3f) << "to the block's face";
    EXPECT_TRUE(flash->ActiveSelf());
    EXPECT_NEAR(flash->Position().x, 2.0f, 1e-3f);
    drill->StopDrilling();
    EXPECT_FALSE(ray->GetComponent<engine::SpriteRenderer>()->Enabled()) << "released: the rays go";
    EXPECT_EQ(gun->State(), durnhold::DrillGun::DrillGunState::Free);
}

TEST_F(DrillTest, WithoutABranchAHitBreaksNothingAndSpendsTheTick)
{
    drillDescription.TakingBlockHealth = 5;
    auto drill = MakeDrill();
    // Only the world entity forgets the branch. Its tile collider is still there, so the ray hits
    // as before and just the lookup of the block fails; the fixture's own pointer still serves
    // HealthAt.
    worldEntity->SetCurrentBranch(nullptr);
    AimFrom({0.5f, 2.5f}, {1.0f, 0.0f});
    drill->StartDrilling();
    const double now = engine::Time::TimeSinceLevelLoad();
    drill->Drill();
    EXPECT_GT(drill->NextDrillingTime(), now);
    EXPECT_EQ(HealthAt(2, 2), Health);
}

TEST(DrillDescription, ARateNotAbove0IsReportedAndReadsAsThreeTicksASecond)
{
    for (const char* rate : {"0", "-2"}) {
        // A new folder and a new registry for each rate, so the second pass cannot be given the
        // asset loaded in the first.
        testsupport::TempDir data;
        data.Write("Data/Drill.json", std::string(R"({"$type": "DrillDescription", "DrillingTickRate": )") + rate + "}");
        engine::assets::AssetRegistry registry(data.Path());
        durnhold::RegisterGameAssetTypes(registry);
        engine::ScopedCapture log;
        const auto* drill = registry.Load<durnhold::DrillDescription>("Data/Drill");
        ASSERT_NE(drill, nullptr);
        EXPECT_FLOAT_EQ(drill->DrillingTickRate, 3.0f);
        // Exactly one error, naming both the asset and the field, so that whoever edits the data
        // can find the value.
        ASSERT_EQ(log->CountSeverity(engine::Severity::Error), 1u);
        EXPECT_NE(log->Lines()[0].text.find("Data/Drill"), std::string::npos);
        EXPECT_NE(log->Lines()[0].text.find("field 'DrillingTickRate'"), std::string::npos) << log->Lines()[0].text;
    }
}

TEST_F(DrillTest, ARestrictedHeroDoesNotDrillAndAFreeOneDoes)
{
    auto drill = MakeDrill();
    // The fixture itself is the player's subscriber here. Taking it away restricts the hero, and
    // putting it back frees him for the second push.
    player->Unsubscribe(this);
    aim.primaryPush.Raise();
    EXPECT_FALSE(drill->IsDrilling()) << "held by another part, or seated in the Spider";
    player->Subscribe(this);
    aim.primaryPush.Raise();
    EXPECT_TRUE(drill->IsDrilling());
    EXPECT_EQ(gun->State(), durnhold::DrillGun::DrillGunState::Drilling);
    aim.primaryRelease.Raise();
    EXPECT_FALSE(drill->IsDrilling());
}

} // namespace
