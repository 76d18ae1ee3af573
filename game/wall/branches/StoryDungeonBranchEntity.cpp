/*
 * Builds a story room from its stored grid into the shared tile maps and writes broken blocks back
 * into that grid. InitStoryMeta has to supply the model and location before Init starts the build,
 * which places the entrance, the grid's cells with their loot, the surroundings, the exit and
 * finally the room's picture. OnBlockDeath serves both real deaths and the build's own removal of
 * a block at the exit. The cell m_EnterToRoom links the two halves: the picture is shown once no
 * block stands there, whether the build finds it open or a death opens it.
 */
#include "game/wall/branches/StoryDungeonBranchEntity.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/TaskCanceled.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/templates/Template.h"
#include "game/core/log/Log.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/wall/blocks/BlockEntity.h"
#include "game/wall/fog/LevelAroundRenderingFog.h"
#include "game/wall/loot/LootPickHook.h"
#include "game/wall/loot/ResourceEntity.h"
#include "game/wall/loot/ResourceView.h"
#include "game/wall/story/DialogTrigger.h"
#include "game/wall/story/FadeRoomBackground.h"
#include "game/wall/story/KeyView.h"
#include "game/wall/story/LetterTrigger.h"
#include "game/worldgen/debug/GizmosRender.h"
#include "game/worldgen/metadata/StoryRoomMetadata.h"
#include "game/worldgen/settings/StoryLocationDescription.h"

