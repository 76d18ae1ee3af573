/*
 * Checks the cheat gate once at start, then polls the key each update.
 */
#include "game/screens/cheats/DustCheat.h"

#include <SDL2/SDL_scancode.h>

#include "engine/input/InputSystem.h"
#include "engine/scene/Scene.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/screens/cheats/CheatsGate.h"

namespace durnhold {

void DustCheat::OnStarted()
{
    if (!CheatsGate::IsEnabled())
        OwnerScene().Destroy(*this);
}

void DustCheat::OnUpdate()
{
    // OnStarted may already have destroyed the component, and an update after that must not pay
    // out.
    if (IsDestroyed() || !engine::input::InputSystem::Main().KeyWentDown(SDL_SCANCODE_F10))
        return;
    // Without a chosen profile the press does nothing.
    if (Container && Container->ChooseEntity)
        Container->ChooseEntity->AdjustDust(DustPerPress);
}

} // namespace durnhold
