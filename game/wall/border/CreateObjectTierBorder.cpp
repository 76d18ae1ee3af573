/*
 * Follows the wall's tier changes from start to destruction and keeps a reference to the object
 * made for its tier. Entering that tier instantiates the template at a border row, and a change to
 * another tier destroys the object.
 */
#include "game/wall/border/CreateObjectTierBorder.h"

#include "engine/render/Tilemap.h"
#include "engine/scene/Scene.h"
#include "game/core/log/Log.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/wall/tier/TierEntity.h"
#include "game/wall/wall/WallEntity.h"
#include "game/wall/world/WorldEntity.h"

namespace durnhold {

void CreateObjectTierBorder::OnStarted()
{
    WallEntity* wall = World ? World->Wall() : nullptr;
    if (!wall) {
        Log::e("[CreateObjectTierBorder] " + Owner().Name() + ": there is no wall to follow");
        return;
    }
    m_Wall = wall;
    m_Connection = wall->OnChangeTier.Add(*this, [this](TierEntity& from, TierEntity& to) { OnChangeTier(from, to); });
}

void CreateObjectTierBorder::OnDestroyed()
{
    // The reference is empty once the wall is gone, which skips the removal. The cast holds
    // because OnStarted stores nothing but a WallEntity here.
    if (auto* wall = static_cast<WallEntity*>(m_Wall.Get()))
        wall->OnChangeTier.Remove(m_Connection);
    m_Connection = {};
}

void CreateObjectTierBorder::OnChangeTier(TierEntity&, TierEntity& to)
{
    WallEntity* wall = World ? World->Wall() : nullptr;
    if (to.TierDescription() == Tier && Tier) {
        engine::Tilemap* map = wall ? wall->WorldCollision() : nullptr;
        if (!map || !Prefab || !Factory)
            return;
        const engine::Vec2Int borders = to.Borders();
        // With borders (-40, -20) and an Offset of 2, the row is -38 at the down border and -18 at
        // the other.
        const int row = Offset + (IsDownBorder ? borders.x : borders.y);
        m_CreatedObject = Factory->Instantiate(*Prefab, map->GetCellCenterWorld({wall->WallX(), row, 0}), 0.0f);
    } else if (engine::SceneObject* created = m_CreatedObject.Get()) {
        created->OwnerScene().Destroy(*created);
        m_CreatedObject.Reset();
    }
}

} // namespace durnhold
