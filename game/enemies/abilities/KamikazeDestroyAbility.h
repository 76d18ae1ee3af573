#pragma once
// The self-destruction blast: every collider within Radius of the enemy, layer group by layer group, hits
// what it stands for (its contact receiver's answer, else the unit of a unit's own collider) with the enemy's
// damage by tier times the group's multiplier, once per collider; then the enemy dies as DestroySelfAbility
// says. The circle is handed to the scene's debug drawing store for 5 s when there is one.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/core/data/Tag.h"
#include "game/core/health/IHealthTransmitter.h"
#include "game/enemies/abilities/DestroySelfAbility.h"
#include "game/enemies/abilities/MaskDamage.h"

namespace durnhold {

class GizmosRender;

class KamikazeDestroyAbility final : public DestroySelfAbility, public IHealthTransmitter {
public:
    DURN_DESCRIBABLE(KamikazeDestroyAbility)

    static constexpr float DebugCircleSeconds = 5.0f; // s of game time
    static constexpr int MaxVictims = 64;             // colliders one blast looks at

    float Radius = 0.0f; // world units
    std::vector<MaskDamage> Damages;
    TeamTag* m_Team = nullptr;

    engine::async::Task<void> Execute(AiContext& context) override;
    void Inject(InjectedCreatingPrefabsFactory& factory) override;

    std::string_view Name() const override { return "KamikazeDestroyAbility"; }
    TeamTag* Team() const override { return m_Team; }

    template <class V>
    void Describe(V& v)
    {
        DestroySelfAbility::Describe(v);
        v("Radius", Radius);
        v("Damages", Damages);
        v("Team", m_Team);
    }

private:
    void ShowCircle(engine::Vec2 position);

    engine::Ref<GizmosRender> m_Gizmos; // the debug drawing store, when the scene has one
};

} // namespace durnhold
