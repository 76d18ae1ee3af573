/*
 * Runs the playfield from loading to its end. SetTiers must come first, since Init looks for the
 * starting tier among the tiers it makes; Init then creates the maps and lines and waits for that
 * tier's build. From there a tier's own event starts ChangeTier, which stops any running build,
 * empties the shared loot list and hands the same maps and lines to the next tier. Builds run
 * across frames as tasks held in members, with stop sources to end them, and scene objects are
 * held through references read again where they are needed.
 */
#include "game/wall/wall/WallEntity.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/async/Yield.h"
#include "engine/render/CellGrid.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Tilemap.h"
#include "engine/render/TilemapRenderer.h"
#include "engine/physics/TilemapCollider.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Template.h"
#include "game/core/achievements/SdkController.h"
#include "game/core/background/ParallaxBehaviour.h"
#include "game/core/contacts/Trigger.h"
#include "game/core/log/Log.h"
#include "game/core/settings/ShortAccess.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/units/points/SpawnPointsHolder.h"
#include "game/units/points/WaypointsHolder.h"
#include "game/wall/branches/BuildPacing.h"
#include "game/wall/branches/DungeonBranchEntity.h"
#include "game/wall/loot/ResourceEntity.h"
#include "game/wall/ISpiderEntity.h"
#include "game/wall/tier/TierEntity.h"
#include "game/wall/world/IPlayerEntity.h"
#include "game/worldgen/metadata/WorldMetadata.h"
#include "game/worldgen/settings/BiomeSpawnSettings.h"
#include "game/worldgen/settings/LocationDescription.h"
#include "game/worldgen/settings/TierDescription.h"
#include "game/worldgen/settings/WorldDescription.h"

