#pragma once
// One cave branch of the current tier: the grid of one BiomeMetadata laid onto the wall's three shared tile
// maps (collision, background, decoration) as blocks with their loot, the zones' relics, voids, a cover of fog
// tiles around its outer walls and background decorations. The build runs as a task on the main thread whose
// short waits give the frame away once the frame's build budget is spent (BuildPacing); the branch's fog
// keeps the cells hidden until the hero comes near. Blocks that die are written back into the model, so the
// branch rebuilt on a later visit shows them broken; once the build has finished each death raises
// OnDestroyBlock. Nothing is placed after the branch is disposed.
#include <memory>
#include <stop_token>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/wall/branches/DungeonSize.h"

namespace engine {
class SceneObject;
class TileBase;
class Tilemap;
} // namespace engine

namespace durnhold {

class BiomeDescription;
class BlockDescription;
class BlockEntity;
class DraggingRelicDescription;
class DraggingResourceDescription;
class LocationDescription;
class GizmosRender;
class IDamagable;
class IDungeonTileEntity;
class ILevelFog;
class IUnitEntity;
class InjectedCreatingPrefabsFactory;
class ResourceEntity;
class ResourceTag;
struct BiomeMetadata;
struct BiomeSpawnSettings;

class DungeonBranchEntity : public engine::Object {
public:
    static constexpr int AwaitedBlocksCount = 3;
    static constexpr int AwaitedBackgroundCount = 1;
    static constexpr int AwaitedAroundBlocksCount = 10;
    static constexpr int WowLocationBridgeBlocksQuantity = 5;
    // A decoration gives up after this many draws that find no placed cell under it.
    static constexpr int BackgroundDraws = 48;

    using LevelResources = std::vector<std::shared_ptr<ResourceEntity>>;

    DungeonBranchEntity(LevelResources& levelResourcesList, engine::Vec3 startPosition, GizmosRender* render,
                        InjectedCreatingPrefabsFactory* factory, const engine::TileBase* transparentTile, engine::Tilemap* world,
                        engine::Tilemap* background, engine::Tilemap* decoration);
    ~DungeonBranchEntity() override;

    void InitMeta(BiomeMetadata& metadata, const BiomeSpawnSettings& settings);
    void SetHero(IUnitEntity* hero);
    // The build. A cancellation ends it quietly and any other failure is logged; the task completes without
    // error either way, and what was placed so far stays.
    virtual engine::async::Task<void> Init(std::stop_token token);
    // Every frame for the current branch and its neighbours, also while the build runs: the fog around the hero.
    void Tick();
    // Drops the blocks' handlers and views, the decorations; no later wait of the build places anything.
    void Dispose();
    void Deinit() { Dispose(); }

    virtual DungeonSize Size() const;
    // The model grid's last column and row (cells from the branch's start); zero without a model.
    virtual engine::Vec2Int GridSize() const;
    virtual bool IsContainsWowContent() const { return m_IsContainsWowContent; }
    virtual bool IsContainsRelic() const { return m_IsContainsRelic; }
    virtual int Item(const ResourceTag* tag) const;
    // Subscribed to every block's death; also called by the build for blocks it removes.
    virtual void OnBlockDeath(IDamagable& o);

    bool TryGetBlock(engine::Vec3Int cell, std::shared_ptr<BlockEntity>& block, bool isBreakableOnly) const;
    engine::Vec3Int GetCellPosition(engine::Vec3 point) const;

    engine::Vec3Int RelicPosition() const { return m_RelicPosition; }
    BiomeMetadata* Metadata() const { return m_Metadata; }
    const BiomeDescription* Description() const { return m_Description; }
    engine::Vec2 StartPosition() const { return m_StartPosition; }
    // The world cell of the branch's grid origin: cell c is entry (c.x - x, c.y - y) of the model's blocks.
    engine::Vec3Int Origin() const { return m_Origin; }
    engine::Vec2 EndPosition() const { return m_EndPosition; }
    engine::Vec2 EnterPosition() const { return m_EnterPosition; }
    engine::Vec3 ExitPosition() const { return m_ExitPosition; }
    bool IsInit() const { return m_IsInit; }
    bool IsDisposed() const { return m_IsDisposed; }
    ILevelFog* Fog() const { return m_Fog.get(); }

    const std::unordered_map<engine::Vec3Int, std::shared_ptr<BlockEntity>>& Blocks() const { return m_Blocks; }
    const std::unordered_map<engine::Vec3Int, std::shared_ptr<IDungeonTileEntity>>& AllTileEntities() const { return m_AllTileEntities; }
    const std::vector<engine::Vec3Int>& PlacedBlocksMeta() const { return m_PlacedBlocksMeta; }
    const std::vector<engine::Vec3Int>& UnbreakableBlocksMeta() const { return m_UnbreakableBlocksMeta; }
    const std::vector<engine::Vec3Int>& AroundTiles() const { return m_AroundTiles; }
    const std::vector<engine::Ref<engine::SceneObject>>& GeneratedBackground() const { return m_GeneratedBackground; }
    engine::SceneObject* WowLocation() const { return m_WowLocation.Get(); }
    const std::shared_ptr<ResourceEntity>& WowLocationResource() const { return m_WowLocationResource; }
    engine::Vec3Int WowLocationStartPosition() const { return m_WowLocationStartPosition; }

