/*
 * Closes the entrance of whichever branch the world names as current when the Spider docks. The
 * constructor subscribes to the docking, the event runs CreateBlocker, and the references it
 * stores serve as the memory of which entrances are closed. Deinit ends the subscription before
 * the base class tears down.
 */
#include "game/wall/blockers/DungeonEntranceBlockerEntity.h"

#include "engine/app/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "game/core/log/Log.h"
#include "game/wall/blockers/DungeonEntranceBlockerSetting.h"
#include "game/wall/branches/DungeonBranchEntity.h"
#include "game/wall/ISpiderEntity.h"
#include "game/wall/world/WorldEntity.h"

namespace durnhold {

DungeonEntranceBlockerEntity::DungeonEntranceBlockerEntity(DungeonEntranceBlockerSetting& settings, ISpiderEntity* spider,
                                                           WorldEntity& world)
    : m_Settings(settings), m_Spider(spider), m_World(world)
{
    if (m_Spider)
        m_Docking = m_Spider->OnDockingCompleted().AddScoped([this] { CreateBlocker(); });
}

DungeonEntranceBlockerEntity::~DungeonEntranceBlockerEntity() = default;

void DungeonEntranceBlockerEntity::Deinit(Callback callback)
{
    // The handler captures this entity, so it is cut off before the base class receives the
    // callback.
    m_Docking.Disconnect();
    SessionEntityBase::Deinit(std::move(callback));
}

void DungeonEntranceBlockerEntity::CreateBlocker()
{
    const DungeonBranchEntity* branch = m_World.CurrentBranch();
    if (!branch)
        return;
    const engine::Vec2 entrance = branch->EnterPosition();
    for (const auto& blocker : m_Blockers) {
        const engine::SceneObject* object = blocker.Get();
        if (!object)
            continue; // a destroyed blocker no longer closes its entrance
        const engine::Vec2 at = object->Position();
        const float dx = at.x - entrance.x, dy = at.y - entrance.y;
        // The blocker stands half a unit left of its entrance, so docking there again measures
        // 0.25 and stops here. An entrance two units further right measures 2.5 squared, 6.25, and
        // gets its own.
        if (dx * dx + dy * dy < SameEntranceSquaredDistance)
            return;
    }
    if (!m_Settings.BlockerPrefab) {
        Log::e(m_Settings.AssetPath() + ": field 'BlockerPrefab': missing, no blocker is made");
        return;
    }
    engine::Application* app = engine::Application::Current();
    engine::Scene* scene = app ? app->Scenes().Active() : nullptr;
    // Nothing has been recorded yet, so a later docking at this entrance tries again.
    if (!scene)
        return;
    engine::SceneObject& made = engine::templates::Instantiate(*m_Settings.BlockerPrefab, *scene, {entrance.x - 0.5f, entrance.y}, 0.0f,
                                                               nullptr, nullptr);
    m_Blockers.emplace_back(&made);
}

} // namespace durnhold
