/*
 * Copies the unit template into the scene and wraps the resulting view in a unit that the caller
 * owns. Either early return leaves the remembered unit and view as they were, so they can still
 * name an earlier hero.
 */
#include "game/hero/PlayerFactory.h"

#include "game/core/log/Log.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/hero/PlayerDescription.h"
#include "game/units/UnitEntity.h"
#include "game/units/UnitView.h"

namespace durnhold {

PlayerFactory::PlayerFactory(PlayerDescription& description, InjectedCreatingPrefabsFactory& factory)
    : m_Description(description), m_Factory(factory)
{
}

std::unique_ptr<IUnitEntity> PlayerFactory::Create(engine::Vec3 position)
{
    if (!m_Description.UnitPrefab) {
        // A description from no file stands in for a missing one, which its installer has reported.
        if (!m_Description.AssetPath().empty())
            Log::e(m_Description.AssetPath() + ": field 'UnitPrefab': missing, the hero cannot be made");
        return nullptr;
    }
    // Only x and y are used: a position of (-2, 0, 0) places the copy at (-2, 0).
    UnitView* view = m_Factory.Instantiate<UnitView>(*m_Description.UnitPrefab, {position.x, position.y}, 0.0f);
    if (!view)
        return nullptr;
    auto unit = std::make_unique<UnitEntity>(m_Description, view);
    // Recorded before the return hands ownership to the caller.
    m_CreatedPlayerEntity = unit.get();
    m_CreatedPlayerView = view;
    return unit;
}

IUnitView* PlayerFactory::CreatedPlayerView() const { return m_CreatedPlayerView.Get(); }

} // namespace durnhold
