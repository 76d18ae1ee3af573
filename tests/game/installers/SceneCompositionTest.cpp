// The menu's and the game scene's containers as their scene files compose them: no run in the menu, the
// run's designer data from the master settings, and fresh camera descriptions for every run.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/AssetRegistry.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneManager.h"
#include "game/core/camera/CameraEntity.h"
#include "game/screens/talents/TalentInjectUI.h"
#include "game/core/camera/ICameraTargets.h"
#include "game/core/camera/PlayerCameraDescription.h"
#include "game/core/camera/SpiderCameraDescription.h"
#include "game/core/difficulty/DifficultyContainer.h"
#include "game/core/session/SessionEntitiesInitable.h"
#include "game/core/session/SessionEntitiesRegisterHandler.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/core/time/TimeEntity.h"
#include "game/hero/PlayerEntity.h"
#include "game/installers/SettingsContainer.h"
#include "game/ui/gamepad/GamepadSelectableGroupController.h"
#include "tests/game/core/scenes/HeadlessGame.h"

namespace durnhold {
namespace {

// Boots the whole game headless from the real content folder, then inspects the dependency
// containers that the menu and the game scene end up with. The fixture's constructor does the
// boot, so a test body starts with a running game and reaches each scene's container through
// game.Scenes() and Context(). Expected values come from assets loaded through the same game's
// registry, and identity is checked by address: a shared object must be the very same one, a
// per-run copy must not be.
class SceneCompositionTest : public ::testing::Test {
protected:
    SceneCompositionTest() : game(std::filesystem::path(DURNHOLD_SOURCE_DIR) / "content") { game.Boot(); }

    // Goes through the running game's own registry, so the result can be compared by address with
    // what a container resolves. The settings must be this same object, while the camera
    // descriptions must be different ones.
    template <class T>
    T* Asset(const char* path)
    {
        return game.Game().Assets()->Load<T>(path);
    }

