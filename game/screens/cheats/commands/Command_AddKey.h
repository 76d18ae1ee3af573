#pragma once
// Debug command: the chosen profile gains one key.
#include "engine/assets/Describable.h"
#include "engine/core/Component.h"

namespace engine {
class SceneManager;
}

namespace durnhold {

class ProfileEntityContainer;

class Command_AddKey final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(Command_AddKey)

    // The profile slots come from the active scene when the command runs; a container set here wins.
    void Inject(engine::SceneManager* scenes) { m_Scenes = scenes; }
    void SetProfileEntityContainer(ProfileEntityContainer* container) { _profileEntityContainer = container; }
    void AddKey();

    template <class V>
    void Describe(V&)
    {
    }

private:
    ProfileEntityContainer* Profiles() const;

    ProfileEntityContainer* _profileEntityContainer = nullptr;
    engine::SceneManager* m_Scenes = nullptr;
};

} // namespace durnhold
