#pragma once
// Makes enemy units for the enemy roster: a copy of the kind's unit template through the injecting factory,
// its position cached at once, wrapped in a new unit model that the roster keeps.
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace durnhold {

class EnemyDescription;
class InjectedCreatingPrefabsFactory;
class IUnitView;
class UnitEntity;
class UnitView;

class EnemyFactory {
public:
    explicit EnemyFactory(InjectedCreatingPrefabsFactory& factory);

    // At the position, unturned, at the top level of the factory's scene; none (logged) without a template
    // or a unit view in it.
    std::unique_ptr<UnitEntity> Create(EnemyDescription& description, engine::Vec3 position);

    // The last unit made, and its view; none once gone.
    UnitEntity* CreatedPlayerEntity() const;
    IUnitView* CreatedPlayerView() const;

private:
    InjectedCreatingPrefabsFactory& m_Factory;
    engine::Ref<UnitEntity> m_CreatedPlayerEntity;
    engine::Ref<UnitView> m_CreatedPlayerView;
};

} // namespace durnhold
