// A cave branch's wow content: the bridge of a wow location opened only by its sixth cell, rebuilt opened
// locations and rooms, and the loot of a room picked up once.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/log/Log.h"
#include "game/wall/blocks/BlockEntity.h"
#include "game/wall/loot/ResourceView.h"
#include "game/wall/story/FadeRoomBackground.h"
#include "game/wall/story/KeyView.h"
#include "engine/di/Container.h"
#include "game/core/profile/ProfileEntity.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/core/save/FileSettings.h"
#include "game/core/save/Saver.h"
#include "game/core/settings/ShortAccess.h"
#include "game/wall/ISpiderEntity.h"
#include "game/wall/loot/KeyEntity.h"
#include "game/wall/loot/LootPickHook.h"
#include "game/wall/loot/RelicEntity.h"
#include "game/wall/relics/ShopRelicsSettings.h"
#include "game/wall/world/WorldEntity.h"
#include "game/worldgen/settings/LocationDescription.h"
#include "game/worldgen/settings/WorldDescription.h"
#include "tests/game/wall/WallTestSupport.h"
#include "tests/game/wall/cave/CaveRig.h"

namespace durnhold {
namespace {

// Gives a cave branch either a wow location or a wow room, each test switching on the one it needs
// through meta and settings. The branch records openings and pick-ups in meta, so a second Build
// over the same metadata plays the hero's return.
class WowContentTest : public ::testing::Test, public cavetest::CaveRig {
protected:
    WowContentTest()
    {
        dir.Write("Templates/WowRoom.json", R"({"$type": "Template", "Name": "WowRoom", "Components": [
            {"$type": "SpriteRenderer"}, {"$type": "FadeRoomBackground"}]})");
        // A key's view needs the KeyView component, as the pick-up tests take the loot through it.
        dir.Write("Templates/KeyLoot.json", R"({"$type": "Template", "Name": "KeyLoot", "Layer": 9, "Components": [
            {"$type": "Rigidbody2D", "BodyType": "Dynamic", "GravityScale": 0},
            {"$type": "CircleCollider2D", "Radius": 0.25},
            {"$type": "SpriteRenderer"}, {"$type": "ResourceView"}, {"$type": "Trigger"}, {"$type": "KeyView"}]})");
        // A location of 4 x 3 free cells with its loot at (2, 1), entered at (0, 1), left at (3, 1).
        location.Name = "Grotto";
        location.Size = {4, 3};
        // The grid is filled with free cells first and the loot cell is then set over one of them.
        location.RoomData = engine::Grid(4, 3, 9);
        location.RoomData.Set(2, 1, 7);
        location.Enters = {{0, 1, 0}};
        location.Exits = {{3, 1, 0}};
        // The relic a location gives is chosen by the name in the metadata, and this list is where
        // that name is looked up.
        location.Relics = {&relic};
        location.BackgroundPrefab = Template("Templates/WowRoom");
        // A room of 3 x 3 over the branch's exit, its loot at (1, 1).
        room.Name = "Nest";
        room.Size = {3, 3};
        room.RoomData = engine::Grid(3, 3, 9);
        room.RoomData.Set(1, 1, 7);
        room.Enters = {{0, 1, 0}};
        // The exit lies two columns right of the entrance, in the same row.
        room.Exits = {{2, 1, 0}};
        room.BackgroundPrefab = Template("Templates/WowRoom");
        meta = Model(12, 12, 4, 5);
        meta.Zones.resize(1);
    }

    // Runs frames until the build completes. The limit of 3000 makes a stuck build fail its check
    // rather than hang the run.
    std::unique_ptr<DungeonBranchEntity> Build()
    {
        auto branch = Branch(meta);
        auto build = branch->Init({});
        for (int i = 0; i < 3000 && !build.IsCompleted(); ++i)
            Frames(1);
        EXPECT_TRUE(build.IsCompleted());
        EXPECT_TRUE(branch->IsInit());
        return branch;
    }
    // The assertion guards the access to the block but leaves only this helper when it fails; the
    // test itself goes on.
    void Break(DungeonBranchEntity& branch, engine::Vec3Int cell)
    {
        std::shared_ptr<BlockEntity> b;
        ASSERT_TRUE(branch.TryGetBlock(cell, b, true)) << cell.x << ", " << cell.y;
        b->TakeDamage(5, {}, nullptr);
    }
    // False means either that the cover is gone or that there is nothing to cover, so tests first
    // assert that it is true before they break anything.
    bool Covered(DungeonBranchEntity& branch)
    {
        FadeRoomBackground* fade = branch.WowLocation() ? branch.WowLocation()->GetComponent<FadeRoomBackground>() : nullptr;
        return fade && fade->IsCoverShown();
    }

    // The settings and the branch refer to these by address, so they stay with the fixture across
    // rebuilds.
    LocationDescription location, room;
    BiomeMetadata meta;
};

