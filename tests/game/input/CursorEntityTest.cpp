// The aim cursor: the stick's speed and bounds, the pointer, when the marker shows, and its looks.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/assets/AssetRegistry.h"
#include "engine/async/Scheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputCallbackContext.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "game/GameAssetTypes.h"
#include "game/core/camera/CameraEntity.h"
#include "game/core/time/TimeEntity.h"
#include "game/core/time/TimeSettings.h"
#include "game/input/cursor/CursorEntity.h"
#include "game/input/cursor/CursorSettings.h"
#include "game/input/interfaces/IAimInput.h"
#include "game/input/mode/InputModeUtil.h"
#include "tests/support/MobileSwitch.h"

using namespace durnhold;

namespace {

// Drives the aim cursor through a fake input and checks where its marker goes, when it shows and
// which look it wears. The fixture builds a camera and the project's cursor settings, and each
// frame advances time and tasks before raising one aim value. That value is read by input mode: a
// stick deflection that moves the marker over time in touch mode, or a pointer position in pixels
// with the mouse. Mode, screen size and time are global state, so they are reset around each test.
struct FakeAim : IAimInput {
    engine::Event<engine::Vec2> aim, push, pushEnd, alt, altEnd;
    engine::Event<engine::Vec2>& OnAimInput() override { return aim; }
    engine::Event<>& OnPrimaryPush() override { return none; }
    engine::Event<>& OnPrimaryRelease() override { return none; }
    engine::Event<>& OnAlternativePush() override { return none; }
    engine::Event<>& OnAlternativeRelease() override { return none; }
    // Shared by the four button events, which no test here raises.
    engine::Event<> none;
};

class CursorTest : public ::testing::Test {
protected:
    // Order matters: the camera exists before the entity wrapping it, the asset types are
    // registered before the settings are loaded, and the cursor comes last because it takes all of
    // them.
    void SetUp() override
    {
        engine::Time::Reset();
        InputModeUtil::Reset();
        engine::Screen::SetOverride(1920, 1080);
        camera = &scene.CreateObject("Main Camera").AddComponent<engine::Camera>();
        camera->IsMain = true;
        camera->SetOrthographicSize(5.0f);
        cameraEntity.emplace(camera);
        RegisterGameAssetTypes(assets);
        settings = assets.Load<CursorSettings>("Settings/CursorSettings");
        ASSERT_NE(settings, nullptr);
        cursor = std::make_unique<CursorEntity>(*cameraEntity, *settings, time, aim, &scene);
    }
    // The cursor goes first because it was built on the camera entity; the global overrides are
    // lifted after both are gone.
    void TearDown() override
    {
        cursor.reset();
        cameraEntity.reset();
        InputModeUtil::Reset();
        engine::Screen::ClearOverride();
        engine::Time::Reset();
    }
    static void ToTouchMode() { InputModeUtil::SwitchTo(InputMode::Touch); }
    // One frame of dt seconds with this aim value, the wait clock and the task poller going along.
    void Frame(engine::Vec2 value, float dt = 0.02f)
    {
        // Time moves before the aim is raised, so the stick's step uses this frame's length: a
        // full stick for 0.02 s moves the marker 500 * 0.02 = 10 pixels.
        engine::Time::BeginFrame(dt);
        engine::Time::AdvanceRealTime(dt);
        engine::async::Scheduler::Main().Update();
        aim.aim.Raise(value);
    }

    engine::Scene scene{"Game", 3};
    engine::Camera* camera = nullptr;
    // Optional because it can only be built once the camera has been created in the setup.
    std::optional<CameraEntity> cameraEntity;
    // Reads the project's own content folder, so these tests also depend on the cursor settings
    // and tags stored there.
    engine::assets::AssetRegistry assets{DURNHOLD_SOURCE_DIR "/content"};
    CursorSettings* settings = nullptr;
    TimeSettings timeSettings;
    TimeEntity time{timeSettings};
    FakeAim aim;
    std::unique_ptr<CursorEntity> cursor;
};

} // namespace

// The start is the middle of the overridden screen, 1920 / 2 = 960 and 1080 / 2 = 540. The
// marker's object already exists but is inactive, and the system pointer is hidden until the
// cursor is shut down.
TEST_F(CursorTest, StartsCentredWithItsLookHiddenAndThePointerHidden)
{
    EXPECT_EQ(cursor->CursorPosition(), (engine::Vec2{960.0f, 540.0f}));
    ASSERT_NE(cursor->CursorView(), nullptr);
    EXPECT_FALSE(cursor->IsVisible());
    EXPECT_FALSE(cursor->CursorView()->ActiveSelf());
    EXPECT_FALSE(engine::Screen::CursorVisible());
    cursor->Deinit([] {});
    EXPECT_TRUE(engine::Screen::CursorVisible()) << "the run's end gives the pointer back";
    const engine::Vec2 before = cursor->CursorPosition();
    Frame({500.0f, 500.0f});
    EXPECT_EQ(cursor->CursorPosition(), before) << "no aim reaches it after the end";
}

