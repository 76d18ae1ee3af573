/*
 * Runs the hero and its abilities from construction to Deinit. The constructor makes and injects
 * the abilities, Init adds the hero and wires them together, and the setters pass services on as
 * they arrive. Optional roles are found by dynamic_cast, which gives null for an empty slot as
 * well as for an ability without the role. Movement has one gate: m_Restricted lists the owners
 * holding the hero, and Hook and Unhook keep the single input handler in step with it.
 */
#include "game/hero/PlayerEntity.h"

#include <algorithm>
#include <utility>

#include "engine/di/Lifecycle.h"
#include "game/hero/IDependenceOnAnotherAbility.h"
#include "game/hero/IDependenceOnBoss.h"
#include "game/hero/IDependenceOnBossTargets.h"
#include "game/hero/IDependenceOnEnemyRoster.h"
#include "game/hero/IDependenceOnFoe.h"
#include "game/hero/IDependenceOnPlayer.h"
#include "game/hero/IDependenceOnSpider.h"
#include "game/hero/ISpiderMachine.h"
#include "game/hero/IDependenceOnWorld.h"
#include "game/hero/IShopAbility.h"
#include "game/input/interfaces/IMovementInput.h"

namespace durnhold {

PlayerEntity::PlayerEntity(HeroFactory& playerFactory, IMovementInput& movementInput, InjectedCreatingPrefabsFactory& factory,
                           const PlayerAbilityTable& abilities)
    : m_PlayerFactory(playerFactory), m_MovementInput(movementInput)
{
    for (std::size_t i = 0; i < PlayerAbilityTable::Count; ++i)
        if (const auto& entry = abilities[i])
            m_Abilities[i] = entry.Make();
    m_SpawnPosition = {};
    for (std::size_t i = 0; i < PlayerAbilityTable::Count; ++i)
        if (m_Abilities[i])
            abilities[i].Inject(*m_Abilities[i], factory);
}

// The input handler holds a raw pointer to the hero, so it is removed while the hero still exists;
// the movement input must therefore outlive this service.
PlayerEntity::~PlayerEntity() { Unhook(); }

void PlayerEntity::Init(Callback callBack)
{
    CreateHero();
    // The lookup sees every slot at once, so an ability being initialised can find one in a later
    // slot that has not yet received its hero or been initialised.
    const auto lookup = [this](std::type_index type) { return FindAbility(type); };
    for (const auto& ability : m_Abilities) {
        if (!ability)
            continue;
        if (auto* dependent = dynamic_cast<IDependenceOnAnotherAbility*>(ability.get()))
            dependent->SetFuncSet(lookup);
        if (auto* dependent = dynamic_cast<IDependenceOnPlayer*>(ability.get()))
            dependent->InjectHero(*this, m_HeroEntity.get());
        if (auto* initializable = dynamic_cast<engine::di::IInitializable*>(ability.get()))
            initializable->Initialize();
    }
    SessionEntityBase::Init(std::move(callBack));
}

void PlayerEntity::CreateHero()
{
    // Replacing the unit destroys the old one, which the handler points to. Unhooking also clears
    // the flag that would make Hook skip the new hero.
    Unhook();
    m_HeroEntity = m_PlayerFactory.Create(m_SpawnPosition + HeroOffset);
    // Lifts only this service's own hold; if another owner still holds the hero, the new unit
    // stays unhooked until that owner lets go.
    Subscribe(this);
}

void PlayerEntity::Tick()
{
    if (!m_HasAbilities)
        return;
    SessionEntityBase::Tick();
    if (m_HeroEntity)
        m_HeroEntity->Tick();
    for (const auto& ability : m_Abilities)
        if (auto* tickable = dynamic_cast<engine::di::ITickable*>(ability.get()))
            tickable->FrameTick();
}

void PlayerEntity::FixedTick()
{
    if (!m_HasAbilities)
        return;
    for (const auto& ability : m_Abilities)
        if (auto* tickable = dynamic_cast<engine::di::IFixedTickable*>(ability.get()))
            tickable->FixedTick();
}

void PlayerEntity::Deinit(Callback callback)
{
    // The service becomes an owner itself, so a later release by another owner cannot hook the
    // hero again.
    Unsubscribe(this);
    if (m_HasAbilities) {
        // Disposal is a pass of its own: while it runs, every ability still exists and FindAbility
        // still answers, so one ability can reach another from its Dispose.
        for (const auto& ability : m_Abilities)
            if (auto* disposable = dynamic_cast<engine::di::IDisposable*>(ability.get()))
                disposable->Dispose();
        for (auto& ability : m_Abilities)
            ability.reset();
        m_HasAbilities = false;
    }
    SessionEntityBase::Deinit(std::move(callback));
}

void PlayerEntity::Unsubscribe(const void* owner)
{
    if (!owner || std::find(m_Restricted.begin(), m_Restricted.end(), owner) != m_Restricted.end())
        return;
    // An owner is listed once however often it asks, so a single Subscribe releases it.
    m_Restricted.push_back(owner);
    Unhook();
    if (m_HeroEntity)
        m_HeroEntity->Stop();
}

void PlayerEntity::Subscribe(const void* owner)
{
    // If A and B both hold the hero, A's release leaves B in the list and the input stays off; B's
    // release empties it and hooks the hero. A null owner removes nothing but still hooks the hero
    // when the list is empty.
    if (owner)
        if (auto it = std::find(m_Restricted.begin(), m_Restricted.end(), owner); it != m_Restricted.end())
            m_Restricted.erase(it);
    if (m_Restricted.empty())
        Hook();
}

void PlayerEntity::Hook()
{
    IUnitEntity* hero = m_HeroEntity.get();
    if (m_IsInputSubscribed || !hero)
        return;
    // Tied to the hero: should it ever go first, the input no longer reaches it.
    m_InputConnection = m_MovementInput.OnInput().Add(*hero, [hero](engine::Vec2 direction) { hero->Move(direction); });
    m_IsInputSubscribed = true;
}

void PlayerEntity::Unhook()
{
    // The exchange leaves an empty connection behind, so a repeated Unhook cannot remove the same
    // handler twice.
    m_MovementInput.OnInput().Remove(std::exchange(m_InputConnection, {}));
    m_IsInputSubscribed = false;
}

float PlayerEntity::ActivateAbility(std::string_view id)
{
    // The first match ends the search whatever it returns, so an answer of 0 does not prove that
    // the id was absent.
    for (const auto& ability : m_Abilities)
        if (auto* shop = dynamic_cast<IShopAbility*>(ability.get()); shop && shop->Id() == id)
            return shop->Activate();
    return 0.0f;
}

void PlayerEntity::InitAbility(std::string_view id, const std::function<void(bool)>& callback)
{
    for (const auto& ability : m_Abilities)
        if (auto* shop = dynamic_cast<IShopAbility*>(ability.get()); shop && shop->Id() == id)
            shop->Init(callback);
}

void PlayerEntity::LockAllAbilities(bool isLocked)
{
    for (const auto& ability : m_Abilities)
        if (ability)
            ability->SetIsLocked(isLocked);
}

IPlayerAbility* PlayerEntity::FindAbility(std::type_index type) const
{
    if (!m_HasAbilities)
        return nullptr;
    // typeid on the dereferenced ability gives its run-time type, so a class derived from the
    // requested one does not match. The null test comes first because typeid throws on a
    // dereferenced null pointer.
    for (const auto& ability : m_Abilities)
        if (ability && std::type_index(typeid(*ability)) == type)
            return ability.get();
    return nullptr;
}

IPlayerAbility* PlayerEntity::Ability(std::size_t slot) const
{
    return m_HasAbilities && slot < m_Abilities.size() ? m_Abilities[slot].get() : nullptr;
}

template <class Dependence, class Service>
void PlayerEntity::HandOut(Service* service, void (Dependence::*set)(Service*))
{
    // Nothing is stored for later: the abilities exist from construction, so a service may arrive
    // before Init, but after Deinit the slots are empty and no ability receives it.
    for (const auto& ability : m_Abilities)
        if (auto* dependent = dynamic_cast<Dependence*>(ability.get()))
            (dependent->*set)(service);
}

void PlayerEntity::SetWorld(WorldEntity* world) { HandOut(world, &IDependenceOnWorld::SetWorld); }
void PlayerEntity::SetSpider(ISpiderMachine* spider)
{
    m_Spider = spider;
    HandOut(spider ? spider->Machine() : nullptr, &IDependenceOnSpider::SetSpider);
}
void PlayerEntity::SetFoe(FoeEntity* foe) { HandOut(foe, &IDependenceOnFoe::SetFoe); }
void PlayerEntity::SetEnemyRoster(IEnemyRoster* roster) { HandOut(roster, &IDependenceOnEnemyRoster::SetEnemyRoster); }
void PlayerEntity::SetBoss(BossEntity* boss) { HandOut(boss, &IDependenceOnBoss::SetBoss); }
void PlayerEntity::SetBossTargets(IBossTargets* boss) { HandOut(boss, &IDependenceOnBossTargets::SetBossTargets); }

std::optional<engine::Vec2> PlayerEntity::HeroPosition() const
{
    if (!m_HeroEntity)
        return std::nullopt;
    return m_HeroEntity->Position();
}

} // namespace durnhold
