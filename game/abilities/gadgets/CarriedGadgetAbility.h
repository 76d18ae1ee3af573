#pragma once
// What the dock station and the seismic generator share as abilities: once a relic unlocks the gadget, its
// hatch on the Spider holds one at a time, the next one Cooldown after the last was taken out. A tier change
// ruins the gadgets standing in the wall; a completed undocking removes those lying inside the Spider and
// refills an empty hatch at once.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/ScopedConnection.h"
#include "engine/di/Lifecycle.h"
#include "game/abilities/hoover/ICarriedItemsContainer.h"
#include "game/hero/IDependenceOnSpider.h"
#include "game/hero/IDependenceOnWorld.h"
#include "game/hero/IPlayerAbility.h"
#include "game/hero/talents/TalentContainer.h"

namespace engine {
class Animator;
class SceneObject;
namespace templates {
class Template;
}
} // namespace engine

namespace durnhold {

class CarriedGadgetEntity;
class InjectedCreatingPrefabsFactory;
class RelicAbilityDescription;
class Spider;
class SpiderEntity;
class TalentInjector;
class WorldEntity;

class CarriedGadgetAbility : public TalentContainer,
                             public IPlayerAbility,
                             public IDependenceOnSpider,
                             public IDependenceOnWorld,
                             public ICarriedItemsContainer,
                             public engine::di::ITickable,
                             public engine::di::IInitializable,
                             public engine::di::IDisposable {
public:
    static constexpr const char* Open = "Open"; // the hatch's animator bool

    ~CarriedGadgetAbility() override;

    void SetSpider(SpiderEntity* spider) override;
    void SetWorld(WorldEntity* world) override { m_World = world; }
    void Initialize() override;
    void Unlock();
    void FrameTick() override;
    void Spawn();
    void Respawn();
    void OnChangeTier();
    void Dispose() override;

    const std::vector<ICarriedItem*>& CarriedItems() const override { return m_CarriedItems; }
    engine::SceneObject* SpawnPoint() const;
    engine::Animator* Spawner() const;
    double NextSpawnTime() const { return m_NextSpawnTime; }

    bool IsLocked() const override { return m_IsLocked; }
    void SetIsLocked(bool isLocked) override { m_IsLocked = isLocked; }

protected:
    struct Live {
        std::unique_ptr<CarriedGadgetEntity> Gadget;
        engine::ScopedConnection Ruin, Take;
        engine::ScopedConnection Own; // to the gadget's own events, if its ability follows any
    };

    // noSpawnPointWarning: the line logged when the unlock finds no spawn point for the gadget on the Spider.
    explicit CarriedGadgetAbility(std::string_view noSpawnPointWarning);

    void SetServices(TalentInjector& injector, InjectedCreatingPrefabsFactory& factory);
    // Follows the description's unlock and recomputes the numbers; the subclass has stored its own copy first.
    void BindDescription(RelicAbilityDescription& description);
    void SetCooldown(float cooldown) { m_Cooldown = cooldown; }
    // Every gadget ruined and dropped, the hatch destroyed. A subclass whose gadgets' events reach it calls
    // this in its own destructor, while it is whole.
    void Clear();

    bool GadgetIntoSpawner() const { return m_IntoSpawner; }
    const std::vector<Live>& Gadgets() const { return m_Gadgets; }
    InjectedCreatingPrefabsFactory* Factory() const { return m_Factory; }
    WorldEntity* World() const { return m_World; }

    virtual engine::SceneObject* SpawnPointOn(const durnhold::Spider& spider) const = 0;
    virtual const engine::templates::Template* HatchTemplate() const = 0;
    virtual const engine::templates::Template* GadgetTemplate() const = 0;
    // The gadget's view made from its template, waiting in the hatch, and the entity over it with its numbers
    // set; none when the view is not made. own keeps a connection to the gadget's own events for as long as
    // the gadget is listed.
    virtual std::unique_ptr<CarriedGadgetEntity> MakeGadget(const engine::templates::Template& prefab, engine::Animator& hatch,
                                                            engine::SceneObject& point, engine::ScopedConnection& own) = 0;

private:
    void OnTake(CarriedGadgetEntity& gadget);
    // Out of both lists; its object is kept until the next tick, since it may still be in its own call.
    void Remove(CarriedGadgetEntity& gadget);

    std::string m_NoSpawnPointWarning;
    RelicAbilityDescription* m_Relic = nullptr;
    TalentInjector* m_Injector = nullptr;
    InjectedCreatingPrefabsFactory* m_Factory = nullptr;
    SpiderEntity* m_Spider = nullptr;
    WorldEntity* m_World = nullptr;
    engine::Ref<engine::Object> m_Spawner; // the hatch's animator
    std::vector<Live> m_Gadgets;
    std::vector<ICarriedItem*> m_CarriedItems;
    std::vector<std::unique_ptr<CarriedGadgetEntity>> m_Spent;
    bool m_IntoSpawner = false;
    double m_NextSpawnTime = 0.0; // s of scaled time since the scene loaded
    float m_Cooldown = 0.0f;
    bool m_IsLocked = false;
    engine::ScopedConnection m_UnlockConnection, m_Undocking, m_TierChange;
};

} // namespace durnhold
