/*
 * Mounts a turret by copying the template under the turret point and initialising the copy; a null
 * result means that no turret is mounted, with the reason in the log.
 */
#include "game/spider/turrets/TurretDescription.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Instantiate.h"
#include "game/core/log/Log.h"
#include "game/spider/turrets/ITurret.h"
#include "game/spider/turrets/TurretPoint.h"

namespace durnhold {

ITurret* TurretDescription::Create(TurretPoint& point)
{
    if (!Prefab) {
        Log::e(AssetPath() + ": field 'Prefab': missing; no turret is mounted");
        return nullptr;
    }
    engine::SceneObject& copy = engine::templates::Instantiate(*Prefab, point.OwnerScene(), &point.Owner());
    auto* turret = copy.GetComponent<ITurret>();
    if (!turret) {
        Log::e(AssetPath() + ": field 'Prefab': its template holds no turret; no turret is mounted");
        // The copy is already in the scene by now, so it must be removed before giving up.
        point.OwnerScene().Destroy(copy);
        return nullptr;
    }
    turret->Init(*this);
    return turret;
}

} // namespace durnhold
