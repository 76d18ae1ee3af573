// The energy connection in a headless run of the whole game: the range's edges, the drill force truncated to a
// whole number, the bonuses taken back on leaving even when a tier was bought in range, and nothing without a
// bought tier.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "game/abilities/drill/UnitDrillingEntity.h"
#include "game/abilities/shop/EnergyConnectionAbility.h"
#include "game/abilities/shop/EnergyConnectionDescription.h"
#include "game/core/scenes/LoadSceneEntity.h"
#include "game/core/session/SessionEntitiesInitable.h"
#include "game/hero/PlayerEntity.h"
#include "game/spider/machine/Spider.h"
#include "game/spider/machine/SpiderEntity.h"
#include "game/units/IUnitEntity.h"
#include "game/wall/scrap/LinkView.h"
#include "tests/game/core/scenes/HeadlessGame.h"

namespace durnhold {
namespace {

class EnergyConnectionAbilityTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        game = std::make_unique<testsupport::HeadlessGame>(std::filesystem::path(DURNHOLD_SOURCE_DIR) / "content",
                                                           [](engine::AppOptions& options) { options.seed = 4; });
        game->Boot();
        game->Resolve<LoadSceneEntity>().LoadSceneAsync("Game", true);
        ASSERT_TRUE(game->RunUntil([&] { return game->Resolve<SessionEntitiesInitable>().IsInited(); }, 3000));
        run = game->Scenes().Find("Game");
        ASSERT_NE(run, nullptr);
        auto& player = run->Context()->Resolve<PlayerEntity>();
        spider = &run->Context()->Resolve<SpiderEntity>();
        description = &run->Context()->Resolve<EnergyConnectionDescription>();
        energy = player.GetAbility<EnergyConnectionAbility>();
        drilling = player.GetAbility<UnitDrillingEntity>();
        hero = player.HeroEntity();
        ASSERT_NE(energy, nullptr);
        ASSERT_NE(drilling, nullptr);
        ASSERT_NE(hero, nullptr);
        ASSERT_NE(description->Relic, nullptr);
        ASSERT_GE(description->Relic->Tiers.size(), 2u);
        ASSERT_NE(spider->Spider(), nullptr);
        game->Frames(1);
    }
    void TearDown() override
    {
        if (description && description->Relic)
            description->Relic->CurrentTier = 0;
    }
    void Tier(std::size_t tier, TalentParameterTag* tag, float value)
    {
        description->Relic->CurrentTier = static_cast<int>(tier) + 1;
        for (auto& entry : description->Relic->Tiers[tier]->Params)
            if (entry.Param.Parameter == tag)
                entry.Param.Value = value;
    }
    // Puts the hero that far left of the player module and lets the ability see it.
    void HeroAt(float distance)
    {
        const engine::Vec2 module = spider->Spider()->PlayerModulePoint()->Position();
        hero->SetPosition({module.x - distance, module.y});
        energy->FrameTick();
    }

    engine::ScopedCapture log;
    std::unique_ptr<testsupport::HeadlessGame> game;
    engine::Scene* run = nullptr;
    SpiderEntity* spider = nullptr;
    EnergyConnectionDescription* description = nullptr;
    EnergyConnectionAbility* energy = nullptr;
    UnitDrillingEntity* drilling = nullptr;
    IUnitEntity* hero = nullptr;
};

TEST_F(EnergyConnectionAbilityTest, TheRangeIsAboveOneAndUpToItsReach)
{
    struct Case {
        float distance;
        bool in;
    };
    Tier(0, description->DistanceTag, 4.0f);
    for (const Case c : {Case{1.5f, true}, Case{0.5f, false}, Case{1.0f, false}, Case{4.0f, true}, Case{4.5f, false}}) {
        SCOPED_TRACE(c.distance);
        EXPECT_EQ(EnergyConnectionAbility::InRange(c.distance * c.distance, 4.0f), c.in);
        HeroAt(c.distance);
        EXPECT_EQ(energy->IsInRadius(), c.in);
        ASSERT_NE(energy->Line(), nullptr) << "made at the first entry and kept";
        EXPECT_EQ(energy->Line()->Owner().ActiveSelf(), c.in);
    }
}

TEST_F(EnergyConnectionAbilityTest, TheForceAddsItsWholePartAndLeavingTakesBackWhatEnteringAdded)
{
    const int drill = drilling->CustomDamageModifier();
    const float speed = hero->MovingSpeedModifier();
    Tier(0, description->DistanceTag, 5.0f);
    Tier(0, description->SpeedTag, 0.25f);
    for (const auto [force, added] : {std::pair{0.5f, 0}, std::pair{1.9f, 1}}) {
        SCOPED_TRACE(force);
        Tier(0, description->ForceTag, force);
        HeroAt(3.0f);
        EXPECT_EQ(drilling->CustomDamageModifier(), drill + added);
        EXPECT_FLOAT_EQ(hero->MovingSpeedModifier(), speed + 0.25f);
        HeroAt(8.0f);
        EXPECT_EQ(drilling->CustomDamageModifier(), drill);
        EXPECT_FLOAT_EQ(hero->MovingSpeedModifier(), speed);
    }

    // A tier bought while in range: leaving still restores the hero as it was.
    Tier(1, description->DistanceTag, 5.0f);
    Tier(1, description->SpeedTag, 0.6f);
    Tier(1, description->ForceTag, 3.0f);
    Tier(0, description->ForceTag, 2.0f);
    HeroAt(3.0f);
    EXPECT_EQ(drilling->CustomDamageModifier(), drill + 2);
    Tier(1, description->ForceTag, 3.0f); // the second tier is bought in range
    HeroAt(2.5f);
    EXPECT_EQ(drilling->CustomDamageModifier(), drill + 2) << "nothing more until the next entry";
    HeroAt(8.0f);
    EXPECT_EQ(drilling->CustomDamageModifier(), drill);
    EXPECT_FLOAT_EQ(hero->MovingSpeedModifier(), speed);
}

TEST_F(EnergyConnectionAbilityTest, WithoutABoughtTierNothingHappensEvenClose)
{
    const int drill = drilling->CustomDamageModifier();
    const float speed = hero->MovingSpeedModifier();
    description->Relic->CurrentTier = 0;
    HeroAt(2.0f);
    EXPECT_FALSE(energy->IsInRadius());
    EXPECT_EQ(energy->Line(), nullptr);
    EXPECT_EQ(drilling->CustomDamageModifier(), drill);
    EXPECT_FLOAT_EQ(hero->MovingSpeedModifier(), speed);
    EXPECT_EQ(energy->Activate(), 0.0f);
}

} // namespace
} // namespace durnhold
