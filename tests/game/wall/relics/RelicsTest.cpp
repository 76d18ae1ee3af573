// Relic settings: keys handed out once among the live branches, the next relic of a shop line the profile has
// not found; a key that the profile found is not made again; a relic placeholder draws its relic only when the
// machine docks at its branch.
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/AssetRegistry.h"
#include "game/GameAssetTypes.h"
#include "game/core/preferences/PreferencesDefaultStrategy.h"
#include "game/core/profile/ProfileEntity.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/core/save/FileSettings.h"
#include "game/core/save/Saver.h"
#include "game/core/settings/ShortAccess.h"
#include "game/spider/shop/ShopRelicElement.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/wall/ISpiderEntity.h"
#include "game/wall/branches/DungeonBranchEntity.h"
#include "game/wall/loot/KeyEntity.h"
#include "game/wall/loot/RelicEntity.h"
#include "game/wall/relics/RelicsSettings.h"
#include "game/wall/relics/ShopRelicsSettings.h"
#include "game/wall/world/WorldEntity.h"
#include "game/worldgen/settings/WorldDescription.h"
#include "tests/game/wall/WallTestSupport.h"
#include "tests/game/core/save/PersistenceTestSupport.h"

namespace durnhold {
namespace {

// Relics with names, which designer data would give them.
struct Relics {
    // Makes one relic per name, in the order given, so an index below matches the position of its
    // name. Each relic has its own allocation, so pointers handed out stay valid while the vector
    // grows.
    explicit Relics(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            all.emplace_back(std::make_unique<DraggingRelicDescription>())->Name = name;
    }
    // The pointer is borrowed: the settings under test keep raw pointers, so this struct has to be
    // declared before them and outlive them. An index past the end throws from at() instead of
    // reading beyond the vector.
    DraggingRelicDescription* operator[](size_t i) const { return all.at(i).get(); }
    std::vector<std::unique_ptr<DraggingRelicDescription>> all;
};

TEST(ShopRelicsSettings, AKeyIsHandedOutOnceUntilItsBranchGivesItBack)
{
    Relics r{"KeyBlue", "KeyRed", "Idol"};
    DraggingRelicDescription *blue = r[0], *red = r[1], *idol = r[2];
    ShopRelicsSettings shop;
    shop.Keys = {blue, red};
    EXPECT_TRUE(shop.IsKey(red));
    EXPECT_FALSE(shop.IsKey(idol));
    // The idol comes first although it is no key, so the first call has to pass over it. The blue
    // key then wins over the red one by its place in the list.
    const std::vector<DraggingRelicDescription*> room = {idol, blue, red};
    const DraggingRelicDescription* key = nullptr;
    ASSERT_TRUE(shop.TryGetKeyOrDefault(room, key));
    EXPECT_EQ(key, blue);
    // The same room gives another answer because the settings remember which keys are out: blue
    // was taken by the call above, so red is next.
    ASSERT_TRUE(shop.TryGetKeyOrDefault(room, key));
    EXPECT_EQ(key, red) << "the blue key lies in another branch";
    // With both keys out the call fails and also clears the output. The variable still held red
    // from the call before, so the null check shows that a failed call overwrites it.
    EXPECT_FALSE(shop.TryGetKeyOrDefault(room, key));
    EXPECT_EQ(key, nullptr);
    shop.RemoveGettingKey(blue);
    // Giving back null is accepted and changes nothing. Only blue is free afterwards, so the next
    // call hands out blue again while red stays out.
    shop.RemoveGettingKey(nullptr);
    ASSERT_TRUE(shop.TryGetKeyOrDefault(room, key));
    EXPECT_EQ(key, blue);
}

TEST(ShopRelicsSettings, TheNextRelicOfALineIsItsLowestTierNotYetFound)
{
    Relics plans{"Drill1", "Drill2", "Drill3"}, others{"Stranger"};
    DraggingRelicDescription* stranger = others[0];
    // The line stores addresses of these elements, so a fixed array is used: its elements never
    // move, and it is declared before the line that points to it.
    ShopAbilityRelic tiers[3];
    ShopRelicElement line;
    for (size_t i = 0; i < 3; ++i) {
        tiers[i].PlanRelic = plans[i];
        line.Tiers.push_back(&tiers[i]);
    }
    ShopRelicsSettings shop;
    shop.ShopRelic = {&line};
    struct Case {
        std::vector<std::string> found;
        const DraggingRelicDescription* relic;
        const DraggingRelicDescription* next;
    };
    // The relic passed in only chooses the line, and the found names decide the tier. With nothing
    // found, asking with Drill3 still gives Drill1. With only Drill2 found, Drill1 is next, as a
    // gap is not skipped. A full line and a relic that belongs to no line both give null.
    const std::vector<Case> cases = {
        {{"Drill1", "Drill2"}, plans[2], plans[2]},
        {{}, plans[2], plans[0]},
        {{"Drill1"}, plans[1], plans[1]},
        {{"Drill1", "Drill2", "Drill3"}, plans[2], nullptr},
        {{"Drill2"}, plans[0], plans[0]},
        {{}, stranger, nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shop.GetNextOfType(c.found, c.relic), c.next) << c.relic->Name << " with " << c.found.size() << " found";
    // Goes from a plan back to its tier by identity: the result must be the very element whose
    // PlanRelic is Drill2, and null for a relic outside the line.
    EXPECT_EQ(shop.GetShopRelic(plans[1]), &tiers[1]);
    EXPECT_EQ(shop.GetShopRelic(stranger), nullptr);
}

// Offers the docking event alone, so a test plays the machine's arrival by raising it and no real
// machine is needed.
class SpiderStub final : public ISpiderEntity {
public:
    engine::Event<>& OnDockingCompleted() override { return m_Docked; }

private:
    engine::Event<> m_Docked;
};

class LooseRelicTest : public testing::GameDataTest {
protected:
    // The asset types are registered before the content registry becomes the main one, since
    // loading needs them. ShortAccess is reset after the switch, so the settings read through it
    // come from this registry.
    void SetUp() override
    {
        GameDataTest::SetUp();
        PreferencesDefaultStrategy::Init();
        m_Content = std::make_unique<engine::assets::AssetRegistry>(std::filesystem::path(DURNHOLD_SOURCE_DIR) / "content");
        RegisterGameAssetTypes(*m_Content);
        engine::assets::AssetRegistry::SetMain(m_Content.get());
        ShortAccess::Reset();
    }
    // Undoes the set-up. The main registry is pointed back at the fixture's own before the content
    // registry is destroyed, otherwise the global pointer would be left dangling for later tests.
    void TearDown() override
    {
        ShortAccess::Reset();
        engine::assets::AssetRegistry::SetMain(&Registry());
        m_Content.reset();
        GameDataTest::TearDown();
    }

    FileSettings Settings;
    ProfileEntity::Factory Factory;
    std::unique_ptr<engine::assets::AssetRegistry> m_Content;
};

TEST_F(LooseRelicTest, AFoundKeyIsNotMadeAgainAndWithoutAProfileNothingBreaks)
{
    Saver saver(&Settings);
    ProfileEntityContainer slots(Factory, saver);
    WorldDescription description;
    walltest::StandInPlayer player;
    InjectedCreatingPrefabsFactory factory;
    // The world is built from the locals above. Locals are destroyed in reverse order, so it goes
    // before the things it was given.
    WorldEntity world(description, nullptr, player, factory, slots);
    const auto* blue = m_Content->Load<DraggingRelicDescription>("World/Relics/Keys/KeyBlue");
    ASSERT_NE(blue, nullptr);
    KeyEntity key(blue, nullptr);
    key.Inject(world);
    EXPECT_TRUE(key.CanGenerate()) << "no profile chosen and none generated for yet";
    // The key was injected once, before any profile was chosen. Its answers follow the container's
    // present profile, so they change here without another Inject.
    slots.ChooseEntity = std::make_shared<ProfileEntity>("Ann", 1);
    EXPECT_TRUE(key.CanGenerate());
    // Found relics are stored by name, not by asset path: "KeyBlue" blocks the key that was loaded
    // from "World/Relics/Keys/KeyBlue".
    slots.ChooseEntity->LockedGenerationRelics.push_back("KeyBlue");
    EXPECT_FALSE(key.CanGenerate());
}

TEST_F(LooseRelicTest, APlaceholderDrawsItsRelicOnlyWhenTheMachineDocksAtItsBranch)
{
    Saver saver(&Settings);
    ProfileEntityContainer slots(Factory, saver);
    slots.ChooseEntity = std::make_shared<ProfileEntity>("Ann", 1);
    WorldDescription description;
    walltest::StandInPlayer player;
    InjectedCreatingPrefabsFactory factory;
    WorldEntity world(description, nullptr, player, factory, slots);
    SpiderStub spider;
    const RelicsSettings* relics = ShortAccess::Relics();
    ASSERT_NE(relics, nullptr);
    ASSERT_NE(relics->BluePrint, nullptr);
    DungeonBranchEntity::LevelResources loot;
    DungeonBranchEntity branch(loot, {0.5f, 3.5f, 0.0f}, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    DungeonBranchEntity other(loot, {0.5f, 40.5f, 0.0f}, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);

    struct Case {
        bool variants;
    };
    // Each pass makes a new placeholder, while the world, the spider and both branches are shared.
    // Both passes must end with the Scheme relic, the second because its variants offer nothing.
    for (const Case c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.variants ? "with variants whose lines have nothing left" : "without variants");
        RelicEntity placeholder(relics->BluePrint, nullptr);
        placeholder.Inject(world, spider);
        if (c.variants)
            placeholder.SetVariants({m_Content->Load<DraggingRelicDescription>("World/Relics/DrillCore")});
        // Subscribing has to come before the event is raised, and it ties the placeholder to this
        // one branch.
        placeholder.SubscribeToSpiderDocking(branch);
        // The docking event carries no branch, so the placeholder can only learn the place from
        // the world. The current branch is therefore set before each raise.
        world.SetCurrentBranch(&other);
        spider.OnDockingCompleted().Raise();
        EXPECT_EQ(placeholder.Description(), relics->BluePrint) << "docked at another branch";
        world.SetCurrentBranch(&branch);
        spider.OnDockingCompleted().Raise();
        EXPECT_EQ(placeholder.Description(), relics->Scheme);
        // The placeholder dies at the end of this pass but the spider's event lives on. Its
        // subscription has to end here, or the next raise would call into a destroyed object.
        placeholder.Dispose();
    }
    // A disposed placeholder hears no later docking.
    spider.OnDockingCompleted().Raise();
}

} // namespace
} // namespace durnhold
