#pragma once
// One vertical section of the wall, made from one tier of the run's model. Only the current tier is built:
// its parallax background, the two tier-change lines placed at its borders, and one cave branch per biome of
// the model, built one after another over many frames. While current it draws the wall column around the
// hero, chooses the branch whose entrance the hero stands nearest to outside the caves, ticks that branch
// and its two neighbours, and reports a crossing of a tier-change line. Leaving a tier disposes it whole; a
// later visit builds it afresh from the model, into which broken blocks were written.
#include <cstdint>
#include <memory>
#include <stop_token>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/contacts/Trigger.h"
#include "game/units/IUnitEntity.h"
#include "game/core/contacts/ICollisionTriggerExit.h"
#include "game/core/weather/WeatherType.h"

namespace engine {
class Collider;
class TileBase;
class Tilemap;
} // namespace engine

namespace durnhold {

struct BiomeSpawnSettings;
class BlockEntity;
class CollisionTriggerBase;
class DungeonBranchEntity;
class GizmosRender;
class IUnitEntity;
class InjectedCreatingPrefabsFactory;
class ResourceEntity;
class TierDescription;
class TierParallax;
class Trigger;
struct TierMetadata;
class StoryLocationDescription;

class TierEntity final : public engine::Object, public ICollisionTriggerExit {
public:
    // The run\'s loose loot, shared by the world service, the wall, the tiers and the branches.
    using LevelResourcesList = std::vector<std::shared_ptr<ResourceEntity>>;

    TierEntity(const durnhold::TierDescription* description, TierMetadata& metadata, const engine::TileBase* transparentTile,
               GizmosRender* render, InjectedCreatingPrefabsFactory& factory, int distanceForWall);
    ~TierEntity() override;

    engine::Event<> OnTierParallaxInited;
    // fromIndex, toIndex, the point beyond the crossed line in the direction of travel.
    engine::Event<int, int, engine::Vec3> OnChangeTierIndex;
    engine::Event<BlockEntity&> OnDestroyBlock;

    // Builds the tier; completes once every branch has been built. upTierPos: the lowest row of the tier above
    // (0 for none); downTierPos: the highest row of the tier below (0 for none). The token stops the branch
    // builds; a tier disposed meanwhile starts no further branch.
    engine::async::Task<void> Init(LevelResourcesList& levelResourcesList, int tierIndex, bool toDown, bool containsUpTier,
                                   bool containsDownTier, engine::Tilemap& worldCollision, engine::Tilemap& backGround,
                                   engine::Tilemap& decoration, Trigger& tierUpChangeLine, Trigger& tierDownChangeLine,
                                   engine::Vec3Int tierStartPos, int upTierPos, int downTierPos, engine::Vec3 position,
                                   std::stop_token token);
    // Disposes every branch, clears the tier's wall cells between its spawn heights, lets go of both lines and
    // destroys the parallax. A tier never built only clears the debug marks and its flags.
    void Dispose();
    // One tick while current: the wall column, the current branch, and the branches around it.
    void Update();
    // Frees one branch of those the last Dispose took down; the wall calls it every tick, so a crossing's
    // frame does not also pay for freeing a whole tier.
    void FreeRetiredBranch();
    bool HasRetiredBranches() const { return !m_Retired.empty(); }
    // The hero for the tier and every branch it holds.
    void SetHero(IUnitEntity* character);

    // Registered on both lines: a crossing is a leaving of a line with the hero beyond it.
    void OnHandleTriggerExit(CollisionTriggerBase& trigger, engine::Collider& collision) override;

    // A weather drawn from those the background offers; Day without a background.
    WeatherType UpdateTierParallax();
    // That weather if the background offers it, else a drawn one; Day without a background.
    WeatherType UpdateTierParallax(WeatherType weather);

