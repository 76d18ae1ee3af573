// The resource radar in a headless run, unlocked by its relic as the relic window grants it: the first scan
// at the first tick with the hero in the wall, markers only on standing resource blocks closer than the
// range, the relic's block marked while it stands, a space-luck talent handed to the drill once, and markers
// that end after their lifetime, so after ten scans only the last scan's live.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "game/abilities/drill/UnitDrillingEntity.h"
#include "game/abilities/radar/ResourceRadarDescription.h"
#include "game/abilities/radar/ResourceRadarEntity.h"
#include "game/abilities/radar/ResourceRadarWave.h"
#include "game/hero/PlayerEntity.h"
#include "game/hero/talents/TalentDescription.h"
#include "game/hero/talents/TalentInjector.h"
#include "game/units/IUnitEntity.h"
#include "game/wall/blocks/BlockEntity.h"
#include "game/wall/branches/DungeonBranchEntity.h"
#include "game/wall/relics/IRelicGrants.h"
#include "game/wall/tier/TierEntity.h"
#include "game/wall/wall/WallEntity.h"
#include "game/wall/world/WorldEntity.h"
#include "game/worldgen/metadata/BiomeMetadata.h"
#include "tests/game/core/scenes/HeadlessGame.h"

namespace durnhold {
namespace {

// The tests find a resource cell whose block still stands, place the hero relative to it, and look
// for markers among the scene's root objects. A scan comes either from the radar's own tick, which
// needs the relic and a hero inside the wall, or from calling ShowWaves() directly, which needs no
// waiting for the cooldown. Markers live on after their scan, so a test has to let their lifetime
// pass before it can count again from none.
class ResourceRadarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Run = m_Game.StartRun();
        ASSERT_NE(m_Run, nullptr) << "the run came up";
        m_Game.Frames(30); // the run's scene becomes the active one: its clock starts
        auto& player = m_Run->Context()->Resolve<PlayerEntity>();
        m_Radar = player.GetAbility<ResourceRadarEntity>();
        ASSERT_NE(m_Radar, nullptr);
        m_Description = dynamic_cast<ResourceRadarDescription*>(m_Radar->AbilityDescription());
        ASSERT_NE(m_Description, nullptr) << "the hero's description lists the radar";
        m_Hero = player.HeroEntity();
        ASSERT_NE(m_Hero, nullptr);
        m_World = &m_Run->Context()->Resolve<WorldEntity>();
        m_Branch = m_World->CurrentBranch();
        ASSERT_NE(m_Branch, nullptr) << "the run starts at a cave branch";
        ASSERT_NE(m_Branch->Metadata(), nullptr);
        // Far from every cell while setting up.
        m_Hero->SetPosition({-50.0f, 0.0f});
    }

    void Grant() { m_Run->Context()->Resolve<IRelicGrants>().GrantAbility(*m_Description); }

    // The centre of a resource cell of the branch whose block stands, other than skip.
    std::optional<engine::Vec2> StandingResourceCell(std::optional<engine::Vec2> skip = std::nullopt) const
    {
        // Cells in the model are stored relative to the branch, so StartHeight is added to y to
        // get the wall's cell, and 0.5 on both axes for its centre. With a StartHeight of -10,
        // position (4, 2) is cell (4, -8) with its centre at (4.5, -7.5). The search order is
        // fixed, so the same cell is found until its block breaks.
        const BiomeMetadata& model = *m_Branch->Metadata();
        for (const ZoneMetadata& zone : model.Zones)
            for (const ResourceMetadata& resource : zone.Resources)
                if (resource.Count > 0)
                    for (const engine::Vec2Int p : resource.Positions) {
                        std::shared_ptr<BlockEntity> block;
                        const engine::Vec2 c{p.x + 0.5f, p.y + model.StartHeight + 0.5f};
                        // Centres of different cells are at least 1 apart, so a difference below
                        // 0.01 means the same cell.
                        if (skip && std::abs(skip->x - c.x) + std::abs(skip->y - c.y) < 0.01f)
                            continue;
                        // Cells near the Spider are passed over, because a hero standing at x <= 1
                        // sets off no scan. The block is tested for being alive as well, since a
                        // broken one may still be found in the grid.
                        if (c.x > 3.0f && m_Branch->TryGetBlock({p.x, p.y + model.StartHeight, 0}, block, false) && block && !block->IsDeath())
                            return c;
                    }
        return std::nullopt;
    }
    int Waves() const
    {
        int n = 0;
        // Markers are root objects of the scene, so children need no searching.
        for (engine::SceneObject* root : m_Run->Roots())
            if (root->GetComponent<ResourceRadarWave>())
                ++n;
        return n;
    }
    bool WaveAt(engine::Vec2 c) const
    {
        for (engine::SceneObject* root : m_Run->Roots())
            if (root->GetComponent<ResourceRadarWave>() && std::abs(root->Position().x - c.x) < 1e-3f && std::abs(root->Position().y - c.y) < 1e-3f)
                return true;
        return false;
    }

