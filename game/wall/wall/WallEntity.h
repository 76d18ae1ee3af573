#pragma once
// The playfield of one run: the grid with the three tile maps every tier and cave branch draws on, one tier
// per tier of the model (only the current one built), and the two tier-change lines the hero crosses to go
// up or down. It builds the starting tier when the run starts, switches tiers when the current one reports
// a crossing (disposing the tier left and the run's loose loot), puts the Spider next to the current cave
// branch, and announces the playfield's life through its events.
#include <memory>
#include <span>
#include <stop_token>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Tilemap.h"
#include "game/core/contacts/Trigger.h"
#include "game/units/IUnitEntity.h"

namespace engine {
class TileBase;
class Tilemap;
namespace assets {
class Asset;
}
namespace templates {
class Template;
}
} // namespace engine

namespace durnhold {

class BlockEntity;
class DungeonBranchEntity;
class EnemySpawnPoint;
class GizmosRender;
class IPlayerEntity;
class ISpider;
class ISpiderDescription;
class IUnitEntity;
class InjectedCreatingPrefabsFactory;
class ResourceEntity;
class TierDescription;
class TierEntity;
class Trigger;
class Waypoint;
class WorldDescription;
struct WorldMetadata;

class WallEntity final : public engine::Object {
public:
    // The run\'s loose loot, shared by the world service, the wall, the tiers and the branches.
    using LevelResourcesList = std::vector<std::shared_ptr<ResourceEntity>>;

    // tierChangeLine: the template of a line (a Trigger whose first child carries the sprite giving its height).
    WallEntity(const WorldDescription& description, const engine::assets::Asset* tierChangeLine, GizmosRender* render,
               InjectedCreatingPrefabsFactory& factory, const engine::TileBase* transparent,
               int distanceToHubForGenerationWallBlock);
    ~WallEntity() override;

    // Takes the hero once the hero service has made it, looking once a frame until then (at once when it
    // exists); tiers made before that get it too. The wait ends when the wall is disposed.
    void SetHero(IPlayerEntity& character);
    // One tier per tier of the model, each with the first description of that name; none is built.
    void SetTiers(WorldMetadata& world, const std::vector<TierDescription*>& tiersDescriptions);
    // Creates the grid, the maps and the lines, builds the starting tier (the first spanning row 0 strictly),
    // places the lines at its borders and raises OnWallCreated. Fails when no tier spans row 0.
    engine::async::Task<void> Init(engine::Vec3 position, LevelResourcesList& levelResourcesList);
    // One tick of the current tier, once the hero is known.
    void Update();
    // Disposes every tier and lets go of them; the maps, the lines and the Spider stay with the scene.
    void Dispose();

    // Makes the machine from its template a unit left of the current branch's entrance and SpawnRange below
    // it. None (logged) without a current branch or a template carrying the machine.
    ISpider* CreateSpider(const ISpiderDescription& description);
    // The current branch's entrance lies strictly within range above or below the position; x is not looked at.
    bool IsEntranceNear(engine::Vec2 position, float range) const;

    // Dispose was called: the wall builds and announces nothing more.
    bool IsDisposed() const { return m_Disposed.stop_requested(); }
    int WallX() const { return m_WallXPosition; }
    DungeonBranchEntity* CurrentBranch() const;
    TierEntity* CurrentTier() const { return m_CurrentTier; }
    void SetCurrentTier(TierEntity* tier) { m_CurrentTier = tier; }
    const std::vector<std::unique_ptr<TierEntity>>& Tiers() const { return m_Tiers; }
    IUnitEntity* Character() const { return m_Character.Get(); }
    engine::Tilemap* Tilemap() const { return m_WorldCollision.Get(); }
    engine::Tilemap* WorldCollision() const { return m_WorldCollision.Get(); }
    engine::Tilemap* Background() const { return m_Background.Get(); }
    engine::Tilemap* Decoration() const { return m_Decoration.Get(); }
    Trigger* TierUpLine() const { return m_TierUpLine.Get(); }
    Trigger* TierDownLine() const { return m_TierDownLine.Get(); }
    ISpider* Spider() const;
    // The machine's spawn points and waypoints, which travel with it; empty without a machine.
    std::span<const engine::Ref<EnemySpawnPoint>> EnemySpawnPoints() const;
    std::span<const engine::Ref<Waypoint>> EnemyWaypoints() const;
    // The greatest highest row over the tiers, never below 0; the least lowest row, never above 0.
    int MaxHeightWall() const;
    int MinHeightWall() const;

    engine::Event<BlockEntity&> OnDestroyBlock;
    engine::Event<> OnWallCreated;
    // The tier left, the tier entered (not yet built); CurrentTier is still the tier left.
    engine::Event<TierEntity&, TierEntity&> OnChangeTier;

private:
    struct TierLinks {
        engine::EventConnection changeTier;
        engine::EventConnection destroyBlock;
    };

    engine::async::Task<void> WaitForHero(IPlayerEntity& character, std::stop_token token);
    void InitTilemaps(engine::Vec3 position);
    engine::async::Task<void> ChangeTier(int fromIndex, int toIndex, engine::Vec3 position);
    int LowestRowOf(int index) const;  // 0 for an index outside the tiers
    int HighestRowOf(int index) const; // 0 for an index outside the tiers

    InjectedCreatingPrefabsFactory& m_Factory;
    const WorldDescription& m_World;
    const engine::assets::Asset* m_TierChangeLine;
    GizmosRender* m_Render;
    const engine::TileBase* m_Transparent;
    int m_DistanceHubForGenerationWallBlock;

    engine::Ref<IUnitEntity> m_Character;
    engine::Ref<engine::SceneObject> m_Grid;
    engine::Ref<engine::Tilemap> m_WorldCollision;
    engine::Ref<engine::Tilemap> m_Background;
    engine::Ref<engine::Tilemap> m_Decoration;
    engine::Ref<engine::SceneObject> m_Spider;
    engine::Ref<Trigger> m_TierUpLine;
    engine::Ref<Trigger> m_TierDownLine;
    int m_WallXPosition = 0;
    LevelResourcesList* m_LevelResourcesList = nullptr;
    TierEntity* m_CurrentTier = nullptr;
    std::vector<std::unique_ptr<TierEntity>> m_Tiers;
    std::vector<TierLinks> m_TierLinks;
    std::stop_source m_GenerationSource;
    std::stop_source m_Disposed; // ends the wait for the hero
    engine::async::Task<void> m_HeroWait;
    engine::async::Task<void> m_Change;
};

} // namespace durnhold
