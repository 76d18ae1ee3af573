#pragma once
// Pays Dust for the blocks of the run's wall: every destroyed block of a kind in the table pays that kind's
// amount, ResourceCoefficient times as much when it held loot, as particles flying to the hero, each credited
// to the chosen profile on arrival. Without a chosen profile the Dust is lost.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedConnection.h"
#include "game/worldgen/settings/BlockDescription.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/wall/world/WorldEntity.h"

namespace durnhold {

class BlockEntity;
class DustMoving;

class DustAdditive final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(DustAdditive)

    struct BlockDust {
        BlockDescription* Block = nullptr;
        int DustCount = 0;

        template <class V>
        void Describe(V& v)
        {
            v("Block", Block);
            v("DustCount", DustCount);
        }
    };

    std::vector<BlockDust> Blocks; // the Dust table, one entry per block kind
    int ResourceCoefficient = 5;   // multiplier for a block that held loot
    std::string DustMoving;        // path to the object with the flight component; empty: this object

    template <class V>
    void Describe(V& v)
    {
        v("Blocks", Blocks);
        v("ResourceCoefficient", ResourceCoefficient);
        v("DustMoving", DustMoving);
    }

    void Inject(WorldEntity* world, ProfileEntityContainer* profiles)
    {
        m_World = world;
        m_Profiles = profiles;
    }

    // The wall's block-destroyed handler.
    void OnDestroyBlock(BlockEntity& block);
    // The Dust a block of that kind pays; 0 for a kind not in the table.
    int DustFor(const BlockDescription* block, bool containsResource) const;
    // The credit of one particle.
    void AddDustInternal(int count) { AddDust(m_Profiles, count); }
    static void AddDust(ProfileEntityContainer* profiles, int count);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    durnhold::DustMoving* Moving() const;

    WorldEntity* m_World = nullptr;
    ProfileEntityContainer* m_Profiles = nullptr;
    std::unordered_map<const BlockDescription*, int> BlocksSwitch;
    engine::Ref<durnhold::DustMoving> m_Moving;
    engine::ScopedConnection m_DestroyBlock;
};

} // namespace durnhold
