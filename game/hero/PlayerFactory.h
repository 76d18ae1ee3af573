#pragma once
// Makes the hero's unit: a copy of the description's unit template through the injecting factory (so the
// components on the hero's object get their collaborators), wrapped in a new unit model. The hero's cached
// position stays zero until its first tick.
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/session/ISessionFactory.h"
#include "game/units/IUnitEntity.h"

namespace durnhold {

class InjectedCreatingPrefabsFactory;
class IUnitView;
class PlayerDescription;
class UnitView;

class PlayerFactory : public ISessionFactory<IUnitEntity, engine::Vec3> {
public:
    PlayerFactory(PlayerDescription& description, InjectedCreatingPrefabsFactory& factory);

    // At the position, unturned, at the top level of the factory's scene; none (logged) without a template
    // or a unit view in it.
    std::unique_ptr<IUnitEntity> Create(engine::Vec3 position) override;

    PlayerDescription& Description() const { return m_Description; }
    // The last unit made, and its view; none once gone.
    IUnitEntity* CreatedPlayerEntity() const { return m_CreatedPlayerEntity.Get(); }
    IUnitView* CreatedPlayerView() const;

private:
    PlayerDescription& m_Description;
    InjectedCreatingPrefabsFactory& m_Factory;
    engine::Ref<IUnitEntity> m_CreatedPlayerEntity;
    engine::Ref<UnitView> m_CreatedPlayerView;
};

} // namespace durnhold
