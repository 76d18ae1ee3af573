/*
 * Scans the current cave branch at intervals and sets short-lived markers on resource blocks and
 * the relic block near the hero. Tick checks the unlock, the cooldown and the surroundings,
 * ShowWaves picks the blocks and restarts the cooldown, and CreateWave places one marker and
 * schedules its end. Talents reach the radar through the container registered in Unlock and are
 * turned into cooldown, range and lifetime in OnParametersChanged. Space luck only passes through:
 * it gathers in m_PendingSpaceLuck until the drill is known, so talents and drill may arrive in
 * either order.
 */
#include "game/abilities/radar/ResourceRadarEntity.h"

#include <array>
#include <memory>
#include <span>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "game/abilities/drill/UnitDrillingEntity.h"
#include "game/core/log/Log.h"
#include "game/units/IUnitEntity.h"
#include "game/wall/blocks/BlockEntity.h"
#include "game/wall/branches/DungeonBranchEntity.h"
#include "game/wall/world/WorldEntity.h"
#include "game/worldgen/metadata/BiomeMetadata.h"

namespace durnhold {

void ResourceRadarEntity::Inject(std::vector<durnhold::AbilityDescription*> descriptions, TalentInjector& injector,
                                 InjectedCreatingPrefabsFactory& factory)
{
    m_Injector = &injector;
    m_Factory = &factory;
    for (durnhold::AbilityDescription* description : descriptions)
        if (auto* radar = dynamic_cast<ResourceRadarDescription*>(description)) {
            // Comes after the injector is stored, because Unlock needs it to register with the
            // talents.
            SetDescription(*radar);
            return;
        }
    Log::w("ResourceRadarEntity: no ResourceRadarDescription among the hero's abilities; the radar stays off");
}

void ResourceRadarEntity::SetDescription(ResourceRadarDescription& description)
{
    m_Description = &description;
    SetAbilityDescription(&description);
    m_UnlockConnection = description.OnUnlock.AddScoped([this] { Unlock(); });
    OnParametersChanged();
    // The first scan may happen at once.
    m_LastTimeUsed = -static_cast<double>(m_Cooldown);
}

void ResourceRadarEntity::SetFuncSet(std::function<IPlayerAbility*(std::type_index)> lookup)
{
    // A missing lookup or an ability of another type leaves the drill null, and the space luck
    // keeps waiting.
    m_Drilling = lookup ? dynamic_cast<UnitDrillingEntity*>(lookup(typeid(UnitDrillingEntity))) : nullptr;
    HandOverSpaceLuck();
}

void ResourceRadarEntity::Unlock()
{
    // Keeps the radar from registering with the talents twice. Tick does not read this flag but
    // the description's own.
    if (m_IsUnlockedHere)
        return;
    m_IsUnlockedHere = true;
    m_UnlockConnection = {};
    if (m_Injector) {
        std::array<ITalentContainer*, 1> self{this};
        m_Injector->ImplementContainers(std::span<ITalentContainer* const>(self));
    }
}

void ResourceRadarEntity::OnParametersChanged()
{
    if (!m_Description)
        return;
    m_Cooldown = ApplyParameter(m_Description->CooldownParam, m_Description->Cooldown);
    m_Range = ApplyParameter(m_Description->RangeParam, m_Description->Range);
    m_Lifetime = ApplyParameter(m_Description->TimeParam, m_Description->Lifetime);
    // Each space-luck talent is handed to the drill once: its entries leave the list as they are handed over.
    if (m_Description->SpaceLuckParam && HasParameter(m_Description->SpaceLuckParam)) {
        // The sum has to be read before RemoveParameter takes the entries away. It is added to
        // what is pending, so 0.1 and then 0.2 gained before the drill is known are handed over
        // together as 0.3.
        m_PendingSpaceLuck += AccumulateParameter(m_Description->SpaceLuckParam);
        RemoveParameter(m_Description->SpaceLuckParam);
        HandOverSpaceLuck();
    }
}

void ResourceRadarEntity::HandOverSpaceLuck()
{
    if (!m_Drilling || m_PendingSpaceLuck == 0.0f)
        return;
    m_Drilling->AddSpaceLuck(m_PendingSpaceLuck);
    // Zeroed after the handover, so that a further call adds nothing a second time.
    m_PendingSpaceLuck = 0.0f;
}

bool ResourceRadarEntity::CanTrigger() const
{
    // With a last use at 20 and a cooldown of 10, this turns true just after 30. The current
    // cooldown is read on each call, so a talent that shortens it also shortens the wait already
    // running.
    return engine::Time::TimeSinceLevelLoad() - (m_LastTimeUsed + m_Cooldown) > 0.0 && m_World && m_World->CurrentBranch() &&
           m_Hero && m_Hero->Position().x > 1.0f;
}

void ResourceRadarEntity::Tick()
{
    if (!m_Description || !m_Description->IsUnlocked() || !CanTrigger())
        return;
    // CanTrigger has already made sure of the world and its branch, so neither is checked again
    // here.
    const BiomeMetadata* model = m_World->CurrentBranch()->Metadata();
    if (!model || model->Zones.empty())
        return; // nothing to scan, and the cooldown does not restart
    ShowWaves();
}

int ResourceRadarEntity::ShowWaves()
{
    DungeonBranchEntity* branch = m_World ? m_World->CurrentBranch() : nullptr;
    const BiomeMetadata* model = branch ? branch->Metadata() : nullptr;
    if (!branch || !model || !m_Hero)
        return 0;
    const engine::Vec2 hero = m_Hero->Position();
    // Comparing squared distances avoids a square root for each position.
    const float rangeSquared = m_Range * m_Range;
    const int h = model->StartHeight;
    int placed = 0;
    std::shared_ptr<BlockEntity> block;
    // True only for a block that exists and is not dead, so resources already dug out get no
    // marker.
    const auto standing = [&](engine::Vec3Int cell) {
        return branch->TryGetBlock(cell, block, false) && block && !block->IsDeath();
    };
    for (const ZoneMetadata& zone : model->Zones)
        for (const ResourceMetadata& resource : zone.Resources) {
            if (resource.Count <= 0)
                continue;
            for (const engine::Vec2Int p : resource.Positions) {
                // Resource heights are relative to the model's start height. Position (3, 4) with
                // a start height of 10 is cell (3, 14) with its centre at (3.5, 14.5). For a hero
                // at (2, 12) that is 2.25 + 6.25 = 8.5, inside a range of 5, whose square is 25.
                const engine::Vec2 c{static_cast<float>(p.x) + BlockCenterOffset.x, static_cast<float>(p.y + h) + BlockCenterOffset.y};
                const float dx = c.x - hero.x, dy = c.y - hero.y;
                // The cheap distance test runs first, so blocks are looked up only for cells
                // within range.
                if (dx * dx + dy * dy < rangeSquared && standing({p.x, p.y + h, 0})) {
                    CreateWave(c);
                    ++placed;
                }
            }
        }
    if (branch->IsContainsRelic()) {
        // Unlike the resource positions, this one is used as it is, without adding the start
        // height.
        const engine::Vec3Int r = branch->RelicPosition();
        // Measured from the relic cell's corner, the marker set on its centre.
        const float dx = static_cast<float>(r.x) - hero.x, dy = static_cast<float>(r.y) - hero.y;
        if (dx * dx + dy * dy < rangeSquared && standing(r)) {
            CreateWave({static_cast<float>(r.x) + BlockCenterOffset.x, static_cast<float>(r.y) + BlockCenterOffset.y});
            ++placed;
        }
    }
    // Restarts the cooldown even when no block was in range, so an empty scan costs a full wait
    // too.
    m_LastTimeUsed = engine::Time::TimeSinceLevelLoad();
    return placed;
}

void ResourceRadarEntity::CreateWave(engine::Vec2 position)
{
    // Without a marker template the scan still runs and restarts the cooldown, but nothing
    // appears.
    if (!m_Factory || !m_Description || !m_Description->Wave)
        return;
    engine::SceneObject* wave = m_Factory->Instantiate(*m_Description->Wave);
    if (!wave)
        return;
    wave->SetPosition(position);
    // The radar keeps no marker: each ends by itself once its lifetime is over.
    wave->OwnerScene().Destroy(*wave, m_Lifetime > 0.0f ? m_Lifetime : 0.0f);
}

void ResourceRadarEntity::Dispose()
{
    m_UnlockConnection = {};
    // The flag belongs to the description and would otherwise outlast this radar; Tick relies on
    // it.
    if (m_Description)
        m_Description->SetIsUnlocked(false);
}

} // namespace durnhold
