#pragma once
// The profile slots as the active scene's container serves them, for the debug commands that live under the
// porting root: taken when a command runs, so the boot scene does not make the slots before the menu asks.
namespace engine {
class SceneManager;
}

namespace durnhold {

class ProfileEntityContainer;

ProfileEntityContainer* ActiveSceneProfiles(engine::SceneManager* scenes);

} // namespace durnhold
