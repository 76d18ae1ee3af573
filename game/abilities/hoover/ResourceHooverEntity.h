#pragma once
// The hero's vacuum: while the alternative aim action is held, the gun's barrel pulls loose resources and the
// hero's carried gadgets toward itself inside a cone (and resources from every side close to the gun). A
// resource reaching the gun's suction zone goes into a bounded storage; an object with a vacuum handle is
// latched to the barrel instead. Touching the machine's unloading point empties the storage into the scrap
// announcements and scraps a latched loot item. The vacuum relic's tier adds to force, reach, cone and
// storage, read anew at every use.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedConnection.h"
#include "engine/di/Lifecycle.h"
#include "game/abilities/drill/DrillGun.h"
#include "game/hero/IDependenceOnPlayer.h"
#include "game/hero/IDependenceOnWorld.h"
#include "game/hero/IPlayerAbility.h"
// complete: the container resolves the injected services by type
#include "game/abilities/hoover/ResourceHooverDescription.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/input/interfaces/IAimInput.h"
#include "game/wall/scrap/ScrapProvider.h"

namespace durnhold {

class DraggingResourceDescription;
class ICarriedItemsContainer;
class IUnitEntity;
class PlayerEntity;
class ResourceHooverUI;
class WorldEntity;

class ResourceHooverEntity final : public IPlayerAbility,
                                   public IDependenceOnPlayer,
                                   public IDependenceOnWorld,
                                   public engine::di::IFixedTickable {
public:
    ~ResourceHooverEntity() override;

    void Inject(ResourceHooverDescription& description, ScrapProvider& provider, IAimInput& aimInput,
                InjectedCreatingPrefabsFactory* factory);
    void InjectHero(PlayerEntity& player, IUnitEntity* hero) override;
    void SetWorld(WorldEntity* world) override { m_World = world; }
    // The gun the vacuum works through (the hero's, found when the hero arrives).
    void SetDrillGun(DrillGun* gun);
    void FixedTick() override;

    void OnSuckStart();
    void OnSuckFinish();
    void ResetState(DrillGun::DrillGunState state);
    // The loot object the suction zone touched.
    void SuckItem(engine::SceneObject& item);
    void AddItemToStorage(engine::Vec2 position);
    void ScrapStorage();

    bool IsLocked() const override { return m_IsLocked; }
    void SetIsLocked(bool isLocked) override { m_IsLocked = isLocked; }
    bool IsSucking() const { return m_IsSucking; }
    const std::vector<const DraggingResourceDescription*>& Storage() const { return m_Storage; }
    int StorageSize() const;
    int StorageTier() const;
    DrillGun* Gun() const { return m_DrillGun.Get(); }
    const std::vector<ICarriedItemsContainer*>& CarriedItemsContainers() const { return m_CarriedItemsContainers; }
    ResourceHooverUI* Indicator() const;
    const ResourceHooverDescription* Description() const { return m_Description; }

    engine::Event<> OnStorageChanged;
    engine::Event<> OnStorageFilled;

    // The unsigned angle in degrees between two directions; 0 when either is too short to tell.
    static float AngleBetween(engine::Vec2 direction, engine::Vec2 offset);

private:
    void Init();

    PlayerEntity* m_Player = nullptr;
    engine::Ref<IUnitEntity> m_Hero;
    WorldEntity* m_World = nullptr;
    ScrapProvider* m_Provider = nullptr;
    IAimInput* m_AimInput = nullptr;
    InjectedCreatingPrefabsFactory* m_Factory = nullptr;
    engine::Ref<DrillGun> m_DrillGun;
    ResourceHooverDescription* m_Description = nullptr;
    std::vector<ICarriedItemsContainer*> m_CarriedItemsContainers;
    std::vector<const DraggingResourceDescription*> m_Storage;
    engine::Ref<engine::Object> m_IndicatorRef;
    bool m_IsSucking = false;
    bool m_IsLocked = false;
    engine::ScopedConnection m_AltPush, m_AltRelease, m_ItemSuck, m_Unloading, m_GunReset;
};

} // namespace durnhold
