// The wall's two small services on a small hand-made wall: a blocker at each entrance where the Spider
// docks, and designer objects at the border of a tier while the wall is in it.
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Tilemap.h"
#include "engine/templates/Template.h"
#include "game/core/profile/ProfileEntity.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/core/save/FileSettings.h"
#include "game/core/save/Saver.h"
#include "game/wall/blockers/DungeonEntranceBlockerEntity.h"
#include "game/wall/blockers/DungeonEntranceBlockerSetting.h"
#include "game/wall/border/CreateObjectTierBorder.h"
#include "game/wall/branches/DungeonBranchEntity.h"
#include "game/wall/ISpiderEntity.h"
#include "game/wall/tier/TierEntity.h"
#include "game/wall/wall/WallEntity.h"
#include "game/wall/world/WorldEntity.h"
#include "tests/game/wall/WallFixture.h"

namespace durnhold {
namespace {

using walltest::SmallBranch;
using walltest::SmallTier;

// Plays the Spider for the blocker service: the test raises the docking event by hand. In each
// test it is declared before the service that listens to it, so it is destroyed after it.
class FakeDocking final : public ISpiderEntity {
public:
    engine::Event<>& OnDockingCompleted() override { return docked; }
    engine::Event<> docked;
};

// Declaration order matters here: the saver takes the settings, the slots take the profiles and
// the saver, and the world service takes the player and the slots. Destruction runs in reverse, so
// the service goes before what it was given, and all of it before the base fixture unloads the
// scenes.
class WallServicesTest : public walltest::WallFixture {
protected:
    // The world service over a small wall of the given tiers, started, its hero at (-2, 0).
    void StartWorld(std::vector<TierMetadata> tiers)
    {
        model.Tiers = std::move(tiers);
        service = std::make_unique<WorldEntity>(*world, nullptr, player, factory, slots);
        service->SetWall(std::make_unique<WallEntity>(*world, world->TierChangeLine, nullptr, factory, world->TransparentTile, 6));
        WallEntity& wall = *service->Wall();
        // The hero and the tiers are handed over before Init, which builds from them.
        wall.SetHero(player);
        wall.SetTiers(model, world->Tiers);
        started = wall.Init({0.0f, 0.0f, 0.0f}, service->LevelResources());
        // Init is a task that goes on as frames run. Completion alone does not mean success, so
        // that is checked separately.
        ASSERT_TRUE(RunUntil([&] { return started.IsCompleted(); }));
        ASSERT_TRUE(started.IsSucceeded());
    }
    void Change(int from, int to)
    {
        // Raises the current tier's own event in place of a hero crossing a line, so from must be
        // the index of the tier the wall is in. The frame after it lets created and destroyed
        // objects settle.
        service->Wall()->CurrentTier()->OnChangeTierIndex.Raise(from, to, {0.5f, 0.0f, 0.0f});
        Frames(1);
    }

