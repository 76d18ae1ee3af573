/*
 * Builds a tier across many frames, runs it tick by tick and takes it down again. Init is a
 * coroutine that awaits one branch after another, so Update and Dispose can run between its steps;
 * m_Build and m_IsDisposed tell a resumed Init whether it still owns the tier. AddBranch keeps
 * m_Branches and m_BranchCells index for index, and Update, UpdateWall and Dispose rely on that.
 * The tilemaps, lines, hero and parallax are held through Refs and looked up again before use,
 * because they belong to others.
 */
#include "game/wall/tier/TierEntity.h"

#include "game/wall/branches/StoryDungeonBranchEntity.h"
#include "game/worldgen/metadata/StoryRoomMetadata.h"
#include "game/worldgen/settings/StoryLocationDescription.h"
#include "game/worldgen/settings/StoryLocationsHandler.h"

#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>

#include "engine/async/FailureText.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Template.h"
#include "game/core/background/ParallaxBehaviour.h"
#include "game/core/background/TierParallax.h"
#include "game/core/contacts/Trigger.h"
#include "game/core/log/Log.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/units/IUnitEntity.h"
#include "game/wall/branches/DungeonBranchEntity.h"
#include "game/worldgen/settings/BiomeDescription.h"
#include "game/worldgen/settings/BiomeSpawnSettings.h"
#include "game/worldgen/debug/GizmosRender.h"
#include "game/worldgen/metadata/TierMetadata.h"
#include "game/worldgen/settings/TierDescription.h"