// On a phone the marker stays in a centred 16:9 band with margins of 27 and 20 pixels. For 2400 x
// 1080 the band is 1080 * 16 / 9 = 1920 wide and starts at (2400 - 1920) / 2 = 240, so x runs from
// 240 + 27 = 267 to 240 + 1920 - 27 = 2133. A desktop screen uses its full size without margins.
TEST_F(CursorTest, TheStickKeepsTheMarkerInsideTheScreenOrThePhonesBand)
{
    struct Case {
        bool mobile;
        int width, height;
        float minX, maxX, minY, maxY;
    } cases[] = {
        {true, 2400, 1080, 267, 2133, 20, 1060}, // wider than 16:9: a centred band, then the margins
        {true, 1920, 1080, 27, 1893, 20, 1060},  // exactly 16:9: the margins only
        {false, 1920, 1080, 0, 1920, 0, 1080},
    };
    ToTouchMode();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + (c.mobile ? " phone" : " desktop"));
        // Scoped to one iteration, so the platform switch of one row does not carry over to the
        // next.
        testsupport::MobileSwitch mobile(c.mobile);
        engine::Screen::SetOverride(c.width, c.height);
        // A hundred seconds at full stick would carry the marker tens of thousands of pixels, so
        // the position read afterwards is the limit itself.
        Frame({-1.0f, -1.0f}, 100.0f);
        EXPECT_EQ(cursor->CursorPosition(), (engine::Vec2{c.minX, c.minY}));
        Frame({1.0f, 1.0f}, 100.0f);
        EXPECT_EQ(cursor->CursorPosition(), (engine::Vec2{c.maxX, c.maxY}));
    }
}

TEST_F(CursorTest, OneSecondOfFullStickMovesFiveHundredPixelsAndAPauseStopsIt)
{
    ToTouchMode();
    // Fifty frames of 0.02 s make one second; 960 + 500 = 1460 is still inside the screen, so the
    // limits do not affect the result.
    for (int i = 0; i < 50; ++i)
        Frame({1.0f, 0.0f});
    EXPECT_NEAR(cursor->CursorPosition().x, 960.0f + 500.0f, 0.01f);
    EXPECT_EQ(cursor->GetAimDirection(), (engine::Vec2{1.0f, 0.0f}));
    engine::Time::SetTimeScale(0.0f);
    // The stick is still pushed, but a time scale of 0 makes the scaled frame length 0 and with it
    // the step.
    Frame({1.0f, 0.0f});
    EXPECT_NEAR(cursor->CursorPosition().x, 1460.0f, 0.01f) << "scaled time: no move while paused";
    EXPECT_EQ(cursor->GetCursorWorldPosition(), camera->ScreenToWorldPoint(cursor->CursorPosition()));
}

// Visibility needs both an aiming status and no pause. Each row checks the status alone, then adds
// the pause, which must hide the marker for the shown statuses too.
TEST_F(CursorTest, InPadModesTheMarkerShowsOnlyForAimingStatusesAndNotWhilePaused)
{
    struct Case {
        SpiderStatus status;
        bool shown;
    } cases[] = {
        {SpiderStatus::Waiting, false},     {SpiderStatus::Immobilized, true},     {SpiderStatus::Mobilized, true},
        {SpiderStatus::Docking, true},      {SpiderStatus::Undocking, true},       {SpiderStatus::WaitingInSpider, false},
        {SpiderStatus::CanDocking, true},
    };
    ToTouchMode();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.status));
        cursor->UpdateSpiderStatus(c.status);
        Frame({0.0f, 0.0f});
        EXPECT_EQ(cursor->IsVisible(), c.shown);
        EXPECT_EQ(cursor->CursorView()->ActiveSelf(), c.shown);
        cursor->OnPauseStateChanged(true);
        Frame({0.0f, 0.0f});
        EXPECT_FALSE(cursor->IsVisible()) << "hidden while paused";
        // Lifts the pause again, or the next row's first check would find the marker hidden
        // whatever its status.
        cursor->OnPauseStateChanged(false);
    }
    // A status outside the list changes nothing.
    cursor->UpdateSpiderStatus(SpiderStatus::Immobilized);
    // The value has no case of its own, so the marker stays shown as the preceding status left it.
    cursor->UpdateSpiderStatus(static_cast<SpiderStatus>(9));
    EXPECT_TRUE(cursor->IsVisible());
}

// Both a pause and the waiting status would hide the marker in touch mode; with the mouse neither
// does. The value raised is taken as the position itself, and the aim direction keeps its starting
// value of one unit to the right.
TEST_F(CursorTest, WithTheMouseTheMarkerFollowsThePointerAndShowsPausedOrNot)
{
    cursor->OnPauseStateChanged(true);
    cursor->UpdateSpiderStatus(SpiderStatus::Waiting);
    Frame({300.0f, 200.0f});
    EXPECT_TRUE(cursor->IsVisible());
    EXPECT_EQ(cursor->CursorPosition(), (engine::Vec2{300.0f, 200.0f}));
    EXPECT_EQ(cursor->GetAimDirection(), (engine::Vec2{1.0f, 0.0f})) << "the pointer leaves the aim direction alone";
}

