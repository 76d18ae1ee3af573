// The platform hooks that need windows: the overlay pause's registration lives and dies with its component,
// an overlay outside a run opens nothing, and the any-button window's text by language.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Label.h"
#include "game/core/platform/IOverlayProvider.h"
#include "game/core/platform/PlatformProvider.h"
#include "game/screens/console/AnyKeyWindowTextAdjuster.h"
#include "game/screens/console/PauseGameWhenControllerDisconnects.h"
#include "game/screens/console/PauseGameWhenOverlayOpens.h"
#include "game/ui/windows/WindowAsset.h"
#include "engine/input/InputSystem.h"
#include "tests/game/screens/ScreensFixture.h"

using namespace durnhold;

namespace {

class CountingOverlay final : public IOverlayProvider {
public:
    void RegisterOverlayCallback(const void* owner, OverlayCallback action) override { callbacks.emplace_back(owner, std::move(action)); }
    void UnregisterOverlayCallback(const void* owner) override
    {
        std::erase_if(callbacks, [&](const auto& e) { return e.first == owner; });
    }
    bool IsCallbackEnabled() const override { return true; }
    void EnableOverlayCallbackForDebugging() override {}
    void DisableOverlayCallbackForDebugging() override {}
    void TriggerCallbackForDebugging() override
    {
        // A callback may register or unregister while it runs, which would invalidate the loop's
        // iterators on the real list, so the loop walks a copy.
        auto copy = callbacks;
        for (auto& entry : copy)
            entry.second();
    }
    std::vector<std::pair<const void*, OverlayCallback>> callbacks;
};

class ConsoleHooksTest : public screenstest::ScreensTest {
protected:
    ConsoleHooksTest() { PlatformOverlay::ResetForTests(); }
    // Runs before the overlay member is destroyed, so the static slot does not keep a pointer to
    // it.
    ~ConsoleHooksTest() override { PlatformOverlay::ResetForTests(); }
    CountingOverlay overlay;
};

TEST_F(ConsoleHooksTest, TheOverlayPauseRegistersOnceTheProviderExistsAndLeavesWithItsComponent)
{
    WindowAsset options;
    options.id = "options";
    auto& object = Object("Pause");
    auto& pause = object.AddComponent<PauseGameWhenOverlayOpens>();
    pause._settingsWindowAsset = &options;
    // Without a provider the component stays enabled and goes on looking frame after frame, which
    // lets it start before the provider does.
    Frames(3);
    EXPECT_TRUE(pause.Enabled());
    EXPECT_FALSE(pause.IsRegistered());
    PlatformOverlay::SetupProvider(&overlay);
    Frames(2);
    // Two frames have passed and there is one entry: once registered, the component disables
    // itself and does not register again.
    EXPECT_EQ(overlay.callbacks.size(), 1u);
    EXPECT_FALSE(pause.Enabled());

    engine::ScopedCapture log;
    overlay.TriggerCallbackForDebugging(); // no run: the active scene is not "Game"
    EXPECT_EQ(log->Count("[Overlay] Overlay has opened. Check if game pause is needed."), 1u);
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);

    // The frame after this lets the destruction take effect. A callback left behind would be
    // called on a component that no longer exists.
    scene->Destroy(object);
    Frame();
    EXPECT_TRUE(overlay.callbacks.empty()) << "the callback goes with its component";
    overlay.TriggerCallbackForDebugging();
    EXPECT_EQ(log->Count("[Overlay] Overlay has opened. Check if game pause is needed."), 1u);
}

TEST_F(ConsoleHooksTest, AControllerRemovalOnlyIsAPauseReason)
{
    auto& hook = Object("Pad").AddComponent<PauseGameWhenControllerDisconnects>();
    // The input system here only supplies a pad to pass along; the changes are handed to the hook
    // directly.
    engine::input::InputSystem input;
    auto& pad = input.AddDevice(engine::input::DeviceLayout::Gamepad, "Pad");
    engine::ScopedCapture log;
    hook.OnDeviceChange(pad, engine::input::InputDeviceChange::Added);
    EXPECT_EQ(log->Count("Controller has disconnected. Check if game pause is needed."), 0u);
    hook.OnDeviceChange(pad, engine::input::InputDeviceChange::Removed);
    EXPECT_EQ(log->Count("Controller has disconnected. Check if game pause is needed."), 1u);
}

TEST_F(ConsoleHooksTest, TheAnyButtonTextIsWrittenInTheLanguage02sAfterItsWindowOpens)
{
    auto& adjuster = Object("Adjuster").AddComponent<AnyKeyWindowTextAdjuster>();
    engine::ScopedCapture log;
    // The scene has no windows yet, so the lookup fails and logs the full path it tried. The
    // objects built below must carry exactly those names in that nesting.
    adjuster.AdjustText();
    EXPECT_EQ(log->Count("[AnyKeyWindowTextAdjuster] Could not find text game object at path: "
                         "WindowsAggregator/pressAnyKey window/Panel/Text_PressAnyKey"),
              1u);

    engine::SceneObject& windows = Object("WindowsAggregator");
    engine::SceneObject& window = Object("pressAnyKey window", &windows);
    engine::SceneObject& panel = Object("Panel", &window);
    auto& label = Object("Text_PressAnyKey", &panel).AddComponent<engine::ui::Label>();
    label.SetText("pressAnyKey");
    // Another window's id leaves nothing pending; only "pressAnyKey" starts the delayed change.
    adjuster.OnWindowOpen("options", true);
    EXPECT_FALSE(adjuster.IsAdjustPending());
    adjuster.OnWindowOpen("pressAnyKey", false);
    // The delay is 0.2 s: 9 frames give 0.18 s with the text untouched, and two more make 0.22 s,
    // by which time it has been replaced.
    Frames(9); // 0.18 s
    EXPECT_EQ(label.Text(), "pressAnyKey");
    Frames(2);
    EXPECT_EQ(label.Text(), "Press any button");
    EXPECT_EQ(log->Count("[AnyKeyWindowTextAdjuster] Localized successfully."), 1u);
    EXPECT_FALSE(adjuster.IsAdjustPending());
}

} // namespace
