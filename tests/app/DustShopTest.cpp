// A run from the menu in which the docking drill pays Dust, the relic shop opens at the Spider, a first tier
// is bought with the Dust and the shop closes again; the next start on the same data folder reads that tier
// back into the Spider's bonuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/Label.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/core/save/ISaveRepository.h"
#include "game/core/session/SessionEntitiesInitable.h"
#include "game/spider/dust/DustCounter.h"
#include "game/spider/machine/SpiderEntity.h"
#include "game/spider/shop/ShopRelicElement.h"
#include "tests/game/core/scenes/HeadlessGame.h"
#include "tests/support/TempDir.h"

namespace {

const std::filesystem::path Content = std::filesystem::path(DURNHOLD_SOURCE_DIR) / "content";
const std::string Script = DURNHOLD_SOURCE_DIR "/tests/app/scripts/dust-shop.input";
constexpr const char* Relic = "Shop/Relics/SpiderLegs";
constexpr const char* Record = "relic-spider-legs:1";

durnhold::ShopRelicElement* Legs()
{
    engine::assets::AssetRegistry* assets = engine::assets::AssetRegistry::Main();
    return assets ? assets->Load<durnhold::ShopRelicElement>(Relic) : nullptr;
}

TEST(DustShop, TheDrillPaysDustTheShopSellsAFirstTierAndTheNextStartReadsItBack)
{
    testsupport::TempDir dir;
    engine::DataFolder::SetPath(dir.Path());
    engine::input::InputSystem::Main().Reset();
    {
        engine::ScopedCapture log;
        testsupport::HeadlessGame game(Content, Script);
        game.Boot();
        ASSERT_TRUE(game.RunUntil([&] { return engine::Time::FrameCount() >= 1990; }, 3000));
        engine::Scene* run = game.Scenes().Find("Game");
        ASSERT_NE(run, nullptr);
        auto& spider = run->Context()->Resolve<durnhold::SpiderEntity>();
        const auto& profiles = game.Resolve<durnhold::ProfileEntityContainer>();
        ASSERT_NE(profiles.ChooseEntity, nullptr);

        EXPECT_TRUE(log->Contains("Docking"));
        EXPECT_GE(log->Count("Audio (recorded): \"DustPickup\" starts on voice 1 in Sounds"), 1u) << "Dust reached the hero";
        EXPECT_EQ(log->Count("Open Shop"), 1u);
        EXPECT_EQ(log->Count("Audio (recorded): \"RelicBought\" starts on voice 1 in Sounds"), 1u) << "one purchase";
        EXPECT_EQ(log->Count("Close Shop"), 1u);
        EXPECT_FALSE(spider.IsShopping) << "the window reported its close";
        const auto& records = profiles.ChooseEntity->BoughtRelics;
        EXPECT_EQ(std::count(records.begin(), records.end(), std::string(Record)), 1);
        ASSERT_NE(Legs(), nullptr);
        EXPECT_EQ(Legs()->CurrentTier, 1);
        EXPECT_GE(profiles.ChooseEntity->DustQuantity, 0);
        auto* counter = run->FindFirst<durnhold::DustCounter>();
        ASSERT_NE(counter, nullptr) << "the HUD counts Dust";
        const engine::ui::Label* label = counter->Owner().FindChild("Label")->GetComponent<engine::ui::Label>();
        EXPECT_EQ(label->Text(), "Dust: " + std::to_string(profiles.ChooseEntity->DustQuantity)) << "after the purchase";
        EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
        // As the game quits: the profile service saves every profile and waits for the writes.
        game.Resolve<durnhold::ProfileEntityContainer>().SaveProfiles();
        game.Resolve<durnhold::ISaveRepository>().WaitForPendingWrites();
    }
    engine::input::InputSystem::Main().Reset();

    // The next start: the profile from the first row, Hard, and the run's Spider walks with the bought tier.
    dir.Write("again.input", "300 <Mouse>/position 960 630\n302 <Mouse>/leftButton 1\n304 <Mouse>/leftButton 0\n"
                             "340 <Mouse>/position 960 735\n342 <Mouse>/leftButton 1\n344 <Mouse>/leftButton 0\n"
                             "380 <Mouse>/position 960 545\n382 <Mouse>/leftButton 1\n384 <Mouse>/leftButton 0\n");
    engine::ScopedCapture log;
    testsupport::HeadlessGame again(Content, (dir.Path() / "again.input").string());
    again.Boot();
    ASSERT_NE(Legs(), nullptr);
    Legs()->CurrentTier = 0; // nothing carried over in memory: the tier must come from the saved profile
    ASSERT_TRUE(again.RunUntil([&] { return again.Resolve<durnhold::SessionEntitiesInitable>().IsInited(); }, 3000));
    const auto& profiles = again.Resolve<durnhold::ProfileEntityContainer>();
    ASSERT_NE(profiles.ChooseEntity, nullptr);
    EXPECT_EQ(std::count(profiles.ChooseEntity->BoughtRelics.begin(), profiles.ChooseEntity->BoughtRelics.end(), std::string(Record)), 1);
    EXPECT_EQ(Legs()->CurrentTier, 1);
    engine::Scene* run = again.Scenes().Find("Game");
    ASSERT_NE(run, nullptr);
    EXPECT_FLOAT_EQ(run->Context()->Resolve<durnhold::SpiderEntity>().SpeedMultipler, 1.0f) << "the tier's walking speed";
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
    engine::input::InputSystem::Main().Reset();
}

} // namespace
