/*
 * Starts a run, ticks it and ends it around the wall it owns. Init launches a task that generates
 * the model, turns it into tiers and waits for the starting tier; only a full success reaches the
 * base class with the callback, while a failure raises OnGenerationFailed. The loot list lives
 * here and is shared with the wall, which empties it at a tier change, so the lookups find only
 * what lies in the current tier.
 */
#include "game/wall/world/WorldEntity.h"

#include <chrono>
#include <exception>

#include "engine/core/Time.h"
#include "game/core/log/Log.h"
#include "game/core/profile/ProfileEntity.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/wall/branches/BuildPacing.h"
#include "game/wall/branches/DungeonBranchEntity.h"
#include "game/wall/loot/ResourceEntity.h"
#include "game/wall/tier/TierEntity.h"
#include "game/wall/wall/WallEntity.h"
#include "game/wall/world/IPlayerEntity.h"
#include "game/worldgen/debug/GizmosRender.h"
#include "game/worldgen/generation/WorldGenerator.h"
#include "game/worldgen/settings/WorldDescription.h"

namespace durnhold {

WorldEntity::WorldEntity(WorldDescription& worldDescription, GizmosRender* render, IPlayerEntity& player,
                         InjectedCreatingPrefabsFactory& factory, ProfileEntityContainer& profileContainer)
    : m_Player(player), m_WorldDescription(worldDescription), m_ProfileEntityContainer(profileContainer)
{
    if (render)
        render->SetWorld(this);
    m_Wall = std::make_unique<WallEntity>(worldDescription, worldDescription.TierChangeLine, render, factory,
                                          worldDescription.TransparentTile, worldDescription.DistanceToHubForGenerationWallBlock);
    // Comes after the wall is made, so whoever receives the world here can already reach it.
    player.SetWorld(this);
}

WorldEntity::~WorldEntity() = default;

void WorldEntity::SetWall(std::unique_ptr<WallEntity> wall) { m_Wall = std::move(wall); }

// The current tier keeps the branch when there is one; m_CurrentBranch only stands in without a
// tier. CurrentBranch reads by the same rule.
void WorldEntity::SetCurrentBranch(DungeonBranchEntity* branch)
{
    if (TierEntity* tier = m_Wall ? m_Wall->CurrentTier() : nullptr) {
        tier->SetCurrentBranch(branch);
        return;
    }
    m_CurrentBranch = branch;
}

// A chosen profile wins over the throwaway one; null until Generate has made either available.
ProfileEntity* WorldEntity::Profile() const
{
    if (ProfileEntity* chosen = m_ProfileEntityContainer.ChooseEntity.get())
        return chosen;
    return m_TemporaryProfile.get();
}

// The task is kept in a member because the generation goes on after this call returns.
void WorldEntity::Init(Callback callBack) { m_Generation = Generate(std::move(callBack)); }

engine::async::Task<void> WorldEntity::Generate(Callback callBack)
{
    if (m_Wall)
        m_Wall->SetHero(m_Player);
    ProfileEntity* profile = m_ProfileEntityContainer.ChooseEntity.get();
    if (!profile) {
        // Never stored: a run started without a chosen profile plays on a throwaway one.
        m_TemporaryProfile = std::make_shared<ProfileEntity>("test", 0);
        profile = m_TemporaryProfile.get();
    }
    try {
        m_Metadata = co_await WorldGenerator::CreateMetadata(m_WorldDescription, profile);
    } catch (const std::exception& e) {
        Log::e(std::string("[WorldEntity] The wall could not be generated, the run does not start: ") + e.what());
        OnGenerationFailed.Raise();
        co_return;
    }
    // Checked after the wait, as SetWall may have taken the wall away while the model was
    // generated.
    if (!m_Wall) {
        Log::e("[WorldEntity] There is no wall to build, the run does not start");
        OnGenerationFailed.Raise();
        co_return;
    }
    // The tiers are given references into the model, which is why it is held in a member and not
    // in a local.
    m_Wall->SetTiers(*m_Metadata, m_WorldDescription.Tiers);
    // The loading scene shows until the run is up: the starting tier may take more of each frame.
    BuildPacing::SetBudget(BuildPacing::LoadingBudget);
    const unsigned long long firstFrame = engine::Time::FrameCount();
    const auto started = std::chrono::steady_clock::now();
    try {
        co_await m_Wall->Init({0.0f, 0.0f, 0.0f}, m_LevelResources);
        // The play budget is set back on both ways out, here and in the handler below; otherwise
        // the run would go on with the loading share of each frame.
        BuildPacing::SetBudget(BuildPacing::PlayBudget);
        // Ended before it came up: nothing to report.
        if (!m_Wall || m_Wall->IsDisposed())
            co_return;
        const TierEntity* tier = m_Wall ? m_Wall->CurrentTier() : nullptr;
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
        Log::i("[WorldEntity] The starting tier " + (tier ? tier->Tier().Name : std::string()) + " was built in "
               + std::to_string(engine::Time::FrameCount() - firstFrame) + " frames, " + std::to_string(ms) + " ms");
    } catch (const std::exception& e) {
        BuildPacing::SetBudget(BuildPacing::PlayBudget);
        // The wall picks its tier before it makes the lines, so a missing name here means that no
        // tier fitted.
        const TierEntity* tier = m_Wall ? m_Wall->CurrentTier() : nullptr;
        Log::e("[WorldEntity] The starting tier " + (tier ? tier->Tier().Name : std::string("(none spans row 0)"))
               + " could not be built, the run does not start: " + e.what());
        OnGenerationFailed.Raise();
        co_return;
    }
    SessionEntityBase::Init(std::move(callBack));
}

void WorldEntity::Tick()
{
    if (m_Wall)
        m_Wall->Update();
}

void WorldEntity::Deinit(Callback callback)
{
    if (m_Wall)
        m_Wall->Dispose();
    SessionEntityBase::Deinit(std::move(callback));
}

void WorldEntity::Dispose()
{
    if (!m_Wall)
        return;
    // The branch goes first: the wall's Dispose forgets its current tier, and the branch could not
    // be found through it afterwards.
    if (DungeonBranchEntity* branch = m_Wall->CurrentBranch())
        branch->Dispose();
    m_Wall->Dispose();
}

DungeonBranchEntity* WorldEntity::CurrentBranch() const
{
    if (m_Wall && m_Wall->CurrentTier())
        return m_Wall->CurrentBranch();
    return m_CurrentBranch.Get();
}

ResourceEntity* WorldEntity::GetRelic(const DraggingRelicDescription* relic) const
{
    // No relic asked for is no relic found, not the first lump of ore.
    if (!relic)
        return nullptr;
    // Compares addresses, so it finds the item made from this very description, not one with equal
    // settings; the first match wins. The list owns the item, so the pointer should not be kept
    // across a tier change.
    for (const auto& item : m_LevelResources)
        if (item && item->Relic() == relic)
            return &*item;
    return nullptr;
}

engine::Vec2 WorldEntity::GetItemPosition(const DraggingRelicDescription* relic) const
{
    const ResourceEntity* item = GetRelic(relic);
    return item ? item->Position() : MissingItemPosition;
}

ResourceEntity* WorldEntity::GetResourceAtPosition(engine::Vec2 itemPosition) const
{
    // The engine's vector equality: the summed squares of the differences, in single precision.
    constexpr float Tolerance = 9.99999944e-11f;
    for (const auto& item : m_LevelResources) {
        if (!item)
            continue;
        const engine::Vec2 p = item->Position();
        const float dx = p.x - itemPosition.x, dy = p.y - itemPosition.y;
        // A gap of 0.000005 on one axis gives 2.5e-11 and matches; 0.00002 gives 4e-10 and does
        // not. The position must therefore be the item's own, not one merely close by.
        if (dx * dx + dy * dy < Tolerance)
            return &*item;
    }
    return nullptr;
}

} // namespace durnhold
