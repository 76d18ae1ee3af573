#pragma once
// The run service of the hero: it makes the hero's unit at the run's start, owns the hero's 21 abilities in
// their fixed order, hands each ability the collaborators it declares it needs as they become available,
// ticks the hero and the abilities, and lets any part take the hero's movement away from the player under an
// owner for as long as it needs: the hero follows the movement input only while no owner holds it.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/di/Lifecycle.h"
#include "game/core/camera/ICameraTargets.h"
#include "game/core/session/ISessionFactory.h"
#include "game/core/session/SessionEntityBase.h"
#include "game/hero/IPlayerAbility.h"
#include "game/hero/PlayerAbilityTable.h"
#include "game/ui/windows/IPlayerMovementSubscription.h"
#include "game/units/IUnitEntity.h"
#include "game/wall/world/IPlayerEntity.h"

namespace durnhold {

class BossEntity;
class IBossTargets;
class FoeEntity;
class IEnemyRoster;
class IMovementInput;
class InjectedCreatingPrefabsFactory;
class ISpiderMachine;
class WorldEntity;

class PlayerEntity final : public SessionEntityBase,
                           public engine::di::IFixedTickable,
                           public IPlayerCameraTarget,
                           public IPlayerMovementSubscription,
                           public IPlayerEntity {
public:
    using HeroFactory = ISessionFactory<IUnitEntity, engine::Vec3>;
    static constexpr engine::Vec3 HeroOffset{-2.0f, 0.0f, 0.0f}; // from SpawnPosition, in front of the wall

    // Makes the table's abilities in slot order, then injects each in slot order.
    PlayerEntity(HeroFactory& playerFactory, IMovementInput& movementInput, InjectedCreatingPrefabsFactory& factory,
                 const PlayerAbilityTable& abilities);
    ~PlayerEntity() override;

    // Makes the hero and hooks it to the input, then wires the abilities in slot order: each gets the ability
    // lookup, then the hero, then is initialised, before the next one.
    void Init(Callback callBack) override;
    // The hero, then the abilities that tick per frame, in slot order.
    void Tick() override;
    // The abilities that tick per physics step, in slot order.
    void FixedTick() override;
    // Stops the hero and unhooks it, disposes the abilities in slot order and drops them; later ticks do
    // nothing.
    void Deinit(Callback callback) override;

    // Takes the hero's movement away under owner: the hero stops. A none owner, or one already holding it,
    // changes nothing.
    void Unsubscribe(const void* owner) override;
    // Releases owner's hold; once no owner holds the hero it follows the input again. The hero is hooked at
    // most once, so an owner releasing what it never held cannot make it walk twice as fast or keep it
    // walking under a later hold.
    void Subscribe(const void* owner) override;

    // Activates the first shop ability (slot order) with the id and answers its cooldown; 0 without one.
    float ActivateAbility(std::string_view id);
    // Hands the callback to every shop ability with the id.
    void InitAbility(std::string_view id, const std::function<void(bool)>& callback);
    void LockAllAbilities(bool isLocked);

    // The first ability whose run-time type is exactly T; none without abilities or without such an ability.
    template <class T>
    T* GetAbility() const
    {
        return static_cast<T*>(FindAbility(typeid(T)));
    }
    IPlayerAbility* FindAbility(std::type_index type) const;
    // The ability in a slot; none for an empty slot, after Deinit or past the last slot.
    IPlayerAbility* Ability(std::size_t slot) const;

    // Each hands the service to every ability that depends on it, in slot order.
    void SetWorld(WorldEntity* world) override;
    // The Spider service hands itself over once it has made the machine; the abilities get the machine.
    void SetSpider(ISpiderMachine* spider);
    ISpiderMachine* Spider() const { return m_Spider; }
    void SetFoe(FoeEntity* foe);
    void SetEnemyRoster(IEnemyRoster* roster);
    void SetBoss(BossEntity* boss);
    void SetBossTargets(IBossTargets* boss);

    // None before Init, or when the hero could not be made.
    IUnitEntity* HeroEntity() const override { return m_HeroEntity.get(); }
    // The hero's Move is a handler of the movement input; the drill and the vacuum start only while set.
    bool IsInputSubscribed() const { return m_IsInputSubscribed; }
    engine::Vec3 SpawnPosition() const { return m_SpawnPosition; }
    const std::vector<const void*>& Restricted() const { return m_Restricted; }

    std::optional<engine::Vec2> HeroPosition() const override;

private:
    void CreateHero();
    void Hook();
    void Unhook();
    template <class Dependence, class Service>
    void HandOut(Service* service, void (Dependence::*set)(Service*));

    HeroFactory& m_PlayerFactory;
    IMovementInput& m_MovementInput;
    engine::Vec3 m_SpawnPosition;
    std::vector<const void*> m_Restricted;
    std::array<std::unique_ptr<IPlayerAbility>, PlayerAbilityTable::Count> m_Abilities;
    bool m_HasAbilities = true; // cleared by Deinit
    ISpiderMachine* m_Spider = nullptr;
    bool m_IsInputSubscribed = false;
    engine::EventConnection m_InputConnection; // the hero's Move on the movement input
    std::unique_ptr<IUnitEntity> m_HeroEntity;
};

} // namespace durnhold
