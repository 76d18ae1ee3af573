/*
 * Builds one cave branch from its metadata and then keeps its tile maps, block tables, fog and
 * loot totals in step as blocks die. InitMeta must run before Init, whose coroutine reads the
 * grid, puts resources and a relic into the blocks, adds the wow content, carves the voids, and
 * lastly rings and decorates the result. Outside Dispose, blocks are taken out through
 * OnBlockDeath, whether a hit or the build itself removes them. That method also writes the change
 * back to the metadata, so a branch built again from the same metadata finds opened cells, taken
 * relics and picked loot as they were left.
 */
#include "game/wall/branches/DungeonBranchEntity.h"

#include <algorithm>
#include <string>

#include <SDL_scancode.h>

#include "engine/async/TaskCanceled.h"
#include "engine/async/Yield.h"
#include "engine/core/BuildInfo.h"
#include "engine/core/Random.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/scene/Scene.h"
#include "game/core/log/Log.h"
#include "game/core/settings/BuildSettings.h"
#include "game/core/settings/ShortAccess.h"
#include "game/core/utils/CollectionsExtensions.h"
#include "game/units/IUnitEntity.h"
#include "game/wall/blocks/BlockEntity.h"
#include "game/wall/blocks/VoidEntity.h"
#include "game/wall/branches/BuildPacing.h"
#include "game/wall/fog/LevelAroundRenderingFog.h"
#include "game/wall/loot/ResourceEntity.h"
#include "game/wall/loot/KeyEntity.h"
#include "game/wall/loot/LootPickHook.h"
#include "game/wall/loot/RelicEntity.h"
#include "game/wall/loot/ResourceView.h"
#include "game/wall/relics/RelicVisible.h"
#include "game/wall/relics/RelicsSettings.h"
#include "game/wall/relics/ShopRelicsSettings.h"
#include "game/wall/story/FadeRoomBackground.h"
#include "game/wall/story/KeyView.h"
#include "engine/templates/Template.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/worldgen/settings/LocationDescription.h"
#include "game/worldgen/debug/GizmosRender.h"
#include "game/worldgen/generation/RelicCandidates.h"
#include "game/worldgen/MetadataExtentions.h"
#include "game/worldgen/metadata/BiomeMetadata.h"
#include "game/worldgen/settings/BiomeDescription.h"
#include "game/worldgen/settings/BiomeSpawnSettings.h"
#include "game/worldgen/settings/RoomSizeTag.h"