    testsupport::HeadlessGame m_Game{std::filesystem::path(DURNHOLD_SOURCE_DIR) / "content"};
    engine::Scene* m_Run = nullptr;
    ResourceRadarEntity* m_Radar = nullptr;
    ResourceRadarDescription* m_Description = nullptr;
    IUnitEntity* m_Hero = nullptr;
    WorldEntity* m_World = nullptr;
    DungeonBranchEntity* m_Branch = nullptr;
};

TEST_F(ResourceRadarTest, TheFirstScanComesAtTheFirstTickWithTheHeroInTheWall)
{
    const std::optional<engine::Vec2> cell = StandingResourceCell();
    ASSERT_TRUE(cell) << "the branch has a standing resource block";
    // The hero stands right on a resource before the relic is granted, so only the missing relic
    // can explain the lack of a marker.
    m_Hero->SetPosition({cell->x, cell->y});
    m_Game.Frames(3);
    EXPECT_EQ(Waves(), 0) << "nothing before its relic is found";
    Grant();
    ASSERT_TRUE(m_Radar->IsUnlockedHere());
    const double start = m_Radar->LastTimeUsed();
    // Moved away before another frame runs, so the radar gets no tick with the hero in the wall
    // until the test wants one.
    m_Hero->SetPosition({0.5f, cell->y}); // at the Spider's side
    m_Game.Frames(3);
    // Exact equality shows that the cooldown was not restarted by a tick that did not scan.
    EXPECT_EQ(m_Radar->LastTimeUsed(), start) << "no scan and no cooldown at x <= 1";
    EXPECT_EQ(Waves(), 0);
    m_Hero->SetPosition({cell->x, cell->y});
    m_Game.Frames(1);
    // The scan stamps the level time of its own tick, which may differ slightly from the clock
    // read after the frame.
    EXPECT_NEAR(m_Radar->LastTimeUsed(), engine::Time::TimeSinceLevelLoad(), 0.03);
    EXPECT_TRUE(WaveAt(*cell)) << "the block under the hero is marked";
}

