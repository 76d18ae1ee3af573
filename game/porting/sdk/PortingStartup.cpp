#include "game/porting/sdk/PortingStartup.h"

#include "engine/scene/SceneManager.h"
#include "game/core/preferences/PreferencesDefaultStrategy.h"
#include "game/porting/sdk/DefaultOverlayProvider.h"

namespace durnhold {

void PortingStartup::Install(engine::SceneManager& scenes)
{
    if (s_HasRun || s_Scenes == &scenes)
        return;
    s_Scenes = &scenes;
    engine::SceneManager* target = &scenes;
    s_Connection = scenes.OnSceneLoaded
                       .Add([target](engine::Scene&) {
                           // A handler left behind by an earlier Install (or a test reset) does nothing.
                           if (s_HasRun || s_Scenes != target)
                               return;
                           s_HasRun = true;
                           target->OnSceneLoaded.Remove(engine::EventConnection{s_Connection});
                           s_Connection = 0;
                           PreferencesDefaultStrategy::Init();
                           DefaultOverlayProvider::Init(*target);
                       })
                       .id;
}

void PortingStartup::ResetForTests()
{
    // The scene manager may be gone already: forget it without touching it.
    s_Scenes = nullptr;
    s_Connection = 0;
    s_HasRun = false;
}

} // namespace durnhold
