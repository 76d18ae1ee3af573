#pragma once
// The run service that owns the world of one run: when the session starts it, it has the whole wall model
// generated for the chosen profile (a temporary one when none is chosen), hands it to the wall, lets the wall
// build its starting tier and only then reports ready; while the run is up it ticks the wall. It holds the
// run's one list of loose loot and answers the lookups on it; every other service reaches the playfield
// through it.
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/di/Lifecycle.h"
#include "game/core/session/SessionEntityBase.h"
#include "game/worldgen/metadata/WorldMetadata.h"

namespace durnhold {

class DraggingRelicDescription;
class DungeonBranchEntity;
class GizmosRender;
class IPlayerEntity;
class InjectedCreatingPrefabsFactory;
class ProfileEntity;
class ProfileEntityContainer;
class ResourceEntity;
class WallEntity;
class WorldDescription;

class WorldEntity : public SessionEntityBase, public engine::di::IDisposable {
public:
    // The run\'s loose loot, shared by the world service, the wall, the tiers and the branches.
    using LevelResourcesList = std::vector<std::shared_ptr<ResourceEntity>>;

    static constexpr engine::Vec2 MissingItemPosition{-1000.0f, -1000.0f};

    // render: the scene's debug-shape store, may be none. Hands the service to the hero's abilities.
    WorldEntity(WorldDescription& worldDescription, GizmosRender* render, IPlayerEntity& player,
                InjectedCreatingPrefabsFactory& factory, ProfileEntityContainer& profileContainer);
    ~WorldEntity() override;

    // Generates, builds the starting tier, then reports ready. A wall that cannot be generated, or whose
    // starting tier cannot be built, is logged and raises OnGenerationFailed; the run does not come up.
    void Init(Callback callBack) override;
    void Tick() override;
    // Disposes the wall; the loose loot stays listed.
    void Deinit(Callback callback) override;
    // When the scene's container goes: the current branch, then the wall. Harmless after Deinit.
    void Dispose() override;

    WallEntity* Wall() const { return m_Wall.get(); }
    void SetWall(std::unique_ptr<WallEntity> wall);
    // None before the starting tier has made its first current branch, and after the wall is disposed.
    DungeonBranchEntity* CurrentBranch() const;
    LevelResourcesList& LevelResources() { return m_LevelResources; }
    const LevelResourcesList& LevelResources() const { return m_LevelResources; }

    // The first loose item, in list order, carrying that very relic; none when no item does.
    ResourceEntity* GetRelic(const DraggingRelicDescription* relic) const;
    // Its position, or MissingItemPosition.
    engine::Vec2 GetItemPosition(const DraggingRelicDescription* relic) const;
    // The first loose item standing at the position, within the engine's vector-equality tolerance.
    ResourceEntity* GetResourceAtPosition(engine::Vec2 itemPosition) const;

    // The model of this run's wall; none until generation has finished.
    const WorldMetadata* Metadata() const { return m_Metadata ? &*m_Metadata : nullptr; }
    // The wall runtime writes broken blocks and opened rooms back into it.
    WorldMetadata* Metadata() { return m_Metadata ? &*m_Metadata : nullptr; }
    const WorldDescription& Description() const { return m_WorldDescription; }

    // The run's profile: the chosen one, else the temporary one the wall was generated for; none before that.
    ProfileEntity* Profile() const;
    // Makes the branch current in the wall's current tier; without a built tier the service holds it itself
    // (a run's parts tried out without a wall).
    void SetCurrentBranch(DungeonBranchEntity* branch);

    // True the first time a key is met in this run: what the story rooms count once per run, however often a
    // tier is rebuilt or the hero walks through.
    bool MarkOncePerRun(const std::string& key) { return m_MarkedThisRun.insert(key).second; }

    // Raised when the wall cannot be generated or its starting tier cannot be built: the run does not come
    // up, and whoever started it can say so instead of waiting.
    engine::Event<> OnGenerationFailed;

private:
    engine::async::Task<void> Generate(Callback callBack);

    LevelResourcesList m_LevelResources;
    IPlayerEntity& m_Player;
    WorldDescription& m_WorldDescription;
    ProfileEntityContainer& m_ProfileEntityContainer;
    std::unique_ptr<WallEntity> m_Wall;
    std::optional<WorldMetadata> m_Metadata;
    std::shared_ptr<ProfileEntity> m_TemporaryProfile;
    engine::async::Task<void> m_Generation;
    engine::Ref<DungeonBranchEntity> m_CurrentBranch;
    std::unordered_set<std::string> m_MarkedThisRun;
};

} // namespace durnhold