// The bridge covers the six cells right of the branch's exit, and the sixth is where the location
// starts. With the exit at column x, cells x + 1 to x + 5 may go without effect, and x + 6
// uncovers the location.
TEST_F(WowContentTest, FiveBridgeCellsOpenNothingTheSixthOpensTheLocationAndARebuiltOneKeepsItsDoor)
{
    meta.IsContainsWowLocation = true;
    meta.WowLocationRelicName = "Idol";
    settings.WowLocation = &location;
    {
        auto branch = Build();
        const engine::Vec3Int exit = branch->GetCellPosition(branch->ExitPosition());
        EXPECT_EQ(branch->WowLocationStartPosition(), (engine::Vec3Int{exit.x + 6, exit.y, 0}));
        EXPECT_TRUE(branch->IsContainsWowContent());
        ASSERT_NE(branch->WowLocationResource(), nullptr);
        EXPECT_EQ(branch->WowLocationResource()->Relic(), &relic);
        std::shared_ptr<BlockEntity> b;
        EXPECT_TRUE(branch->TryGetBlock(exit, b, true)) << "the door";
        ASSERT_TRUE(Covered(*branch));
        engine::ScopedCapture log;
        // Five breaks, each asserting its block exists, so the bridge starts out filled with
        // blocks.
        for (int j = 1; j <= 5; ++j)
            Break(*branch, {exit.x + j, exit.y, 0});
        EXPECT_TRUE(Covered(*branch));
        EXPECT_EQ(log->Count("FadeRoomBackground is False"), 0u);
        EXPECT_FALSE(meta.IsWowLocationOpened);
        // This one break uncovers the location, logs it once and marks it opened in the metadata.
        Break(*branch, {exit.x + 6, exit.y, 0});
        EXPECT_FALSE(Covered(*branch));
        EXPECT_EQ(log->Count("FadeRoomBackground is False"), 1u);
        EXPECT_TRUE(meta.IsWowLocationOpened);
        // The far exit is walled up.
        EXPECT_TRUE(branch->TryGetBlock({exit.x + 6 + 3, exit.y, 0}, b, false));
        EXPECT_FALSE(b->IsBreakable());
        branch->Dispose();
    }
    // Drops the first visit's loot, which outlived its branch in the shared list.
    levelResources.clear();
    auto again = Build();
    const engine::Vec3Int exit = again->GetCellPosition(again->ExitPosition());
    std::shared_ptr<BlockEntity> b;
    EXPECT_TRUE(again->TryGetBlock(exit, b, true)) << "a rebuilt opened location keeps its door";
    // These six cells are free without a blow, unlike the door at the exit, which the hero has to
    // break again.
    for (int j = 1; j <= 6; ++j)
        EXPECT_FALSE(again->TryGetBlock({exit.x + j, exit.y, 0}, b, false)) << "the bridge is open at " << j;
    Frames(2);
    EXPECT_FALSE(Covered(*again));
    again->Dispose();
}

// The generator leaves the relic name blank when the run's pool holds none of the location's relics.
TEST_F(WowContentTest, ALocationGivenNoRelicBuildsWithoutLootAndWithoutAnError)
{
    meta.IsContainsWowLocation = true;
    // The relic name is left blank here: the location is built as usual, it merely has no loot.
    settings.WowLocation = &location;
    engine::ScopedCapture log;
    auto branch = Build();
    EXPECT_TRUE(branch->IsContainsWowContent());
    EXPECT_EQ(branch->WowLocationResource(), nullptr);
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
    // A name that is given but not listed ends the same way, without loot, yet is logged. The two
    // cases differ only in that message.
    meta.WowLocationRelicName = "Amulet";
    auto other = Build();
    EXPECT_EQ(other->WowLocationResource(), nullptr);
    EXPECT_EQ(log->Count("Для вау-локации Grotto реликвия Amulet указана для генерации, но ее нет в списке."), 1u)
        << "a name the location does not list is still reported";
    branch->Dispose();
    other->Dispose();
}