namespace durnhold {
namespace {
// Cells right of the wall made see-through with each of its rows.
constexpr int WallSideCells = 15;
// The sprite on a line's first child, whose bounds give the line's height.
const engine::SpriteRenderer* LineSprite(const Trigger& line)
{
    const auto& children = line.Owner().Children();
    return children.empty() ? nullptr : children.front()->GetComponent<engine::SpriteRenderer>();
}

void MoveLine(Trigger& line, const engine::Tilemap& map, engine::Vec3Int cell)
{
    line.Owner().SetPosition(map.GetCellCenterWorld(cell));
    if (auto* parallax = line.Owner().GetComponent<ParallaxBehaviour>())
        parallax->ResetPosition();
}

// Squared, so that distances can be compared in whole numbers without a root.
int SquaredDistance(engine::Vec3Int a, engine::Vec3Int b)
{
    const int dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}
} // namespace

// Only stores its arguments; Init does the building. The metadata and the factory are kept by
// reference and must outlive the tier.
TierEntity::TierEntity(const durnhold::TierDescription* description, TierMetadata& metadata,
                       const engine::TileBase* transparentTile, GizmosRender* render, InjectedCreatingPrefabsFactory& factory,
                       int distanceForWall)
    : m_Description(description), m_Tier(metadata), m_TransparentTile(transparentTile), m_Render(render), m_Factory(factory),
      m_DistanceForWall(distanceForWall)
{
}

// Defined here, where DungeonBranchEntity is complete, because destroying the unique_ptr vectors
// needs its full type.
TierEntity::~TierEntity() = default;

engine::Vec2Int TierEntity::Borders() const { return m_Tier.Borders; }

TierParallax* TierEntity::Parallax() const { return m_TierParallax.Get(); }

void TierEntity::SetHero(IUnitEntity* character)
{
    // Remembered as well as passed on, so that AddBranch can give the hero to branches made later.
    m_Character = character;
    for (auto& branch : m_Branches)
        if (branch)
            branch->SetHero(character);
}

engine::async::Task<void> TierEntity::Init(LevelResourcesList& levelResourcesList, int tierIndex, bool toDown,
                                           bool containsUpTier, bool containsDownTier, engine::Tilemap& worldCollision,
                                           engine::Tilemap& backGround, engine::Tilemap& decoration,
                                           Trigger& tierUpChangeLine, Trigger& tierDownChangeLine,
                                           engine::Vec3Int tierStartPos, int upTierPos, int downTierPos,
                                           engine::Vec3 position, std::stop_token token)
{
    // This build's own number. A later Init or Dispose raises m_Build, and the copy held here then
    // no longer matches.
    const std::uint64_t build = ++m_Build;
    // Frees at once whatever FreeRetiredBranch has not yet got to since the last Dispose.
    m_Retired.clear();
    m_IsContainsUp = containsUpTier;
    m_IsContainsDown = containsDownTier;
    m_IsDisposed = false;
    m_LevelResourcesList = &levelResourcesList;
    m_IsInited = true;
    m_WorldCollision = &worldCollision;
    m_Background = &backGround;
    m_Decoration = &decoration;
    m_WallXPosition = tierStartPos.x;
    // The wall is drawn around the hero as they move (UpdateWall): its chunks are made now, so that drawing
    // it allocates nothing in play. A row past a border the hero may cross is drawn too.
    {
        // UpdateWall draws rows h - d to h + d - 1 around hero row h. With a lowest border of -100
        // and a distance of 10, a hero at row -101 reaches row -111, which is exactly the first
        // row reserved. The columns match the side loop there: the wall itself and WallSideCells
        // to its right.
        const engine::Vec3Int from{m_WallXPosition, m_Tier.Borders.x - m_DistanceForWall - 1, tierStartPos.z};
        const engine::Vec3Int to{m_WallXPosition + WallSideCells, m_Tier.Borders.y + m_DistanceForWall + 1, tierStartPos.z};
        worldCollision.ReserveChunks(from, to);
        decoration.ReserveChunks(from, to);
    }

    // Without a description, or with a parallax that is not a template, no background is made. The
    // event below is raised all the same, so its listeners must expect Parallax() to be null.
    const auto* parallax = m_Description ? dynamic_cast<const engine::templates::Template*>(m_Description->TierParallax) : nullptr;
    if (parallax) {
        m_TierParallax = m_Factory.Instantiate<TierParallax>(*parallax,
                                                             {position.x - 7.0f, position.y}, 0.0f);
    }
    OnTierParallaxInited.Raise();

    m_TierIndex = tierIndex;
    m_TierUpLine = &tierUpChangeLine;
    m_TierDownLine = &tierDownChangeLine;
    // Dispose takes both registrations back; the lines are not owned by the tier and are shared
    // with whatever else uses them.
    tierUpChangeLine.SetHandlerExit(this);
    tierDownChangeLine.SetHandlerExit(this);

    // Where the lines stand now, before one of them moves to this tier's far border.
    if (const auto* sprite = LineSprite(tierUpChangeLine)) {
        // The lower edge of the upper line, at its middle, gives the highest row. Without a sprite
        // the height keeps its former value, -1 at first.
        const engine::Rect bounds = sprite->Bounds();
        m_MaxSpawnHeight = worldCollision.WorldToCell({bounds.x + bounds.width * 0.5f, bounds.y}).y;
    }
    if (const auto* sprite = LineSprite(tierDownChangeLine)) {
        // The counterpart for the lower line: its top edge, y plus height, gives the lowest row.
        const engine::Rect bounds = sprite->Bounds();
        m_MinSpawnHeight = worldCollision.WorldToCell({bounds.x + bounds.width * 0.5f, bounds.y + bounds.height}).y;
    }

    // Integer division truncates toward zero: the line between rows -100 and -99 lies in row -99.
    if (toDown) {
        // Only the line ahead in the direction of travel is moved, to the middle of the gap
        // between the two tiers; the line behind keeps its place. A lowest row of -100 and a tier
        // below whose highest row is -140 put it at row -120.
        if (containsDownTier)
            MoveLine(tierDownChangeLine, worldCollision, {m_WallXPosition, (m_Tier.Borders.x + downTierPos) / 2, 0});
    } else if (containsUpTier) {
        MoveLine(tierUpChangeLine, worldCollision, {m_WallXPosition, (m_Tier.Borders.y + upTierPos) / 2, 0});
    }

    if (m_Render) {
        m_Render->AddText("tierData", engine::Vec3{static_cast<float>(m_WallXPosition - 100), static_cast<float>(m_Tier.Borders.x), 0.0f},
                          m_Tier.Name + " down");
        m_Render->AddText("tierData", engine::Vec3{static_cast<float>(m_WallXPosition - 100), static_cast<float>(m_Tier.Borders.y), 0.0f},
                          m_Tier.Name + " up");
    }

    // The branches next to the border the hero came through are built first.
    const int count = static_cast<int>(m_Tier.Biomes.size());
    // When the direction of entry equals the model's own, the biomes are taken in stored order,
    // otherwise from the back: three biomes then give the indices 2, 1, 0.
    const bool forward = m_Tier.ToDown == toDown;
    for (int step = 0; step < count; ++step) {
        const int i = forward ? step : count - 1 - step;
        // A tier left while it builds starts no further branch: it would stay over the next tier.
        if (!IsCurrentBuild(build))
            co_return;
        const engine::Vec2 centre =
            worldCollision.GetCellCenterWorld({m_WallXPosition, m_Tier.Biomes[static_cast<size_t>(i)].StartHeight, tierStartPos.z});
        // The middle biome offers itself as the first current branch: index 1 of three, index 2 of
        // four. The build order does not change which one that is.
        co_await CreateBranch({centre.x, centre.y, 0.0f}, token, i == count / 2, i, build);
        // Room i is built right after biome i. The size is checked first because the model may
        // hold fewer rooms than biomes, and an entry without RoomData is passed over.
        if (i < static_cast<int>(m_Tier.Rooms.size()) && m_Tier.Rooms[static_cast<size_t>(i)].RoomData) {
            if (!IsCurrentBuild(build))
                co_return;
            const engine::Vec2 room =
                worldCollision.GetCellCenterWorld({m_WallXPosition, m_Tier.Rooms[static_cast<size_t>(i)].StartHeight, tierStartPos.z});
            co_await CreateStoryRoom({room.x, room.y, 0.0f}, token, false, i, build);
        }
    }
    if (!IsCurrentBuild(build))
        co_return;

    // Set last, after the final build check, so a build that has been replaced cannot switch lines
    // that a newer one is using.
    tierUpChangeLine.Owner().SetActive(containsUpTier);
    tierDownChangeLine.Owner().SetActive(containsDownTier);
}

// Adds the branch to the tier first and then builds it. Failures that are standard exceptions are
// logged here and not passed on, so one broken biome does not keep Init from going on to the next.
engine::async::Task<void> TierEntity::CreateBranch(engine::Vec3 position, std::stop_token token, bool isInit, int index,
                                                   std::uint64_t build)
{
    engine::Tilemap* world = m_WorldCollision.Get();
    engine::Tilemap* background = m_Background.Get();
    engine::Tilemap* decoration = m_Decoration.Get();
    if (!world || !background || !decoration)
        co_return;
    // Taken as a raw pointer because it stays valid when m_Branches grows or shifts: the vector
    // moves the unique_ptrs, not the branches. A branch whose build fails stays in the list and is
    // taken down by Dispose with the others.
    DungeonBranchEntity* branch = &AddBranch(std::make_unique<DungeonBranchEntity>(*m_LevelResourcesList, position, m_Render, &m_Factory,
                                                                                  m_TransparentTile, world, background, decoration),
                                             isInit);

    engine::async::Task<void> building;
    try {
        BiomeMetadata& biome = m_Tier.Biomes[static_cast<size_t>(index)];
        const BiomeSpawnSettings* settings = GetBiome(biome.Name);
        // A biome named in the model but absent from the settings is turned into an exception, so
        // that it ends in the same log line as a failed build.
        if (!settings)
            throw std::runtime_error("the tier's settings have no biome " + biome.Name);
        branch->InitMeta(biome, *settings);
        building = branch->Init(token);
    } catch (const std::exception& e) {
        Log::e("[TierEntity] " + m_Tier.Name + ": the branch of biome " + std::to_string(index) + " could not be built: " + e.what());
        co_return;
    }
    try {
        // Errors thrown while the branch is being built over later frames surface at this await,
        // not at the call to Init above, hence the second try block.
        co_await std::move(building);
    } catch (const std::exception& e) {
        Log::e("[TierEntity] " + m_Tier.Name + ": the branch of biome " + std::to_string(index) + " could not be built: " + e.what());
    }
    (void)build;
}

DungeonBranchEntity& TierEntity::AddBranch(std::unique_ptr<DungeonBranchEntity> made, bool isInit)
{
    DungeonBranchEntity* branch = made.get();
    // Passes the branch's destroyed blocks on as the tier's own event. The connection is kept so
    // that Dispose can remove exactly this handler.
    const engine::EventConnection blockDeaths = branch->OnDestroyBlock.Add(*this, [this](BlockEntity& block) {
        if (!m_IsDisposed)
            OnDestroyBlock.Raise(block);
    });
    if (IUnitEntity* hero = m_Character.Get())
        branch->SetHero(hero);

    // Counts the branches that end below the new one's start. Since the list is already sorted,
    // that count is the insertion index: with branches at heights 0 to 10 and 40 to 50, one
    // starting at 20 counts only the first and goes in at index 1.
    std::size_t n = 0;
    for (const auto& other : m_Branches)
        if (other && other->EndPosition().y < branch->StartPosition().y)
            ++n;
    m_Branches.insert(m_Branches.begin() + static_cast<std::ptrdiff_t>(n), std::move(made));
    // Inserted at the same index as the branch, because Dispose pairs the two vectors by position.
    m_BranchCells.insert(m_BranchCells.begin() + static_cast<std::ptrdiff_t>(n), BranchCells{});
    m_BranchCells[n].branch = branch;
    m_BranchCells[n].blockDeaths = blockDeaths;

    // The first branch to claim the place keeps it; a later isInit does not override a branch
    // already chosen.
    if (isInit && !m_CurrentBranch)
        m_CurrentBranch = branch;
    return *branch;
}

engine::async::Task<void> TierEntity::CreateStoryRoom(engine::Vec3 position, std::stop_token token, bool isInit, int index,
                                                      std::uint64_t build)
{
    engine::Tilemap* world = m_WorldCollision.Get();
    engine::Tilemap* background = m_Background.Get();
    engine::Tilemap* decoration = m_Decoration.Get();
    if (!world || !background || !decoration)
        co_return;
    // The cast is sound because the object handed to AddBranch is created as a
    // StoryDungeonBranchEntity in the same expression; AddBranch returns it as its base type.
    auto& room = static_cast<StoryDungeonBranchEntity&>(AddBranch(
        std::make_unique<StoryDungeonBranchEntity>(*m_LevelResourcesList, position, m_Render, &m_Factory, m_TransparentTile, world,
                                                   background, decoration),
        isInit));
    // A story room without matching settings is only logged here; unlike CreateBranch, the method
    // then goes on to the room's Init.
    try {
        StoryRoomMetadata& meta = m_Tier.Rooms[static_cast<size_t>(index)];
        const StoryLocationDescription* location = GetRoom(meta.NoteKey);
        if (!location)
            throw std::runtime_error("the tier's settings have no story location " + meta.NoteKey);
        room.InitStoryMeta(location, meta);
    } catch (const std::exception& e) {
        Log::e("[TierEntity] " + m_Tier.Name + ": the story room " + std::to_string(index) + " could not be prepared: " + e.what());
    }
    // The room's own build logs its failures and completes.
    co_await room.Init(token);
    (void)build;
}

// Searches the handlers in order and returns the first location with this key, skipping empty
// entries. Null means no match, which CreateStoryRoom turns into an error. The result points into
// the settings and is not owned.
const StoryLocationDescription* TierEntity::GetRoom(const std::string& noteKey) const
{
    if (!m_Description)
        return nullptr;
    for (const StoryLocationsHandler* handler : m_Description->StoryRooms.RoomType)
        if (handler)
            for (const StoryLocationDescription* location : handler->Locations)
                if (location && location->NoteKey == noteKey)
                    return location;
    return nullptr;
}

// Returns the address of an element of the description's own list, so it holds only as long as
// that list is left unchanged.
const BiomeSpawnSettings* TierEntity::GetBiome(const std::string& name) const
{
    if (!m_Description)
        return nullptr;
    for (const BiomeSpawnSettings& settings : m_Description->Biomes)
        if (settings.Biome && settings.Biome->Name == name)
            return &settings;
    return nullptr;
}

void TierEntity::Dispose()
{
    // The counter and the flag change before anything is taken down, so a build that resumes later
    // fails IsCurrentBuild, and the handler from AddBranch forwards nothing from here on.
    ++m_Build;
    m_IsDisposed = true;
    if (m_Render)
        m_Render->Clear();
    m_IsInited = false;

    for (std::size_t i = 0; i < m_Branches.size(); ++i)
        if (DungeonBranchEntity* branch = m_Branches[i].get()) {
            // The handler is removed before Deinit and while both vectors are still filled, since
            // the connection is found by the branch's index.
            branch->OnDestroyBlock.Remove(m_BranchCells[i].blockDeaths);
            branch->Deinit();
        }

    engine::Tilemap* world = m_WorldCollision.Get();
    engine::Tilemap* decoration = m_Decoration.Get();
    for (int r = m_MinSpawnHeight; r <= m_MaxSpawnHeight && world && decoration; ++r)
        for (int j = 0; j <= 4; ++j) {
            world->ClearTile({m_WallXPosition + j, r, 0});
            decoration->ClearTile({m_WallXPosition + j, r, 0});
        }

    // Disposed, the branches place and raise nothing more; freeing them waits for the ticks to come.
    for (auto& branch : m_Branches)
        if (branch)
            m_Retired.push_back(std::move(branch));
    m_Branches.clear();
    // Cleared together with m_Branches, because its entries hold raw pointers to the branches just
    // retired.
    m_BranchCells.clear();

    if (Trigger* up = m_TierUpLine.Get())
        up->RemoveHandlerExit(this);
    if (Trigger* down = m_TierDownLine.Get())
        down->RemoveHandlerExit(this);

    if (TierParallax* parallax = m_TierParallax.Get())
        parallax->Owner().OwnerScene().Destroy(parallax->Owner());
    m_TierParallax.Reset();
    // It points at a retired branch by now and must not outlast it; Update and CheckEnters read
    // null as no current branch.
    m_CurrentBranch = nullptr;
}

void TierEntity::FreeRetiredBranch()
{
    // Taking from the back destroys one branch per call without shifting the rest; with none left
    // the call does nothing.
    if (!m_Retired.empty())
        m_Retired.pop_back();
}

// Dereferences the hero and the map without a check. Its callers, UpdateWall and CheckEnters, run
// only from Update, which has tested both.
engine::Vec3Int TierEntity::HeroCell() const
{
    const engine::Vec2 p = m_Character->Position();
    return m_WorldCollision->WorldToCell(p);
}

void TierEntity::Update()
{
    if (!m_Character.Get() || !m_WorldCollision.Get() || !m_Decoration.Get())
        return;
    // Comes before UpdateWall, so that cells the branches recorded since the last tick are already
    // kept free when the wall is drawn.
    for (BranchCells& cells : m_BranchCells)
        TakeInCells(cells);
    UpdateWall();
    // Comes before the ticking below, so a branch chosen now is ticked in this same tick.
    CheckEnters();

    int k = -1;
    for (std::size_t i = 0; i < m_Branches.size(); ++i)
        if (m_Branches[i].get() == m_CurrentBranch && m_CurrentBranch)
            k = static_cast<int>(i);
    // The neighbours are those next to it in height order. With four branches and the last one
    // current, k is 3, i runs from 2 to 4, and the range check drops 4.
    for (int i = k - 1; i <= k + 1; ++i)
        if (i >= 0 && i < static_cast<int>(m_Branches.size()) && m_Branches[static_cast<size_t>(i)])
            m_Branches[static_cast<size_t>(i)]->Tick();
}

void TierEntity::TakeInCells(BranchCells& cells)
{
    const DungeonBranchEntity* branch = cells.branch;
    if (!branch)
        return;
    const auto& unbreakable = branch->UnbreakableBlocksMeta();
    const auto& placed = branch->PlacedBlocksMeta();
    // Nothing was appended since the last tick, which makes the usual call two size comparisons.
    if (cells.unbreakableSeen == unbreakable.size() && cells.placedSeen == placed.size())
        return;
    // The table is made once, when the branch has recorded its first cell, and afterwards only
    // filled in.
    if (cells.flags.empty()) {
        // The branch's grid, entrance column included: every cell it records lies inside.
        const engine::Vec2Int size = branch->GridSize();
        cells.origin = m_WorldCollision->WorldToCell(branch->StartPosition());
        // One more in each direction, so that cells on the far edges have a place: a grid of 10 by
        // 6 gives 11 by 7, or 77 flags. The cell 3 right and 2 up from the origin is then entry 2
        // * 11 + 3 = 25.
        cells.size = {size.x + 1, size.y + 1};
        cells.flags.assign(static_cast<std::size_t>(cells.size.x) * static_cast<std::size_t>(cells.size.y), 0);
    }
    // Flags are combined with OR, so a cell found in both lists carries both. A cell outside the
    // table is left out and does not write past its end.
    auto mark = [&](engine::Vec3Int cell, std::uint8_t flag) {
        const int x = cell.x - cells.origin.x, y = cell.y - cells.origin.y;
        if (x >= 0 && y >= 0 && x < cells.size.x && y < cells.size.y)
            cells.flags[static_cast<std::size_t>(y) * static_cast<std::size_t>(cells.size.x) + static_cast<std::size_t>(x)] |= flag;
    };
    // The seen counters are also the loop positions, so each entry is taken in once and the next
    // call resumes where this one stopped.
    for (; cells.unbreakableSeen < unbreakable.size(); ++cells.unbreakableSeen)
        mark(unbreakable[cells.unbreakableSeen], Unbreakable);
    for (; cells.placedSeen < placed.size(); ++cells.placedSeen)
        mark(placed[cells.placedSeen], Placed);
}

std::uint8_t TierEntity::FlagsAt(const BranchCells& cells, engine::Vec3Int cell) const
{
    const int x = cell.x - cells.origin.x, y = cell.y - cells.origin.y;
    // Outside the branch's grid, or on another z layer, a cell has no flags; the bounds test also
    // keeps the index below within the table.
    if (x < 0 || y < 0 || x >= cells.size.x || y >= cells.size.y || cell.z != cells.origin.z)
        return 0;
    return cells.flags[static_cast<std::size_t>(y) * static_cast<std::size_t>(cells.size.x) + static_cast<std::size_t>(x)];
}

bool TierEntity::Refuses(const BranchCells& cells, engine::Vec3Int cell) const
{
    const engine::Vec3Int entrance = m_WorldCollision->WorldToCell(cells.branch->EnterPosition());
    // Below 4 means the entrance cell and its eight neighbours on the same layer: a diagonal step
    // gives 1 + 1 = 2 and is refused, two cells straight away gives 4 and is not. Beyond that,
    // either flag is enough to refuse.
    return SquaredDistance(cell, entrance) < 4 || FlagsAt(cells, cell) != 0;
}

void TierEntity::UpdateWall()
{
    engine::Tilemap& world = *m_WorldCollision;
    engine::Tilemap& decoration = *m_Decoration;
    const engine::Vec3Int h = HeroCell();
    const int d = m_DistanceForWall;
    const engine::TileBase* wallTile = m_Description ? m_Description->WallTile : nullptr;
    // The upper end is excluded: a hero at row 50 with a distance of 10 covers rows 40 to 59.
    for (int r = h.y - d; r < h.y + d; ++r) {
        if ((r > m_Tier.Borders.y && !m_IsContainsUp) || (r < m_Tier.Borders.x && !m_IsContainsDown))
            return;
        const engine::Vec3Int c{m_WallXPosition, r, h.z};
        // A decoration tile in the wall column marks the row as done, so its side cells are not
        // gone through again either.
        if (decoration.HasTile(c))
            continue;
        bool refused = false;
        for (const BranchCells& cells : m_BranchCells)
            if (cells.branch && Refuses(cells, c)) {
                refused = true;
                break;
            }
        // A refused row gets no tile, so it is tested again on each tick that still covers it.
        if (refused)
            continue;
        // The decoration map shows the wall, while the collision map gets the transparent tile in
        // the same cell.
        decoration.SetTile(c, wallTile);
        world.SetTile(c, m_TransparentTile);
        for (int j = 1; j <= WallSideCells; ++j) {
            const engine::Vec3Int side{m_WallXPosition + j, r, h.z};
            if (decoration.HasTile(side))
                continue;
            bool placed = false;
            // Beside the wall only Placed counts: an unbreakable cell that was not also recorded
            // as placed still gets the transparent tile, and closeness to an entrance plays no
            // part.
            for (const BranchCells& cells : m_BranchCells)
                if (cells.branch && (FlagsAt(cells, side) & Placed)) {
                    placed = true;
                    break;
                }
            if (!placed)
                decoration.SetTile(side, m_TransparentTile);
        }
    }
}

void TierEntity::CheckEnters()
{
    if (!m_CurrentBranch)
        return;
    const engine::Vec3Int h = HeroCell();
    // The choice is made only from the wall column or left of it; further right the hero may be
    // inside a cave, and the current branch is kept.
    if (h.x > m_WallXPosition)
        return;
    const engine::Tilemap& world = *m_WorldCollision;
    for (const auto& branch : m_Branches) {
        if (!branch)
            continue;
        const int toThis = SquaredDistance(h, world.WorldToCell(branch->EnterPosition()));
        // Measured again for each branch because m_CurrentBranch can change within the loop, which
        // leaves the nearest one at the end. With squared distances of 25 for the current branch
        // and 9 and 16 for the others, 9 replaces 25 and 16 then fails against 9. On a tie the
        // current branch stays.
        const int toCurrent = SquaredDistance(h, world.WorldToCell(m_CurrentBranch->EnterPosition()));
        if (toThis < toCurrent)
            m_CurrentBranch = branch.get();
    }
}

void TierEntity::OnHandleTriggerExit(CollisionTriggerBase& trigger, engine::Collider&)
{
    const IUnitEntity* hero = m_Character.Get();
    if (!hero)
        return;
    const float heroY = hero->Position().y;
    // The middle of the line moved by half its height in the direction of travel: a line at y 20
    // with height 4 gives 22 going up, one at -20 gives -22 going down. Without a sprite it is the
    // line's own position.
    auto farEdge = [](const Trigger& line, float direction) {
        const engine::Vec2 at = line.Owner().Position();
        const auto* sprite = LineSprite(line);
        const float s = sprite ? sprite->Bounds().height * 0.5f : 0.0f;
        return engine::Vec3{at.x, at.y + direction * s, 0.0f};
    };
    Trigger* up = m_TierUpLine.Get();
    Trigger* down = m_TierDownLine.Get();
    // Leaving a line on the side the hero came from raises nothing, because the hero must be
    // strictly past its middle. Upward adds one to the tier index, downward takes one away.
    if (up && &trigger == up && heroY > up->Owner().Position().y)
        OnChangeTierIndex.Raise(m_TierIndex, m_TierIndex + 1, farEdge(*up, 1.0f));
    else if (down && &trigger == down && heroY < down->Owner().Position().y)
        OnChangeTierIndex.Raise(m_TierIndex, m_TierIndex - 1, farEdge(*down, -1.0f));
}

WeatherType TierEntity::UpdateTierParallax()
{
    // Empty before Init has made a background, when the description offers none, and after
    // Dispose.
    TierParallax* parallax = m_TierParallax.Get();
    return parallax ? parallax->Change() : WeatherType::Day;
}

WeatherType TierEntity::UpdateTierParallax(WeatherType weather)
{
    TierParallax* parallax = m_TierParallax.Get();
    return parallax ? parallax->TryChange(weather) : WeatherType::Day;
}

} // namespace durnhold
