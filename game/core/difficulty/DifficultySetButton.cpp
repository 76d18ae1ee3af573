/*
 * Ties a click on the button beside this component to the chosen profile. OnCreated subscribes to
 * that button, and each click reads the container afresh, so it changes whichever profile is
 * chosen at that moment.
 */
#include "game/core/difficulty/DifficultySetButton.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/core/log/Log.h"
#include "game/core/profile/ProfileEntityContainer.h"

namespace durnhold {

void DifficultySetButton::OnCreated()
{
    ChangeButton = Owner().GetComponent<engine::ui::Button>();
    if (engine::ui::Button* button = ChangeButton.Get())
        m_Click = button->OnClick.AddScoped([this] { OnClick(); });
    else
        Log::e("DifficultySetButton on \"" + Owner().Name() + "\": no button on its object, it cannot be clicked");
}

// The handler captures this, so it must not outlive the component.
void DifficultySetButton::OnDestroyed() { m_Click.Disconnect(); }

void DifficultySetButton::OnClick()
{
    if (!Container || !Container->ChooseEntity)
        return;
    Container->ChooseEntity->CurrentDifficulty = Difficulty;
}

} // namespace durnhold
