#pragma once
// One enemy kind: its unit description, the behaviour script every enemy of the kind runs, its damage per
// damage tier and its attack cooldown. The identity of a kind is the identity of this asset.
#include <vector>

#include "game/core/data/Tag.h"
#include "game/enemies/ai/AiBehaviour.h"
#include "game/units/UnitDescription.h"

namespace durnhold {

class EnemyDescription : public UnitDescription {
public:
    DURN_ASSET(EnemyDescription)

    durnhold::AiBehaviour* AiBehaviour = nullptr; // the script of every enemy of this kind
    PointTag* DefaultPoint = nullptr;             // nothing reads it
    std::vector<float> Damage;                    // per damage tier; the last entry serves every higher tier
    float CooldownSeconds = 0.0f;                 // s of game time between two attacks of one unit through one attack
    bool IsDeatroyAdterParentDeath = false;       // a child of this kind goes with the enemy that made it
    float BudgetValue = 1.0f;                     // a cost; nothing reads it
    MobSizeTag* Tag = nullptr;                    // size class, the unit's size tag

    // Damage[tier] with the tier clamped into the table. An empty table is a mistake in the asset: it throws
    // a failure naming the asset and the field, which ends the attack that asked.
    float GetDamage(int tier) const;

    MobSizeTag* SizeTag() const override { return Tag; }

    template <class V>
    void Describe(V& v)
    {
        UnitDescription::Describe(v);
        v("AiBehaviour", AiBehaviour);
        v("DefaultPoint", DefaultPoint);
        v("Damage", Damage);
        v("CooldownSeconds", CooldownSeconds);
        v("IsDeatroyAdterParentDeath", IsDeatroyAdterParentDeath);
        v("BudgetValue", BudgetValue);
        v("Tag", Tag);
    }
};

} // namespace durnhold
