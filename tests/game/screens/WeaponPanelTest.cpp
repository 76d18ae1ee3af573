// The HUD's weapon icon in a headless run: the weapon panel stays hidden while the Spider carries its one
// starting turret and shows once a second one is mounted; a switch shows the new turret's picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/screens/hud/WeaponIconUI.h"
#include "game/spider/turrets/TurretDescription.h"
#include "game/spider/turrets/TurretEntity.h"
#include "tests/game/core/scenes/HeadlessGame.h"

namespace durnhold {
namespace {

TEST(WeaponPanelTest, OneTurretHidesThePanelAndASecondShowsIt)
{
    testsupport::HeadlessGame game(std::filesystem::path(DURNHOLD_SOURCE_DIR) / "content",
                                   [](engine::AppOptions& options) { options.seed = 4; });
    engine::Scene* run = game.StartRun();
    ASSERT_NE(run, nullptr) << "the run came up";
    auto& turrets = run->Context()->Resolve<TurretEntity>();
    ASSERT_TRUE(game.RunUntil([&] { return turrets.TurretsQuantity() == 1; }, 100));
    WeaponIconUI* weapon = run->FindFirst<WeaponIconUI>();
    ASSERT_NE(weapon, nullptr) << "the HUD carries the weapon icon";
    engine::SceneObject* panel = weapon->WeaponPanel.Get(weapon->Owner());
    ASSERT_NE(panel, nullptr);
    game.Frames(2);
    EXPECT_FALSE(panel->ActiveSelf()) << "one turret: nothing to switch to";

    auto* railgun = game.Game().Assets()->Load<TurretDescription>("Spider/Turrets/Railgun");
    ASSERT_NE(railgun, nullptr);
    ASSERT_NE(turrets.AddTurret(*railgun, false), nullptr);
    EXPECT_TRUE(panel->ActiveSelf()) << "two turrets show the panel";

    weapon->OnSwitchTurret(railgun);
    engine::ui::Image* icon = weapon->Icon.Get(weapon->Owner());
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->GetSprite(), railgun->Icon);
}

} // namespace
} // namespace durnhold
