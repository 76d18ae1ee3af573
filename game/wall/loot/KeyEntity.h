#pragma once
// A key relic lying in the wall: handed out only while the run's profile has not found it yet.
#include "game/wall/loot/ResourceEntity.h"

namespace durnhold {

class WorldEntity;

class KeyEntity : public ResourceEntity {
public:
    // Fills its dependencies through the factory.
    KeyEntity(const DraggingResourceDescription* description, InjectedCreatingPrefabsFactory* factory);

    void Inject(WorldEntity& world) { m_World = &world; }
    // False once the key's name is among the profile's found relics.
    bool CanGenerate() const;

private:
    WorldEntity* m_World = nullptr;
};

} // namespace durnhold
