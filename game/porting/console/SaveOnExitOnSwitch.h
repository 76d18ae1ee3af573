#pragma once
// Saves every profile when the console closes the game. The console's exit notice does not exist on this
// build, so nothing calls SaveProfiles here.
#include "engine/assets/Describable.h"
#include "game/core/singletons/SingletonBehaviour.h"

namespace engine {
class SceneManager;
}

namespace durnhold {

class ProfileEntityContainer;

class SaveOnExitOnSwitch final : public SingletonBehaviour<SaveOnExitOnSwitch>, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(SaveOnExitOnSwitch)

    // The profile slots come from the active scene when it saves (the boot scene must not make them early);
    // a container set here wins.
    void Inject(engine::SceneManager* scenes) { m_Scenes = scenes; }
    void SetProfileEntityContainer(ProfileEntityContainer* container) { _profileEntityContainer = container; }
    void SaveProfiles();

    template <class V>
    void Describe(V&)
    {
    }

protected:
    bool DestroyOnLoad() const override { return true; }

private:
    ProfileEntityContainer* _profileEntityContainer = nullptr;
    engine::SceneManager* m_Scenes = nullptr;
};

} // namespace durnhold
