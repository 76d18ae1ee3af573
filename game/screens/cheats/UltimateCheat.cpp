#include "game/screens/cheats/UltimateCheat.h"

#include <SDL2/SDL_scancode.h>

#include "engine/input/InputSystem.h"
#include "engine/scene/Scene.h"
#include "game/core/time/TimeEntity.h"
#include "game/enemies/FoeEntity.h"
#include "game/screens/cheats/CheatsGate.h"
#include "game/spider/machine/SpiderEntity.h"
#include "game/units/health/HealthEntity.h"

namespace durnhold {

void UltimateCheat::OnStarted()
{
    if (!CheatsGate::IsEnabled())
        OwnerScene().Destroy(*this);
}

void UltimateCheat::Toggle()
{
    const bool on = !m_State;
    if (Foe)
        Foe->SetSkipWaves(on);
    if (Spider) {
        Spider->SetSpeedByCheats(on ? SpeedBonus : -SpeedBonus);
        // The health that takes damage now: the shield while it lives, else the hull. Switching off later
        // reaches whichever is current then, so a hull made immortal keeps it when the shield fell between.
        if (HealthEntity* health = Spider->Health())
            health->SetImmortal(on);
    }
    m_State = on;
}

void UltimateCheat::OnUpdate()
{
    if (IsDestroyed())
        return;
    auto& input = engine::input::InputSystem::Main();
    if (input.KeyWentDown(SDL_SCANCODE_F8))
        Toggle();
    if (input.KeyWentDown(SDL_SCANCODE_F7) && Time)
        Time->NextNight();
}

} // namespace durnhold
