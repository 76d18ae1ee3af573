// The debug commands, the debug menu's close and the cheat status text, in a bare scene with a stand-in overlay
// provider (no platform overlay exists on this build).
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "game/core/platform/IOverlayProvider.h"
#include "game/core/platform/PlatformProvider.h"
#include "game/core/settings/CheatsSettings.h"
#include "game/enemies/boss/BossDescription.h"
#include "game/screens/cheats/DebuggingInput.h"
#include "game/screens/cheats/RadialMenuCanvas.h"
#include "game/screens/cheats/ShowCheatStatus.h"
#include "game/screens/cheats/TriggerRadialMenu.h"
#include "game/screens/cheats/commands/Command_EnableOrDisableOverlayCallback.h"
#include "game/screens/cheats/commands/Command_FreeCombatUpdates.h"
#include "game/screens/cheats/commands/Command_SpawnHeadSwarmWave.h"
#include "game/screens/cheats/commands/Command_ToggleTimerReduction.h"
#include "game/screens/cheats/commands/Command_TriggerOverlayCallback.h"
#include "game/screens/cheats/commands/Command_TurnOffTutorial.h"
#include "engine/input/InputAction.h"
#include "tests/game/screens/ScreensFixture.h"

using namespace durnhold;

namespace {

class FakeOverlay final : public IOverlayProvider {
public:
    void RegisterOverlayCallback(const void* owner, OverlayCallback action) override { callbacks.emplace_back(owner, std::move(action)); }
    void UnregisterOverlayCallback(const void* owner) override
    {
        // The owner's address is the key: every entry it registered goes at once, and an unknown
        // owner removes nothing.
        std::erase_if(callbacks, [&](const auto& e) { return e.first == owner; });
    }
    bool IsCallbackEnabled() const override { return enabled; }
    void EnableOverlayCallbackForDebugging() override { enabled = true; }
    void DisableOverlayCallbackForDebugging() override { enabled = false; }
    void TriggerCallbackForDebugging() override
    {
        // Counted before the enabled test, so a trigger that reaches a switched-off provider still
        // shows here while no callback runs.
        ++triggers;
        if (enabled)
            for (auto& entry : callbacks)
                entry.second();
    }
    std::vector<std::pair<const void*, OverlayCallback>> callbacks;
    bool enabled = true;
    int triggers = 0;
};

class CheatCommandsTest : public screenstest::ScreensTest {
protected:
    CheatCommandsTest() { PlatformOverlay::ResetForTests(); }
    // This body runs before the overlay member is destroyed, so the static slot never keeps the
    // address of a dead provider. The value -1 is the one the timer command toggles back to,
    // meaning no override.
    ~CheatCommandsTest() override
    {
        PlatformOverlay::ResetForTests();
        BossDescription::overrideTimerSeconds = -1;
    }
    FakeOverlay overlay;
};

TEST_F(CheatCommandsTest, OverlayTriggersWithinHalfASecondAreIgnored)
{
    auto& menuRoot = Object("Debug");
    auto& menu = menuRoot.AddComponent<TriggerRadialMenu>();
    auto& canvas = menuRoot.AddComponent<engine::ui::CanvasGroup>();
    menuRoot.AddComponent<RadialMenuCanvas>();
    engine::SceneObject& radial = Object("radial-menu", &menuRoot);
    // The command sits under the very object that closing the menu switches off. The later calls
    // still work because the test calls the method directly.
    auto& trigger = Object("Trigger", &radial).AddComponent<Command_TriggerOverlayCallback>();
    int opened = 0;
    overlay.RegisterOverlayCallback(this, [&] { ++opened; });
    Frame();

    engine::ScopedCapture log;
    // Only one frame, 0.02 s, has passed. No trigger came before, yet the call is ignored, so the
    // start of the process counts like an earlier trigger.
    trigger.TriggerOverlayCallback(); // in the first half second of the process
    EXPECT_EQ(log->Count("[Command] No overlay provider is present."), 0u) << "ignored before the provider test";
    Frames(30); // 0.62 s
    trigger.TriggerOverlayCallback();
    EXPECT_EQ(log->Count("[Command] No overlay provider is present."), 1u);
    PlatformOverlay::SetupProvider(&overlay);
    trigger.TriggerOverlayCallback(); // a missing provider remembered no time
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(log->Count("[Command] Triggering overlay callback for debugging."), 1u);
    EXPECT_FALSE(radial.ActiveSelf()) << "the debug menu closes first";
    EXPECT_EQ(canvas.Alpha, 0.0f);
    EXPECT_FALSE(canvas.Interactable);
    EXPECT_FALSE(menu.IsOpen());
    Frames(24); // 0.48 s later
    trigger.TriggerOverlayCallback();
    EXPECT_EQ(opened, 1) << "a second trigger within 0.5 s is ignored";
    // The ignored call at 0.48 s did not restart the wait: 26 frames after the accepted one, at
    // 0.52 s, the command works again.
    Frames(2);
    trigger.TriggerOverlayCallback();
    EXPECT_EQ(opened, 2);
    overlay.enabled = false;
    Frames(30);
    trigger.TriggerOverlayCallback();
    // Three calls reached the provider: the first after it was installed, the one at 0.52 s and
    // this one. The call at 0.48 s was stopped in the command.
    EXPECT_EQ(overlay.triggers, 3);
    EXPECT_EQ(opened, 2) << "a switched-off provider calls nobody";
}

TEST_F(CheatCommandsTest, TheOverlaySwitchCommandsLogAndSwitch)
{
    auto& command = Object("Overlay").AddComponent<Command_EnableOrDisableOverlayCallback>();
    engine::ScopedCapture log;
    // With no provider this only logs its absence. That is why two disable calls leave a single
    // "Disabling" line in the count below.
    command.DisableOverlayCallback();
    EXPECT_EQ(log->Count("[Command] No overlay provider is present."), 1u);
    PlatformOverlay::SetupProvider(&overlay);
    command.DisableOverlayCallback();
    EXPECT_FALSE(overlay.enabled);
    command.EnableOverlayCallback();
    EXPECT_TRUE(overlay.enabled);
    EXPECT_EQ(log->Count("[Command] Disabling overlay callback for debugging."), 1u);
    EXPECT_EQ(log->Count("[Command] Enabling overlay callback for debugging."), 1u);
}

TEST_F(CheatCommandsTest, TheStatusTextFollowsTheSwitchesAndIsRebuiltOnlyOnAChange)
{
    CheatsSettings settings;
    auto& object = Object("Status");
    auto& label = object.AddComponent<engine::ui::Label>();
    auto& status = object.AddComponent<ShowCheatStatus>();
    status.cheatsSettings = &settings;
    // Three frames and one rebuild: the text is written once and then left alone while no value
    // differs.
    Frames(3);
    EXPECT_EQ(label.Text(), "Free combat updates: False\nTurn off tutorials: False\nOverlay callback: False\n"
                            "Boss timer override: -1\nSpawn wave with Headswarms: False\n");
    EXPECT_EQ(status.Rebuilds(), 1) << "unchanged switches leave the text alone";

    auto& commands = Object("Commands");
    auto& free = commands.AddComponent<Command_FreeCombatUpdates>();
    auto& tutorial = commands.AddComponent<Command_TurnOffTutorial>();
    auto& swarm = commands.AddComponent<Command_SpawnHeadSwarmWave>();
    auto& timer = commands.AddComponent<Command_ToggleTimerReduction>();
    // The timer command is not in this chain, because its override is a static of BossDescription
    // and not a field of the settings.
    free.cheatsSettings = tutorial.cheatsSettings = swarm.cheatsSettings = &settings;
    free.FreeForSale();
    tutorial.TurnOffTutorial();
    swarm.ToggleSpawnHeadSwarmWave();
    timer.Toggle();
    PlatformOverlay::SetupProvider(&overlay);
    Frames(2);
    EXPECT_EQ(label.Text(), "Free combat updates: True\nTurn off tutorials: True\nOverlay callback: True\n"
                            "Boss timer override: 30\nSpawn wave with Headswarms: True\n");
    // Five values changed between two frames, yet the text was rebuilt once: changes are gathered
    // per frame, not per switch.
    EXPECT_EQ(status.Rebuilds(), 2);
    // Each of these commands is a toggle, so a second call takes the value back: the override from
    // 30 to -1, the free updates from true to false.
    timer.Toggle();
    free.FreeForSale();
    EXPECT_EQ(BossDescription::overrideTimerSeconds, -1);
    EXPECT_FALSE(settings.freeForSaleAtRuntime);
    Frame();
    EXPECT_EQ(status.Rebuilds(), 3);
}

TEST_F(CheatCommandsTest, TheDebugInputHasItsTwoPadActionsAndTheMenuNeverOpens)
{
    DebuggingInput input;
    EXPECT_EQ(input.Debugging().OpenRadialMenu().Bindings().at(0).EffectivePath(), "<Gamepad>/leftStickPress");
    EXPECT_EQ(input.Debugging().OpenPerformanceOverlay().Bindings().at(0).EffectivePath(), "<Gamepad>/rightStickPress");
    // Pins the number of actions, so one added to the debug input has to be added here as well.
    EXPECT_EQ(input.Actions().size(), 2u);
    auto& menu = Object("Debug").AddComponent<TriggerRadialMenu>();
    Frame();
    EXPECT_FALSE(menu.ShouldToggle());
}

} // namespace