TEST_F(ResourceRadarTest, OnlyStandingResourceBlocksCloserThanTheRangeAreMarked)
{
    Grant();
    const std::optional<engine::Vec2> near = StandingResourceCell();
    ASSERT_TRUE(near);
    // Passing the first cell as the one to skip gives a different block, which can be broken
    // without changing the cell used for the range cases.
    const std::optional<engine::Vec2> broken = StandingResourceCell(near);
    ASSERT_TRUE(broken) << "a second resource block";
    const float range = m_Radar->Range();
    ASSERT_FLOAT_EQ(range, 5.0f);
    BiomeMetadata& model = *m_Branch->Metadata();
    // A resource cell of the model where the branch holds no block: a cell far outside its grid.
    ResourceMetadata* resource = nullptr;
    for (ZoneMetadata& zone : model.Zones)
        for (ResourceMetadata& r : zone.Resources)
            if (!resource && r.Count > 0)
                resource = &r;
    ASSERT_NE(resource, nullptr);
    std::shared_ptr<BlockEntity> block;
    // The centre is turned back into a cell with floor, which also works below zero: -7.5 gives
    // -8, where a plain cast would give -7.
    ASSERT_TRUE(m_Branch->TryGetBlock({static_cast<int>(std::floor(broken->x)), static_cast<int>(std::floor(broken->y)), 0}, block, false));
    // Damage of more than the remaining health breaks the block in one hit.
    block->TakeDamage(block->CurrentHealth() + 1000, {broken->x - 1.0f, broken->y}, nullptr);
    ASSERT_TRUE(block->IsDeath());

    struct Case {
        const char* name;
        engine::Vec2 hero; // relative to the cell's centre
        bool marked;
    } cases[] = {
        {"under the hero", {0.0f, 0.0f}, true},
        {"just inside the range", {range - 0.01f, 0.0f}, true},
        {"exactly at the range", {range, 0.0f}, false},
        {"exactly at the range, upward", {0.0f, -range}, false},
    };
    // The limit is strict: at a range of 5, a hero 4.99 away gets a marker and one exactly 5 away
    // does not. Centres end in .5 and the range is whole, so the distance of 5 carries no rounding
    // error to blur this.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Hero->SetPosition({near->x + c.hero.x, near->y + c.hero.y});
        m_Radar->ShowWaves();
        EXPECT_EQ(WaveAt(*near), c.marked);
        // Waiting out the lifetime clears this case's marker, which would otherwise be found by
        // the next one.
        m_Game.Frames(static_cast<int>(m_Radar->Lifetime() / testsupport::HeadlessGame::FrameTime) + 2);
        EXPECT_EQ(Waves(), 0) << "every marker ends after its lifetime";
    }
    // StartHeight is subtracted here because the radar's side adds it again: the cell comes out as
    // (-1000, -1000) with its centre at (-999.5, -999.5), where the hero is put.
    const engine::Vec2Int outside{-1000, -1000 - model.StartHeight};
    resource->Positions.push_back(outside);
    m_Hero->SetPosition({-999.5f, -999.5f}); // the cell without a block is under the hero
    m_Radar->ShowWaves();
    EXPECT_EQ(Waves(), 0) << "no block entity at the cell";
    // The made-up cell is removed again before the next scan, so the model holds only its own
    // cells.
    resource->Positions.pop_back();
    m_Hero->SetPosition(*broken);
    m_Radar->ShowWaves();
    EXPECT_FALSE(WaveAt(*broken)) << "a broken block is not marked";
}

TEST_F(ResourceRadarTest, TheRelicsBlockIsMarkedWhileItStands)
{
    // A branch of the wall that still hides its relic.
    DungeonBranchEntity* relicBranch = nullptr;
    // Takes the first branch that still hides a relic and has its metadata. Whether there is one
    // depends on the world that was built, so the test skips when none is found.
    for (const auto& tier : m_World->Wall()->Tiers())
        for (const auto& branch : tier->Branches())
            if (!relicBranch && branch->IsContainsRelic() && branch->Metadata())
                relicBranch = branch.get();
    if (!relicBranch)
        GTEST_SKIP() << "no branch built at the start of this run hides a relic";
    // The radar looks at the world's current branch, and m_Branch is kept in step with it for the
    // fixture's helpers.
    m_World->SetCurrentBranch(relicBranch);
    m_Branch = relicBranch;
    Grant();
    const engine::Vec3Int r = relicBranch->RelicPosition();
    std::shared_ptr<BlockEntity> block;
    ASSERT_TRUE(relicBranch->TryGetBlock(r, block, false) && block);
    const engine::Vec2 centre{r.x + 0.5f, r.y + 0.5f};
    // Measured from the centre, the distance is about 4.43 (4.4 across, 0.5 up), so the block is
    // within the range of 5 by either measure.
    m_Hero->SetPosition({static_cast<float>(r.x) + 4.9f, static_cast<float>(r.y)}); // 4.9 from the cell's corner
    m_Radar->ShowWaves();
    EXPECT_TRUE(WaveAt(centre));
    // Time for the first marker to end. If it were still there at the last check, it would be
    // taken for a new one.
    m_Game.Frames(100);
    block->TakeDamage(block->CurrentHealth() + 1000, {centre.x + 1.0f, centre.y}, nullptr);
    // The relic is freed in the frames after the block breaks, not necessarily within the damage
    // call.
    m_Game.Frames(2);
    ASSERT_FALSE(relicBranch->IsContainsRelic()) << "breaking its block frees the relic";
    m_Radar->ShowWaves();
    EXPECT_FALSE(WaveAt(centre));
}