    FileSettings settings;
    ProfileEntity::Factory profiles;
    Saver saver{&settings};
    ProfileEntityContainer slots{profiles, saver};
    walltest::StandInPlayer player;
    WorldMetadata model;
    std::unique_ptr<WorldEntity> service;
    engine::async::Task<void> started;
};

TEST_F(WallServicesTest, EachEntranceWhereTheSpiderDocksKeepsOneBlockerHalfAUnitLeftOfIt)
{
    StartWorld({SmallTier("Hub", {-50, 50}, {SmallBranch("StartCave", -10), SmallBranch("StartCave", 10)})});
    DungeonEntranceBlockerSetting setting;
    setting.BlockerPrefab = assets->Load<engine::templates::Template>("Templates/Wall/DungeonEntranceBlocker");
    ASSERT_NE(setting.BlockerPrefab, nullptr);
    FakeDocking spider;
    DungeonEntranceBlockerEntity blockers(setting, &spider, *service);
    // The hero is not moved in this test, so each docking below happens at this one entrance.
    const engine::Vec2 entrance = service->CurrentBranch()->EnterPosition();

    spider.docked.Raise();
    // The first blocker stands half a unit away, a squared distance of 0.25, so the second docking
    // adds none.
    spider.docked.Raise();
    ASSERT_EQ(blockers.Blockers().size(), 1u) << "two dockings at one entrance";
    EXPECT_EQ(blockers.Blockers()[0]->Position(), (engine::Vec2{entrance.x - 0.5f, entrance.y}));

    // Another entrance: one at a squared distance of 2 or more from every blocker.
    blockers.Blockers()[0]->SetPosition({entrance.x + 0.99f, entrance.y + 1.0f});
    // 0.99 squared plus 1 is 1.9801, still under 2.
    spider.docked.Raise();
    EXPECT_EQ(blockers.Blockers().size(), 1u) << "just under the square root of 2 away: the same entrance";
    // 1 plus 1 is exactly 2, and the limit itself already counts as another entrance.
    blockers.Blockers()[0]->SetPosition({entrance.x + 1.0f, entrance.y + 1.0f});
    spider.docked.Raise();
    ASSERT_EQ(blockers.Blockers().size(), 2u) << "the square root of 2 away: another entrance";

    // A blocker destroyed meanwhile no longer closes its entrance.
    for (const auto& blocker : blockers.Blockers())
        scene->Destroy(*blocker.Get());
    // The frame carries out the destruction. Otherwise the second blocker, half a unit from the
    // entrance, would still keep it closed.
    Frames(1);
    spider.docked.Raise();
    // Destroyed blockers keep their entries in the list: two empty ones and the new one make
    // three.
    EXPECT_EQ(blockers.Blockers().size(), 3u);

    blockers.Deinit([] {});
    spider.docked.Raise();
    EXPECT_EQ(blockers.Blockers().size(), 3u) << "no docking is heard after Deinit";
}

TEST_F(WallServicesTest, WithoutACurrentBranchADockingMakesNoBlocker)
{
    StartWorld({SmallTier("Hub", {-50, 50}, {SmallBranch("StartCave", -10)})});
    DungeonEntranceBlockerSetting setting;
    setting.BlockerPrefab = assets->Load<engine::templates::Template>("Templates/Wall/DungeonEntranceBlocker");
    FakeDocking spider;
    DungeonEntranceBlockerEntity blockers(setting, &spider, *service);
    // The blocker service is already listening when the world gives up its current branch, so the
    // docking does reach it and must be ignored there.
    service->Deinit([] {});
    ASSERT_EQ(service->CurrentBranch(), nullptr);
    spider.docked.Raise();
    EXPECT_TRUE(blockers.Blockers().empty());
}

TEST_F(WallServicesTest, ATierBorderObjectStandsAtItsTierWhileTheWallIsInIt)
{
    // Tier indices follow this list: Down1 is 0, Hub 1, Up1 2 and Up2 3. The calls to Change below
    // use them.
    StartWorld({SmallTier("Down1", {-150, -51}, {SmallBranch("LoamCaves", -140)}), SmallTier("Hub", {-50, 50}, {SmallBranch("StartCave", -10)}),
                SmallTier("Up1", {51, 150}, {SmallBranch("LoamCaves", 60)}), SmallTier("Up2", {151, 250}, {SmallBranch("LimestoneCaves", 160)})});
    auto& border = scene->CreateObject("Up1 border").AddComponent<CreateObjectTierBorder>();
    border.Prefab = assets->Load<engine::templates::Template>("Templates/Wall/TierBorderSign");
    border.Tier = Tier("Up1");
    border.IsDownBorder = true;
    border.Offset = 2;
    // The fields are set before the services are injected and the first frame runs, so the
    // component never works with a half-filled setup.
    border.Inject(service.get(), &factory);
    Frames(1);
    EXPECT_EQ(border.CreatedObject(), nullptr) << "the starting tier raises no change";

    const engine::Tilemap& map = *service->Wall()->WorldCollision();
    // The expected cell is in the wall column, at the tier's lower border 51 plus the offset 2, so
    // row 53.
    const engine::Vec2 cell = map.GetCellCenterWorld({service->Wall()->WallX(), 51 + 2, 0});
    Change(1, 2);
    ASSERT_NE(border.CreatedObject(), nullptr) << "entered from below";
    EXPECT_EQ(border.CreatedObject()->Position(), cell);
    Change(2, 3);
    EXPECT_EQ(border.CreatedObject(), nullptr) << "gone on entering another tier";
    // IsDownBorder chooses the edge of the tier, not the side of entry: coming down from Up2 still
    // puts the object at row 53. It has to be made anew, since leaving removed the first one.
    Change(3, 2);
    ASSERT_NE(border.CreatedObject(), nullptr) << "entered from above";
    EXPECT_EQ(border.CreatedObject()->Position(), cell) << "at the same cell";
    Change(2, 1);
    EXPECT_EQ(border.CreatedObject(), nullptr);
}

} // namespace
} // namespace durnhold
