// What the relic window grants through the talents: a turret or ability unlocked and its branch opened once,
// its branch's icon either way; a scheme with no secret talent left gives nothing to show.
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "game/hero/talents/BranchDescription.h"
#include "game/hero/talents/TalentInjector.h"
#include "game/hero/talents/TalentTreeDescription.h"
#include "game/spider/relics/RelicGrants.h"
#include "game/spider/turrets/TurretDescription.h"

namespace durnhold {
namespace {

TEST(RelicGrants, ATurretIsUnlockedAndItsBranchOpenedOnceAndItsIconShownEachTime)
{
    TalentTreeDescription tree;
    TalentInjector talents(tree);
    RelicGrants grants(talents, nullptr);
    engine::Sprite icon;
    BranchDescription branch;
    branch.BranchIcon = &icon;
    TurretDescription turret;
    turret.TalentBranch = &branch;

    EXPECT_EQ(grants.GrantTurret(turret), &icon);
    EXPECT_TRUE(turret.IsUnlocked());
    ASSERT_EQ(talents.Branches().size(), 1u);
    EXPECT_EQ(grants.GrantTurret(turret), &icon) << "already unlocked: the icon again";
    EXPECT_EQ(talents.Branches().size(), 1u);
}

TEST(RelicGrants, AnAbilityIsUnlockedOnceAndASchemeWithoutSecretsGivesNothing)
{
    TalentTreeDescription tree;
    TalentInjector talents(tree);
    RelicGrants grants(talents, nullptr);
    BranchDescription branch;
    AbilityDescription ability;
    ability.TalentBranch = &branch;
    EXPECT_EQ(grants.GrantAbility(ability), nullptr) << "a branch without an icon";
    EXPECT_TRUE(ability.IsUnlocked());
    EXPECT_EQ(talents.Branches().size(), 1u);
    EXPECT_FALSE(grants.GrantScheme().Applied);
}

} // namespace
} // namespace durnhold
