#include "game/porting/input/RebindKeysForSwitch.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/input/IInputActionCollection.h"
#include "engine/input/InputAction.h"
#include "game/core/log/Log.h"

namespace durnhold {
namespace {
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> Swaps{{
    {"<Gamepad>/buttonSouth", "<Gamepad>/buttonEast"},
    {"<Gamepad>/buttonEast", "<Gamepad>/buttonSouth"},
    {"<Gamepad>/buttonWest", "<Gamepad>/buttonNorth"},
    {"<Gamepad>/buttonNorth", "<Gamepad>/buttonWest"},
}};
} // namespace

void RebindKeysForSwitch::RebindIfNecessary(engine::input::IInputActionCollection& input, bool isSwitchController)
{
    const engine::input::InputAction* cancel = input.FindAction("Cancel");
    if (!cancel)
        return;
    bool hasSouth = false;
    for (const auto& binding : cancel->Bindings())
        hasSouth = hasSouth || binding.EffectivePath() == "<Gamepad>/buttonSouth";
    if (isSwitchController == hasSouth)
        return;
    for (engine::input::InputAction* action : input.Actions())
        for (size_t i = 0; i < action->Bindings().size(); ++i) {
            const std::string path = action->Bindings()[i].EffectivePath();
            for (const auto& [from, to] : Swaps)
                if (path == from) {
                    action->ApplyBindingOverride(i, to);
                    break;
                }
        }
    Log::i("[PORTING] Rebinding AB and XY.");
}

} // namespace durnhold
