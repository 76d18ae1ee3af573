#pragma once
// Puts a blocker half a unit left of each cave entrance where the Spider docks, once per entrance for the
// rest of the run.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedConnection.h"
#include "engine/core/SceneObject.h"
#include "game/core/session/SessionEntityBase.h"

namespace durnhold {

class DungeonEntranceBlockerSetting;
class ISpiderEntity;
class WorldEntity;

class DungeonEntranceBlockerEntity final : public SessionEntityBase {
public:
    // Two blockers closer than this (squared units) stand at one entrance.
    static constexpr float SameEntranceSquaredDistance = 2.0f;

    // spider may be none (a run without the Spider service): then no docking makes a blocker.
    DungeonEntranceBlockerEntity(DungeonEntranceBlockerSetting& settings, ISpiderEntity* spider, WorldEntity& world);
    ~DungeonEntranceBlockerEntity() override;

    void Deinit(Callback callback) override;

    // At the current branch's entrance unless a live blocker stands there already; nothing without a current
    // branch or a template.
    void CreateBlocker();

    // Every blocker made, in order; a destroyed one reads as none.
    const std::vector<engine::Ref<engine::SceneObject>>& Blockers() const { return m_Blockers; }

private:
    DungeonEntranceBlockerSetting& m_Settings;
    ISpiderEntity* m_Spider;
    WorldEntity& m_World;
    std::vector<engine::Ref<engine::SceneObject>> m_Blockers;
    engine::ScopedConnection m_Docking; // CreateBlocker on the Spider's docking
};

} // namespace durnhold
