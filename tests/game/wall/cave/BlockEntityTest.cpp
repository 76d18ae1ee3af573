// Breakable blocks: health, the crack stage and its turn toward the hitter, the ruin effect and sound of a
// death, the loot a block gives; area damage and its shelter behind unbreakable blocks; two loose items made
// at one point.
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/SpringJoint.h"
#include "engine/render/SpriteRenderer.h"
#include "game/wall/blocks/BlockEntity.h"
#include "game/wall/branches/DungeonBranchEntityExtensions.h"
#include "game/wall/loot/ResourceView.h"
#include "tests/game/wall/cave/CaveRig.h"

namespace durnhold {
namespace {

// The rig is a base, so gtest builds a new one for each test, and a test may change ore, biome or
// the budget without setting them back for the next. A block made here stands alone, with no
// branch around it. Only the area damage test builds a branch.
class BlockTest : public ::testing::Test, public cavetest::CaveRig {
protected:
    std::shared_ptr<BlockEntity> MakeBlock(int health, engine::Vec3Int cell = {0, 0, 0})
    {
        decoration->SetTile(cell, &blockTile);
        return std::make_shared<BlockEntity>(&block, health, cell, decoration, nullptr, &factory);
    }
    // Counts by the name that the rig's ruin template gives its objects. Ruins of earlier cases
    // may still hang under the map, so a test compares the count before and after a hit rather
    // than expecting a total.
    int Ruins() const
    {
        int n = 0;
        for (const engine::SceneObject* child : decoration->Owner().Children())
            n += child->Name() == "Ruin";
        return n;
    }
};

TEST_F(BlockTest, AHitForItsHealthKillsItOnceWithItsRuinAndSoundALesserOneCracksIt)
{
    struct Case {
        int health, hit;
        bool dies;
        int left;
    };
    // The third block has health 0 and is not breakable, yet a hit of 1 that reaches it still
    // kills it. Its left value of -1 is never compared, since health is read only for the case
    // that survives: 5 - 4 = 1.
    for (const Case c : {Case{5, 5, true, 0}, Case{5, 4, false, 1}, Case{0, 1, true, -1}}) {
        SCOPED_TRACE(::testing::Message() << c.health << " hit for " << c.hit);
        Recorder().Clear();
        const int ruinsBefore = Ruins();
        auto entity = MakeBlock(c.health);
        EXPECT_EQ(entity->IsBreakable(), c.health > 0) << "a block made with health 0 is not breakable";
        int deaths = 0, callbacks = 0;
        entity->OnDeath().Add([&](IDamagable& dead) {
            EXPECT_EQ(&dead, entity.get());
            ++deaths;
        });
        entity->TakeDamage(c.hit, {-3.0f, 0.5f}, [&](BlockEntity&) { ++callbacks; });
        EXPECT_EQ(entity->IsDeath(), c.dies);
        EXPECT_EQ(deaths, c.dies ? 1 : 0);
        EXPECT_EQ(callbacks, c.dies ? 1 : 0);
        EXPECT_EQ(Ruins() - ruinsBefore, c.dies ? 1 : 0);
        // Death, callback and ruin are there as soon as TakeDamage returns. The sound is counted
        // only after a frame has run.
        Frames(1);
        EXPECT_EQ(Recorder().CountStarted("Break"), c.dies ? 1u : 0u);
        if (!c.dies) {
            EXPECT_EQ(entity->CurrentHealth(), c.left);
            ASSERT_NE(entity->BreakableView(), nullptr);
            EXPECT_EQ(entity->BreakableView()->GetComponent<engine::SpriteRenderer>()->GetSprite(), &cracks[3]) << "(1 - 1/5) x 4 = 3.2";
            continue;
        }
        // A dead block takes nothing more: no second death, no crack view outliving it.
        entity->TakeDamage(1, {-3.0f, 0.5f}, nullptr);
        EXPECT_EQ(deaths, 1);
        EXPECT_EQ(entity->BreakableView(), nullptr);
        entity->Dispose();
    }
}

// The stage is the share of health lost times the last index, here 4. 3 of 4 gives 0.25 x 4 = 1.
// The halves go to the even neighbour: 3 of 8 gives 2.5 and stage 2, 1 of 8 gives 3.5 and stage 4.
// Health -3 of 4 would give 7 and is held at 4, so an overkill cannot index past the sprites.
TEST(BlockCracks, TheStageIsNearestToTheHealthLostWithHalvesToEven)
{
    struct Case {
        int current, max, index;
    };
    for (const Case c : {Case{3, 4, 1}, Case{2, 4, 2}, Case{3, 8, 2}, Case{1, 8, 4}, Case{4, 4, 0}, Case{-3, 4, 4}})
        EXPECT_EQ(BlockEntity::CrackSpriteIndex(c.current, c.max, 5), c.index) << c.current << " of " << c.max;
    // With a single sprite the last index is 0, so any health gives stage 0.
    EXPECT_EQ(BlockEntity::CrackSpriteIndex(1, 4, 1), 0);
}

// An unturned crack belongs to a hitter on the left; right is 180, below 90 and above -90 degrees.
// A hitter off the axes gets the nearest of the four.
TEST_F(BlockTest, TheCrackTurnsTowardTheHitterInQuarterTurns)
{
    struct Case {
        engine::Vec2 attacker; // the block's centre is (0.5, 0.5)
        float rotation;
    };
    const engine::Vec2 c{0.5f, 0.5f};
    // d30x with a drop of 1 puts the second hitter 30 degrees below the left axis (1.73 across, 1
    // down), still nearer to left than to below, so the turn stays 0. d30y is a plain height: 0.2
    // across and 2 up is about 6 degrees off the vertical, which counts as above.
    const float d30x = 2.0f * std::cos(30.0f * 3.14159265f / 180.0f), d30y = 2.0f;
    for (const Case k : {Case{{c.x + 3.0f, c.y}, 180.0f}, Case{{c.x - d30x, c.y - 1.0f}, 0.0f}, Case{{c.x, c.y - 3.0f}, 90.0f},
                         Case{{c.x - 0.2f, c.y + d30y}, -90.0f}}) {
        SCOPED_TRACE(::testing::Message() << k.attacker.x << ", " << k.attacker.y);
        // Health 5 outlasts the hit of 1. A block that died would have no crack view left to
        // measure.
        auto entity = MakeBlock(5);
        entity->TakeDamage(1, k.attacker, nullptr);
        ASSERT_NE(entity->BreakableView(), nullptr);
        EXPECT_FLOAT_EQ(entity->BreakableView()->LocalRotation(), k.rotation);
        EXPECT_FALSE(entity->BreakableView()->ActiveSelf()) << "hidden until the fog reveals the block";
        entity->ShowBlockResource();
        EXPECT_TRUE(entity->BreakableView()->ActiveSelf());
        EXPECT_TRUE(entity->IsVisible());
        entity->Dispose();
    }
}

// The extra is added to ore only: 3 + 1 gives 4 items and 3 + 0 gives 3, while a relic with an
// extra of 1 stays a single item.
TEST_F(BlockTest, ARelicGivesOneItemOreGivesItsCountAndTheExtraOnceOnly)
{
    struct Case {
        const DraggingResourceDescription* loot;
        int count, extra;
        size_t items;
    };
    for (const Case c : {Case{&relic, 1, 1, 1}, Case{&ore, 3, 1, 4}, Case{&ore, 3, 0, 3}}) {
        SCOPED_TRACE(c.loot->Name);
        auto entity = MakeBlock(1);
        EXPECT_TRUE(entity->SetResource(c.loot, c.count, true));
        EXPECT_FALSE(entity->SetResource(&ore, 2, true)) << "a block never holds two kinds of loot";
        entity->TakeDamage(1, {5.0f, 0.5f}, nullptr);
        const auto items = entity->GetResource({5.0f, 0.5f, 0.0f}, c.extra);
        ASSERT_EQ(items.size(), c.items);
        for (const auto& item : items) {
            ASSERT_NE(item->View(), nullptr);
            // Items appear up to 0.1 to either side of the block's centre at x = 0.5. The last
            // digit of the tolerance leaves room for float rounding.
            EXPECT_NEAR(item->Position().x, 0.5f, 0.1001f);
            EXPECT_GT(item->View()->Rigidbody()->Velocity().x, 0.0f) << "pushed toward the hitter";
        }
        // The second call comes from the other side and asks for 5 extra. Neither changes
        // anything: the list is the one already made, and the items still move right, toward the
        // first hitter.
        const auto again = entity->GetResource({-5.0f, 0.5f, 0.0f}, 5);
        EXPECT_EQ(again, items) << "the same items, not pushed again";
        EXPECT_GT(again.front()->View()->Rigidbody()->Velocity().x, 0.0f);
        for (const auto& item : items)
            item->Dispose();
        entity->Dispose();
    }
    // Health below zero marks a block that cannot be broken. It refuses loot, and asking it for
    // items gives an empty list.
    auto unbreakable = MakeBlock(-1);
    EXPECT_FALSE(unbreakable->SetResource(&ore, 1, true));
    EXPECT_TRUE(unbreakable->GetResource({}, 1).empty());
}

// The wall at +2 lies on the row of the block at +4, so it shelters that one. The block at (4, 1)
// is off that row and the one at +1 is nearer than the wall, so both are hit even with shelter on.
TEST_F(BlockTest, AreaDamageIsShelteredByANearerUnbreakableBlockOnTheSameLine)
{
    // Centre at model (5, 5): an unbreakable block at +(2, 0), breakable ones at +(4, 0), +(4, 1) and +(1, 0).
    auto meta = Model(12, 12, 0, 5);
    meta.Blocks.Set(0, 5, 9);
    meta.Blocks.Set(7, 5, 1);
    for (engine::Vec2Int c : {engine::Vec2Int{9, 5}, {9, 6}, {6, 5}})
        meta.Blocks.Set(c.x, c.y, 4);
    biome.HPBlock1 = 1;
    struct Case {
        int radius;
        bool stop;
        std::vector<engine::Vec3Int> hit;
    };
    // The radius itself is outside the reach. With radius 4 the block at distance 4 is spared, and
    // so is the one at (4, 1), whose distance is the root of 17, about 4.12. With radius 5 both
    // are within reach. The expected cells are compared in order too, by column and then by row.
    const std::vector<Case> cases = {
        {5, true, {{6, 5, 0}, {9, 6, 0}}},
        {5, false, {{6, 5, 0}, {9, 5, 0}, {9, 6, 0}}},
        {4, false, {{6, 5, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "radius " << c.radius << (c.stop ? " with shelter" : ""));
        // The branch writes broken cells into the model it was given, so each case needs a copy of
        // its own, and that copy has to outlive the branch.
        auto copy = meta;
        auto branch = Branch(copy);
        // A full second lets the build finish inside the Init call, which the assertion after it
        // requires. The rig's zero budget would spread it over frames.
        BuildPacing::SetBudget(1.0);
        auto build = branch->Init({});
        ASSERT_TRUE(build.IsCompleted());
        std::vector<engine::Vec3Int> positions;
        DungeonBranchEntityExtensions::DestroyPerRadius(*branch, positions, {5.5f, 5.5f}, c.radius, c.stop, 5, 0);
        EXPECT_EQ(positions, c.hit);
        for (engine::Vec3Int cell : c.hit)
            EXPECT_EQ(copy.Blocks.At(cell.x, cell.y), 9) << "written back by the branch";
        branch->Dispose();
        BuildPacing::SetBudget(0.0);
    }
}

TEST_F(BlockTest, TwoItemsMadeAtOnePointPassThroughEachOtherThenCollide)
{
    ore.IgnoreResourcesCollisionsSeconds = 1.0f;
    ResourceEntity a(&ore, &factory), b(&ore, &factory);
    a.Generate({0.0f, 0.0f, 0.0f});
    b.Generate({0.05f, 0.0f, 0.0f});
    ASSERT_NE(a.View(), nullptr);
    // The window is 1 second. These 20 frames end well inside it, and with the next 60 the total
    // is 80 frames, about 1.33 seconds, so it has closed by then.
    Frames(20); // a third of a second
    EXPECT_TRUE(a.View()->IsIgnoring());
    EXPECT_EQ(a.View()->IgnoredCount() + b.View()->IgnoredCount(), 2u);
    EXPECT_LT(engine::Vec2::Distance(a.Position(), b.Position()), 0.3f) << "still inside each other";
    Frames(60);
    EXPECT_FALSE(a.View()->IsIgnoring());
    EXPECT_FALSE(physics.IsCollisionIgnored(*a.View()->Collider(), *b.View()->Collider()));
    Frames(60);
    // The template's circles have a radius of 0.25, so two that just touch are 0.5 apart. 0.45
    // allows for a little overlap left by the solver.
    EXPECT_GE(engine::Vec2::Distance(a.Position(), b.Position()), 0.45f) << "pushed apart once they collide";

    // No window at all: closed before any contact.
    ore.IgnoreResourcesCollisionsSeconds = 0.0f;
    ResourceEntity c(&ore, &factory);
    c.Generate({10.0f, 0.0f, 0.0f});
    EXPECT_FALSE(c.View()->IsIgnoring());
    a.Dispose();
    // The view goes away with the frame after Dispose. From then on the position reads as zero
    // instead of reaching into a dead object.
    Frames(1);
    EXPECT_EQ(a.View(), nullptr);
    EXPECT_EQ(a.Position(), (engine::Vec2{}));
}

} // namespace
} // namespace durnhold

namespace durnhold {
namespace {

TEST_F(BlockTest, APickedItemHangsOnARopeThatBreaksPastItsForceAndADropTakesTheRopeAway)
{
    DragSettings rope;
    rope.BreakForce = 0.05f;
    // The description holds the address of this local, so a later change to rope counts for the
    // next pick. The item is declared after the rope and therefore destroyed before it.
    ore.DragSettings = &rope;
    ore.IgnoreResourcesCollisionsSeconds = 0.0f;
    engine::SceneObject& anchor = scene->CreateObject("Gun");
    auto& gun = anchor.AddComponent<engine::Rigidbody>(engine::BodyType::Kinematic);
    anchor.SetPosition({0.0f, 0.0f});
    ResourceEntity item(&ore, &factory);
    item.Generate({0.0f, -0.4f, 0.0f});
    ASSERT_NE(item.View(), nullptr);
    int breaks = 0;
    item.OnRoppingBreak().Add([&] { ++breaks; });
    ASSERT_TRUE(item.OnPick(gun));
    auto* joint = item.SceneObject()->GetComponent<engine::SpringJoint>();
    ASSERT_NE(joint, nullptr);
    EXPECT_FLOAT_EQ(joint->DampingRatio, 0.3f);
    EXPECT_FLOAT_EQ(joint->Distance, 0.4f);
    EXPECT_FLOAT_EQ(joint->BreakForce, 0.05f);
    // Pulled hard away from the gun, the rope breaks and the item tells its holder.
    item.PushOut({0.0f, -50.0f, 0.0f}, 5.0f);
    Frames(5);
    EXPECT_EQ(breaks, 1);
    // The joint is looked up again, because the earlier pointer refers to a component that the
    // break has removed.
    EXPECT_EQ(item.SceneObject()->GetComponent<engine::SpringJoint>(), nullptr);

    // With this limit the rope cannot break by itself, so its removal below is the work of OnDrop.
    // The break count staying at 1 shows that a drop is not reported as a break.
    rope.BreakForce = 1e9f;
    ASSERT_TRUE(item.OnPick(gun));
    ASSERT_NE(item.SceneObject()->GetComponent<engine::SpringJoint>(), nullptr);
    item.OnDrop();
    Frames(1);
    EXPECT_EQ(item.SceneObject()->GetComponent<engine::SpringJoint>(), nullptr);
    EXPECT_EQ(breaks, 1);
    item.Dispose();
}

} // namespace
} // namespace durnhold
