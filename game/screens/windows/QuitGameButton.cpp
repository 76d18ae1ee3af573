#include "game/screens/windows/QuitGameButton.h"

#include "engine/app/Application.h"
#include "game/core/profile/ProfileEntityContainer.h"

namespace durnhold {

void QuitGameButton::OnButtonClickInternal()
{
    // The quitting notice saves again and waits for the writes, so nothing is lost to the process ending.
    if (Profiles)
        Profiles->SaveProfiles();
    if (engine::Application* app = engine::Application::Current())
        app->Quit();
}

} // namespace durnhold