TEST_F(WowContentTest, ALocationWithoutEntrancesIsLeftOutAndTheBranchBuildsOn)
{
    // Without an entrance the location cannot be joined to the exit. It is dropped with one
    // message, and Build still checks that the branch itself completes.
    location.Enters.clear();
    meta.IsContainsWowLocation = true;
    settings.WowLocation = &location;
    engine::ScopedCapture log;
    auto branch = Build();
    EXPECT_EQ(log->Count("Grotto не имеет входа!"), 1u);
    EXPECT_EQ(branch->WowLocation(), nullptr);
    EXPECT_FALSE(branch->IsContainsWowContent());
    branch->Dispose();
}

TEST_F(WowContentTest, ARoomOfAnotherSizeIsLeftOut)
{
    // The tag is a local object, declared before the branch so that it outlives it.
    RoomSizeTag large;
    room.Tag = &large;
    // The index picks an entry of settings.WowRooms; 0 is the room listed just below.
    meta.RoomLocationIndex = 0;
    settings.WowRooms = {&room};
    engine::ScopedCapture log;
    auto branch = Build();
    EXPECT_EQ(log->Count("Invalid size tag for setting room in cave: TestCave, room: Nest"), 1u);
    EXPECT_EQ(branch->WowLocation(), nullptr);
    branch->Dispose();
}

// Bound in the container for whoever asks for the interface there. No test raises its event.
class StandInSpider final : public ISpiderEntity {
public:
    engine::Event<>& OnDockingCompleted() override { return docked; }
    engine::Event<> docked;
};

// A room laid inside the cave takes the cave's blocks under it, each the way of a broken one: the build gives
// the frame away as it takes them, as it does while it places blocks (every wait yields here).
TEST_F(WowContentTest, ARoomTakesTheCaveBlocksUnderItAFewAFrame)
{
    room.RoomData = engine::Grid(3, 3, 9);
    // The entrance moves to the room's right column. As it is laid on the branch's exit, the other
    // two columns reach back into the cave instead of out of it.
    room.Enters = {{2, 1, 0}};
    meta.RoomLocationIndex = 0;
    settings.WowRooms = {&room};
    // The build is driven by hand rather than through Build, because the block count must be read
    // after each frame.
    auto branch = Branch(meta);
    auto build = branch->Init({});
    // Only drops are added up. If the count went from 100 to 97 and then to 98, taken would be 3
    // and the rise would not lower it.
    std::size_t blocks = branch->Blocks().size(), largestDrop = 0, taken = 0;
    for (int i = 0; i < 3000 && !build.IsCompleted(); ++i) {
        Frames(1);
        const std::size_t now = branch->Blocks().size();
        if (now < blocks) {
            largestDrop = std::max(largestDrop, blocks - now);
            taken += blocks - now;
        }
        blocks = now;
    }
    ASSERT_TRUE(build.IsCompleted());
    EXPECT_TRUE(branch->IsContainsWowContent());
    EXPECT_GE(taken, 8u) << "the room took the cave blocks of its nine cells; its exit got a door again";
    // However many blocks the room takes in all, one frame may not remove more than the build's
    // own batch size.
    EXPECT_LE(largestDrop, static_cast<std::size_t>(DungeonBranchEntity::AwaitedBlocksCount));
    branch->Dispose();
}

