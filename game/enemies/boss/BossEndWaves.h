#pragma once
// The tentacle at the very end of the game: once the relic wave has run, a hit that leaves the Spider at or
// under HealthForBoss of its current health places it at once (and that health turns immortal); otherwise it
// is placed on the first frame without a wave. It never strikes; the Spider's destruction then no longer
// opens the death screen.
#include "engine/assets/Describable.h"
#include "engine/core/Component.h"
#include "engine/core/ScopedConnection.h"
#include "engine/templates/Template.h" // complete: the field list resolves references by type

namespace durnhold {

class FoeEntity;
class HealthChangeContext;
class IBossSpider;
class InjectedCreatingPrefabsFactory;

class BossEndWaves final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(BossEndWaves)
    static constexpr float LeftOfSpider = 50.0f; // world units

    engine::templates::Template* BossTentacle = nullptr;
    float HealthForBoss = 0.15f; // share of the Spider's current health

    template <class V>
    void Describe(V& v)
    {
        v("BossTentacle", BossTentacle);
        v("HealthForBoss", HealthForBoss);
    }

    void Inject(InjectedCreatingPrefabsFactory* factory, IBossSpider* spider, FoeEntity* foe);

    bool IsSpawned() const { return m_IsSpawned; }
    bool IsCanSpawning() const { return m_IsCanSpawning; }
    void SetCanSpawning(bool canSpawning) { m_IsCanSpawning = canSpawning; }
    engine::SceneObject* Tentacle() const { return m_Tentacle.Get(); }

protected:
    void OnStarted() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    void Check(const HealthChangeContext& context);
    void Place();

    InjectedCreatingPrefabsFactory* m_Factory = nullptr;
    IBossSpider* m_Spider = nullptr;
    FoeEntity* m_Foe = nullptr;
    engine::ScopedConnection m_Check;
    engine::Ref<engine::SceneObject> m_Tentacle;
    bool m_IsSpawned = false;
    bool m_IsCanSpawning = false;
};

} // namespace durnhold
