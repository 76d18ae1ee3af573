/*
 * Carries out what relics give by casting the asset to the type each grant expects and passing the
 * change on to the talents and turrets. An asset of another type changes nothing and yields null,
 * an empty grant or false.
 */
#include "game/spider/relics/RelicGrants.h"

#include "game/hero/talents/AbilityDescription.h"
#include "game/hero/talents/TalentInjector.h"
#include "game/spider/shop/ShopAbilityRelic.h"
#include "game/spider/turrets/TurretDescription.h"
#include "game/spider/turrets/TurretEntity.h"

namespace durnhold {

const engine::Sprite* RelicGrants::GrantTurret(engine::assets::Asset& asset)
{
    auto* turret = dynamic_cast<TurretDescription*>(&asset);
    if (!turret)
        return nullptr;
    // Only the first grant adds the turret, marks it and opens its branch; a repeat just returns
    // the icon.
    if (!turret->IsUnlocked()) {
        if (m_Turrets)
            m_Turrets->AddTurret(*turret, false);
        turret->SetIsUnlocked(true);
        m_Talents.OpenBranch(turret->TalentBranch);
    }
    return turret->TalentBranch ? turret->TalentBranch->BranchIcon : nullptr;
}

const engine::Sprite* RelicGrants::GrantAbility(engine::assets::Asset& asset)
{
    auto* ability = dynamic_cast<AbilityDescription*>(&asset);
    if (!ability)
        return nullptr;
    // The same rule as for turrets: an ability that is already unlocked is left alone and still
    // gives its icon.
    if (!ability->IsUnlocked()) {
        ability->SetIsUnlocked(true);
        m_Talents.OpenBranch(ability->TalentBranch);
    }
    return ability->TalentBranch ? ability->TalentBranch->BranchIcon : nullptr;
}

IRelicGrants::Grant RelicGrants::GrantScheme()
{
    TalentDescription* talent = nullptr;
    // Fills in the talent as well. No branch means nothing was applied, and the grant goes back
    // empty; a branch without a talent gives an icon but no keys.
    BranchDescription* branch = m_Talents.ApplyScheme(talent);
    Grant grant;
    if (!branch)
        return grant;
    grant.Applied = true;
    grant.Icon = branch->BranchIcon;
    if (talent) {
        grant.NameKey = talent->NameKey;
        grant.DescriptionKey = talent->DescriptionKey;
    }
    return grant;
}

// Only reads the tier and unlocks nothing; Applied here means that the asset was a shop tier.
IRelicGrants::Grant RelicGrants::DescribePlan(const engine::assets::Asset& shopTier)
{
    Grant grant;
    const auto* tier = dynamic_cast<const ShopAbilityRelic*>(&shopTier);
    if (!tier)
        return grant;
    grant.Applied = true;
    grant.Icon = tier->Icon;
    grant.NameKey = tier->Name.Term();
    grant.DescriptionKey = tier->Description.Term();
    return grant;
}

bool RelicGrants::IsUnlockedDefault(const engine::assets::Asset& shopTier) const
{
    const auto* tier = dynamic_cast<const ShopAbilityRelic*>(&shopTier);
    return tier && tier->IsUnlockedDefault;
}

} // namespace durnhold
