/*
 * Takes a laser from its template's pool, places it and casts it at once, so the damage is done
 * before Show returns. The returned pointer is null when there is no scene, no Prefab or no Laser
 * on it, and each of these is logged.
 */
#include "game/spider/projectiles/LaserDescription.h"

#include "engine/app/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplatePool.h"
#include "engine/templates/Template.h"
#include "game/core/log/Log.h"
#include "game/spider/projectiles/Laser.h"

namespace durnhold {

Laser* LaserDescription::Show(engine::Vec2 point, engine::Vec2 direction, float damage, float width, int penetration,
                              bool instantKill)
{
    engine::Application* app = engine::Application::Current();
    // With no running application there is no active scene either, so both cases end in the same
    // error.
    engine::Scene* scene = app ? app->Scenes().Active() : nullptr;
    if (!scene) {
        Log::e(AssetName() + ": no scene to show a laser in");
        return nullptr;
    }
    return Show(*scene, point, direction, damage, width, penetration, instantKill);
}

Laser* LaserDescription::Show(engine::Scene& scene, engine::Vec2 point, engine::Vec2 direction, float damage,
                              float width, int penetration, bool instantKill)
{
    if (!Prefab) {
        Log::e(AssetName() + ": Prefab is not set; no laser is shown");
        return nullptr;
    }
    // Placed at the point first, because Cast takes the ray's origin from the object's position.
    engine::SceneObject& copy = scene.Pools().Take(*Prefab, point, 0.0f);
    auto* laser = copy.GetComponent<Laser>();
    if (!laser) {
        Log::e(AssetName() + ": Prefab " + Prefab->AssetName() + " has no Laser; no laser is shown");
        // The copy is already out of the pool, so it is handed back before giving up.
        engine::TemplatePool::Release(copy);
        return nullptr;
    }
    laser->Cast(*this, direction, damage, width, penetration, instantKill);
    // The laser releases itself when its blink is over, so a caller should not keep this pointer
    // beyond that.
    return laser;
}

} // namespace durnhold