    testsupport::HeadlessGame game;
};

TEST_F(SceneCompositionTest, TheMenuRegistrarHoldsOnlyTheClockSoNoRunComesUpInTheMenu)
{
    // The menu is left to arrive by itself after the boot instead of being loaded here. The limit
    // turns a boot that never gets there into a failure instead of an endless loop.
    ASSERT_TRUE(game.RunUntil([&] { return game.ActiveName() == "Menu"; }, 600));
    engine::di::Container& menu = *game.Scenes().Find("Menu")->Context();
    const auto& entities = menu.Resolve<SessionEntitiesRegisterHandler>().Entities();
    ASSERT_EQ(entities.size(), 1u);
    // The list holds interface pointers, so the clock is cast to ISessionEntity before the
    // addresses are compared. It is resolved from the game, not from the menu's container.
    EXPECT_EQ(entities[0], static_cast<ISessionEntity*>(&game.Resolve<TimeEntity>()));
    EXPECT_NE(menu.TryResolve<InjectedCreatingPrefabsFactory>(), nullptr) << "the menu's windows are made through it";
    EXPECT_EQ(menu.TryResolve<InjectedCreatingPrefabsFactory>()->Container(), &menu);
    // Gives anything in the menu that would start a run the frames to do it before the flag is
    // read.
    game.Frames(30);
    EXPECT_FALSE(game.Resolve<SessionEntitiesInitable>().IsInited());
}

TEST_F(SceneCompositionTest, EachRunGetsFreshCopiesOfBothCameraDescriptionsAndItsDesignerDataFromTheSettings)
{
    const auto* startAsset = Asset<PlayerCameraDescription>("Camera/PlayerCamera");
    const auto* spiderAsset = Asset<SpiderCameraDescription>("Camera/SpiderCamera");
    const auto* settings = Asset<SettingsContainer>("Settings/SettingsContainer");
    ASSERT_NE(startAsset, nullptr);
    ASSERT_NE(spiderAsset, nullptr);
    ASSERT_NE(settings, nullptr);
    // One pass could not show freshness. The first run reads Size 7 and overwrites its copy with
    // 99; if the second run were given the same copy, its comparison with the asset would read 99
    // against 7.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        engine::Scene* scene = game.Scenes().LoadScene("Game", engine::LoadSceneMode::Single);
        ASSERT_NE(scene, nullptr);
        engine::di::Container& c = *scene->Context();
        auto& start = c.Resolve<PlayerCameraDescription>();
        auto& spider = c.Resolve<SpiderCameraDescription>();
        EXPECT_NE(&start, startAsset);
        EXPECT_NE(&spider, spiderAsset);
        EXPECT_EQ(start.Size, startAsset->Size) << "a run starts from the designer's values";
        EXPECT_EQ(start.Priority, startAsset->Priority);
        EXPECT_FLOAT_EQ(start.Offset.y, startAsset->Offset.y);
        EXPECT_EQ(spider.Size, spiderAsset->Size);
        EXPECT_FLOAT_EQ(spider.ChangeCameraSizeSpeed, spiderAsset->ChangeCameraSizeSpeed);
        // View is a reference to the hero of this run, so it has to match the PlayerEntity
        // resolved from the same scene container.
        EXPECT_EQ(start.View, static_cast<IPlayerCameraTarget*>(&c.Resolve<PlayerEntity>())) << "the copy is injected";
        start.Size = 99; // changed during the run: the next run does not see it
        spider.Size = 99;

        EXPECT_NE(c.TryResolve<GamepadSelectableGroupController>(), nullptr) << "the run's own pad navigation";
        // A controller inherited from the project would also pass the null check above, so the
        // addresses are compared too.
        EXPECT_NE(c.TryResolve<GamepadSelectableGroupController>(), game.Project().TryResolve<GamepadSelectableGroupController>());
        EXPECT_EQ(&c.Resolve<SettingsContainer>(), settings);
        EXPECT_EQ(&c.Resolve<DifficultyContainer>(), settings->DifficultyContainer);
        const auto& entities = c.Resolve<SessionEntitiesRegisterHandler>().Entities();
        // Only the first three places are fixed: clock, talent service, camera. More entities may
        // follow, unlike in the menu, where the count is exact.
        ASSERT_GE(entities.size(), 3u);
        EXPECT_EQ(entities[0], static_cast<ISessionEntity*>(&game.Resolve<TimeEntity>()));
        EXPECT_EQ(entities[1], static_cast<ISessionEntity*>(&c.Resolve<TalentInjectUI>())) << "the HUD's talent service first";
        EXPECT_EQ(entities[2], static_cast<ISessionEntity*>(&c.Resolve<CameraEntity>()));
    }
    // Compared with a literal on purpose: the checks in the loop set copy against asset and would
    // still agree if both had been changed together.
    EXPECT_EQ(startAsset->Size, 7) << "the asset itself is never touched";
}

} // namespace
} // namespace durnhold

namespace durnhold {
namespace {

TEST_F(SceneCompositionTest, TheMenuAndTheGameSceneEachHaveTheirOwnPadNavigationController)
{
    engine::Scene* menu = game.Scenes().LoadScene("Menu", engine::LoadSceneMode::Single);
    ASSERT_NE(menu, nullptr);
    auto* first = menu->Context()->TryResolve<GamepadSelectableGroupController>();
    ASSERT_NE(first, nullptr);
    // A controller that merely exists is not enough; it must also have been given its input.
    EXPECT_NE(first->NavigationInput(), nullptr) << "subscribed to the project's navigation input";
    engine::Scene* run = game.Scenes().LoadScene("Game", engine::LoadSceneMode::Single);
    ASSERT_NE(run, nullptr);
    auto* second = run->Context()->TryResolve<GamepadSelectableGroupController>();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->NavigationInput(), nullptr);
}

} // namespace
} // namespace durnhold
