#pragma once
// Debug command: the chosen profile holds every listed profile-only relic from now on, and each listed relic
// counts as found once more for the statistics.
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"

namespace engine {
class SceneManager;
}

namespace durnhold {

class DraggingRelicDescription;
class ProfileEntityContainer;

class Command_UnlockRelics final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(Command_UnlockRelics)

    std::vector<DraggingRelicDescription*> draggingRelicDescriptions;

    // The profile slots come from the active scene when the command runs; a container set here wins.
    void Inject(engine::SceneManager* scenes) { m_Scenes = scenes; }
    void SetProfileEntityContainer(ProfileEntityContainer* container) { _profileEntityContainer = container; }
    void UnlockRelics();

    template <class V>
    void Describe(V& v)
    {
        v("draggingRelicDescriptions", draggingRelicDescriptions);
    }

private:
    ProfileEntityContainer* Profiles() const;

    ProfileEntityContainer* _profileEntityContainer = nullptr;
    engine::SceneManager* m_Scenes = nullptr;
};

} // namespace durnhold