// The flag trails the marker by 0.1 s in both directions. After showing, 0.05 s is too early, and
// 0.05 + 0.06 + 0.01 = 0.12 s is enough. After hiding, three frames make 0.06 s and the flag still
// stands; five more make 0.16 s and it is cleared.
TEST_F(CursorTest, TheInteractionFlagFollowsTheVisibilityATenthOfASecondLater)
{
    cursor->UpdateSpiderStatus(SpiderStatus::Mobilized);
    ToTouchMode(); // shows it
    ASSERT_TRUE(cursor->IsVisible());
    Frame({0.0f, 0.0f}, 0.05f);
    EXPECT_FALSE(cursor->IsOtherCursorInteractionLocked);
    Frame({0.0f, 0.0f}, 0.06f);
    Frame({0.0f, 0.0f}, 0.01f);
    EXPECT_TRUE(cursor->IsOtherCursorInteractionLocked);
    cursor->UpdateSpiderStatus(SpiderStatus::Waiting);
    for (int i = 0; i < 3; ++i)
        Frame({0.0f, 0.0f}, 0.02f);
    EXPECT_TRUE(cursor->IsOtherCursorInteractionLocked) << "still within the wait";
    for (int i = 0; i < 5; ++i)
        Frame({0.0f, 0.0f}, 0.02f);
    EXPECT_FALSE(cursor->IsOtherCursorInteractionLocked);
}

// Setting a world position moves the marker at once, and the stick then continues from there
// instead of from its earlier place.
TEST_F(CursorTest, TheSpidersPositionIsWhereTheNextStickMoveStarts)
{
    ToTouchMode();
    cursor->SetCursorWorldPosition({3.0f, 1.0f});
    // The given point is shifted 7 units to the left before projection, so world (3, 1) is shown
    // where (-4, 1) falls on the screen.
    const engine::Vec2 start = camera->WorldToScreenPoint(engine::Vec2{3.0f, 1.0f} - engine::Vec2{7.0f, 0.0f});
    EXPECT_EQ(cursor->CursorPosition(), start);
    Frame({0.5f, 0.0f});
    // Half a stick for one frame: 0.5 * 500 * 0.02 = 5 pixels.
    EXPECT_NEAR(cursor->CursorPosition().x, start.x + 5.0f, 0.01f);
    EXPECT_NEAR(cursor->CursorPosition().y, start.y, 0.01f);
}

// The pointer gives an absolute position, so the spider's position lasts only until the next aim
// value and adds no offset to it.
TEST_F(CursorTest, WithTheMouseTheNextPointerReplacesTheSpidersPosition)
{
    cursor->SetCursorWorldPosition({3.0f, 1.0f});
    Frame({100.0f, 50.0f});
    EXPECT_EQ(cursor->CursorPosition(), (engine::Vec2{100.0f, 50.0f}));
}

// Follows the marker's object through its changes: the starting look survives a reset, a look
// chosen by tag replaces it, and a reset then removes that one. The reset event is raised both
// times, whether or not a look was dropped.
TEST_F(CursorTest, SetChoosesALookOnceAndResetDropsIt)
{
    int resets = 0;
    cursor->OnReset.Add([&] { ++resets; });
    engine::SceneObject* first = cursor->CursorView();
    cursor->Reset();
    EXPECT_EQ(cursor->CursorView(), first) << "no look was chosen with Set: nothing to drop";
    EXPECT_EQ(resets, 1);

    CursorTag* aimTag = assets.Load<CursorTag>("Tags/Cursors/Aim");
    cursor->Set(aimTag);
    engine::SceneObject* chosen = cursor->CursorView();
    ASSERT_NE(chosen, nullptr);
    EXPECT_NE(chosen, first);
    EXPECT_TRUE(cursor->IsVisible());
    cursor->Set(aimTag);
    EXPECT_EQ(cursor->CursorView(), chosen) << "the same tag again changes nothing";

    // This tag is not among the loaded ones, so no look belongs to it; the current look is taken
    // away instead of being kept.
    CursorTag unknown;
    cursor->Set(&unknown);
    EXPECT_EQ(cursor->CursorView(), nullptr);
    EXPECT_FALSE(cursor->IsVisible());
    const engine::Vec2 before = cursor->CursorPosition();
    Frame({400.0f, 300.0f});
    EXPECT_EQ(cursor->CursorPosition(), before) << "without a look the aim is ignored";

    // After an unknown tag a known one can be set again, which gives the final reset a chosen look
    // to drop.
    cursor->Set(aimTag);
    cursor->Reset();
    EXPECT_EQ(cursor->CursorView(), nullptr);
    EXPECT_EQ(resets, 2);
}
