/*
 * Decides late what a placeholder relic is. SubscribeToSpiderDocking remembers the item's branch
 * and hooks the machine's docking event; a docking then runs OnSpiderDocked, which draws a new
 * description and repaints the existing view instead of making another. World and spider must be
 * injected before the subscription, or nothing is connected.
 */
#include "game/wall/loot/RelicEntity.h"

#include <cstdio>

#include "engine/core/Random.h"
#include "engine/templates/Template.h"
#include "game/core/log/Log.h"
#include "game/core/profile/ProfileEntity.h"
#include "game/core/settings/ShortAccess.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/wall/ISpiderEntity.h"
#include "game/wall/branches/DungeonBranchEntity.h"
#include "game/wall/loot/ResourceView.h"
#include "game/wall/relics/RelicsSettings.h"
#include "game/wall/relics/ShopRelicsSettings.h"
#include "game/wall/world/WorldEntity.h"
#include "game/worldgen/loot/DraggingRelicDescription.h"

namespace durnhold {

RelicEntity::RelicEntity(const DraggingRelicDescription* description, InjectedCreatingPrefabsFactory* factory)
    : ResourceEntity(description, factory)
{
    if (factory)
        factory->Inject(*this);
}

RelicEntity::~RelicEntity() = default;

void RelicEntity::SubscribeToSpiderDocking(DungeonBranchEntity& branch)
{
    m_Dungeon = &branch;
    // A second call only changes the branch; the flag keeps one connection, so one docking does
    // not draw twice.
    if (m_Spider && !m_IsDockingSubscribed) {
        m_Docking = m_Spider->OnDockingCompleted().AddScoped([this] { OnSpiderDocked(); });
        m_IsDockingSubscribed = true;
    }
    char text[96];
    std::snprintf(text, sizeof text, "Wow room position (%.2f, %.2f)", branch.StartPosition().x, branch.StartPosition().y);
    Log::i(text);
}

void RelicEntity::OnSpiderDocked()
{
    if (!m_World || !m_Dungeon || m_World->CurrentBranch() != m_Dungeon.Get())
        return;
    const RelicsSettings* relics = ShortAccess::Relics();
    if (!relics)
        return;
    if (m_Variants.empty()) {
        SetDescription(relics->Scheme); // the view keeps the plan's look
        return;
    }
    std::vector<const DraggingRelicDescription*> candidates;
    const ProfileEntity* profile = m_World->Profile();
    static const std::vector<std::string> none;
    // Each variant adds at most one candidate, and two variants leading to the same relic double
    // its chance. Without a profile no relic counts as found.
    if (const ShopRelicsSettings* shop = ShortAccess::ShopRelics())
        for (const DraggingRelicDescription* variant : m_Variants)
            if (const DraggingRelicDescription* next = shop->GetNextOfType(profile ? profile->LockedGenerationRelics : none, variant))
                candidates.push_back(next);
    engine::Random& random = engine::Random::Global();
    // With a SchemeChance of 0.25, a roll of 0.1 keeps the scheme and 0.6 picks a candidate;
    // without candidates any roll keeps it.
    const DraggingRelicDescription* choice = relics->Scheme;
    if (random.NextDouble() >= relics->SchemeChance && !candidates.empty())
        choice = candidates[static_cast<size_t>(random.Range(0, static_cast<int>(candidates.size())))];
    // Weight, tag and found texts follow at once, as the base class reads them from the
    // description.
    SetDescription(choice);
    if (ResourceView* view = View())
        if (const auto* original = choice ? dynamic_cast<const engine::templates::Template*>(choice->View) : nullptr)
            view->UpdateRender(*original);
}

void RelicEntity::Dispose()
{
    // Cut first, so no docking can draw for an item whose view is going.
    m_Docking.Disconnect();
    m_IsDockingSubscribed = false;
    ResourceEntity::Dispose();
}

} // namespace durnhold
