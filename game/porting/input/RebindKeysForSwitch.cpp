/*
 * Swaps face-button bindings in two passes: Rebind reads the effective path of each binding and
 * lists the moves, then applies them as overrides. RebindIfNecessary decides whether to do so by
 * comparing the wanted layout with the one read back from "Cancel", so no layout state is kept
 * here.
 */
#include "game/porting/input/RebindKeysForSwitch.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input/IInputActionCollection.h"
#include "engine/input/InputAction.h"
#include "game/porting/input/PortingLogs.h"

namespace durnhold {
namespace {
// Each pair stands in both directions, so a second swap brings a path back to where it was. Paths
// are compared as whole strings; a binding written in another form is left alone.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> Swaps{{
    {"<Gamepad>/buttonSouth", "<Gamepad>/buttonEast"},
    {"<Gamepad>/buttonEast", "<Gamepad>/buttonSouth"},
    {"<Gamepad>/buttonNorth", "<Gamepad>/buttonWest"},
    {"<Gamepad>/buttonWest", "<Gamepad>/buttonNorth"},
}};

// Gives an empty string when the action is missing or has no bindings, so the log line shows []
// for it.
std::string FirstPath(const engine::input::IInputActionCollection& actions, std::string_view name)
{
    const engine::input::InputAction* action = actions.FindAction(name);
    if (!action || action->Bindings().empty())
        return {};
    return action->Bindings().front().EffectivePath();
}
} // namespace

bool RebindKeysForSwitch::IsUsingSwitchLayout(const engine::input::IInputActionCollection& actions)
{
    const engine::input::InputAction* cancel = actions.FindAction("Cancel");
    if (!cancel)
        return false;
    for (const auto& binding : cancel->Bindings())
        if (binding.EffectivePath() == "<Gamepad>/buttonSouth")
            return true;
    return false;
}

void RebindKeysForSwitch::RebindIfNecessary(engine::input::IInputActionCollection& actions, bool isSwitchController)
{
    // IsUsingSwitchLayout also answers false for a missing "Cancel"; without this test a Switch
    // pad would swap such a set on every call.
    if (!actions.FindAction("Cancel"))
        return;
    // With "Cancel" on east alone and a Switch pad, true differs from false and the swap runs;
    // "Cancel" is then on south, so the next call compares true with true and does nothing.
    if (isSwitchController != IsUsingSwitchLayout(actions))
        Rebind(actions);
}

void RebindKeysForSwitch::Rebind(engine::input::IInputActionCollection& actions)
{
    PortingLogs::LogDebug_Input("[PORTING] Rebinding AB and XY.");
    // Every move is decided first, so no binding is moved twice by a later list.
    struct Move {
        engine::input::InputAction* action;
        size_t binding;
        std::string_view to;
    };
    std::vector<Move> moves;
    for (engine::input::InputAction* action : actions.Actions())
        for (size_t i = 0; i < action->Bindings().size(); ++i) {
            const std::string path = action->Bindings()[i].EffectivePath();
            for (const auto& [from, to] : Swaps)
                if (path == from) {
                    moves.push_back({action, i, to});
                    break;
                }
        }
    for (const Move& move : moves)
        move.action->ApplyBindingOverride(move.binding, move.to);
    // Read after the overrides are applied, so the line reports the new paths, for the first
    // binding of each action only.
    PortingLogs::LogDebug_Input("[PORTING] Cancel is now on [" + FirstPath(actions, "Cancel") + "] and confirm on [" +
                                FirstPath(actions, "ConfirmChoice") + "].");
}

} // namespace durnhold