    // A block of the branch died after the build had finished.
    engine::Event<BlockEntity&> OnDestroyBlock;
    // Nothing raises it; the tier listens.
    engine::Event<DungeonBranchEntity&> OnEnterToDungeon;

protected:
    struct BuildToken {
        std::stop_token token;
    };
    engine::async::Task<void> Build(BuildToken token);
    engine::async::Task<void> ReadBlocks(engine::Vec3Int origin, BuildToken token);
    void ReadResources(engine::Vec3Int origin);
    void ReadRelics(engine::Vec3Int enter);
    engine::async::Task<void> ReadWowLocation(BuildToken token);
    engine::async::Task<void> ReadWowRooms(BuildToken token);
    std::shared_ptr<ResourceEntity> CreateRelic(const std::vector<DraggingRelicDescription*>& relics, engine::Vec3Int cell);
    std::shared_ptr<ResourceEntity> TrySpawnScheme(engine::Vec3Int cell);
    // Reveals an opened room in bursts; nobody waits for it, and it stops once the branch is disposed.
    engine::async::Task<void> RemoveFogWowLocation();
    void HooverOnOnPicked();
    // Whether there was a block to take.
    bool KillBlockAt(engine::Vec3Int cell);
    engine::async::Task<void> ReadVoids(engine::Vec3Int origin, BuildToken token);
    engine::async::Task<void> SetAround(BuildToken token);
    engine::async::Task<void> SetBackground(BuildToken token);
    void DebugMarks();

    // Adds a block at the cell, recorded in the list.
    void AddBlock(engine::Vec3Int cell, const BlockDescription* description, int health, std::vector<engine::Vec3Int>& list);
    void Record(std::vector<engine::Vec3Int>& list, engine::Vec3Int cell);
    // Takes the branch's handler off the block's OnDeath (once it died or was removed by the build).
    void Unsubscribe(IDamagable& o);
    bool IsPlaced(engine::Vec3Int cell) const { return m_PlacedSet.count(cell) != 0; }
    // After every wait: ends the build when the branch was disposed, and on a cancellable one when asked to stop.
    void AfterWait(const BuildToken& token, bool cancellable) const;
    static void ThrowIfCancelled(const BuildToken& token);
    void SpawnResource(engine::Vec3Int origin, const struct ResourceMetadata& metadata, const DraggingResourceDescription* description);

    std::vector<engine::Vec3Int> m_UnbreakableBlocksMeta;
    std::vector<engine::Vec3Int> m_PlacedBlocksMeta;
    engine::Ref<IUnitEntity> m_Player;
    engine::Ref<GizmosRender> m_Render;
    InjectedCreatingPrefabsFactory* m_Factory;
    engine::Ref<engine::Tilemap> m_World, m_Background, m_Decoration;
    const engine::TileBase* m_TransparentTile;
    BiomeMetadata* m_Metadata = nullptr;
    const BiomeDescription* m_Description = nullptr;
    const BiomeSpawnSettings* m_SpawnSettings = nullptr;
    std::unique_ptr<ILevelFog> m_Fog;
    engine::Ref<engine::SceneObject> m_WowLocation;
    LevelResources& m_LevelResourcesList;
    std::unordered_map<engine::Vec3Int, std::shared_ptr<BlockEntity>> m_Blocks;
    std::unordered_map<engine::Vec3Int, std::shared_ptr<IDungeonTileEntity>> m_AllTileEntities;
    std::vector<engine::Vec3Int> m_AroundTiles;
    std::vector<engine::Ref<engine::SceneObject>> m_GeneratedBackground;
    std::shared_ptr<ResourceEntity> m_WowLocationResource;
    // The key this branch took from the shop's list for its wow loot, given back if the loot is not picked up.
    const DraggingRelicDescription* m_HandedKey = nullptr;
    bool m_IsInit = false;
    bool m_IsDisposed = false;
    bool m_IsContainsWowContent = false;
    bool m_IsContainsRelic = false;
    engine::Vec3Int m_RelicPosition;
    std::unordered_map<const ResourceTag*, int> m_Resources;
    engine::Vec2 m_StartPosition, m_EndPosition, m_EnterPosition;
    engine::Vec3 m_ExitPosition;
    engine::Vec3Int m_WowLocationStartPosition;
    bool m_IsWowLocation = false;
    engine::Vec3Int m_Origin, m_Enter;

private:
    std::unordered_set<engine::Vec3Int> m_PlacedSet, m_UnbreakableSet, m_AroundSet;
    std::unordered_map<const IDamagable*, engine::EventConnection> m_DeathConnections;
    engine::EventConnection m_WowPickConnection; // on the wow loot's pick-up signal
    engine::Ref<engine::Object> m_WowPickSource;  // the component raising it
    engine::EventConnection m_WowVacuumConnection; // on the vacuum's pick-up signal of the wow loot
    engine::Ref<engine::Object> m_WowPickView;     // the view whose handle raises it
    engine::Event<>* m_WowVacuumPicked = nullptr;  // valid while that view lives
    engine::async::Task<void> m_RemoveFog;
    bool m_RevealKeyDown = false;
};

} // namespace durnhold