// The relic settings of a small data set: three keys and the plan placeholder, and a run service whose
// profile the keys ask.
class WowKeysTest : public WowContentTest {
protected:
    // The order matters: the files are written before a registry is opened over their folder, and
    // that registry is made the main one before the relic settings are reset and read through it.
    WowKeysTest()
    {
        for (const char* name : {"KeyRed", "KeyBlue"})
            dir.Write(std::string("Relics/") + name + ".json",
                      R"({"$type": "DraggingRelicDescription", "View": "Templates/KeyLoot", "IsOnlyInProfile": true})");
        dir.Write("Relics/BluePrint.json", R"({"$type": "DraggingRelicDescription", "View": "Templates/KeyLoot", "IsBluePrint": true})");
        dir.Write("Resources/RelicsSettings.json", R"({"$type": "RelicsSettings", "BluePrint": "Relics/BluePrint"})");
        dir.Write("Resources/ShopRelicsSettings.json", R"({"$type": "ShopRelicsSettings", "Keys": ["Relics/KeyRed", "Relics/KeyBlue"]})");
        keys = std::make_unique<engine::assets::AssetRegistry>(dir.Path());
        RegisterGameAssetTypes(*keys);
        engine::assets::AssetRegistry::SetMain(keys.get());
        ShortAccess::ResetRelics();
        // Loaded from the same registry the shop's settings use, so tests can compare keys by
        // pointer.
        red = keys->Load<DraggingRelicDescription>("Relics/KeyRed");
        blue = keys->Load<DraggingRelicDescription>("Relics/KeyBlue");
        // Red comes first, so it is offered first while it has not been handed out.
        room.Relics = {red, blue};
        meta.RoomLocationIndex = 0;
        settings.WowRooms = {&room};
        service = std::make_unique<WorldEntity>(worldDescription, nullptr, player, factory, slots);
        slots.ChooseEntity = std::make_shared<ProfileEntity>("Tamsin", 0);
        // Existing objects are bound, so the fixture keeps ownership; the factory receives the
        // container last, once both bindings are in place.
        container.Bind<WorldEntity>().FromExisting(service.get());
        container.Bind<StandInSpider>().As<ISpiderEntity>().FromExisting(&spider);
        factory.Inject(container);
    }
    // The loot goes first, since it points at descriptions the registry owns. The global pointer
    // is cleared here too, because the registry member is destroyed right after this body.
    ~WowKeysTest() override
    {
        levelResources.clear();
        ShortAccess::ResetRelics();
        engine::assets::AssetRegistry::SetMain(nullptr);
    }
    // Asking for the settings may load them, so a test that counts loads calls this only after its
    // count.
    ShopRelicsSettings& Shop() { return *ShortAccess::ShopRelics(); }

    // Owns the red and blue descriptions below, which must not be used after it is gone.
    std::unique_ptr<engine::assets::AssetRegistry> keys;
    DraggingRelicDescription* red = nullptr;
    DraggingRelicDescription* blue = nullptr;
    WorldDescription worldDescription;
    FileSettings fileSettings;
    ProfileEntity::Factory profiles;
    Saver saver{&fileSettings};
    ProfileEntityContainer slots{profiles, saver};
    walltest::StandInPlayer player;
    std::unique_ptr<WorldEntity> service;
    StandInSpider spider;
    engine::di::Container container{"Keys"};
};

// Red is already found in the profile, so the first build hands it out but lays a plan in its
// place, and red stays on the list. The second build therefore moves on to blue, which is released
// again on dispose because nobody picked it: {red}, then {red, blue}, then {red}.
TEST_F(WowKeysTest, AFoundKeyYieldsAPlanPlaceholderAndStaysHandedOutAnUnpickedKeyIsReleasedOnDispose)
{
    slots.ChooseEntity->LockedGenerationRelics = {"KeyRed"};
    {
        auto branch = Build();
        ASSERT_NE(branch->WowLocationResource(), nullptr);
        // The type is checked as well as the flag: a placeholder is made as an ordinary relic,
        // while the real key below is a KeyEntity.
        EXPECT_NE(dynamic_cast<RelicEntity*>(branch->WowLocationResource().get()), nullptr) << "the plan placeholder";
        EXPECT_TRUE(branch->WowLocationResource()->Relic()->IsBluePrint);
        EXPECT_EQ(Shop().GettedKeys, (std::vector<const DraggingRelicDescription*>{red}));
        branch->Dispose();
        EXPECT_EQ(Shop().GettedKeys, (std::vector<const DraggingRelicDescription*>{red})) << "stays handed out";
    }
    levelResources.clear();
    auto again = Build();
    ASSERT_NE(again->WowLocationResource(), nullptr);
    EXPECT_EQ(again->WowLocationResource()->Relic(), blue);
    EXPECT_NE(dynamic_cast<KeyEntity*>(again->WowLocationResource().get()), nullptr);
    EXPECT_EQ(Shop().GettedKeys, (std::vector<const DraggingRelicDescription*>{red, blue}));
    again->Dispose();
    EXPECT_EQ(Shop().GettedKeys, (std::vector<const DraggingRelicDescription*>{red})) << "the unpicked key is released";
}

