/*
 * Keeps a hatch on the Spider supplied with gadgets and tracks each one until it is ruined or
 * removed. Unlock makes the hatch, FrameTick calls Spawn when the hatch is empty and the time has
 * come, and OnTake empties the hatch and sets the next time. m_IntoSpawner is the shared flag that
 * holds back further spawns. Each removal goes through Remove, which parks the entity in m_Spent
 * until the next tick or Clear. The services, description and Spider have to be set before Unlock,
 * and the world before Initialize.
 */
#include "game/abilities/gadgets/CarriedGadgetAbility.h"

#include <array>
#include <span>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/scene/Scene.h"
#include "game/abilities/gadgets/CarriedGadgetEntity.h"
#include "game/abilities/gadgets/CarriedGadgetView.h"
#include "game/core/log/Log.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/hero/talents/RelicAbilityDescription.h"
#include "game/hero/talents/TalentInjector.h"
#include "game/spider/machine/Spider.h"
#include "game/spider/machine/SpiderEntity.h"
#include "game/wall/wall/WallEntity.h"
#include "game/wall/world/WorldEntity.h"

namespace durnhold {

CarriedGadgetAbility::CarriedGadgetAbility(std::string_view noSpawnPointWarning) : m_NoSpawnPointWarning(noSpawnPointWarning)
{
    m_Gadgets.reserve(4);
    m_CarriedItems.reserve(4);
    m_Spent.reserve(4);
}

// A subclass may already have called Clear; the second run then finds no hatch and no gadgets and
// changes nothing.
CarriedGadgetAbility::~CarriedGadgetAbility() { Clear(); }

void CarriedGadgetAbility::SetServices(TalentInjector& injector, InjectedCreatingPrefabsFactory& factory)
{
    m_Injector = &injector;
    m_Factory = &factory;
}

void CarriedGadgetAbility::BindDescription(RelicAbilityDescription& description)
{
    m_Relic = &description;
    SetAbilityDescription(&description);
    m_UnlockConnection = description.OnUnlock.AddScoped([this] { Unlock(); });
    OnParametersChanged();
}

void CarriedGadgetAbility::SetSpider(SpiderEntity* spider)
{
    m_Spider = spider;
    m_Undocking = spider ? spider->OnUndockingCompleted.AddScoped([this] { Respawn(); }) : engine::ScopedConnection{};
}

void CarriedGadgetAbility::Initialize()
{
    // The wall is looked up just this once, so a world set later is not followed until Initialize
    // runs again. Without a wall, tier changes do not reach the gadgets.
    WallEntity* wall = m_World ? m_World->Wall() : nullptr;
    m_TierChange = wall ? wall->OnChangeTier.AddScoped([this](TierEntity&, TierEntity&) { OnChangeTier(); }) : engine::ScopedConnection{};
}

engine::SceneObject* CarriedGadgetAbility::SpawnPoint() const
{
    durnhold::Spider* view = m_Spider ? m_Spider->Spider() : nullptr;
    return view ? SpawnPointOn(*view) : nullptr;
}

engine::Animator* CarriedGadgetAbility::Spawner() const { return dynamic_cast<engine::Animator*>(m_Spawner.Get()); }

void CarriedGadgetAbility::Unlock()
{
    m_UnlockConnection = {};
    if (m_Injector) {
        std::array<ITalentContainer*, 1> self{this};
        m_Injector->ImplementContainers(std::span<ITalentContainer* const>(self));
    }
    engine::SceneObject* point = SpawnPoint();
    if (!point) {
        Log::w(m_NoSpawnPointWarning);
        // Dispose also locks the relic again, so FrameTick stops before Spawn from then on.
        Dispose();
        return;
    }
    // No gadget is made here. m_NextSpawnTime starts at 0, so after a first unlock the next tick
    // already finds it due.
    if (const engine::templates::Template* hatch = HatchTemplate(); hatch && m_Factory)
        m_Spawner = m_Factory->Instantiate<engine::Animator>(*hatch, point->Position(), 0.0f, point);
}

void CarriedGadgetAbility::FrameTick()
{
    // Entities removed since the last tick are freed here, at the start, when the calls that
    // removed them have returned.
    m_Spent.clear();
    // A gadget whose object went by other means than its own ruin no longer counts; an empty hatch refills.
    bool pruned = false;
    for (std::size_t i = 0; i < m_Gadgets.size();) {
        const CarriedGadgetView* view = m_Gadgets[i].Gadget->GadgetView();
        if (view && !view->IsGone()) {
            ++i;
            continue;
        }
        CarriedGadgetEntity& gadget = *m_Gadgets[i].Gadget;
        // Disconnected so that a ruin raised by Destroy cannot enter Remove and erase this entry
        // while the loop is still using it.
        m_Gadgets[i].Ruin = {};
        gadget.Destroy(false);
        Remove(gadget);
        pruned = true;
    }
    if (pruned) {
        // The lost gadget may have been the one in the hatch, so the flag is worked out again from
        // those left. The spawn time stays as it was: if it was due at 70 s and the gadget
        // vanishes at 90 s, this same tick makes a new one.
        m_IntoSpawner = false;
        for (const Live& live : m_Gadgets)
            m_IntoSpawner = m_IntoSpawner || live.Gadget->IntoTheSpawner();
    }
    if (!m_Relic || !m_Relic->IsUnlocked() || m_IntoSpawner)
        return;
    if (engine::Time::TimeSinceLevelLoad() >= m_NextSpawnTime)
        Spawn();
}

void CarriedGadgetAbility::Spawn()
{
    engine::Animator* spawner = Spawner();
    engine::SceneObject* point = SpawnPoint();
    const engine::templates::Template* prefab = m_Relic ? GadgetTemplate() : nullptr;
    // Nothing has changed yet at this point, so with the flag still false FrameTick simply tries
    // again on the next tick.
    if (!spawner || !point || !prefab || !m_Factory)
        return;
    spawner->SetBool(Open, true);
    Live live;
    live.Gadget = MakeGadget(*prefab, *spawner, *point, live.Own);
    if (!live.Gadget)
        return;
    // The reference stays good after the move below, because moving the unique_ptr leaves the
    // entity at its address.
    CarriedGadgetEntity& gadget = *live.Gadget;
    live.Ruin = gadget.OnRuin.AddScoped([this](CarriedGadgetEntity& g) { Remove(g); });
    live.Take = gadget.OnTake.AddScoped([this](CarriedGadgetEntity& g) { OnTake(g); });
    m_Gadgets.push_back(std::move(live));
    m_CarriedItems.push_back(&gadget);
    m_IntoSpawner = true;
}

void CarriedGadgetAbility::OnTake(CarriedGadgetEntity& gadget)
{
    // Only the first take counts: dropping the connection keeps a later pick of the same gadget
    // from closing the hatch or restarting the cooldown.
    for (Live& live : m_Gadgets)
        if (live.Gadget.get() == &gadget)
            live.Take = {};
    if (engine::Animator* spawner = Spawner())
        spawner->SetBool(Open, false);
    m_IntoSpawner = false;
    // The cooldown is read at the moment of taking: a take at 120 s with 45 s gives 165 s, and a
    // later talent change does not move that time.
    m_NextSpawnTime = engine::Time::TimeSinceLevelLoad() + m_Cooldown;
}

void CarriedGadgetAbility::Remove(CarriedGadgetEntity& gadget)
{
    std::erase(m_CarriedItems, static_cast<ICarriedItem*>(&gadget));
    for (auto it = m_Gadgets.begin(); it != m_Gadgets.end(); ++it)
        if (it->Gadget.get() == &gadget) {
            it->Ruin = {};
            it->Take = {};
            // What it raised on its way out has been counted; later raises are none.
            m_Spent.push_back(std::move(it->Gadget));
            // Erasing the entry also ends its Own connection and invalidates the iterator, hence
            // the immediate return.
            m_Gadgets.erase(it);
            return;
        }
}

void CarriedGadgetAbility::OnChangeTier()
{
    for (std::size_t i = 0; i < m_Gadgets.size();) {
        CarriedGadgetEntity& gadget = *m_Gadgets[i].Gadget;
        // Gadgets in the hatch or inside the Spider survive a tier change. The index moves on only
        // for these, since Remove shifts the next entry into the current slot.
        if (gadget.IntoTheSpider() || gadget.IntoTheSpawner()) {
            ++i;
            continue;
        }
        m_Gadgets[i].Ruin = {};
        gadget.Destroy(false);
        Remove(gadget);
    }
}

void CarriedGadgetAbility::Respawn()
{
    bool removed = false;
    for (std::size_t i = 0; i < m_Gadgets.size();) {
        CarriedGadgetEntity& gadget = *m_Gadgets[i].Gadget;
        // A gadget still in the hatch is kept even if it also counts as inside the Spider.
        if (!gadget.IntoTheSpider() || gadget.IntoTheSpawner()) {
            ++i;
            continue;
        }
        m_Gadgets[i].Ruin = {};
        m_Gadgets[i].Take = {};
        gadget.Destroy(false);
        Remove(gadget);
        removed = true;
    }
    // However many were removed, one gadget replaces them, without waiting for the cooldown. If
    // the hatch is still occupied, or nothing was removed, none is made.
    if (removed && !m_IntoSpawner)
        Spawn();
}

void CarriedGadgetAbility::Clear()
{
    if (engine::Animator* spawner = Spawner(); spawner && !spawner->Owner().IsDestroyed())
        spawner->Owner().OwnerScene().Destroy(spawner->Owner());
    m_Spawner.Reset();
    // Remove has to take the front entry out each time, or the loop would not end. Both
    // connections go first, so Destroy cannot change the list or restart the cooldown through
    // them.
    while (!m_Gadgets.empty()) {
        CarriedGadgetEntity& gadget = *m_Gadgets.front().Gadget;
        m_Gadgets.front().Ruin = {};
        m_Gadgets.front().Take = {};
        gadget.Destroy(false); // what it withdraws on its way out still reaches the ability
        Remove(gadget);
    }
    m_CarriedItems.clear();
    // Frees the entities at once instead of at the next tick, so Clear must not be called from
    // within a gadget's own call.
    m_Spent.clear();
    m_IntoSpawner = false;
}

void CarriedGadgetAbility::Dispose()
{
    Clear();
    m_Undocking = {};
    m_TierChange = {};
    m_UnlockConnection = {};
    // With the relic locked, a tick that still arrives after disposal ends before Spawn.
    if (m_Relic)
        m_Relic->SetIsUnlocked(false);
}

} // namespace durnhold
