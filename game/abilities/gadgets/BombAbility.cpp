/*
 * Produces bombs at the Spider's spawn point and tracks them until they explode or disappear.
 * Unlock creates the hatch view, and FrameTick makes a bomb when the count and the cooldown allow
 * it. Each bomb reports back through its picked and explosion events, which update the hatch, the
 * lists and the cooldown clock. m_Bombs owns the live bombs, while m_BombsInSpawner and
 * m_CarriedItems hold plain pointers to them, so all three must change together. A removed bomb
 * rests in m_Spent until the next FrameTick or Clear.
 */
#include "game/abilities/gadgets/BombAbility.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/scene/Scene.h"
#include "game/abilities/gadgets/BombEntity.h"
#include "game/abilities/gadgets/BombView.h"
#include "game/core/log/Log.h"
#include "game/spider/machine/Spider.h"
#include "game/spider/machine/SpiderEntity.h"

namespace durnhold {

BombAbility::BombAbility()
{
    m_Bombs.reserve(8);
    m_BombsInSpawner.reserve(8);
    m_CarriedItems.reserve(8);
    m_Spent.reserve(8);
    m_BlockPositions.reserve(512);
}

// Clear rather than Dispose: the description's unlocked state is left as it is.
BombAbility::~BombAbility() { Clear(); }

void BombAbility::Inject(std::vector<durnhold::AbilityDescription*> descriptions, TalentInjector& injector,
                         InjectedCreatingPrefabsFactory& factory)
{
    m_Injector = &injector;
    m_Factory = &factory;
    for (durnhold::AbilityDescription* description : descriptions)
        if (auto* bomb = dynamic_cast<BombDescription*>(description)) {
            SetDescription(*bomb);
            return;
        }
    Log::w("BombAbility: no BombDescription among the hero's abilities; the bomb stays off");
}

void BombAbility::SetDescription(BombDescription& description)
{
    m_Description = &description;
    SetAbilityDescription(&description);
    m_UnlockConnection = description.OnUnlock.AddScoped([this] { Unlock(); });
    OnParametersChanged();
}

void BombAbility::SetSpider(SpiderEntity* spider)
{
    m_Spider = spider;
    // Assigning the new connection ends the subscription to the previous Spider.
    m_Undocking = spider ? spider->OnUndockingCompleted.AddScoped([this] { RespawnBomb(); }) : engine::ScopedConnection{};
}

engine::SceneObject* BombAbility::SpawnPoint() const
{
    durnhold::Spider* view = m_Spider ? m_Spider->Spider() : nullptr;
    return view ? view->BombSpawnPoint() : nullptr;
}

engine::Animator* BombAbility::View() const { return dynamic_cast<engine::Animator*>(m_View.Get()); }

std::vector<BombEntity*> BombAbility::Bombs() const
{
    // These are borrowed pointers; one stays good only until its bomb is removed and m_Spent is
    // next emptied.
    std::vector<BombEntity*> bombs;
    for (const Live& live : m_Bombs)
        bombs.push_back(live.Bomb.get());
    return bombs;
}

void BombAbility::Unlock()
{
    m_UnlockConnection = {};
    if (m_Injector) {
        std::array<ITalentContainer*, 1> self{this};
        m_Injector->ImplementContainers(std::span<ITalentContainer* const>(self));
    }
    // Set back by the base cooldown so that the first bomb need not wait: at 100 s with a cooldown
    // of 20 s the clock reads 80, and a bomb is due at once unless talents have lengthened the
    // cooldown.
    m_LastGenerateBombTime = engine::Time::TimeSinceStart() - (m_Description ? m_Description->Cooldown : 0.0f);
    engine::SceneObject* point = SpawnPoint();
    if (!point) {
        Log::w("BombAbility: the Spider has no bomb spawn point; the bomb is off for this run");
        Dispose();
        return;
    }
    // Without the hatch view CreateBomb returns early, so no bombs appear.
    if (!m_Description->BombSpawnView || !m_Factory)
        return;
    m_View = m_Factory->Instantiate<engine::Animator>(*m_Description->BombSpawnView, point->Position(), 0.0f, point);
}

void BombAbility::FrameTick()
{
    // Bombs set aside by Remove are freed here, at the start of a frame's work and not inside one
    // of their own events.
    m_Spent.clear();
    // A bomb whose object went by other means than its explosion no longer counts.
    for (std::size_t i = 0; i < m_Bombs.size();) {
        const BombView* view = m_Bombs[i].Bomb->View();
        if (view && !view->IsGone()) {
            ++i;
            continue;
        }
        // The index does not advance after a removal, because the erase moves the next bomb into
        // this place.
        m_Bombs[i].Explosion = {};
        Remove(*m_Bombs[i].Bomb);
    }
    if (!m_Description || !m_Description->IsUnlocked())
        return;
    // Bombs already picked up count toward the limit too. The clock keeps running while the limit
    // holds, so a new bomb may come as soon as a place is free.
    if (static_cast<int>(m_Bombs.size()) >= m_Description->MaxCount)
        return;
    if (engine::Time::TimeSinceStart() >= m_LastGenerateBombTime + m_Cooldown)
        CreateBomb();
}

void BombAbility::CreateBomb()
{
    engine::Animator* hatch = View();
    engine::SceneObject* point = SpawnPoint();
    if (!hatch || !point || !m_Description || !m_Description->Bomb || !m_Factory)
        return;
    // The hatch is opened only for the first waiting bomb; while others wait it is already open.
    if (m_BombsInSpawner.empty())
        hatch->SetBool(Open, true);
    BombView* view = m_Factory->Instantiate<BombView>(*m_Description->Bomb, point->Position(), 0.0f, point);
    if (!view)
        return;
    view->Init(*point, *m_Description);
    Live live;
    live.Bomb = std::make_unique<BombEntity>(*m_Description, *view, m_World, m_Spider, std::span<engine::Collider*>(m_Blast), m_BlockPositions);
    // The reference outlives the move of live into m_Bombs, since the bomb itself stays where the
    // unique_ptr allocated it.
    BombEntity& bomb = *live.Bomb;
    // The cached values already include talents; OnParametersChanged writes later changes into
    // live bombs.
    bomb.Radius = m_ExplosionRadius;
    bomb.Damage = m_ExplosionDamage;
    live.Explosion = bomb.OnBombExplosion.AddScoped([this](BombEntity& b) { OnBombExplosion(b); });
    live.Picked = bomb.OnBombPicked.AddScoped([this](BombEntity& b) { OnBombPicked(b); });
    m_Bombs.push_back(std::move(live));
    m_CarriedItems.push_back(&bomb);
    m_BombsInSpawner.push_back(&bomb);
    // Reached only when a bomb was made. A failed attempt leaves the clock alone, and FrameTick
    // tries again next frame.
    m_LastGenerateBombTime = engine::Time::TimeSinceStart();
}

void BombAbility::OnBombPicked(BombEntity& bomb)
{
    for (Live& live : m_Bombs)
        if (live.Bomb.get() == &bomb)
            live.Picked = {};
    // The hatch closes once the last waiting bomb has been taken.
    std::erase(m_BombsInSpawner, &bomb);
    if (m_BombsInSpawner.empty())
        if (engine::Animator* hatch = View())
            hatch->SetBool(Open, false);
}

void BombAbility::OnBombExplosion(BombEntity& bomb)
{
    // The next bomb comes a full cooldown after the explosion; the hatch keeps its state.
    m_LastGenerateBombTime = engine::Time::TimeSinceStart();
    Remove(bomb);
}

void BombAbility::Remove(BombEntity& bomb)
{
    std::erase(m_BombsInSpawner, &bomb);
    std::erase(m_CarriedItems, static_cast<ICarriedItem*>(&bomb));
    for (auto it = m_Bombs.begin(); it != m_Bombs.end(); ++it)
        if (it->Bomb.get() == &bomb) {
            // Ownership moves to m_Spent instead of ending here, because this can run inside the
            // bomb's own explosion event, and the bomb must outlast that call.
            m_Spent.push_back(std::move(it->Bomb));
            m_Bombs.erase(it);
            return;
        }
}

void BombAbility::RespawnBomb()
{
    bool removed = false;
    for (std::size_t i = 0; i < m_Bombs.size();) {
        BombEntity& bomb = *m_Bombs[i].Bomb;
        // Only bombs still in the Spider are replaced when undocking completes; the others stay as
        // they are.
        if (!bomb.IntoTheSpider()) {
            ++i;
            continue;
        }
        // Disconnected first, so that nothing raised during DestroyBomb can enter OnBombExplosion
        // and change m_Bombs in the middle of this step.
        m_Bombs[i].Explosion = {};
        bomb.DestroyBomb();
        Remove(bomb);
        removed = true;
    }
    // However many bombs were removed, one replacement is made. It ignores the cooldown and
    // restarts it.
    if (removed)
        CreateBomb();
}

void BombAbility::OnParametersChanged()
{
    if (!m_Description)
        return;
    m_Cooldown = ApplyParameter(m_Description->CooldownParam, m_Description->Cooldown);
    m_ExplosionRadius = ApplyParameter(m_Description->RangeParam, static_cast<float>(m_Description->Radius));
    // The talent sum is cut toward zero before it is added: damage 10 with a sum of 2.7 gives 12.
    m_ExplosionDamage = m_Description->Damage + static_cast<int>(std::trunc(AccumulateParameter(m_Description->DamageParam)));
    for (Live& live : m_Bombs) {
        live.Bomb->Radius = m_ExplosionRadius;
        live.Bomb->Damage = m_ExplosionDamage;
    }
}

void BombAbility::Clear()
{
    // The hatch may already have been destroyed along with its scene object, so that is checked
    // before asking the scene to destroy it.
    if (engine::Animator* hatch = View(); hatch && !hatch->Owner().IsDestroyed())
        hatch->Owner().OwnerScene().Destroy(hatch->Owner());
    m_View.Reset();
    for (Live& live : m_Bombs) {
        // Both connections are cut before DestroyBomb, since a handler that removed a bomb would
        // break this loop over m_Bombs.
        live.Explosion = {};
        live.Picked = {};
        live.Bomb->DestroyBomb();
    }
    m_Bombs.clear();
    m_CarriedItems.clear();
    m_BombsInSpawner.clear();
    m_Spent.clear();
}

void BombAbility::Dispose()
{
    Clear();
    // With the description locked again, FrameTick stops making bombs.
    if (m_Description)
        m_Description->SetIsUnlocked(false);
    m_UnlockConnection = {};
    // Ends the undocking subscription, so a later undocking no longer calls RespawnBomb.
    m_Undocking = {};
}

} // namespace durnhold
