/*
 * Forwards clicks on the button of its own object to the injected scene switcher, passing the
 * configured scene name and session flag. OnCreated looks up the button, connects it and unlocks
 * it.
 */
#include "game/core/scenes/LoadSceneButton.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/core/log/Log.h"
#include "game/core/scenes/LoadSceneEntity.h"

namespace durnhold {

void LoadSceneButton::OnCreated()
{
    Button = Owner().GetComponent<engine::ui::Button>();
    if (engine::ui::Button* button = Button.Get())
        m_Click = button->OnClick.AddScoped([this] { OnClick(); });
    else
        Log::e("LoadSceneButton on \"" + Owner().Name() + "\": no button on its object, it cannot be clicked");
    SetIsActive(true);
}

void LoadSceneButton::SetIsActive(bool active)
{
    // Kept apart from the button's interactable state, so OnClick and IsActive() work from the
    // flag even when no button was found.
    IsActiveCached = active;
    if (engine::ui::Button* button = Button.Get())
        button->SetInteractable(active);
}

void LoadSceneButton::OnClick()
{
    if (!IsActiveCached)
        return;
    if (!LoadScene) {
        Log::e("LoadSceneButton on \"" + Owner().Name() + "\": no scene switcher was given; " + loadingSceneName + " is not loaded");
        return;
    }
    LoadScene->LoadSceneAsync(loadingSceneName, isNeedInitSession);
}

} // namespace durnhold
