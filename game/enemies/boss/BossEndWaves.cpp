/*
 * Places the boss tentacle once, by whichever of two roads opens first while spawning is allowed:
 * a health change that Check finds low enough, or a frame in which OnUpdate finds no wave spawned.
 * Both set m_IsSpawned before calling Place, which shuts the other road. Inject has to come before
 * OnStarted, which needs the Spider to subscribe to its health.
 */
#include "game/enemies/boss/BossEndWaves.h"

#include "engine/core/SceneObject.h"
#include "engine/templates/Instantiate.h"
#include "engine/scene/Scene.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/enemies/FoeEntity.h"
#include "game/enemies/boss/IBossSpider.h"
#include "game/units/health/HealthEntity.h"

namespace durnhold {

void BossEndWaves::Inject(InjectedCreatingPrefabsFactory* factory, IBossSpider* spider, FoeEntity* foe)
{
    m_Factory = factory;
    m_Spider = spider;
    m_Foe = foe;
}

void BossEndWaves::OnStarted()
{
    if (HealthEntity* health = m_Spider ? m_Spider->CurrentHealth() : nullptr)
        m_Check = health->OnChanged.AddScoped([this](const HealthChangeContext& context) { Check(context); });
}

void BossEndWaves::OnDestroyed() { m_Check.Disconnect(); }

void BossEndWaves::Check(const HealthChangeContext&)
{
    HealthEntity* health = m_Spider ? m_Spider->CurrentHealth() : nullptr;
    if (!health || m_IsSpawned || !m_IsCanSpawning || health->Max() <= 0.0f)
        return;
    // The maximum is above zero here, so the division holds. With a share of 0.15, a health of 20
    // out of 200 gives 0.1 and passes.
    if (HealthForBoss >= health->Current() / health->Max()) {
        health->SetImmortal(true);
        m_IsSpawned = true;
        Place();
    }
}

void BossEndWaves::OnUpdate()
{
    if (m_IsCanSpawning && !m_IsSpawned && m_Foe && !m_Foe->WaveSpawned()) {
        m_IsSpawned = true;
        Place();
    }
}

void BossEndWaves::Place()
{
    if (m_Spider)
        m_Spider->SetShowingDeathScreen(false);
    m_Check.Disconnect();
    if (!BossTentacle)
        return;
    const engine::Vec2 spider = m_Spider ? m_Spider->Position() : engine::Vec2{};
    const engine::Vec2 at{spider.x - LeftOfSpider, spider.y};
    if (m_Factory)
        m_Tentacle = m_Factory->Instantiate(*BossTentacle, at, 0.0f, nullptr);
    else
        m_Tentacle = &engine::templates::Instantiate(*BossTentacle, Owner().OwnerScene(), at, 0.0f);
}

} // namespace durnhold
