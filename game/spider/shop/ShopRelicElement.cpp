/*
 * Turns CurrentTier, a count of tiers bought, into the tier owned, the tier on sale and the value
 * of a parameter.
 */
#include "game/spider/shop/ShopRelicElement.h"

namespace durnhold {

ShopAbilityRelic* ShopRelicElement::CurrentAbility() const
{
    if (CurrentTier <= 0 || CurrentTier > static_cast<int>(Tiers.size()))
        return nullptr;
    return Tiers[static_cast<size_t>(CurrentTier - 1)];
}

ShopAbilityRelic* ShopRelicElement::NextAbility() const
{
    // With three tiers, 0 offers Tiers[0], 2 offers Tiers[2] and 3 offers nothing.
    if (CurrentTier < 0 || CurrentTier >= static_cast<int>(Tiers.size()))
        return nullptr;
    return Tiers[static_cast<size_t>(CurrentTier)];
}

float ShopRelicElement::FindValue(const ShopAbilityRelic* tier, const TalentParameterTag* tag)
{
    if (!tier)
        return 0.0f;
    for (const auto& entry : tier->Params)
        if (entry.Param.Parameter == tag)
            return entry.Param.Value;
    return 0.0f;
}

float ShopRelicElement::GetValue(const TalentParameterTag* tag) const
{
    if (CurrentTier <= 0)
        return 0.0f;
    // For tiers giving 5, 3 and 2, CurrentTier 2 yields 3 here and 8 when summed.
    if (!IsSumValue)
        return FindValue(CurrentAbility(), tag);
    float sum = 0.0f;
    // Capped, so a count above the list's size cannot read past its end.
    const int bought = CurrentTier < static_cast<int>(Tiers.size()) ? CurrentTier : static_cast<int>(Tiers.size());
    for (int i = 0; i < bought; ++i)
        sum += FindValue(Tiers[static_cast<size_t>(i)], tag);
    return sum;
}

} // namespace durnhold
