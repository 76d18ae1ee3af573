// The energy connection in a headless run of the whole game: the range's edges, the drill force truncated to a
// whole number, the bonuses taken back on leaving even when a tier was bought in range, and nothing without a
// bought tier.
#include <gtest/gtest.h>


#include "engine/core/SceneObject.h"
#include "game/abilities/drill/UnitDrillingEntity.h"
#include "game/abilities/shop/EnergyConnectionAbility.h"
#include "game/abilities/shop/EnergyConnectionDescription.h"
#include "game/spider/machine/Spider.h"
#include "game/units/IUnitEntity.h"
#include "game/wall/scrap/LinkView.h"
#include "tests/game/abilities/ShopAbilityRun.h"

namespace durnhold {
namespace {

class EnergyConnectionAbilityTest : public shopabilitytest::ShopAbilityRun<EnergyConnectionDescription> {
protected:
    void SetUp() override
    {
        ShopAbilityRun::SetUp();
        if (HasFatalFailure())
            return;
        energy = PlayerAbility<EnergyConnectionAbility>();
        drilling = PlayerAbility<UnitDrillingEntity>();
        hero = Resolve<PlayerEntity>().HeroEntity();
        ASSERT_NE(energy, nullptr);
        ASSERT_NE(drilling, nullptr);
        ASSERT_NE(hero, nullptr);
        ASSERT_GE(description->Relic->Tiers.size(), 2u);
        ASSERT_NE(spider->Spider(), nullptr);
        game->Frames(1);
    }
    // Puts the hero that far left of the player module and lets the ability see it.
    void HeroAt(float distance)
    {
        const engine::Vec2 module = spider->Spider()->PlayerModulePoint()->Position();
        hero->SetPosition({module.x - distance, module.y});
        energy->FrameTick();
    }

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
    for (const auto& [force, added] : {std::pair{0.5f, 0}, std::pair{1.9f, 1}}) {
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