// Taking a tier down disposes its branches in the crossing's frame: one whose loot is no key leaves the shop's
// settings unread, as reading them from disk would take the frame's budget.
TEST_F(WowKeysTest, ABranchWhoseLootIsNoKeyIsDisposedWithoutReadingTheShopSettings)
{
    // Undoes the room set by the fixture and puts a location in its place, whose loot is a relic
    // and no key.
    meta.RoomLocationIndex = -1;
    settings.WowRooms.clear();
    meta.IsContainsWowLocation = true;
    meta.WowLocationRelicName = "Idol";
    settings.WowLocation = &location;
    auto branch = Build();
    ASSERT_NE(branch->WowLocationResource(), nullptr);
    EXPECT_EQ(branch->WowLocationResource()->Relic(), &relic);
    // Taken after the build, so only what the dispose loads could change it. The shop's settings
    // are asked for after the comparison, as that call may load them itself.
    const std::size_t loaded = keys->LoadedCount();
    branch->Dispose();
    EXPECT_EQ(keys->LoadedCount(), loaded);
    EXPECT_TRUE(Shop().GettedKeys.empty());
}

// This room starts on the exit cell itself, with no bridge between. Breaking the single door is
// enough to open it, and unlike a location's door it does not stand again on the next visit.
TEST_F(WowKeysTest, ARebuiltOpenedRoomLosesItsDoorUnhitAndPickedLootIsNotMadeAgain)
{
    {
        auto branch = Build();
        const engine::Vec3Int exit = branch->GetCellPosition(branch->ExitPosition());
        EXPECT_EQ(branch->WowLocationStartPosition(), exit);
        ASSERT_TRUE(Covered(*branch));
        ASSERT_NE(branch->WowLocationResource(), nullptr);
        Break(*branch, exit);
        EXPECT_FALSE(Covered(*branch));
        EXPECT_TRUE(meta.IsWowLocationOpened);
        ResourceView* view = branch->WowLocationResource()->View();
        ASSERT_NE(view, nullptr);
        KeyView* key = view->Owner().GetComponent<KeyView>();
        ASSERT_NE(key, nullptr);
        // Picking up clears the branch's loot and sets the flag in the metadata that keeps the
        // next build from making it again.
        key->OnInteract();
        EXPECT_EQ(branch->WowLocationResource(), nullptr);
        EXPECT_EQ(slots.ChooseEntity->KeyQuantity, 0) << "the relic window counts it, not the pick-up";
        EXPECT_TRUE(meta.IsPickupingWowLocationResource);
        branch->Dispose();
    }
    levelResources.clear();
    auto again = Build();
    const engine::Vec3Int exit = again->GetCellPosition(again->ExitPosition());
    std::shared_ptr<BlockEntity> b;
    EXPECT_FALSE(again->TryGetBlock(exit, b, false)) << "the door goes again without a hit";
    EXPECT_FALSE(Covered(*again));
    EXPECT_EQ(again->WowLocationResource(), nullptr);
    // The list was emptied before the rebuild, so this shows that no loot was created at all, not
    // just that the branch forgot it.
    EXPECT_TRUE(levelResources.empty());
    again->Dispose();
}

// The finder below is a lambda without captures, so it reaches the test's own event through this
// variable.
engine::Event<>* g_VacuumPicked = nullptr;

TEST_F(WowKeysTest, LootTakenByTheVacuumIsPickedForTheRunAndItsKeyStaysHandedOut)
{
    engine::Event<> vacuum;
    g_VacuumPicked = &vacuum;
    // Set before the build so that it is in place when the loot is made. It answers with the same
    // event for whatever object it is asked about.
    LootPickHook::SetVacuumFinder([](engine::SceneObject&) { return g_VacuumPicked; });
    {
        auto branch = Build();
        ASSERT_NE(branch->WowLocationResource(), nullptr);
        EXPECT_EQ(branch->WowLocationResource()->Relic(), red);
        // Raising the event takes the loot without touching its view, and leaves the same traces
        // as a pick-up by hand.
        vacuum.Raise();
        EXPECT_EQ(branch->WowLocationResource(), nullptr);
        EXPECT_TRUE(meta.IsPickupingWowLocationResource);
        // The loot is already gone, so a second signal has nothing left to take.
        vacuum.Raise(); // once
        branch->Dispose();
    }
    // Cleared before the second build, which then runs without a vacuum, and before the local
    // event goes out of scope.
    LootPickHook::SetVacuumFinder(nullptr);
    g_VacuumPicked = nullptr;
    EXPECT_EQ(Shop().GettedKeys, (std::vector<const DraggingRelicDescription*>{red})) << "a picked key is not released";
    levelResources.clear();
    auto again = Build();
    EXPECT_EQ(again->WowLocationResource(), nullptr);
    again->Dispose();
}

} // namespace
} // namespace durnhold