namespace durnhold {
namespace {
// Given to the WorldCollision object alone; the Background and Decoration objects get no layer of
// their own here.
constexpr int WorldCollisionLayer = 15;

// Whether a cave's wow room may hand out a relic, which it takes from the relic settings.
bool HandsOutRelics(const WorldDescription& world)
{
    // Stops at the first room with a relic, as one is enough to make loading the settings
    // worthwhile. Empty tier and room entries are skipped.
    for (const TierDescription* tier : world.Tiers)
        if (tier)
            for (const BiomeSpawnSettings& biome : tier->Biomes)
                for (const LocationDescription* room : biome.WowRooms)
                    if (room && !room->Relics.empty())
                        return true;
    return false;
}
} // namespace

// The description and the factory are kept as references and the line, render and tile as plain
// pointers, so whoever makes the wall must keep them alive as long as it.
WallEntity::WallEntity(const WorldDescription& description, const engine::assets::Asset* tierChangeLine,
                       GizmosRender* render, InjectedCreatingPrefabsFactory& factory, const engine::TileBase* transparent,
                       int distanceToHubForGenerationWallBlock)
    : m_Factory(factory), m_World(description), m_TierChangeLine(tierChangeLine), m_Render(render), m_Transparent(transparent),
      m_DistanceHubForGenerationWallBlock(distanceToHubForGenerationWallBlock)
{
}

WallEntity::~WallEntity() = default;

void WallEntity::SetHero(IPlayerEntity& character) { m_HeroWait = WaitForHero(character, m_Disposed.get_token()); }

engine::async::Task<void> WallEntity::WaitForHero(IPlayerEntity& character, std::stop_token token)
{
    while (!character.HeroEntity())
        co_await engine::async::Yield{};
    m_Character = character.HeroEntity();
    // Tiers made before the hero came would never see it, and the current one would tick without it.
    for (auto& tier : m_Tiers)
        if (tier)
            tier->SetHero(m_Character.Get());
    (void)token;
}

void WallEntity::SetTiers(WorldMetadata& world, const std::vector<TierDescription*>& tiersDescriptions)
{
    // Both lists get the model's size, so one index means the same tier in the model, in m_Tiers
    // and in m_TierLinks; Dispose counts on this when it removes the handlers.
    m_Tiers.clear();
    m_TierLinks.clear();
    m_Tiers.resize(world.Tiers.size());
    m_TierLinks.resize(world.Tiers.size());
    for (std::size_t j = 0; j < world.Tiers.size(); ++j) {
        TierMetadata& model = world.Tiers[j];
        // Stays null when no description carries the model's name; the tier is made all the same
        // and receives the null.
        const TierDescription* description = nullptr;
        for (const TierDescription* candidate : tiersDescriptions)
            if (candidate && candidate->Name == model.Name) {
                description = candidate;
                break;
            }
        m_Tiers[j] = std::make_unique<TierEntity>(description, model, m_Transparent, m_Render, m_Factory,
                                                  m_DistanceHubForGenerationWallBlock);
        TierEntity& tier = *m_Tiers[j];
        // The switch runs over several frames, so its task is kept in m_Change instead of ending
        // with this handler.
        m_TierLinks[j].changeTier = tier.OnChangeTierIndex.Add(*this, [this](int from, int to, engine::Vec3 position) {
            m_Change = ChangeTier(from, to, position);
        });
        // Passes the tier's event on, so a listener subscribes once to the wall and hears the
        // blocks of every tier.
        m_TierLinks[j].destroyBlock = tier.OnDestroyBlock.Add(*this, [this](BlockEntity& block) { OnDestroyBlock.Raise(block); });
        // Covers a hero that came before the tiers; for one that comes later this hands over null,
        // and WaitForHero goes through the tiers again.
        tier.SetHero(m_Character.Get());
    }
}

// Throws before anything is created when there is no scene. The grid is moved to the position
// before the maps become its children, and the wall's column is read last because it needs the
// finished collision map.
void WallEntity::InitTilemaps(engine::Vec3 position)
{
    engine::Scene* scene = m_Factory.TargetScene();
    if (!scene)
        throw std::runtime_error("there is no scene for the wall's tile maps");
    engine::SceneObject& grid = scene->CreateObject("Grid");
    grid.AddComponent<engine::CellGrid>();
    grid.SetPosition({position.x, position.y});
    m_Grid = &grid;

    auto map = [&](const char* name) -> engine::SceneObject& {
        engine::SceneObject& object = scene->CreateObject(name);
        object.SetParent(&grid, /*keepWorld*/ false);
        return object;
    };
    engine::SceneObject& collision = map("WorldCollision");
    m_WorldCollision = &collision.AddComponent<engine::Tilemap>();
    collision.AddComponent<engine::TilemapCollider>();
    auto& collisionRenderer = collision.AddComponent<engine::TilemapRenderer>();
    collisionRenderer.SetSortingOrder(-50);
    collision.SetLayer(WorldCollisionLayer);

    engine::SceneObject& background = map("Background");
    m_Background = &background.AddComponent<engine::Tilemap>();
    auto& backgroundRenderer = background.AddComponent<engine::TilemapRenderer>();
    backgroundRenderer.SetSortingOrder(-10);
    backgroundRenderer.SetSortingLayerName("Wow");

    engine::SceneObject& decoration = map("Decoration");
    m_Decoration = &decoration.AddComponent<engine::Tilemap>();
    auto& decorationRenderer = decoration.AddComponent<engine::TilemapRenderer>();
    decorationRenderer.SetSortingLayerName("Tilemap");
    decorationRenderer.SetSortingOrder(1);

    m_WallXPosition = m_WorldCollision->WorldToCell({position.x, position.y}).x;
}

// A tier's Borders hold rows, not a point: x is the lowest row and y the highest.
int WallEntity::LowestRowOf(int index) const
{
    return index >= 0 && index < static_cast<int>(m_Tiers.size()) && m_Tiers[static_cast<size_t>(index)]
               ? m_Tiers[static_cast<size_t>(index)]->Borders().x
               : 0;
}

int WallEntity::HighestRowOf(int index) const
{
    return index >= 0 && index < static_cast<int>(m_Tiers.size()) && m_Tiers[static_cast<size_t>(index)]
               ? m_Tiers[static_cast<size_t>(index)]->Borders().y
               : 0;
}

// Throws on a missing tier, template or Trigger, and WorldEntity turns that into a failed run. The
// list is kept by address for later tier changes, so it must outlive the wall's use of it.
engine::async::Task<void> WallEntity::Init(engine::Vec3 position, LevelResourcesList& levelResourcesList)
{
    m_LevelResourcesList = &levelResourcesList;
    InitTilemaps(position);
    // The relic settings are read now, while the run is loading: a room of a tier reached in play that first
    // asked for them would read them from disk in one piece of a frame, past the build's share of it.
    if (HandsOutRelics(m_World)) {
        ShortAccess::ShopRelics();
        ShortAccess::Relics();
    }

    // The starting tier is chosen before the lines are made, so a failure to make them names it.
    int k = -1;
    // Both comparisons are strict: a tier with rows -40 to 60 is taken, while one with rows 0 to
    // 50 or -30 to 0 is passed over. If several fit, the lowest index wins.
    for (std::size_t i = 0; i < m_Tiers.size(); ++i)
        if (m_Tiers[i] && m_Tiers[i]->Borders().x < 0 && m_Tiers[i]->Borders().y > 0) {
            k = static_cast<int>(i);
            break;
        }
    if (k < 0)
        throw std::runtime_error("no tier spans row 0");
    m_CurrentTier = m_Tiers[static_cast<size_t>(k)].get();

    // The cast gives null both for no asset and for an asset of another kind; the message below
    // tells the two apart.
    const auto* line = dynamic_cast<const engine::templates::Template*>(m_TierChangeLine);
    if (!line)
        throw std::runtime_error(m_TierChangeLine ? "the world's tier-change line is not a template" : "the world names no tier-change line");
    // Both lines come from one template and start at the origin; their real rows are set once the
    // tier is built.
    m_TierUpLine = m_Factory.Instantiate<Trigger>(*line, {0.0f, 0.0f}, 0.0f);
    m_TierDownLine = m_Factory.Instantiate<Trigger>(*line, {0.0f, 0.0f}, 0.0f);
    Trigger* up = m_TierUpLine.Get();
    Trigger* down = m_TierDownLine.Get();
    if (!up || !down)
        throw std::runtime_error("the tier-change line's template carries no Trigger");
    const int count = static_cast<int>(m_Tiers.size());
    // A higher index is a higher tier. With three tiers and k = 0 there is a neighbour above and
    // none below, so only the up line gets placed.
    const bool containsUp = k + 1 < count;
    const bool containsDown = k - 1 >= 0;
    m_GenerationSource = std::stop_source();
    const int upTierPos = containsUp ? LowestRowOf(k + 1) : 0;
    const int downTierPos = containsDown ? HighestRowOf(k - 1) : 0;

    co_await m_CurrentTier->Init(levelResourcesList, k, /*toDown*/ true, containsUp, containsDown, *m_WorldCollision,
                                 *m_Background, *m_Decoration, *up, *down, {m_WallXPosition, 0, 0}, upTierPos, downTierPos,
                                 position, m_GenerationSource.get_token());
    // Disposed while the starting tier was built (the run ended first): there is no wall to announce.
    if (IsDisposed())
        co_return;

    // The build may have spread over many frames, in which scene objects can go, so the pointers
    // taken before the wait are not used again.
    up = m_TierUpLine.Get();
    down = m_TierDownLine.Get();
    engine::Tilemap* world = m_WorldCollision.Get();
    if (!up || !down || !world)
        throw std::runtime_error("the tier-change lines or the tile maps went while the starting tier was built");
    const TierMetadata& tier = m_CurrentTier->Tier();
    // The line goes halfway between this tier's top row and the next tier's bottom row, in whole
    // cells. Rows 60 and 61 give 121 / 2 = 60; below zero the division also cuts toward zero, so
    // -41 and -40 give -40.
    if (containsUp)
        up->Owner().SetPosition(world->GetCellCenterWorld({m_WallXPosition, (tier.Borders.y + LowestRowOf(k + 1)) / 2, 0}));
    if (containsDown)
        down->Owner().SetPosition(world->GetCellCenterWorld({m_WallXPosition, (HighestRowOf(k - 1) + tier.Borders.x) / 2, 0}));
    // Comes after the placing, so the parallax starts from a line that already stands at its
    // border.
    if (auto* parallax = down->Owner().GetComponent<ParallaxBehaviour>())
        parallax->Init();
    if (auto* parallax = up->Owner().GetComponent<ParallaxBehaviour>())
        parallax->Init();

    // Raised last, so listeners find the starting tier built and the lines in place.
    OnWallCreated.Raise();
}

// Leaves one tier and builds the next. The position is taken by value because the task outlives
// the event that brought it. The old tier is stopped and disposed first, then the loot goes, the
// lines trade roles, and only then does the current tier change.
engine::async::Task<void> WallEntity::ChangeTier(int fromIndex, int toIndex, engine::Vec3 position)
{
    const int count = static_cast<int>(m_Tiers.size());
    // An index outside the tiers leaves everything as it was, including a build still under way.
    if (toIndex < 0 || toIndex >= count || fromIndex < 0 || fromIndex >= count)
        co_return;
    // The tier being left may still be building; it is told to stop before its things are taken
    // down.
    m_GenerationSource.request_stop();
    // Taking the tier down is this frame's build work: the new tier's first steps then wait for the next
    // frame once it has used the frame's budget, so the crossing's frame stays within it.
    BuildPacing::Resumed();
    // The tier is disposed but stays in m_Tiers, so the hero can come back to it and IsInited
    // below decides whether it is built again.
    m_Tiers[static_cast<size_t>(fromIndex)]->Dispose();

    // Loose loot never travels between tiers.
    if (m_LevelResourcesList) {
        // Each item is disposed before the list lets go of it, because another holder of the
        // shared pointer could otherwise keep it in play. The list itself is emptied in place, as
        // others share it.
        for (const auto& item : *m_LevelResourcesList)
            if (item)
                item->Dispose();
        m_LevelResourcesList->clear();
    }

    // The line just crossed lies between the two tiers, so its role flips. Going up from tier 1 to
    // tier 2, the old up line is now tier 2's lower border, and the old down line is free to serve
    // as its upper one.
    std::swap(m_TierUpLine, m_TierDownLine);
    // Listeners already see the lines in their new roles, while the tier they are leaving has been
    // disposed.
    OnChangeTier.Raise(*m_Tiers[static_cast<size_t>(fromIndex)], *m_Tiers[static_cast<size_t>(toIndex)]);
    if (m_World.StatClouds)
        SdkController::StatIncrease(m_World.StatClouds);

    m_CurrentTier = m_Tiers[static_cast<size_t>(toIndex)].get();
    if (m_CurrentTier->IsInited())
        co_return;
    // A stop source cannot be reset once stopped; a token from the old one would end the new build
    // at once.
    m_GenerationSource = std::stop_source();
    engine::Tilemap* world = m_WorldCollision.Get();
    Trigger* up = m_TierUpLine.Get();
    Trigger* down = m_TierDownLine.Get();
    if (!world || !up || !down || !m_LevelResourcesList)
        co_return;
    // The start cell and the position given to the tier both come from the shifted point, so they
    // agree: x 12.0 is passed on as 11.5.
    const engine::Vec3 shifted{position.x - 0.5f, position.y, position.z};
    const engine::Vec3Int start = world->WorldToCell({shifted.x, shifted.y});
    const bool containsUp = toIndex + 1 < count;
    const bool containsDown = toIndex - 1 >= 0;
    // The third argument is the direction: from 2 to 1 it is true, from 1 to 2 false. A missing
    // neighbour's row is passed as 0 next to its false flag.
    co_await m_CurrentTier->Init(*m_LevelResourcesList, toIndex, toIndex < fromIndex, containsUp, containsDown, *world,
                                 *m_Background, *m_Decoration, *up, *down, start, containsUp ? LowestRowOf(toIndex + 1) : 0,
                                 containsDown ? HighestRowOf(toIndex - 1) : 0, shifted, m_GenerationSource.get_token());
}

void WallEntity::Update()
{
    // Goes through all tiers, not just the current one, because a tier that was left gets no
    // Update of its own and its retired branches would stay. This needs no hero.
    for (auto& tier : m_Tiers)
        if (tier && tier->HasRetiredBranches())
            tier->FreeRetiredBranch();
    if (m_Character.Get() && m_CurrentTier)
        m_CurrentTier->Update();
}

// Stops the tasks first, then takes down the tiers. A second call finds no tiers and does nothing
// more, which matters because WorldEntity calls this from both Deinit and Dispose.
void WallEntity::Dispose()
{
    m_Disposed.request_stop();
    m_GenerationSource.request_stop();
    for (std::size_t j = 0; j < m_Tiers.size(); ++j) {
        if (!m_Tiers[j])
            continue;
        // The handlers go before the tier is disposed, so blocks taken down with it are not
        // announced as destroyed and no crossing can start a new build.
        m_Tiers[j]->OnDestroyBlock.Remove(m_TierLinks[j].destroyBlock);
        m_Tiers[j]->OnChangeTierIndex.Remove(m_TierLinks[j].changeTier);
        m_Tiers[j]->Dispose();
        m_Tiers[j].reset();
    }
    m_Tiers.clear();
    m_TierLinks.clear();
    // The tiers owned what this pointed to; cleared, it makes Update and CurrentBranch see no
    // tier.
    m_CurrentTier = nullptr;
}

DungeonBranchEntity* WallEntity::CurrentBranch() const { return m_CurrentTier ? m_CurrentTier->CurrentBranch() : nullptr; }

ISpider* WallEntity::CreateSpider(const ISpiderDescription& description)
{
    DungeonBranchEntity* branch = CurrentBranch();
    const engine::templates::Template* prefab = description.Prefab();
    if (!branch || !prefab) {
        Log::e(std::string("[WallEntity] The Spider cannot be made: ") + (branch ? "its template is missing" : "there is no current branch"));
        return nullptr;
    }
    const engine::Vec2 entrance = branch->EnterPosition();
    // With an entrance at (10, 5) and a SpawnRange of 3 the machine is made at (9, 2).
    engine::SceneObject* made = m_Factory.Instantiate(*prefab, {entrance.x - 1.0f, entrance.y - description.SpawnRange()}, 0.0f);
    if (!made)
        return nullptr;
    // The machine may sit on the template's root or on a child, even an inactive one; the root is
    // tried first.
    ISpider* spider = made->GetComponent<ISpider>();
    if (!spider)
        spider = made->GetComponentInChildren<ISpider>(/*includeInactive*/ true);
    if (!spider) {
        Log::e(prefab->File() + ": the Spider's template carries no machine");
        return nullptr;
    }
    // The scene object is remembered, not the machine, and Spider looks the machine up from it at
    // each call.
    m_Spider = made;
    return spider;
}

// Gives null once the object is gone from the scene. The search order matches CreateSpider's, so
// both find the same machine.
ISpider* WallEntity::Spider() const
{
    engine::SceneObject* object = m_Spider.Get();
    if (!object)
        return nullptr;
    if (ISpider* spider = object->GetComponent<ISpider>())
        return spider;
    return object->GetComponentInChildren<ISpider>(/*includeInactive*/ true);
}

// The span only views the holder's points, so ask for it again instead of keeping it beyond the
// machine's life.
std::span<const engine::Ref<EnemySpawnPoint>> WallEntity::EnemySpawnPoints() const
{
    ISpider* spider = Spider();
    SpawnPointsHolder* holder = spider ? spider->SpawnHolder() : nullptr;
    if (!holder)
        return {};
    return holder->Points();
}

std::span<const engine::Ref<Waypoint>> WallEntity::EnemyWaypoints() const
{
    ISpider* spider = Spider();
    WaypointsHolder* holder = spider ? spider->WaypointsHolder() : nullptr;
    if (!holder)
        return {};
    return holder->Points();
}

bool WallEntity::IsEntranceNear(engine::Vec2 position, float range) const
{
    const DungeonBranchEntity* branch = CurrentBranch();
    if (!branch)
        return false;
    // An entrance at 12 and a position at 10 give d = 2: near for a range of 3, not for a range of
    // 2. A range of zero or less is never near.
    const float d = branch->EnterPosition().y - position.y;
    return -range < d && d < range;
}

int WallEntity::MaxHeightWall() const
{
    // Starting from 0 also gives the answer without tiers. Tiers with rows -40 to 60 and 61 to 120
    // give 120 here and -40 in MinHeightWall.
    int height = 0;
    for (const auto& tier : m_Tiers)
        if (tier)
            height = std::max(height, tier->Borders().y);
    return height;
}

int WallEntity::MinHeightWall() const
{
    int height = 0;
    for (const auto& tier : m_Tiers)
        if (tier)
            height = std::min(height, tier->Borders().x);
    return height;
}

} // namespace durnhold