TEST_F(ResourceRadarTest, ASpaceLuckTalentReachesTheDrillOnce)
{
    Grant();
    UnitDrillingEntity* drill = m_Radar->Drilling();
    ASSERT_NE(drill, nullptr) << "the radar found the drill among the hero's abilities";
    TalentDescription luck, range;
    luck.Params.push_back({m_Description->SpaceLuckParam, 0.1f});
    range.Params.push_back({m_Description->RangeParam, 0.5f});
    // The description now holds pointers to two locals, so both are popped at the end of the test
    // before the talents go out of scope.
    m_Description->Talents.push_back(&luck);
    m_Description->Talents.push_back(&range);
    auto& injector = m_Run->Context()->Resolve<TalentInjector>();
    const float before = drill->SpaceLuckChance();
    ASSERT_TRUE(injector.SetTalent(luck));
    EXPECT_FLOAT_EQ(drill->SpaceLuckChance(), before + 0.1f);
    ASSERT_TRUE(injector.SetTalent(range));
    // The second talent concerns the range alone. If the radar passed on its whole luck each time
    // a talent arrived, the drill would stand at before + 0.2.
    EXPECT_FLOAT_EQ(drill->SpaceLuckChance(), before + 0.1f) << "handed over once, however many talents follow";
    // The base of 5 raised by half: 5 x 1.5 = 7.5.
    EXPECT_FLOAT_EQ(m_Radar->Range(), 7.5f);
    m_Description->Talents.pop_back();
    m_Description->Talents.pop_back();
}

TEST_F(ResourceRadarTest, AfterTenScansOnlyTheLastScansMarkersLive)
{
    const std::optional<engine::Vec2> cell = StandingResourceCell();
    ASSERT_TRUE(cell);
    Grant();
    m_Hero->SetPosition(*cell);
    // The first tick after the grant finds the hero in the wall and scans at once, which gives the
    // number of markers one scan makes from this spot.
    m_Game.Frames(1);
    const int perScan = Waves();
    ASSERT_GT(perScan, 0);
    // One cooldown in frames, plus one for the part cut off by the cast.
    const int framesPerScan = static_cast<int>(m_Radar->Cooldown() / testsupport::HeadlessGame::FrameTime) + 1;
    for (int scan = 2; scan <= 10; ++scan) {
        const double last = m_Radar->LastTimeUsed();
        // A change of LastTimeUsed marks a new scan, so the loop stops in the very frame of that
        // scan. The hero is put back before each frame, so all ten scans see the same blocks.
        for (int i = 0; i < framesPerScan && m_Radar->LastTimeUsed() == last; ++i) {
            m_Hero->SetPosition(*cell);
            m_Game.Frames(1);
        }
        ASSERT_NE(m_Radar->LastTimeUsed(), last) << "scan " << scan;
    }
    // The count is taken straight after the tenth scan. It can equal one scan's markers only if
    // those of the ninth ended within the cooldown; piling up would give more.
    EXPECT_EQ(Waves(), perScan) << "ten scans leave one scan's markers";
    m_Game.Frames(static_cast<int>(m_Radar->Lifetime() / testsupport::HeadlessGame::FrameTime) + 2);
    EXPECT_EQ(Waves(), 0);
}

} // namespace
} // namespace durnhold