    // x the lowest row, y the highest.
    engine::Vec2Int Borders() const;
    bool IsInited() const { return m_IsInited; }
    bool IsDisposed() const { return m_IsDisposed; }
    DungeonBranchEntity* CurrentBranch() const { return m_CurrentBranch; }
    void SetCurrentBranch(DungeonBranchEntity* branch) { m_CurrentBranch = branch; }
    const durnhold::TierDescription* TierDescription() const { return m_Description; }
    const TierMetadata& Tier() const { return m_Tier; }
    int TierIndex() const { return m_TierIndex; }
    IUnitEntity* Character() const { return m_Character.Get(); }
    int MaxSpawnHeight() const { return m_MaxSpawnHeight; }
    int MinSpawnHeight() const { return m_MinSpawnHeight; }
    TierParallax* Parallax() const;
    // Lowest first.
    const std::vector<std::unique_ptr<DungeonBranchEntity>>& Branches() const { return m_Branches; }

private:
    // The cells of a branch the wall column keeps away from, looked up by cell: the branch's placement lists
    // only grow, so each tick takes in what was appended since the last.
    struct BranchCells {
        const DungeonBranchEntity* branch = nullptr;
        engine::EventConnection blockDeaths; // the tier's handler on the branch's OnDestroyBlock
        engine::Vec3Int origin;
        engine::Vec2Int size;           // cells, both ends of the grid included
        std::vector<std::uint8_t> flags; // Unbreakable | Placed, by (y * size.x + x)
        std::size_t unbreakableSeen = 0;
        std::size_t placedSeen = 0;
    };
    static constexpr std::uint8_t Unbreakable = 1;
    static constexpr std::uint8_t Placed = 2;

    engine::async::Task<void> CreateBranch(engine::Vec3 position, std::stop_token token, bool isInit, int index,
                                           std::uint64_t build);
    engine::async::Task<void> CreateStoryRoom(engine::Vec3 position, std::stop_token token, bool isInit, int index,
                                              std::uint64_t build);
    // Inserts a new branch in height order and subscribes the tier to it.
    DungeonBranchEntity& AddBranch(std::unique_ptr<DungeonBranchEntity> made, bool isInit);
    const BiomeSpawnSettings* GetBiome(const std::string& name) const;
    const StoryLocationDescription* GetRoom(const std::string& noteKey) const;
    void UpdateWall();
    void CheckEnters();
    void TakeInCells(BranchCells& cells);
    std::uint8_t FlagsAt(const BranchCells& cells, engine::Vec3Int cell) const;
    bool Refuses(const BranchCells& cells, engine::Vec3Int cell) const;
    engine::Vec3Int HeroCell() const;
    bool IsCurrentBuild(std::uint64_t build) const { return !m_IsDisposed && build == m_Build; }

    const durnhold::TierDescription* m_Description;
    TierMetadata& m_Tier;
    const engine::TileBase* m_TransparentTile;
    GizmosRender* m_Render;
    InjectedCreatingPrefabsFactory& m_Factory;
    int m_DistanceForWall;

    LevelResourcesList* m_LevelResourcesList = nullptr;
    engine::Ref<engine::Tilemap> m_WorldCollision;
    engine::Ref<engine::Tilemap> m_Background;
    engine::Ref<engine::Tilemap> m_Decoration;
    engine::Ref<Trigger> m_TierUpLine;
    engine::Ref<Trigger> m_TierDownLine;
    engine::Ref<TierParallax> m_TierParallax;
    engine::Ref<IUnitEntity> m_Character;

    std::vector<std::unique_ptr<DungeonBranchEntity>> m_Branches;
    std::vector<BranchCells> m_BranchCells; // one per branch, in the order of m_Branches
    std::vector<std::unique_ptr<DungeonBranchEntity>> m_Retired; // disposed, not yet freed
    DungeonBranchEntity* m_CurrentBranch = nullptr;
    int m_TierIndex = 0;
    int m_WallXPosition = 0;
    int m_MaxSpawnHeight = -1;
    int m_MinSpawnHeight = -1;
    bool m_IsDisposed = false;
    bool m_IsContainsUp = false;
    bool m_IsContainsDown = false;
    bool m_IsInited = false;
    std::uint64_t m_Build = 0; // grows with every Init and Dispose, so an old build stops where it stands
};

} // namespace durnhold
