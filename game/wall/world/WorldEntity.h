#pragma once
// The run service that owns the world of one run: when the session starts it, it has the whole wall model
// generated for the chosen profile (a temporary one when none is chosen) and reports ready. The playfield
// that is built from the model joins it with the wall.
#include <memory>
#include <optional>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/core/session/SessionEntityBase.h"
#include "game/worldgen/metadata/WorldMetadata.h"

namespace durnhold {

class DungeonBranchEntity;
class ProfileEntity;
class ProfileEntityContainer;
class WorldDescription;

class WorldEntity : public SessionEntityBase {
public:
    WorldEntity(WorldDescription& worldDescription, ProfileEntityContainer& profileContainer);
    ~WorldEntity() override;

    void Init(Callback callBack) override;
    void Deinit(Callback callback) override;

    // The model of this run's wall; none until generation has finished.
    const WorldMetadata* Metadata() const { return m_Metadata ? &*m_Metadata : nullptr; }
    // The wall runtime writes broken blocks and opened rooms back into it.
    WorldMetadata* Metadata() { return m_Metadata ? &*m_Metadata : nullptr; }
    const WorldDescription& Description() const { return m_WorldDescription; }

    // The run's profile: the chosen one, else the temporary one the wall was generated for; none before that.
    ProfileEntity* Profile() const;
    // The cave branch the hero is in, as the current tier chose it; none outside the caves.
    DungeonBranchEntity* CurrentBranch() const;
    void SetCurrentBranch(DungeonBranchEntity* branch);

    // Raised when the wall cannot be generated: the run does not come up, and whoever started it can say so
    // instead of waiting.
    engine::Event<> OnGenerationFailed;

private:
    engine::async::Task<void> Generate(Callback callBack);

    WorldDescription& m_WorldDescription;
    ProfileEntityContainer& m_ProfileEntityContainer;
    std::optional<WorldMetadata> m_Metadata;
    std::shared_ptr<ProfileEntity> m_TemporaryProfile;
    engine::async::Task<void> m_Generation;
    engine::Ref<DungeonBranchEntity> m_CurrentBranch;
};

} // namespace durnhold