namespace durnhold {
namespace {
constexpr engine::Color DebugColour{1.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Vec3 DebugSize{1.0f, 1.0f, 1.0f};

// Grid positions in the metadata are relative to the branch, while the tables and maps use world
// cells; this is the step between them. The z of the origin is kept.
engine::Vec3Int Offset(engine::Vec3Int origin, engine::Vec2Int v) { return {origin.x + v.x, origin.y + v.y, origin.z}; }

// Squares are compared with squares, so no root is needed. The differences are held as long long
// because a product of ints can overflow: 50000 squared is 2.5 billion, past the 32-bit limit.
long long SquaredDistance(engine::Vec3Int a, engine::Vec3Int b)
{
    const long long dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}
} // namespace

// A wait of the build: it keeps its place in the order of work and gives the frame away only once the
// frame's build budget is spent. Every wait ends in a check.
#define DURN_BUILD_WAIT(token, cancellable)              \
    do {                                                 \
        if (BuildPacing::MustYield()) {                  \
            co_await engine::async::Yield{};             \
            BuildPacing::Resumed();                      \
        }                                                \
        AfterWait(token, cancellable);                   \
    } while (false)

// Only stores what it is given; no cell is touched until Init. The z of the start position is
// dropped, as the branch is laid out in two dimensions.
DungeonBranchEntity::DungeonBranchEntity(LevelResources& levelResourcesList, engine::Vec3 startPosition, GizmosRender* render,
                                         InjectedCreatingPrefabsFactory* factory, const engine::TileBase* transparentTile,
                                         engine::Tilemap* world, engine::Tilemap* background, engine::Tilemap* decoration)
    : m_Render(render), m_Factory(factory), m_World(world), m_Background(background), m_Decoration(decoration),
      m_TransparentTile(transparentTile), m_LevelResourcesList(levelResourcesList), m_StartPosition{startPosition.x, startPosition.y}
{
}

DungeonBranchEntity::~DungeonBranchEntity()
{
    // A branch that was never disposed still lets go of its blocks' handlers and views.
    if (!m_IsDisposed)
        Dispose();
}

// Addresses are stored, so the metadata and the settings have to outlive the branch.
void DungeonBranchEntity::InitMeta(BiomeMetadata& metadata, const BiomeSpawnSettings& settings)
{
    // The first metadata and the first biome win. A later call with others changes only the spawn
    // settings below, which is why the wow steps prefer the biome of the settings for their
    // background tile.
    if (!m_Metadata)
        m_Metadata = &metadata;
    if (!m_Description)
        m_Description = settings.Biome;
    m_SpawnSettings = &settings;
}

void DungeonBranchEntity::SetHero(IUnitEntity* hero) { m_Player = hero; }

// Converts with the world map's own grid while the map is there, and falls back to cells of one
// unit when it is gone.
engine::Vec3Int DungeonBranchEntity::GetCellPosition(engine::Vec3 point) const
{
    if (const engine::Tilemap* map = m_World.Get())
        return map->WorldToCell({point.x, point.y});
    // Floor rather than a plain cast, since a cast rounds toward zero: x = -0.5 belongs to cell
    // -1, and a cast would give 0.
    return {static_cast<int>(std::floor(point.x)), static_cast<int>(std::floor(point.y)), 0};
}

// Reads the size from the asset name of the tag with the "RoomSize" part cut out, so
// "RoomSizeMedium" and "MediumRoomSize" both give Medium. A missing tag or a name that matches
// nothing counts as Small.
DungeonSize DungeonBranchEntity::Size() const
{
    if (!m_Metadata || !m_Metadata->SizeTag)
        return DungeonSize::Small;
    std::string name = m_Metadata->SizeTag->AssetName();
    // Eight is the length of "RoomSize". Only the first occurrence is removed.
    if (const auto at = name.find("RoomSize"); at != std::string::npos)
        name.erase(at, 8);
    if (name == "Medium")
        return DungeonSize::Medium;
    if (name == "Large")
        return DungeonSize::Large;
    return DungeonSize::Small;
}

engine::Vec2Int DungeonBranchEntity::GridSize() const { return m_Metadata ? m_Metadata->Size : engine::Vec2Int{}; }

// The amount of this resource still held in the branch's blocks: SpawnResource adds to it and
// OnBlockDeath subtracts. A tag that was never spawned gives 0 and adds no entry to the table.
int DungeonBranchEntity::Item(const ResourceTag* tag) const
{
    auto it = m_Resources.find(tag);
    return it == m_Resources.end() ? 0 : it->second;
}

// With isBreakableOnly set, an unbreakable block makes the result false but is still handed out
// through the block argument. Only a cell without a block resets it, so callers must go by the
// returned value.
bool DungeonBranchEntity::TryGetBlock(engine::Vec3Int cell, std::shared_ptr<BlockEntity>& block, bool isBreakableOnly) const
{
    auto it = m_Blocks.find(cell);
    if (it == m_Blocks.end()) {
        block.reset();
        return false;
    }
    block = it->second;
    return !isBreakableOnly || block->IsBreakable();
}

// Appends the cell and mirrors it in the set that serves quick lookups. Recording a cell twice
// repeats it in the list but not in the set.
void DungeonBranchEntity::Record(std::vector<engine::Vec3Int>& list, engine::Vec3Int cell)
{
    list.push_back(cell);
    // The list is recognised by its address, so the member itself has to be passed. A copy would
    // be filled while the set stayed behind, and checks such as the one in RemoveFogWowLocation
    // would miss the cell.
    if (&list == &m_PlacedBlocksMeta)
        m_PlacedSet.insert(cell);
    else if (&list == &m_UnbreakableBlocksMeta)
        m_UnbreakableSet.insert(cell);
}

// Creates the block and enters it in everything that has to know of it: the given list and its
// set, both maps, the death handlers and the two entity tables. Callers pass a health of -1
// together with the unbreakable block.
void DungeonBranchEntity::AddBlock(engine::Vec3Int cell, const BlockDescription* description, int health, std::vector<engine::Vec3Int>& list)
{
    Record(list, cell);
    engine::Tilemap* world = m_World.Get();
    engine::Tilemap* decoration = m_Decoration.Get();
    // The world map gets a transparent tile and the visible one goes to the decoration map.
    // HasTile on the world map therefore tells whether a cell is filled, which Build relies on for
    // the entrance.
    if (world)
        world->SetTile(cell, m_TransparentTile);
    if (decoration)
        decoration->SetTile(cell, description ? description->BlockTile : nullptr);
    auto block = std::make_shared<BlockEntity>(description, health, cell, decoration, m_Render.Get(), m_Factory);
    // The connection is kept under the block's address, so Unsubscribe can find it when all it has
    // is the dying object.
    m_DeathConnections[block.get()] = block->OnDeath().Add(*this, [this](IDamagable& o) { OnBlockDeath(o); });
    // Both tables share ownership of one block. m_Blocks holds blocks alone, while
    // m_AllTileEntities, the table given to the fog, also holds the voids.
    m_Blocks[cell] = block;
    m_AllTileEntities[cell] = block;
}

// For points where the build has not been suspended since its last check. Disposal can't have
// slipped in there, so only the token is looked at.
void DungeonBranchEntity::ThrowIfCancelled(const BuildToken& token)
{
    if (token.token.stop_requested())
        throw engine::async::TaskCanceled{};
}

// While a wait is suspended the branch may be disposed, so disposal ends the build after any wait.
// A cancellation ends it only where the wait was declared cancellable; otherwise it takes effect
// at the next ThrowIfCancelled or cancellable wait.
void DungeonBranchEntity::AfterWait(const BuildToken& token, bool cancellable) const
{
    if (m_IsDisposed || (cancellable && token.token.stop_requested()))
        throw engine::async::TaskCanceled{};
}

engine::async::Task<void> DungeonBranchEntity::Init(std::stop_token token) { return Build(BuildToken{std::move(token)}); }

// The token is taken by value because a coroutine keeps its parameters in its own frame; a
// reference to the temporary made in Init would dangle after the first suspension. A cancelled
// build ends quietly and other exceptions are logged, and in both cases m_IsInit stays false.
engine::async::Task<void> DungeonBranchEntity::Build(BuildToken token)
{
    // The task is bound to the branch, not to the token: the waits the build does not let a cancellation
    // end run on to its next cancellable point, and a freed branch is never resumed.
    try {
        if (!m_Metadata || !m_Description)
            throw std::runtime_error("the cave branch was built without its model or biome");
        engine::Tilemap* world = m_World.Get();
        if (!world || !m_Background || !m_Decoration)
            throw std::runtime_error("the cave branch was built without its tile maps");
        const BiomeMetadata& meta = *m_Metadata;
        const BiomeDescription& biome = *m_Description;

        const engine::Vec3Int origin = GetCellPosition({m_StartPosition.x, m_StartPosition.y, 0.0f});
        m_Origin = origin;
        // The fog has to exist before the first block is killed, as the wow and void steps already
        // go through OnBlockDeath, which reveals cells through it.
        m_Fog = std::make_unique<LevelAroundRenderingFog>(m_AllTileEntities, origin.x, std::vector<engine::Tilemap*>{m_Decoration.Get()});

        m_EndPosition = world->GetCellCenterWorld(Offset(origin, meta.Size));
        const engine::Vec2 exit = world->GetCellCenterWorld(Offset(origin, meta.ExitPos));
        m_ExitPosition = {exit.x, exit.y, 0.0f};
        m_EnterPosition = world->GetCellCenterWorld(Offset(origin, {0, meta.EnterHeight}));
        const engine::Vec3Int enter = GetCellPosition({m_EnterPosition.x, m_EnterPosition.y, 0.0f});
        m_Enter = enter;

        // A 9 in the grid marks an opened cell, which is what OnBlockDeath writes. Unless the
        // entrance is already open it gets its own block here, and ReadBlocks then leaves the cell
        // alone because it is occupied.
        if (!meta.Blocks.Contains(0, meta.EnterHeight) || meta.Blocks.At(0, meta.EnterHeight) != 9)
            AddBlock(enter, biome.EnterToDungeonBlock, biome.HPBlock1, m_PlacedBlocksMeta);
        m_Background->SetTile(enter, biome.BackgroundTile);

        // The order of the steps matters. Resources and relics need blocks to sit in, and relics
        // go only into blocks without a resource. SetAround needs the finished list of unbreakable
        // walls, and the voids as well as the wow content must be in place before it looks for
        // empty neighbours.
        co_await ReadBlocks(origin, token);
        ReadResources(origin);
        ReadRelics(enter);
        co_await ReadWowLocation(token);
        co_await ReadWowRooms(token);
        co_await ReadVoids(origin, token);
        co_await SetAround(token);
        co_await SetBackground(token);
        DebugMarks();
        // With the entrance already open there will be no block death to start the reveal there,
        // so it is started by hand.
        if (!world->HasTile(enter))
            m_Fog->NotifyVisible({m_EnterPosition.x, m_EnterPosition.y, 0.0f});
        // Set last on purpose: until then OnBlockDeath does not raise OnDestroyBlock, so listeners
        // hear nothing of the blocks the build itself removes.
        m_IsInit = true;
    } catch (const engine::async::TaskCanceled&) {
        co_return;
    } catch (const std::exception& e) {
        Log::e(e.what());
    }
}

// Turns the grid codes into blocks, column by column. Codes 1, 4, 5 and 6 make blocks, 9 an open
// cell and 0 nothing.
engine::async::Task<void> DungeonBranchEntity::ReadBlocks(engine::Vec3Int origin, BuildToken token)
{
    const BiomeMetadata& meta = *m_Metadata;
    const BiomeDescription& biome = *m_Description;
    const engine::Vec3Int exitCell = GetCellPosition(m_ExitPosition);
    int c = 0;
    // Both bounds are inclusive, so a size of 10 by 5 visits 11 * 6 = 66 cells. Positions beyond
    // the grid fail Contains and read as 0.
    for (int x = 0; x <= meta.Size.x; ++x)
        for (int y = 0; y <= meta.Size.y; ++y) {
            ThrowIfCancelled(token);
            const engine::Vec3Int p = Offset(origin, {x, y});
            // Counts visited cells, not placed blocks, so a long empty stretch also reaches the
            // wait.
            ++c;
            // Keeps the entrance block that Build has placed before this pass.
            if (m_Blocks.count(p) == 0) {
                const int code = meta.Blocks.Contains(x, y) ? meta.Blocks.At(x, y) : 0;
                bool placed = true;
                switch (code) {
                case 0:
                    placed = false;
                    if (GizmosRender* render = m_Render.Get())
                        render->AddTempTilemapGizmos("emptyBlock", p, DebugSize, DebugColour);
                    break;
                case 1: AddBlock(p, biome.UnbreakableBlock, -1, m_UnbreakableBlocksMeta); break;
                case 4: AddBlock(p, biome.FirstBlock, biome.HPBlock1, m_PlacedBlocksMeta); break;
                case 5: AddBlock(p, biome.SecondBlock, biome.HPBlock2, m_PlacedBlocksMeta); break;
                case 6: AddBlock(p, biome.ThirdBlock, biome.HPBlock3, m_PlacedBlocksMeta); break;
                // An open cell is recorded as placed but has no block. Clearing both maps makes
                // HasTile report it as free.
                case 9:
                    Record(m_PlacedBlocksMeta, p);
                    m_Decoration->ClearTile(p);
                    m_World->ClearTile(p);
                    break;
                default: break;
                }
                // Open cells are absent from m_Blocks, so SetBackground will not reach them and
                // their tile has to come from here. Columns beyond the exit are left out.
                if (placed && p.x <= exitCell.x)
                    m_Background->SetTile(p, biome.BackgroundTile);
            }
            if (c >= AwaitedBlocksCount) {
                DURN_BUILD_WAIT(token, true);
                c = 0;
            }
        }
}

// Puts one kind of resource into the blocks at the given positions and adds to the total only what
// a block accepted, so Item matches what can still be dug out.
void DungeonBranchEntity::SpawnResource(engine::Vec3Int origin, const ResourceMetadata& metadata, const DraggingResourceDescription* description)
{
    if (metadata.Positions.empty())
        return;
    // The reference creates the entry at 0 if needed. OnBlockDeath subtracts only from entries it
    // finds.
    int& total = m_Resources[metadata.Tag];
    for (size_t i = 0; i < metadata.Positions.size(); ++i) {
        const engine::Vec3Int p = Offset(origin, metadata.Positions[i]);
        auto it = m_Blocks.find(p);
        // A position may have lost its block, for instance because the cell was opened before this
        // build, or its block may already carry something. Both are passed over without a
        // replacement.
        if (it == m_Blocks.end() || it->second->ContainsResource())
            continue;
        // The counts may be shorter than the positions, and a missing one means 1. Three positions
        // with counts 5 and 2 yield 5, 2 and 1, so the total grows by 8 if all three blocks
        // accept.
        const int count = i < metadata.PosCounts.size() ? metadata.PosCounts[i] : 1;
        if (it->second->SetResource(description, count, /*show*/ true))
            total += count;
    }
}

void DungeonBranchEntity::ReadResources(engine::Vec3Int origin)
{
    for (const ZoneMetadata& zone : m_Metadata->Zones) {
        SpawnResource(origin, zone.Resources[ZoneMetadata::BaseResourceIndex], m_Description->BaseResType);
        SpawnResource(origin, zone.Resources[ZoneMetadata::RareResourceIndex], m_Description->RareResType);
    }
}

// Hides a zone's relic in a random block at the right distance from the entrance. Zones with a
// blank relic name are skipped, and the first success ends the method, so one call places at most
// one relic.
void DungeonBranchEntity::ReadRelics(engine::Vec3Int enter)
{
    BiomeMetadata& meta = *m_Metadata;
    // A relic in a cell that a void or the wow content of this build takes would die unseen.
    std::unordered_set<engine::Vec3Int> taken;
    for (const ZoneMetadata& zone : meta.Zones)
        for (engine::Vec2Int p : zone.Voids.Positions)
            taken.insert(Offset(m_Origin, p));
    if (m_SpawnSettings) {
        const LocationDescription* location = meta.IsContainsWowLocation ? m_SpawnSettings->WowLocation : nullptr;
        // The index is checked against the list because it comes from the metadata, and -1 or an
        // index past the end simply means no room to avoid.
        const LocationDescription* room = meta.RoomLocationIndex >= 0 && meta.RoomLocationIndex < static_cast<int>(m_SpawnSettings->WowRooms.size())
            ? m_SpawnSettings->WowRooms[static_cast<size_t>(meta.RoomLocationIndex)]
            : nullptr;
        for (engine::Vec2Int p : RelicCandidates::WowCells(meta, location, room))
            taken.insert(Offset(m_Origin, p));
    }
    for (size_t i = 0; i < meta.Zones.size(); ++i) {
        ZoneMetadata& zone = meta.Zones[i];
        if (zone.RelicName.find_first_not_of(" \t\r\n") == std::string::npos)
            continue;
        Log::i(meta.Name + " " + zone.RelicName);
        // A copy is shuffled, which leaves the order of the placed list as it was. The list also
        // contains open cells; the lookup in m_Blocks below drops those.
        std::vector<engine::Vec3Int> candidates = m_PlacedBlocksMeta;
        CollectionsExtensions::Randomize(candidates, nullptr);
        const ZoneDescription* ring = i < m_Description->Zones.size() ? m_Description->Zones[i] : nullptr;
        const long long min = ring ? ring->MinDistanceFromEnterPoint() : 0, max = ring ? ring->MaxDistanceFromEnterPoint() : -1;
        bool placed = false;
        for (engine::Vec3Int c : candidates) {
            if (c == enter || taken.count(c))
                continue;
            const long long d = SquaredDistance(enter, c);
            auto it = m_Blocks.find(c);
            // Distances are squared and both limits are inclusive. For a ring from 3 to 6, d must
            // lie within 9 and 36: a cell 4 across and 2 up has 16 + 4 = 20 and fits, while one 2
            // across and 2 up has 8 and is too near.
            if (d < min * min || d > max * max || it == m_Blocks.end() || it->second->ContainsResource())
                continue;
            const DraggingRelicDescription* relic = nullptr;
            for (const DraggingRelicDescription* r : m_Description->Relics)
                if (r && r->Name == zone.RelicName) {
                    relic = r;
                    break;
                }
            // A name the biome does not list fails for every candidate, so it ends in the same
            // error as a zone without room.
            if (!relic)
                continue;
            it->second->SetResource(relic, 1, /*show*/ true);
            m_IsContainsRelic = true;
            m_RelicPosition = c;
            placed = true;
            break;
        }
        if (placed)
            return;
        Log::e("Attetion Generation: В биоме " + meta.Name + " в зоне " + zone.Name + " должна была загенерироваться реликвия " +
               zone.RelicName + ", но для нее нет места!");
    }
}

// Hollows out the cells that the zones list as voids. Each block there goes through OnBlockDeath,
// so its tiles, handler, resource total and grid code are settled as for a broken block.
engine::async::Task<void> DungeonBranchEntity::ReadVoids(engine::Vec3Int origin, BuildToken token)
{
    int c = 0;
    for (const ZoneMetadata& zone : m_Metadata->Zones) {
        if (zone.Voids.Positions.empty())
            continue;
        for (engine::Vec2Int position : zone.Voids.Positions) {
            const engine::Vec3Int p = Offset(origin, position);
            // Cells that were never placed are no part of the cave, and the entrance must keep its
            // block.
            if (!IsPlaced(p) || p == m_Enter)
                continue;
            if (auto it = m_Blocks.find(p); it != m_Blocks.end()) {
                // The copy keeps the block alive, as OnBlockDeath erases the table entry that this
                // iterator points to.
                const std::shared_ptr<BlockEntity> block = it->second;
                OnBlockDeath(*block);
                ++c;
            }
            // The void takes the slot that the death has just emptied. The cell is then missing
            // from m_Blocks but present in m_AllTileEntities.
            m_AllTileEntities[p] = std::make_shared<VoidEntity>(m_TransparentTile, m_Decoration.Get(), p);
            if (GizmosRender* render = m_Render.Get())
                render->AddTempTilemapGizmos("void", p, DebugSize, DebugColour);
            // A cell with a block counts twice toward the wait, once for the death and once for
            // the void; a cell that was already open counts once.
            ++c;
            if (c >= AwaitedBlocksCount) {
                // A cancellation does not stop the voids halfway. It takes effect at the first
                // check in the next step.
                DURN_BUILD_WAIT(token, false);
                c = 0;
            }
        }
        if (GizmosRender* render = m_Render.Get()) {
            const engine::Vec3Int first = Offset(origin, zone.Voids.Positions.front());
            const engine::Vec2 at = m_World->GetCellCenterWorld(first);
            render->AddText("void", {at.x, at.y, 0.0f}, "void " + std::to_string(zone.Voids.Positions.size()));
        }
    }
}

// Lays a transparent decoration tile on every free cell that touches an unbreakable wall,
// diagonals included, and remembers those cells as the surroundings of the branch.
engine::async::Task<void> DungeonBranchEntity::SetAround(BuildToken token)
{
    int c = 0;
    // The list grows only by the build's own steps; walking a copy keeps the walk simple.
    const std::vector<engine::Vec3Int> walls = m_UnbreakableBlocksMeta;
    for (engine::Vec3Int u : walls)
        for (int dx = -1; dx <= 1; ++dx) {
            ThrowIfCancelled(token);
            for (int dy = -1; dy <= 1; ++dy) {
                // Only cells to the right of the entrance column are taken: with the entrance at x
                // = 10, a wall at x = 10 adds neighbours at x = 11 alone.
                if (!(u.x + dx > m_Enter.x) || u == m_Enter)
                    continue;
                const engine::Vec3Int q{u.x + dx, u.y + dy, u.z};
                // The cell must be unknown to all tables and empty on all three maps. The tile set
                // below makes this false for the next wall sharing the neighbour, so no cell is
                // listed twice.
                if (!m_AllTileEntities.count(q) && !m_PlacedSet.count(q) && !m_UnbreakableSet.count(q) && !m_World->HasTile(q) &&
                    !m_Background->HasTile(q) && !m_Decoration->HasTile(q)) {
                    m_Decoration->SetTile(q, m_TransparentTile);
                    m_AroundTiles.push_back(q);
                    m_AroundSet.insert(q);
                    ++c;
                    if (GizmosRender* render = m_Render.Get())
                        render->AddTempTilemapGizmos("around", q, DebugSize, DebugColour);
                }
                if (c >= AwaitedAroundBlocksCount) {
                    DURN_BUILD_WAIT(token, true);
                    c = 0;
                }
            }
        }
}

// Puts the background tile behind each block and then scatters random sprites over the placed part
// of the branch.
engine::async::Task<void> DungeonBranchEntity::SetBackground(BuildToken token)
{
    const BiomeDescription& biome = *m_Description;
    for (const auto& [cell, block] : m_Blocks)
        m_Background->SetTile(cell, biome.BackgroundTile);
    const auto& sheets = biome.BackgroundObjectsTilesetSheets;
    if (sheets.empty())
        co_return;
    // The corners are pulled in by 3 cells on each side. Origin (0, 0) and end (20, 12) give a =
    // (3, 3) and b = (17, 9), and as the upper limit of Range is exclusive, draws fall on x 3 to
    // 16 and y 3 to 8.
    const engine::Vec3Int a = m_Origin + engine::Vec3Int{3, 3, 0};
    const engine::Vec3Int b = GetCellPosition({m_EndPosition.x, m_EndPosition.y, 0.0f}) - engine::Vec3Int{3, 3, 0};
    // The amount grows with the number of rooms: 4 per room and 5 rooms make 20 attempts.
    const int count = biome.BacgroundElementsCountInRoom * static_cast<int>(m_Metadata->Rooms.size());
    engine::Random& random = engine::Random::Global();
    for (int i = 0; i < count; ++i) {
        ThrowIfCancelled(token);
        const engine::Sprite* sprite = sheets[static_cast<size_t>(random.Range(0, static_cast<int>(sheets.size())))];
        engine::Tilemap* background = m_Background.Get();
        // The area between the corners may hold no placed cell at all: the draws are bounded.
        bool found = false;
        engine::Vec2 local;
        // The corner test keeps Range from getting an empty interval in a small branch, where the
        // corners meet or cross. Such a branch gets no sprites.
        for (int draw = 0; draw < BackgroundDraws && a.x < b.x && a.y < b.y; ++draw) {
            local = {static_cast<float>(random.Range(a.x, b.x)), static_cast<float>(random.Range(a.y, b.y))};
            // The draw is in the local space of the background map, so it is turned into a world
            // point before its cell is looked up. The sprite is later placed with the same local
            // value.
            if (IsPlaced(m_World->WorldToCell(background->Owner().TransformPoint(local)))) {
                found = true;
                break;
            }
        }
        if (found && sprite) {
            engine::SceneObject& object = background->OwnerScene().CreateObject(sprite->AssetName() + " tile", &background->Owner());
            auto& renderer = object.AddComponent<engine::SpriteRenderer>(sprite);
            renderer.SetSortingOrder(-4);
            renderer.SetSortingLayerName("Wow");
            object.SetLocalPosition(local);
            // Remembered so that Dispose can destroy the objects, which hang under the background
            // map and not under the branch.
            m_GeneratedBackground.emplace_back(&object);
        }
        // The waits follow each attempt, even one that found no spot. Each of them gives the frame
        // away only if the budget is spent.
        for (int k = 0; k < AwaitedBackgroundCount; ++k)
            DURN_BUILD_WAIT(token, false);
    }
}

void DungeonBranchEntity::DebugMarks()
{
    GizmosRender* render = m_Render.Get();
    if (!render)
        return;
    render->AddTempTilemapGizmos("enter", m_Enter, DebugSize, DebugColour);
    // Indexed by the numeric value of DungeonSize, so the names must stay in the order of that
    // enum.
    static constexpr const char* SizeNames[] = {"Small", "Medium", "Large"};
    std::string rooms = std::string(SizeNames[static_cast<int>(Size())]) + "\n";
    for (size_t i = 0; i < m_Metadata->Rooms.size(); ++i) {
        const RoomMetadata& room = m_Metadata->Rooms[i];
        rooms += "Room " + std::to_string(i) + ": " + room.GridName + (room.IsReflect ? " (Reflect)" : "") + "\n";
    }
    render->AddText("rooms", {m_EnterPosition.x - 2.0f, m_EnterPosition.y, 0.0f}, rooms);
}

// Safe to repeat: once the connection is erased, a second call for the same object finds nothing
// and does nothing.
void DungeonBranchEntity::Unsubscribe(IDamagable& o)
{
    if (auto it = m_DeathConnections.find(&o); it != m_DeathConnections.end()) {
        o.OnDeath().Remove(it->second);
        m_DeathConnections.erase(it);
    }
}

namespace {
constexpr double WowShowDelay = 0.01;
constexpr double RemoveFogPause = 0.1;

void ShowWow(engine::SceneObject* background)
{
    if (!background)
        return;
    if (FadeRoomBackground* fade = background->GetComponentInChildren<FadeRoomBackground>(true))
        fade->Show();
}
} // namespace

// Opens a cell by the same road as a broken block, and tells whether there was a block to remove.
// An empty cell is not an error, so callers use it to clear a place before they fill it.
bool DungeonBranchEntity::KillBlockAt(engine::Vec3Int cell)
{
    auto it = m_Blocks.find(cell);
    if (it == m_Blocks.end())
        return false;
    const std::shared_ptr<BlockEntity> block = it->second;
    OnBlockDeath(*block);
    return true;
}

// Attaches the wow location beyond the exit: first a bridge walled above and below, then the
// location's own grid, its loot and its background object. Metadata decides whether the bridge is
// still closed or was opened before.
engine::async::Task<void> DungeonBranchEntity::ReadWowLocation(BuildToken token)
{
    BiomeMetadata& meta = *m_Metadata;
    if (!meta.IsContainsWowLocation || !m_SpawnSettings || !m_SpawnSettings->WowLocation)
        co_return;
    const LocationDescription& location = *m_SpawnSettings->WowLocation;
    const BiomeDescription& biome = *m_Description;
    m_IsWowLocation = true;
    if (location.Enters.empty()) {
        // Left out, and the branch builds on: a failed branch would never pay for its blocks.
        Log::e(location.Name + " не имеет входа!");
        m_IsWowLocation = false;
        co_return;
    }
    const engine::Vec3Int exit = GetCellPosition(m_ExitPosition);
    if (meta.IsWowLocationOpened)
        KillBlockAt(exit);
    // The limit is inclusive, so a quantity of 3 makes 4 columns, exit.x + 1 to exit.x + 4. The
    // start position set after the loop, exit.x + 3 + 1, is the last of them.
    for (int j = 0; j <= WowLocationBridgeBlocksQuantity; ++j) {
        const engine::Vec3Int c{exit.x + 1 + j, exit.y, exit.z};
        AddBlock({c.x, c.y + 1, c.z}, biome.UnbreakableBlock, -1, m_UnbreakableBlocksMeta);
        // An opened bridge gets only background and a record as placed. A closed one is filled
        // with the third kind of block, which has to be dug through.
        if (meta.IsWowLocationOpened) {
            m_Background->SetTile(c, biome.BackgroundTile);
            Record(m_PlacedBlocksMeta, c);
        } else {
            AddBlock(c, biome.ThirdBlock, biome.HPBlock3, m_PlacedBlocksMeta);
        }
        AddBlock({c.x, c.y - 1, c.z}, biome.UnbreakableBlock, -1, m_UnbreakableBlocksMeta);
    }
    m_WowLocationStartPosition = {exit.x + WowLocationBridgeBlocksQuantity + 1, exit.y, exit.z};
    const engine::Vec3Int enter = location.Enters[0];
    // Shifts the location so that its first enter falls on the start position. With the start at
    // (24, 5) and an enter of (0, 3), its corner r is (24, 2), and r plus the enter gives (24, 5)
    // again.
    const engine::Vec3Int r{m_WowLocationStartPosition.x - enter.x, m_WowLocationStartPosition.y - enter.y, exit.z};
    m_Background->SetTile(r, biome.BackgroundTile);
    m_Decoration->ClearTile(r);
    Record(m_PlacedBlocksMeta, r);
    m_IsContainsWowContent = true;

    const BiomeDescription* cave = m_SpawnSettings->Biome ? m_SpawnSettings->Biome : m_Description;
    bool madeLoot = false;
    int c = 0;
    for (int x = 0; x < location.Size.x; ++x)
        for (int y = 0; y < location.Size.y; ++y) {
            ThrowIfCancelled(token);
            const engine::Vec3Int p{r.x + x, r.y + y, r.z};
            const int code = location.RoomData.Contains(x, y) ? location.RoomData.At(x, y) : 0;
            // Walls go only into cells without a block, which keeps what the bridge has already
            // put there.
            if (code == 1 && !m_Blocks.count(p)) {
                AddBlock(p, biome.UnbreakableBlock, -1, m_UnbreakableBlocksMeta);
                ++c;
            } else if (code == 9) {
                m_Background->SetTile(p, cave->BackgroundTile);
                Record(m_PlacedBlocksMeta, p);
            } else if (code == 7) {
                // A blank name: the run's relic pool had none of the location's relics left, so it holds none.
                if (!location.Relics.empty() && !meta.IsPickupingWowLocationResource &&
                    !MetadataExtentions::IsBlank(meta.WowLocationRelicName)) {
                    const DraggingRelicDescription* relic = nullptr;
                    for (const DraggingRelicDescription* candidate : location.Relics)
                        if (candidate && candidate->Name == meta.WowLocationRelicName) {
                            relic = candidate;
                            break;
                        }
                    if (relic) {
                        auto item = std::make_shared<ResourceEntity>(relic, m_Factory);
                        item->Generate({static_cast<float>(p.x), static_cast<float>(p.y), 0.0f});
                        // The level's list and m_WowLocationResource share the item: the list has
                        // it as loot of the level, the member lets the pick-up handler and Dispose
                        // recognise it.
                        m_LevelResourcesList.push_back(item);
                        m_WowLocationResource = item;
                        madeLoot = true;
                    } else {
                        Log::e("Для вау-локации " + location.Name + " реликвия " + meta.WowLocationRelicName +
                               " указана для генерации, но ее нет в списке.");
                    }
                }
                m_Background->SetTile(p, cave->BackgroundTile);
            }
            if (c >= AwaitedBlocksCount) {
                DURN_BUILD_WAIT(token, false);
                c = 0;
            }
        }
    KillBlockAt(exit);
    // The far exit of the location is sealed: whatever stands there is removed first, so its
    // handler and tiles are gone before the unbreakable block moves in.
    if (!location.Exits.empty()) {
        const engine::Vec3Int q{r.x + location.Exits[0].x, r.y + location.Exits[0].y, r.z};
        KillBlockAt(q);
        AddBlock(q, biome.UnbreakableBlock, -1, m_UnbreakableBlocksMeta);
    }
    AddBlock(exit, biome.FirstBlock, biome.HPBlock1, m_PlacedBlocksMeta);

    // Without a usable prefab or factory m_WowLocation is not set here, and both the reveal in
    // OnBlockDeath and RemoveFogWowLocation depend on it.
    if (const auto* prefab = dynamic_cast<const engine::templates::Template*>(location.BackgroundPrefab); prefab && m_Factory) {
        const engine::Vec3Int centre{r.x + location.Size.x / 2, r.y + location.Size.y / 2, r.z};
        engine::SceneObject* background = m_Factory->Instantiate(*prefab, m_World->GetCellCenterWorld(centre), 0.0f);
        m_WowLocation = background;
        // Only loot made in this build is tied to the background. When it is scrapped there,
        // HooverOnOnPicked notes it in the metadata.
        if (background && madeLoot)
            if (RelicVisible* visible = background->GetComponentInChildren<RelicVisible>(true)) {
                visible->InitRelic(m_WowLocationResource.get());
                m_WowPickSource = visible;
                m_WowPickConnection = visible->OnScrapResource.Add(*this, [this] { HooverOnOnPicked(); });
            }
    }
    co_await engine::async::Delay(WowShowDelay, token.token);
    // The branch may have been disposed during the delay, so the check must come before any member
    // is used again.
    AfterWait(token, true);
    // An opened location has no bridge block left whose death would reveal it, so the reveal is
    // started here.
    if (meta.IsWowLocationOpened) {
        ShowWow(m_WowLocation.Get());
        m_RemoveFog = RemoveFogWowLocation();
    }
}

// Lays a wow room over the cave with its first enter on the exit cell. Unlike the location it has
// no bridge: cave blocks in its rectangle are removed, even under cells with code 0.
engine::async::Task<void> DungeonBranchEntity::ReadWowRooms(BuildToken token)
{
    BiomeMetadata& meta = *m_Metadata;
    if (meta.RoomLocationIndex < 0 || !m_SpawnSettings || m_SpawnSettings->WowRooms.empty())
        co_return;
    if (meta.RoomLocationIndex >= static_cast<int>(m_SpawnSettings->WowRooms.size()) ||
        !m_SpawnSettings->WowRooms[static_cast<size_t>(meta.RoomLocationIndex)])
        co_return;
    const LocationDescription& room = *m_SpawnSettings->WowRooms[static_cast<size_t>(meta.RoomLocationIndex)];
    const BiomeDescription& biome = *m_Description;
    // The tag must be the very same one as the cave's. A room of another size is reported and left
    // out, and the build goes on without it.
    if (room.Tag != meta.SizeTag) {
        Log::e("Invalid size tag for setting room in cave: " + meta.Name + ", room: " + room.Name);
        co_return;
    }
    if (room.Enters.empty()) {
        Log::e(room.Name + " не имеет входа!");
        co_return;
    }
    m_IsContainsWowContent = true;
    const engine::Vec3Int exit = GetCellPosition(m_ExitPosition);
    // With the exit at (30, 6) and an enter of (0, 2), the corner r is (30, 4), which brings the
    // enter onto the exit.
    const engine::Vec3Int r{exit.x - room.Enters[0].x, exit.y - room.Enters[0].y, exit.z};
    // The exit block acts as the door here: its death at this position triggers the reveal in
    // OnBlockDeath.
    m_WowLocationStartPosition = exit;
    const BiomeDescription* cave = m_SpawnSettings->Biome ? m_SpawnSettings->Biome : m_Description;
    int c = 0;
    for (int x = 0; x < room.Size.x; ++x)
        for (int y = 0; y < room.Size.y; ++y) {
            ThrowIfCancelled(token);
            const engine::Vec3Int p{r.x + x, r.y + y, r.z};
            // A cave block the room takes goes the way of a broken one (its cells, the fog around it): it
            // counts toward the wait as a placed block does.
            if (KillBlockAt(p))
                ++c;
            const int code = room.RoomData.Contains(x, y) ? room.RoomData.At(x, y) : 0;
            if (code == 1) {
                AddBlock(p, biome.UnbreakableBlock, -1, m_UnbreakableBlocksMeta);
                ++c;
            } else if (code == 9) {
                KillBlockAt(p);
                m_Decoration->ClearTile(p);
                m_Background->SetTile(p, cave->BackgroundTile);
                Record(m_PlacedBlocksMeta, p);
            } else if (code == 7) {
                // Once the loot was picked up, a later build of the same metadata leaves the spot
                // empty. Otherwise the room's relics come first, and a scheme is made only for a
                // room that lists none.
                if (!meta.IsPickupingWowLocationResource) {
                    std::shared_ptr<ResourceEntity> loot;
                    if (!room.Relics.empty())
                        loot = CreateRelic(room.Relics, p);
                    else if (room.CanSpawnScheme)
                        loot = TrySpawnScheme(p);
                    if (loot) {
                        ++c;
                        // Kept before the handlers are attached, because a pick-up resets it.
                        m_WowLocationResource = loot;
                        // Taken by the vacuum or picked up in its zone, whichever comes first.
                        if (ResourceView* view = loot->View()) {
                            if (engine::Event<>* vacuum = LootPickHook::VacuumPicked(view->Owner())) {
                                m_WowPickView = view;
                                m_WowVacuumPicked = vacuum;
                                m_WowVacuumConnection = vacuum->Add(*this, [this] { HooverOnOnPicked(); });
                            }
                            if (KeyView* key = view->Owner().GetComponentInChildren<KeyView>(true)) {
                                m_WowPickSource = key;
                                m_WowPickConnection = key->OnPickup.Add(*this, [this] { HooverOnOnPicked(); });
                            }
                        }
                    }
                }
                // The loot cell is recorded as placed, since the fog removal passes over cells
                // that are in neither set.
                Record(m_PlacedBlocksMeta, p);
                m_Background->SetTile(p, cave->BackgroundTile);
            }
            if (c >= AwaitedBlocksCount) {
                DURN_BUILD_WAIT(token, false);
                c = 0;
            }
        }
    // The old exit block is removed before the new one goes in, so that its handler is
    // disconnected and its share of the resource totals is taken off.
    KillBlockAt(exit);
    AddBlock(exit, biome.FirstBlock, biome.HPBlock1, m_PlacedBlocksMeta);
    if (const auto* prefab = dynamic_cast<const engine::templates::Template*>(room.BackgroundPrefab); prefab && m_Factory) {
        const engine::Vec3Int centre{r.x + room.Size.x / 2, r.y + room.Size.y / 2, r.z};
        m_WowLocation = m_Factory->Instantiate(*prefab, m_World->GetCellCenterWorld(centre), 0.0f);
    }
    co_await engine::async::Delay(WowShowDelay, token.token);
    AfterWait(token, true);
    // Has to come after the background object is made: with m_WowLocation set, this death runs the
    // reveal in OnBlockDeath, so a room opened earlier shows itself at once.
    if (meta.IsWowLocationOpened)
        KillBlockAt(exit);
}

// Prefers a key from the shop's settings and otherwise makes a placeholder that gets the whole
// list as its variants. Either way the loot is generated at the cell and added to the level's
// list.
std::shared_ptr<ResourceEntity> DungeonBranchEntity::CreateRelic(const std::vector<DraggingRelicDescription*>& relics, engine::Vec3Int cell)
{
    const engine::Vec3 at{static_cast<float>(cell.x), static_cast<float>(cell.y), 0.0f};
    std::shared_ptr<ResourceEntity> loot;
    const DraggingRelicDescription* key = nullptr;
    if (ShopRelicsSettings* shop = ShortAccess::ShopRelics(); shop && shop->TryGetKeyOrDefault(relics, key)) {
        auto made = std::make_shared<KeyEntity>(key, m_Factory);
        // A key the profile has found stays handed out for the run: the placeholder stands in for it.
        if (made->CanGenerate()) {
            loot = made;
            // Remembered only when the key is really used, as Dispose returns this key to the shop
            // if it was not picked up.
            m_HandedKey = key;
        }
    }
    if (!loot) {
        const RelicsSettings* settings = ShortAccess::Relics();
        auto placeholder = std::make_shared<RelicEntity>(settings ? settings->BluePrint : nullptr, m_Factory);
        placeholder->SetVariants(relics);
        placeholder->SubscribeToSpiderDocking(*this);
        loot = placeholder;
    }
    loot->Generate(at);
    m_LevelResourcesList.push_back(loot);
    return loot;
}

// Returns an entity in every case; without relic settings it is made with a null description.
std::shared_ptr<ResourceEntity> DungeonBranchEntity::TrySpawnScheme(engine::Vec3Int cell)
{
    const RelicsSettings* settings = ShortAccess::Relics();
    auto scheme = std::make_shared<ResourceEntity>(settings ? settings->Scheme : nullptr, m_Factory);
    scheme->Generate({static_cast<float>(cell.x), static_cast<float>(cell.y), 0.0f});
    m_LevelResourcesList.push_back(scheme);
    return scheme;
}

// Uncovers the wow content little by little. It runs beside the build and has no token, so it
// looks for disposal itself before each cell.
engine::async::Task<void> DungeonBranchEntity::RemoveFogWowLocation()
{
    if (!m_WowLocation || !m_Metadata || !m_SpawnSettings)
        co_return;
    // A negative room index means the content is the wow location; otherwise the index picks the
    // room whose grid is walked.
    const LocationDescription* room = m_Metadata->RoomLocationIndex < 0
        ? m_SpawnSettings->WowLocation
        : (m_Metadata->RoomLocationIndex < static_cast<int>(m_SpawnSettings->WowRooms.size())
               ? m_SpawnSettings->WowRooms[static_cast<size_t>(m_Metadata->RoomLocationIndex)]
               : nullptr);
    if (!room)
        co_return;
    int n = 0;
    for (int x = 0; x < room->Size.x; ++x)
        for (int y = 0; y < room->Size.y; ++y) {
            if (m_IsDisposed || !m_Fog || !m_World)
                co_return;
            const int code = room->RoomData.Contains(x, y) ? room->RoomData.At(x, y) : 0;
            if (code == 0)
                continue;
            const engine::Vec3Int cell{m_WowLocationStartPosition.x + x, m_WowLocationStartPosition.y + y, m_WowLocationStartPosition.z};
            // Cells that the build neither opened nor walled are passed over and do not count
            // toward the pause.
            if (!m_PlacedSet.count(cell) && !m_UnbreakableSet.count(cell))
                continue;
            const engine::Vec2 centre = m_World->GetCellCenterWorld(cell);
            m_Fog->NotifyVisible({centre.x, centre.y, 0.0f});
            // Pauses after every third revealed cell, so 10 cells take 3 pauses. The disposal
            // check at the top of the loop guards the first use of a member after each of them.
            if (++n >= 3) {
                n = 0;
                co_await engine::async::Delay(RemoveFogPause);
            }
        }
}

// Runs when the wow loot is taken. Two signals may lead here, so it disconnects both, and the test
// at the top turns a late second signal into nothing.
void DungeonBranchEntity::HooverOnOnPicked()
{
    if (!m_WowPickConnection && !m_WowVacuumConnection)
        return;
    // The vacuum's signal lives on the view's handle: only while the view does.
    if (m_WowVacuumPicked && m_WowPickView)
        m_WowVacuumPicked->Remove(m_WowVacuumConnection);
    m_WowVacuumPicked = nullptr;
    m_WowVacuumConnection = {};
    m_WowPickView = nullptr;
    // The source is either a key view or a relic shown in the background, and each has its own
    // event. If it no longer exists both casts give null and there is nothing to disconnect.
    if (auto* key = dynamic_cast<KeyView*>(m_WowPickSource.Get()))
        key->OnPickup.Remove(m_WowPickConnection);
    else if (auto* visible = dynamic_cast<RelicVisible*>(m_WowPickSource.Get()))
        visible->OnScrapResource.Remove(m_WowPickConnection);
    m_WowPickConnection = {};
    m_WowPickSource = nullptr;
    m_WowLocationResource.reset();
    // A key that was picked up must not be given back by Dispose, so it is forgotten here.
    m_HandedKey = nullptr;
    if (m_Metadata)
        m_Metadata->IsPickupingWowLocationResource = true;
}

// The one road by which a block leaves the branch, called by the block's death event and directly
// by the build. Listeners and relic data come first, then tables, grid and maps, then the fog, and
// the block is disposed last.
void DungeonBranchEntity::OnBlockDeath(IDamagable& o)
{
    // Disconnecting first means that a death event raised further down can't bring this same block
    // here again.
    Unsubscribe(o);
    auto* dead = dynamic_cast<BlockEntity*>(&o);
    if (!dead)
        return;
    const engine::Vec3Int cell = dead->BlockPosition();
    // The tables may hold the last reference: keep the block until its road is done.
    std::shared_ptr<BlockEntity> keep;
    if (auto it = m_Blocks.find(cell); it != m_Blocks.end() && it->second.get() == dead)
        keep = it->second;
    BlockEntity& block = *dead;

    // The block at the start position is the door to the wow content. The flag set here is kept in
    // the metadata, so a later build shows the content without a door to break.
    if (m_WowLocation && cell == m_WowLocationStartPosition && m_IsContainsWowContent) {
        ShowWow(m_WowLocation.Get());
        m_RemoveFog = RemoveFogWowLocation();
        if (m_Metadata)
            m_Metadata->IsWowLocationOpened = true;
    }
    // Raised while the block is still in the tables and not yet disposed, so listeners can look up
    // its cell and read its resource.
    if (m_IsInit)
        OnDestroyBlock.Raise(block);
    // Clearing the name in the metadata keeps a later build from hiding the same relic again. Only
    // the first zone with that name is cleared, as one block holds one relic.
    if (const auto* relic = dynamic_cast<const DraggingRelicDescription*>(block.Resource()); relic && m_Metadata) {
        m_IsContainsRelic = false;
        for (ZoneMetadata& zone : m_Metadata->Zones)
            if (zone.RelicName.find_first_not_of(" \t\r\n") != std::string::npos && zone.RelicName == relic->Name) {
                zone.RelicName.clear();
                break;
            }
    }
    // The block itself is compared, not just the cell: if another block has taken the place by
    // now, it stays.
    if (m_Blocks.count(cell) && m_Blocks[cell].get() == dead)
        m_Blocks.erase(cell);
    if (auto it = m_AllTileEntities.find(cell); it != m_AllTileEntities.end() && it->second.get() == static_cast<IDungeonTileEntity*>(dead))
        m_AllTileEntities.erase(it);
    if (m_Metadata) {
        const int x = cell.x - m_Origin.x, y = cell.y - m_Origin.y;
        // The grid is relative to the branch: with origin (10, -4), cell (13, -2) is entry (3, 2).
        // Writing 9 makes a later build treat it as open. Cells of the bridge or the wow content
        // can lie outside the grid and are only logged.
        if (m_Metadata->Blocks.Contains(x, y))
            m_Metadata->Blocks.Set(x, y, 9);
        else
            Log::iDebug([&] {
                return std::to_string(x) + ", " + std::to_string(y) + " from " + std::to_string(m_Metadata->Blocks.Columns()) + ", " +
                       std::to_string(m_Metadata->Blocks.Rows());
            });
    }
    if (engine::Tilemap* world = m_World.Get())
        world->ClearTile(cell);
    if (engine::Tilemap* decoration = m_Decoration.Get())
        decoration->ClearTile(cell);
    // The fill starts from the opened cell once it is open: from a cell still holding the dead block it would
    // reveal that block alone.
    if (m_Fog)
        if (const engine::Tilemap* world = m_World.Get()) {
            const engine::Vec2 centre = world->GetCellCenterWorld(cell);
            m_Fog->NotifyVisible({centre.x, centre.y, 0.0f});
        }
    // The block still knows its resource here, because Dispose is the last step. The branch total
    // drops by what the block held, keeping Item correct.
    if (const DraggingResourceDescription* loot = block.Resource())
        if (auto it = m_Resources.find(loot->ResourceTag); it != m_Resources.end())
            it->second -= block.ResourcesCount();
    block.Dispose();
}

// Keeps the fog open around the hero and serves the reveal key. Without a hero or a fog the first
// part is skipped.
void DungeonBranchEntity::Tick()
{
    IUnitEntity* hero = m_Player.Get();
    if (m_Fog && hero) {
        const engine::Vec2 at = hero->Position();
        bool deepInWowLocation = false;
        if (m_IsWowLocation && m_World)
            deepInWowLocation = at.x > m_World->GetCellCenterWorld(m_WowLocationStartPosition).x + 5.0f;
        // Deep inside a wow location its own reveal has done the work.
        if (!deepInWowLocation)
            m_Fog->NotifyVisible({at.x, at.y, 0.0f});
    }
    // The developers' key: F12 reveals every block of the branch.
    const BuildSettings* build = ShortAccess::Build();
    if (!engine::BuildInfo::IsDevelopmentBuild() && !(build && build->CheatsEnable))
        return;
    const engine::input::InputDevice* keyboard = engine::input::InputSystem::Main().FirstDevice(engine::input::DeviceLayout::Keyboard);
    const bool down = keyboard && keyboard->Read(SDL_SCANCODE_F12).AsFloat() > 0.5f;
    // Reacts to the change from up to down only. The state is stored after each check, so a held
    // key reveals the blocks once and not on every tick.
    if (down && !m_RevealKeyDown)
        for (const auto& [cell, block] : m_Blocks)
            block->ShowBlockResource();
    m_RevealKeyDown = down;
}

// Lets go of handlers, blocks and created objects. The metadata is left alone, so it still
// describes the branch for a later build. A second call finds the tables empty and no key to
// return.
void DungeonBranchEntity::Dispose()
{
    m_IsInit = false;
    // Set before anything is released, so a build or fog removal that is waiting stops at its next
    // check.
    m_IsDisposed = true;
    // A key handed out to this branch and not picked up can be handed out again. Only a branch that took a key
    // asks the shop's settings: a disposal never has them read from disk, which would take a frame's budget.
    if (m_WowLocationResource && m_HandedKey && m_WowLocationResource->Relic() == m_HandedKey)
        if (ShopRelicsSettings* shop = ShortAccess::ShopRelics())
            shop->RemoveGettingKey(m_HandedKey);
    m_HandedKey = nullptr;
    for (auto& [cell, block] : m_Blocks) {
        // The handler comes off before the block is disposed. Nothing raised by that disposal can
        // then reach OnBlockDeath, which would erase from the table being walked here and write to
        // the metadata.
        if (auto it = m_DeathConnections.find(block.get()); it != m_DeathConnections.end())
            block->OnDeath().Remove(it->second);
        block->Dispose();
    }
    m_DeathConnections.clear();
    m_Blocks.clear();
    m_AroundTiles.clear();
    m_AroundSet.clear();
    if (engine::SceneObject* wow = m_WowLocation.Get())
        wow->OwnerScene().Destroy(*wow);
    // The list holds references and not ownership, so an object that is already gone is passed
    // over.
    for (const auto& ref : m_GeneratedBackground)
        if (engine::SceneObject* object = ref.Get())
            object->OwnerScene().Destroy(*object);
    m_GeneratedBackground.clear();
}

} // namespace durnhold
