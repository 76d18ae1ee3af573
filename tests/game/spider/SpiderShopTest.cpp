// The relic shop opened from the Spider in a run of the whole game, headless: F opens the window through the
// machine's shop point and holds the machine still, a second F closes it and frees the machine once the
// window has closed, and with the hero outside the machine nothing opens.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/assets/AssetRegistry.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/spider/machine/Spider.h"
#include "game/spider/machine/SpiderEntity.h"
#include "game/ui/windows/WindowAsset.h"
#include "game/ui/windows/WindowsAggregator.h"
#include "tests/game/core/scenes/HeadlessGame.h"

namespace durnhold {
namespace {

class SpiderShopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        game = std::make_unique<testsupport::HeadlessGame>(std::filesystem::path(DURNHOLD_SOURCE_DIR) / "content",
                                                           [](engine::AppOptions& options) { options.seed = 4; });
        engine::Scene* run = game->StartRun();
        ASSERT_NE(run, nullptr) << "the run came up";
        spider = &run->Context()->Resolve<SpiderEntity>();
        ASSERT_NE(spider->Spider(), nullptr);
        shop = engine::assets::AssetRegistry::Main()->Load<WindowAsset>("Windows/Shop");
        ASSERT_NE(shop, nullptr);
        game->Frames(1);
    }
    bool ShopShown() const { return WindowsAggregator::IsWindowOpened(*shop); }

    engine::ScopedCapture log;
    std::unique_ptr<testsupport::HeadlessGame> game;
    SpiderEntity* spider = nullptr;
    const WindowAsset* shop = nullptr;
};

TEST_F(SpiderShopTest, TheShopOpensAndClosesThroughTheMachinesShopPointAndHoldsTheMachineMeanwhile)
{
    spider->OpenShop();
    EXPECT_EQ(log->Count("Open Shop"), 1u);
    EXPECT_TRUE(spider->IsShopping);
    EXPECT_TRUE(ShopShown());
    const float before = spider->Position().y;
    spider->Move(1.0f);
    game->Frames(20);
    EXPECT_FLOAT_EQ(spider->Position().y, before) << "no walking while shopping";

    spider->OpenShop();
    EXPECT_EQ(log->Count("Close Shop"), 1u);
    EXPECT_TRUE(spider->IsShopping) << "until the window has closed";
    ASSERT_TRUE(game->RunUntil([&] { return !spider->IsShopping; }, 60));
    EXPECT_FALSE(ShopShown());
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
}

TEST_F(SpiderShopTest, WithTheHeroOutsideTheMachineNothingOpens)
{
    spider->SetCurrentStatus(SpiderStatus::WaitingInSpider);
    spider->OpenShop();
    spider->SetCurrentStatus(SpiderStatus::Waiting);
    spider->OpenShop();
    EXPECT_FALSE(spider->IsShopping);
    EXPECT_FALSE(ShopShown());
    EXPECT_EQ(log->Count("Open Shop"), 0u);
}

} // namespace
} // namespace durnhold
