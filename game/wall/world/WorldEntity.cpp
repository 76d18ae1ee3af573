#include "game/wall/world/WorldEntity.h"

#include <exception>

#include "game/core/log/Log.h"
#include "game/core/profile/ProfileEntity.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/wall/branches/DungeonBranchEntity.h"
#include "game/worldgen/generation/WorldGenerator.h"
#include "game/worldgen/settings/WorldDescription.h"

namespace durnhold {

WorldEntity::WorldEntity(WorldDescription& worldDescription, ProfileEntityContainer& profileContainer)
    : m_WorldDescription(worldDescription), m_ProfileEntityContainer(profileContainer)
{
}

WorldEntity::~WorldEntity() = default;

DungeonBranchEntity* WorldEntity::CurrentBranch() const { return m_CurrentBranch.Get(); }
void WorldEntity::SetCurrentBranch(DungeonBranchEntity* branch) { m_CurrentBranch = branch; }

ProfileEntity* WorldEntity::Profile() const
{
    if (ProfileEntity* chosen = m_ProfileEntityContainer.ChooseEntity.get())
        return chosen;
    return m_TemporaryProfile.get();
}

void WorldEntity::Init(Callback callBack) { m_Generation = Generate(std::move(callBack)); }

engine::async::Task<void> WorldEntity::Generate(Callback callBack)
{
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
    SessionEntityBase::Init(std::move(callBack));
}

void WorldEntity::Deinit(Callback callback)
{
    m_Metadata.reset();
    SessionEntityBase::Deinit(std::move(callback));
}

} // namespace durnhold
