/*
 * Builds a lookup from block kind to Dust at creation, listens to the wall's destroy event while
 * enabled, and turns each listed block that breaks into a flight whose arrivals credit a profile.
 * Inject has to run before OnEnabled, because the world is read there to subscribe. The profiles
 * pointer is read later, at each broken block.
 */
#include "game/spider/dust/DustAdditive.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/PersistentCall.h"
#include "game/core/log/Log.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/spider/dust/DustMoving.h"
#include "game/wall/blocks/BlockEntity.h"
#include "game/wall/wall/WallEntity.h"
#include "game/wall/world/WorldEntity.h"

namespace durnhold {

void DustAdditive::OnCreated()
{
    for (std::size_t i = 0; i < Blocks.size(); ++i) {
        const BlockDust& entry = Blocks[i];
        const std::string field = "Blocks[" + std::to_string(i) + "]";
        // Skipping the entry keeps a null key out of the table, where it would match a block
        // without a description.
        if (!entry.Block) {
            Log::e("DustAdditive on \"" + Owner().Name() + "\": field '" + field + ".Block': missing, the entry pays nothing");
            continue;
        }
        if (!BlocksSwitch.emplace(entry.Block, entry.DustCount).second)
            Log::e("DustAdditive on \"" + Owner().Name() + "\": field '" + field + ".Block': " + entry.Block->AssetPath()
                   + " is listed already; the first entry counts");
    }
    // A path that resolves to nothing and an object without the component both leave m_Moving
    // empty; that is logged once here and tested again at each broken block.
    engine::SceneObject* object = DustMoving.empty() ? &Owner() : engine::ui::PersistentCall::Resolve(Owner(), DustMoving);
    m_Moving = object ? object->GetComponent<durnhold::DustMoving>() : nullptr;
    if (!m_Moving.Get())
        Log::e("DustAdditive on \"" + Owner().Name() + "\": field 'DustMoving': no DustMoving at \"" + DustMoving
               + "\"; broken blocks pay nothing");
}

void DustAdditive::OnEnabled()
{
    // Without a world or a wall nothing is subscribed, and no block pays until a later enable
    // finds both.
    WallEntity* wall = m_World ? m_World->Wall() : nullptr;
    if (wall)
        m_DestroyBlock = wall->OnDestroyBlock.AddScoped([this](BlockEntity& block) { OnDestroyBlock(block); });
}

void DustAdditive::OnDisabled() { m_DestroyBlock.Disconnect(); }

durnhold::DustMoving* DustAdditive::Moving() const { return m_Moving.Get(); }

int DustAdditive::DustFor(const BlockDescription* block, bool containsResource) const
{
    const auto found = BlocksSwitch.find(block);
    if (found == BlocksSwitch.end())
        return 0;
    // With the default coefficient, a kind worth 4 pays 20 when the block held loot and 4
    // otherwise.
    return found->second * (containsResource ? ResourceCoefficient : 1);
}

void DustAdditive::OnDestroyBlock(BlockEntity& block)
{
    // DustFor would give 0 for an unlisted kind, but leaving here also avoids starting a flight
    // for it.
    if (BlocksSwitch.find(block.Description()) == BlocksSwitch.end())
        return;
    const int count = DustFor(block.Description(), block.ContainsResource());
    durnhold::DustMoving* moving = Moving();
    if (!moving)
        return;
    const engine::Vec3Int cell = block.BlockPosition();
    // The local copy lets the lambda capture the pointer by value without this, so the container
    // must outlive every flight.
    ProfileEntityContainer* profiles = m_Profiles;
    // The credit reaches the project's profile slots, never this component: a particle may land after the
    // scene's objects have gone.
    moving->Flying({static_cast<float>(cell.x), static_cast<float>(cell.y), static_cast<float>(cell.z)}, count,
                   [profiles](int dust) { AddDust(profiles, dust); });
}

// ChooseEntity is read when a particle lands, so the credit goes to the profile chosen at that
// moment, not the one chosen when the block broke.
void DustAdditive::AddDust(ProfileEntityContainer* profiles, int count)
{
    if (!profiles || !profiles->ChooseEntity)
        return; // a run on a temporary profile earns nothing
    profiles->ChooseEntity->AdjustDust(count);
}

} // namespace durnhold
