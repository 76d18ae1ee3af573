// The Switch pads' face-button swap: on under the Switch mode, back under any other, idle otherwise.
#include <string>

#include "engine/input/InputAction.h"
#include "engine/log/Log.h"
#include "game/input/gameplay/PlayerInputSystemHandler.h"
#include "game/input/navigation/NavigationInputSystemHandler.h"
#include "tests/game/input/InputTestSupport.h"

using namespace durnhold;

namespace {
std::string PadPath(PlayerInput& input, const char* action)
{
    for (const auto& binding : input.FindAction(action)->Bindings())
        if (binding.EffectivePath().find("<Gamepad>") != std::string::npos)
            return binding.EffectivePath();
    return {};
}
} // namespace

class RebindKeysForSwitchTest : public durnhold::testing::InputTest {};

TEST_F(RebindKeysForSwitchTest, TheFaceButtonsTradePlacesOnlyUnderTheSwitchMode)
{
    PlayerInputSystemHandler dispatcher;
    PlayerInput& input = dispatcher.InternalInput();
    struct Case {
        InputMode mode;
        const char* take;     // south by default
        const char* shop;     // north by default
        const char* interact; // west by default
        int lines;
    } cases[] = {
        {InputMode::Touch, "<Gamepad>/buttonSouth", "<Gamepad>/buttonNorth", "<Gamepad>/buttonWest", 0},
        {InputMode::SwitchController, "<Gamepad>/buttonEast", "<Gamepad>/buttonWest", "<Gamepad>/buttonNorth", 1},
        {InputMode::SwitchController, "<Gamepad>/buttonEast", "<Gamepad>/buttonWest", "<Gamepad>/buttonNorth", 0},
        {InputMode::XBoxController, "<Gamepad>/buttonSouth", "<Gamepad>/buttonNorth", "<Gamepad>/buttonWest", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        engine::ScopedCapture log;
        InputModeUtil::SwitchTo(c.mode);
        EXPECT_EQ(PadPath(input, "Take"), c.take);
        EXPECT_EQ(PadPath(input, "ShopOpening"), c.shop);
        EXPECT_EQ(PadPath(input, "Interact"), c.interact);
        EXPECT_EQ(log->Count("[PORTING] Rebinding AB and XY."), static_cast<size_t>(c.lines));
        EXPECT_EQ(log->Count("[PORTING] Rebinding 'PlayerInputSystemHandler'."), 0u) << "the porting input log is off";
    }
}
