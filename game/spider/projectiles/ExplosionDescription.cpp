#include "game/spider/projectiles/ExplosionDescription.h"

#include "engine/app/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplatePool.h"
#include "engine/templates/Template.h"
#include "game/core/log/Log.h"
#include "game/spider/projectiles/Explosion.h"

namespace durnhold {

Explosion* ExplosionDescription::Show(engine::Vec2 point, float damage, float radius, float gravityPower)
{
    engine::Application* app = engine::Application::Current();
    engine::Scene* scene = app ? app->Scenes().Active() : nullptr;
    if (!scene) {
        Log::e(AssetName() + ": no scene to show an explosion in");
        return nullptr;
    }
    return Show(*scene, point, damage, radius, gravityPower);
}

Explosion* ExplosionDescription::Show(engine::Scene& scene, engine::Vec2 point, float damage, float radius, float)
{
    if (!Prefab) {
        Log::e(AssetName() + ": Prefab is not set; no explosion is shown");
        return nullptr;
    }
    // A few explosions are out at once from the first (a salvo, a row of shots ending), made up front rather
    // than as each new one is needed in play.
    engine::TemplatePool& pool = scene.Pools().For(*Prefab);
    if (pool.Size() < ReservedExplosions)
        pool.Reserve(ReservedExplosions);
    engine::SceneObject& copy = pool.Take(point, 0.0f);
    auto* explosion = copy.GetComponent<Explosion>();
    if (!explosion) {
        Log::e(AssetName() + ": Prefab " + Prefab->AssetName() + " has no Explosion; no explosion is shown");
        engine::TemplatePool::Release(copy);
        return nullptr;
    }
    explosion->Blow(*this, damage, radius);
    return explosion;
}

} // namespace durnhold
