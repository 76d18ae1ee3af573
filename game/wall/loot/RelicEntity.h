#pragma once
// A placeholder relic lying in a wow room: it shows the blueprint until the machine docks at its cave branch,
// then draws what it is: the lowest relic of a variant's shop line that the run's profile has not found, or
// the scheme. Every later docking at that branch draws again while it lies there.
#include <vector>

#include "engine/core/Event.h"
#include "game/wall/loot/ResourceEntity.h"

namespace durnhold {

class DungeonBranchEntity;
class ISpiderEntity;
class WorldEntity;

class RelicEntity : public ResourceEntity {
public:
    // Fills its dependencies through the factory.
    RelicEntity(const DraggingRelicDescription* description, InjectedCreatingPrefabsFactory* factory);
    ~RelicEntity() override;

    void Inject(WorldEntity& world, ISpiderEntity& spider)
    {
        m_World = &world;
        m_Spider = &spider;
    }
    void SetVariants(std::vector<DraggingRelicDescription*> variants) { m_Variants = std::move(variants); }
    const std::vector<DraggingRelicDescription*>& Variants() const { return m_Variants; }
    void SubscribeToSpiderDocking(DungeonBranchEntity& branch);
    void OnSpiderDocked();
    // Also leaves the machine's dockings alone.
    void Dispose();

private:
    std::vector<DraggingRelicDescription*> m_Variants;
    WorldEntity* m_World = nullptr;
    ISpiderEntity* m_Spider = nullptr;
    engine::Ref<DungeonBranchEntity> m_Dungeon;
    engine::ScopedConnection m_Docking; // reaches the machine's event weakly: the machine may go first
    bool m_IsDockingSubscribed = false;
};

} // namespace durnhold
