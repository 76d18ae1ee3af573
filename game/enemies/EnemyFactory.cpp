/*
 * Turns an enemy kind and a position into a unit model bound to a newly instantiated view. The
 * caller gets sole ownership of the model; the factory keeps only Refs to the last pair, and a
 * failed Create leaves those as they were.
 */
#include "game/enemies/EnemyFactory.h"

#include "game/core/log/Log.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/enemies/EnemyDescription.h"
#include "game/units/UnitEntity.h"
#include "game/units/UnitView.h"

namespace durnhold {

EnemyFactory::EnemyFactory(InjectedCreatingPrefabsFactory& factory) : m_Factory(factory) {}

std::unique_ptr<UnitEntity> EnemyFactory::Create(EnemyDescription& description, engine::Vec3 position)
{
    if (!description.UnitPrefab) {
        Log::e(description.AssetPath() + ": field 'UnitPrefab': missing, the enemy cannot be made");
        return nullptr;
    }
    // Only x and y are passed on; the z of the position is not used.
    UnitView* view = m_Factory.Instantiate<UnitView>(*description.UnitPrefab, {position.x, position.y}, 0.0f);
    if (!view)
        return nullptr;
    // An enemy's steps read its position before anything ticks it.
    view->UpdatePosition();
    auto unit = std::make_unique<UnitEntity>(description, view);
    // Taken before the return hands over ownership; moving the unique_ptr does not move the unit
    // itself.
    m_CreatedPlayerEntity = unit.get();
    m_CreatedPlayerView = view;
    return unit;
}

UnitEntity* EnemyFactory::CreatedPlayerEntity() const { return m_CreatedPlayerEntity.Get(); }
IUnitView* EnemyFactory::CreatedPlayerView() const { return m_CreatedPlayerView.Get(); }

} // namespace durnhold