namespace durnhold {
namespace {
constexpr engine::Color DebugColour{1.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Vec3 DebugSize{1.0f, 1.0f, 1.0f};
constexpr double AwaitingSpan = 0.005;
constexpr double ShowDelay = 0.01;

// What an opened room points its loose resources at: the tier description's lists stay as they are, for the
// tier's other story rooms.
const std::vector<DraggingResourceDescription*> NoResources;
// The model keeps plain pointers to these two empty lists after the branch is gone, so they need
// static lifetime.
const std::vector<int> NoCounts;

// The z of the result comes from the origin; v.z is ignored.
engine::Vec3Int Offset(engine::Vec3Int origin, engine::Vec3Int v) { return {origin.x + v.x, origin.y + v.y, origin.z}; }

void ShowRoom(engine::SceneObject& background)
{
    if (FadeRoomBackground* fade = background.GetComponentInChildren<FadeRoomBackground>(true))
        fade->Show();
}
} // namespace

void StoryDungeonBranchEntity::InitStoryMeta(const StoryLocationDescription* location, StoryRoomMetadata& metadata)
{
    // The first model and location stay: a later call fills only what is still null.
    if (!m_StoryMetadata)
        m_StoryMetadata = &metadata;
    if (!m_StoryDescription)
        m_StoryDescription = location;
}

engine::Vec2Int StoryDungeonBranchEntity::GridSize() const
{
    return m_StoryMetadata && m_StoryMetadata->RoomData ? m_StoryMetadata->RoomData->Size : engine::Vec2Int{};
}

engine::async::Task<void> StoryDungeonBranchEntity::Init(std::stop_token token) { return BuildStory(BuildToken{std::move(token)}); }

engine::async::Task<void> StoryDungeonBranchEntity::BuildStory(BuildToken token)
{
    // Missing inputs throw so that they end like any other failure of the build: logged below,
    // with the task completing normally.
    try {
        if (!m_StoryMetadata || !m_StoryMetadata->RoomData || !m_StoryDescription)
            throw std::runtime_error("the story room was built without its model or location");
        engine::Tilemap* world = m_World.Get();
        if (!world || !m_Background || !m_Decoration)
            throw std::runtime_error("the story room was built without its tile maps");
        const RoomMetadata& room = *m_StoryMetadata->RoomData;
        const StoryLocationDescription& location = *m_StoryDescription;

        const engine::Vec3Int origin = GetCellPosition({m_StartPosition.x, m_StartPosition.y, 0.0f});
        // Has to be set before any block can die, since OnBlockDeath subtracts it to find the grid
        // entry.
        m_Origin = origin;
        // Created before the entrance is handled, because an open entrance notifies the fog at
        // once.
        m_Fog = std::make_unique<LevelAroundRenderingFog>(m_AllTileEntities, origin.x, std::vector<engine::Tilemap*>{m_Decoration.Get()});

        // This cell lies one past the filled area: with origin (100,-20) and size 12 by 8 it is
        // (112,-12), while GenerateBlocks ends at (111,-13).
        m_EndPosition = world->GetCellCenterWorld(Offset(origin, {room.Size.x, room.Size.y, 0}));
        const engine::Vec2 exit = world->GetCellCenterWorld(Offset(origin, room.ExitPos));
        m_ExitPosition = {exit.x, exit.y, 0.0f};
        m_EnterPosition = world->GetCellCenterWorld(Offset(origin, room.EnterPos));
        const engine::Vec3Int enter = GetCellPosition({m_EnterPosition.x, m_EnterPosition.y, 0.0f});
        m_Enter = enter;

        // 9 is the code OnBlockDeath writes, so an entrance broken on an earlier visit stays open.
        // An entrance outside the grid counts as closed.
        const bool enterOpen = room.Blocks.Contains(room.EnterPos.x, room.EnterPos.y) && room.Blocks.At(room.EnterPos.x, room.EnterPos.y) == 9;
        if (!enterOpen)
            AddBlock(enter, location.EnterToDungeon, location.BlockHealth, m_PlacedBlocksMeta);
        else
            m_Fog->NotifyVisible({m_EnterPosition.x, m_EnterPosition.y, 0.0f});
        // Set here because GenerateBlocks skips a cell that already holds a block before it
        // reaches its own background call.
        m_Background->SetTile(enter, location.BackGroundTile);

        co_await GenerateBlocks(origin, token);
        co_await SetAround(token);

        // The exit is always closed by an unbreakable block. A block the grid put there first goes
        // through OnBlockDeath, which takes it out of the maps, clears its tiles and stores 9 if
        // the cell is inside the grid; the next build then finds the cell open and only adds the
        // unbreakable block.
        const engine::Vec3Int exitCell = GetCellPosition(m_ExitPosition);
        if (auto it = m_Blocks.find(exitCell); it != m_Blocks.end()) {
            const std::shared_ptr<BlockEntity> block = it->second;
            OnBlockDeath(*block);
        }
        AddBlock(exitCell, location.UnbreakableBlock, -1, m_UnbreakableBlocksMeta);

        // The cast yields null for a missing prefab as well as for one of another type, so both
        // end in the error below.
        const auto* prefab = dynamic_cast<const engine::templates::Template*>(location.BackgroundPrefab);
        if (prefab && m_Factory) {
            // Uses the location's size, not the room's, with integer halves: origin (100,-20) and
            // size 9 by 6 give (106,-17).
            const engine::Vec3Int at{origin.x + 2 + location.Size.x / 2, origin.y + location.Size.y / 2, origin.z};
            engine::SceneObject* background = m_Factory->Instantiate(*prefab, world->GetCellCenterWorld(at), 0.0f);
            m_WowLocation = background;
            if (background) {
                if (DialogTrigger* dialog = background->GetComponentInChildren<DialogTrigger>(true))
                    dialog->Init(location.DialogsKeys, location.AssetPath());
                if (LetterTrigger* letter = background->GetComponentInChildren<LetterTrigger>(true))
                    letter->NoteKey = location.NoteKey;
                const auto& children = background->Children();
                engine::SpriteRenderer* picture = !children.empty() && children.front() ? children.front()->GetComponent<engine::SpriteRenderer>() : nullptr;
                if (picture) {
                    const engine::Rect bounds = picture->Bounds();
                    const engine::Vec3Int k = world->WorldToCell({bounds.x, bounds.y});
                    // The column is one left of the picture's x edge, the row that of the
                    // entrance. If the edge falls in column 103, the origin's y is -20 and
                    // EnterPos.y is 3, the cell is (102,-17). Without a picture the flag stays
                    // unset and the cell must not be used to open the room.
                    m_EnterToRoom = {k.x - 1, origin.y + room.EnterPos.y, 0};
                    m_HasEnterToRoom = true;
                } else {
                    Log::e("[StoryDungeonBranchEntity] " + location.AssetPath() + ": BackgroundPrefab has no first child with a sprite");
                }
            }
        } else {
            Log::e("[StoryDungeonBranchEntity] " + location.AssetPath() + ": BackgroundPrefab is not a template, the room has no picture");
        }

        co_await engine::async::Delay(ShowDelay, token.token);
        AfterWait(token, true);
        // In a room opened on an earlier visit no block is left at this cell whose death could
        // show the picture, so it is shown here.
        if (engine::SceneObject* background = m_WowLocation.Get())
            if (m_HasEnterToRoom && !m_Blocks.count(m_EnterToRoom))
                ShowRoom(*background);
        if (GizmosRender* render = m_Render.Get())
            render->AddTempTilemapGizmos("Enter", m_EnterToRoom, DebugSize, DebugColour);
    } catch (const engine::async::TaskCanceled&) {
        co_return;
    } catch (const std::exception& e) {
        Log::e(e.what());
    }
}

engine::async::Task<void> StoryDungeonBranchEntity::GenerateBlocks(engine::Vec3Int origin, BuildToken token)
{
    const RoomMetadata& room = *m_StoryMetadata->RoomData;
    const StoryLocationDescription& location = *m_StoryDescription;
    bool hasLoot = false;
    engine::Vec3Int loot{};
    for (int x = 0; x < room.Size.x; ++x) {
        for (int y = 0; y < room.Size.y; ++y) {
            ThrowIfCancelled(token);
            const engine::Vec3Int p{origin.x + x, origin.y + y, origin.z};
            // Keeps the closed entrance that BuildStory has already placed, whatever code the grid
            // holds for it.
            if (m_Blocks.count(p))
                continue;
            // Cells beyond the stored grid read as 0, which leaves all three maps untouched, the
            // background included.
            const int code = room.Blocks.Contains(x, y) ? room.Blocks.At(x, y) : 0;
            switch (code) {
            case 0:
                if (GizmosRender* render = m_Render.Get())
                    render->AddTempTilemapGizmos("emptyBlock", p, DebugSize, DebugColour);
                continue;
            case 1: AddBlock(p, location.UnbreakableBlock, -1, m_UnbreakableBlocksMeta); break;
            case 4: AddBlock(p, location.DungeonBlock, location.BlockHealth, m_PlacedBlocksMeta); break;
            // Both codes are open floor: recorded as placed, but without a block. 7 also marks the
            // loot cell; if several exist the last one visited wins, so of (2,5) and (4,1) it is
            // (4,1).
            case 7:
            case 9:
                Record(m_PlacedBlocksMeta, p);
                m_Decoration->ClearTile(p);
                m_World->ClearTile(p);
                if (code == 7 && !m_IsResourcesGenerate) {
                    hasLoot = true;
                    loot = p;
                }
                break;
            // Any other code gets a background tile but is not recorded as placed.
            default: break;
            }
            m_Background->SetTile(p, location.BackGroundTile);
        }
        // This wait does not take the token. Disposal ends the build right after it, while a stop
        // request is noticed at the next column's first cell.
        co_await engine::async::Delay(AwaitingSpan);
        AfterWait(token, false);
    }
    if (hasLoot)
        MakeLoot(loot);
    // Set even when no loot was found, so another pass of this object makes none. A cell with 7
    // keeps its code, so for a newly built branch the checks in MakeLoot decide.
    m_IsResourcesGenerate = true;
}

void StoryDungeonBranchEntity::MakeLoot(engine::Vec3Int cell)
{
    const StoryLocationDescription& location = *m_StoryDescription;
    StoryRoomMetadata& meta = *m_StoryMetadata;
    const engine::Vec3 at{static_cast<float>(cell.x), static_cast<float>(cell.y), 0.0f};
    auto make = [&](const DraggingResourceDescription* description) -> std::shared_ptr<ResourceEntity> {
        auto item = std::make_shared<ResourceEntity>(description, m_Factory);
        item->Generate(at);
        m_LevelResourcesList.push_back(item);
        return item;
    };
    // Relics take precedence: a location that has them never drops loose resources, not even after
    // its relic was picked up.
    if (!location.Relics.empty()) {
        // One relic per run: once picked up it is not made again, however often the tier is rebuilt.
        if (meta.IsRelicPicked)
            return;
        const auto index = static_cast<size_t>(engine::Random::Global().Range(0, static_cast<int>(location.Relics.size())));
        const std::shared_ptr<ResourceEntity> relic = make(location.Relics[index]);
        // The relic can be taken through either signal, and setting the flag twice does no harm.
        // The handlers capture the model rather than the branch, so the model must outlive the
        // view, but the branch need not.
        if (ResourceView* view = relic->View()) {
            // Both handlers live with the view.
            if (engine::Event<>* vacuum = LootPickHook::VacuumPicked(view->Owner()))
                vacuum->Add(view->Owner(), [&meta] { meta.IsRelicPicked = true; });
            if (KeyView* key = view->Owner().GetComponentInChildren<KeyView>(true))
                key->OnPickup.Add(view->Owner(), [&meta] { meta.IsRelicPicked = true; });
        }
        return;
    }
    if (!meta.Resource || !meta.ResourcesCount)
        return;
    for (size_t i = 0; i < meta.Resource->size(); ++i) {
        // Counts pair with resources by index, and a missing count means zero: three resources
        // with counts {2,1} give two, one and none.
        const int count = i < meta.ResourcesCount->size() ? (*meta.ResourcesCount)[i] : 0;
        for (int n = 0; n < count; ++n)
            make((*meta.Resource)[i]);
    }
}

void StoryDungeonBranchEntity::OnBlockDeath(IDamagable& o)
{
    Unsubscribe(o);
    auto* dead = dynamic_cast<BlockEntity*>(&o);
    if (!dead)
        return;
    const engine::Vec3Int cell = dead->BlockPosition();
    std::shared_ptr<BlockEntity> keep;
    // Compares identity, not just the cell, so another block now standing there is not removed.
    // The copy keeps the dead block alive while the maps let go of it, as it is used until the end
    // of this method.
    if (auto it = m_Blocks.find(cell); it != m_Blocks.end() && it->second.get() == dead)
        keep = it->second;
    // Emptying the loose resources here stops a later build from dropping them again at the cell
    // with 7. Relics are governed by IsRelicPicked instead.
    if (engine::SceneObject* background = m_WowLocation.Get(); background && m_HasEnterToRoom && cell == m_EnterToRoom) {
        ShowRoom(*background);
        if (m_StoryMetadata) {
            m_StoryMetadata->Resource = &NoResources;
            m_StoryMetadata->ResourcesCount = &NoCounts;
        }
    }
    if (keep)
        m_Blocks.erase(cell);
    // The cast makes both sides pointers to the same base, so the comparison is of one object's
    // identity.
    if (auto it = m_AllTileEntities.find(cell); it != m_AllTileEntities.end() && it->second.get() == static_cast<IDungeonTileEntity*>(dead))
        m_AllTileEntities.erase(it);
    // The next build reads 9 as open floor. With origin (100,-20), a death at (103,-18) sets entry
    // (3,2); cells outside the grid leave no trace in the model.
    if (m_StoryMetadata && m_StoryMetadata->RoomData) {
        engine::Grid& grid = m_StoryMetadata->RoomData->Blocks;
        const int x = cell.x - m_Origin.x, y = cell.y - m_Origin.y;
        if (grid.Contains(x, y))
            grid.Set(x, y, 9);
    }
    // The background tile stays, so floor shows where the block stood.
    if (engine::Tilemap* world = m_World.Get())
        world->ClearTile(cell);
    if (engine::Tilemap* decoration = m_Decoration.Get())
        decoration->ClearTile(cell);
    dead->Dispose();
}

} // namespace durnhold
