#pragma once
// Debug command: the chosen profile gains 100000 Dust.
#include "engine/assets/Describable.h"
#include "engine/core/Component.h"

namespace engine {
class SceneManager;
}

namespace durnhold {

class ProfileEntityContainer;

class Command_AddDust final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(Command_AddDust)

    // The profile slots come from the active scene when the command runs; a container set here wins.
    void Inject(engine::SceneManager* scenes) { m_Scenes = scenes; }
    void SetProfileEntityContainer(ProfileEntityContainer* container) { _profileEntityContainer = container; }
    void AddDust_100000();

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
