#pragma once
// On the Spider: damage decorations shown by the hull's health, each effect's objects while the hull is below
// the effect's percentage, none once it is destroyed.
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/ScopedConnection.h"

namespace durnhold {

class HealthEntity;

struct DamagableEffect {
    float Health = 0.0f;                        // hull percentage 0..100 below which the objects show
    std::vector<std::string> DamageWorkObjects; // children by path

    template <class V>
    void Describe(V& v)
    {
        v("Health", Health);
        v("DamageWorkObjects", DamageWorkObjects);
    }
};

class SpiderDamageView final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(SpiderDamageView)

    std::vector<DamagableEffect> DamageEffects;

    template <class V>
    void Describe(V& v)
    {
        v("DamageEffects", DamageEffects);
    }

    // Only the first call counts.
    void Init(HealthEntity& health);
    // Shows each effect's objects exactly while its percentage is above the hull's; a maximum at or below 0
    // shows none.
    void Refresh();

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void SetAll(bool shown);

    HealthEntity* m_Health = nullptr;
    engine::ScopedConnection m_Changed;
    engine::ScopedConnection m_Death;
};

} // namespace durnhold
