/*
 * Checks how the gameplay input dispatcher turns presses, sticks and touches into events, and when
 * locks, pauses and the phone setting hold them back. Presses raise their events during the input
 * Update, while the per-frame aim and move values and the phone stick's pushes come from Tick, so
 * the tests choose between a bare Update, a Tap and a Frame according to which path they exercise.
 * A recorder attached to the dispatcher writes each event as a line of text, and taking the record
 * empties it for the next step. Pauses are keyed by the owner's address, and the dispatcher's own
 * address stands for the tutorial.
 */
#include <algorithm>
#include <memory>
#include <optional>

#include "engine/input/OnScreenStick.h"
#include "game/core/time/TimeEntity.h"
#include "game/core/time/TimeSettings.h"
#include "game/input/gameplay/PlayerInputSystemHandler.h"
#include "game/input/navigation/NavigationInputSystemHandler.h"
#include "game/porting/mobile/AttachPlayerToSpiderButton.h"
#include "game/porting/mobile/DetachPlayerFromSpiderButton.h"
#include "game/porting/mobile/DockingButton.h"
#include "game/porting/mobile/HeroDashButton.h"
#include "game/porting/mobile/MobilePlatform.h"
#include "game/porting/mobile/OpenConstructionWindowButton.h"
#include "game/porting/mobile/ShopOpeningButton.h"
#include "game/porting/mobile/UndockingButton.h"
#include "game/porting/mobile/WeaponSwitchButton.h"
#include "tests/game/input/DispatcherRecorder.h"
#include "tests/game/input/InputTestSupport.h"
#include "tests/support/MobileSwitch.h"

using namespace durnhold;
using durnhold::testing::DispatcherRecorder;

namespace {

class DispatcherTest : public durnhold::testing::InputTest {
protected:
    // The phone switch is set before the dispatcher is built, and the recorder is attached last,
    // after a first Update, so nothing raised during set-up ends up in a test's record.
    void SetUp() override
    {
        InputTest::SetUp();
        // These tests drive the phone build; the desktop answer has a test of its own.
        mobile.emplace(true);
        time.Start(); // the run's clock is going
        dispatcher = std::make_unique<PlayerInputSystemHandler>();
        dispatcher->Inject(time);
        Update();
        rec.Attach(*dispatcher);
    }
    // Left to member order, the phone switch and the recorder would be destroyed before the
    // dispatcher, as both are declared after it. The explicit resets end the dispatcher first,
    // while the phone setting still holds.
    void TearDown() override
    {
        dispatcher.reset();
        mobile.reset();
        InputTest::TearDown();
    }
    // One frame as the loop runs it: input first, then the tick.
    void Frame()
    {
        Update();
        dispatcher->Tick();
    }
    // What one press and release of a control raises.
    std::vector<std::string> TapEvents(const char* path)
    {
        // Drops what earlier steps left behind. Tap runs two Updates and no Tick, so the result
        // holds what the input callbacks raise and none of the per-frame events.
        rec.Take();
        Tap(path);
        return rec.Take();
    }

    // Must be declared before time, which is constructed from it. Its address also serves the
    // tests as an ordinary pause owner.
    TimeSettings settings;
    TimeEntity time{settings};
    std::unique_ptr<PlayerInputSystemHandler> dispatcher;
    DispatcherRecorder rec;
    // Optional so that a test can change the platform midway: emplace ends the old switch before
    // it constructs the new one.
    std::optional<testsupport::MobileSwitch> mobile;
};

// Looks for one line instead of comparing the whole record, because a control often drives several
// actions. Space, for example, raises both Take and Skip.
bool Contains(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

} // namespace

// Each row is tapped three times: free, locked and free again. The first tap proves that the path
// really raises the event, without which the locked check would pass for a mistyped row. Ability
// numbers do not follow the keys: key 6 fires ability 4, key 4 fires 5 and key 5 fires 6.
TEST_F(DispatcherTest, APressUnderItsNamedLockDoesNotReachItsInterface)
{
    struct Case {
        const char* lock;
        const char* path;
        const char* event;
    } cases[] = {
        {"Spider_ShopOpening", "<Keyboard>/f", "ShopOpening"},
        {"Resources_Take", "<Keyboard>/space", "Take"},
        {"Resources_Drop", "<Keyboard>/q", "Drop"},
        {"Turret_Shoot", "<Mouse>/leftButton", "ShootStart"},
        {"Turret_Shoot", "<Mouse>/leftButton", "ShootFinish"},
        {"Turret_SwitchNext", "<Keyboard>/x", "SwitchTurret 1"},
        {"Turret_SwitchPrev", "<Gamepad>/dpad/left", "SwitchTurret -1"},
        {"Turret_SwitchTurretWindow", "<Keyboard>/leftCtrl", "SwitchTurretWindow open"},
        {"Turret_SwitchTurretWindow", "<Gamepad>/leftShoulder", "SwitchTurretWindow close"},
        {"Spider_Docking", "<Keyboard>/r", "Docking"},
        {"Spider_Docking", "<Gamepad>/buttonEast", "Undocking"},
        {"Spider_PlayerAttaching", "<Keyboard>/e", "PlayerAttaching"},
        {"Spider_PlayerDeattaching", "<Gamepad>/buttonWest", "PlayerDeattaching"},
        {"ShopAbilities_DashUp", "<Keyboard>/2", "AbilityShot 2"},
        {"ShopAbilities_DashDown", "<Keyboard>/3", "AbilityShot 3"},
        {"ShopAbilities_ShockWave", "<Keyboard>/6", "AbilityShot 4"},
        {"ShopAbilities_Scanner", "<Keyboard>/4", "AbilityShot 5"},
        {"ShopAbilities_TeslaCoil", "<Keyboard>/5", "AbilityShot 6"},
        {"RelicAbilities_HeroDash", "<Keyboard>/leftShift", "RelicInput 0"},
        {"Construction_Build", "<Keyboard>/b", "Build"},
        {"Construction_Build", "<Gamepad>/leftTrigger", "BuildClose"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lock) + " " + c.path);
        EXPECT_TRUE(Contains(TapEvents(c.path), c.event));
        dispatcher->LockByName(c.lock);
        EXPECT_FALSE(Contains(TapEvents(c.path), c.event));
        dispatcher->UnlockByName(c.lock);
        EXPECT_TRUE(Contains(TapEvents(c.path), c.event)) << "dropped, not queued: the next press passes";
    }
}

TEST_F(DispatcherTest, SomeLockNamesStopNothingAndOneStopsBothDockingAndUndocking)
{
    // These three names are accepted and counted among the locked ones, yet the matching presses
    // below still arrive.
    dispatcher->LockByName("ShopAbilities_RocketAbility");
    dispatcher->LockByName("Interaction_Interact");
    dispatcher->LockByName("Targeting_Primary");
    EXPECT_TRUE(Contains(TapEvents("<Keyboard>/1"), "AbilityShot 1"));
    EXPECT_TRUE(Contains(TapEvents("<Keyboard>/e"), "Interact"));
    EXPECT_TRUE(Contains(TapEvents("<Mouse>/leftButton"), "PrimaryPush"));
    dispatcher->LockByName("Spider_Docking");
    dispatcher->LockByName("Spider_Docking");
    // Three names from above plus Spider_Docking make 4, although the last was locked twice. That
    // one name also holds back Undocking, which shares the r key.
    EXPECT_EQ(dispatcher->InputLocked().size(), 4u) << "a name is locked at most once";
    const auto r = TapEvents("<Keyboard>/r");
    EXPECT_FALSE(Contains(r, "Docking"));
    EXPECT_FALSE(Contains(r, "Undocking"));
}

TEST_F(DispatcherTest, APressDuringAPauseIsDroppedAndNotReplayedWhileReleasesAndInteractionPass)
{
    const void* menu = &settings; // any pause owner but the dispatcher
    // A pause belongs to the pointer passed in, so the matching Play has to name the same owner.
    time.Pause(menu);
    rec.Take();
    Press("<Keyboard>/space");            // take: gated
    Press("<Keyboard>/f");                // shop: gated
    Press("<Keyboard>/e");                // interact: always passes; attach: gated
    Press("<Keyboard>/b");                // build: no pause test
    Press("<Gamepad>/leftShoulder");      // switch window open: gated
    // The five presses are handled in this single Update, in the order they were queued. That is
    // why Skip, from space, precedes Interact, from e, in the expected list. Space still gives
    // Skip although its Take is held back.
    Update();
    Release("<Keyboard>/space");
    Release("<Keyboard>/f");
    Release("<Keyboard>/e");
    Release("<Keyboard>/b");
    Release("<Gamepad>/leftShoulder");    // switch window close: no pause test
    Update();
    EXPECT_EQ(rec.Take(), (std::vector<std::string>{"Skip", "Interact", "Build", "SwitchTurretWindow close"}));
    time.Play(menu);
    // A full frame, so that a replay from either the Update or the Tick would show up here.
    Frame();
    EXPECT_FALSE(Contains(rec.Take(), "Take")) << "nothing is replayed after the pause";

    // A push held when the pause starts is released during it.
    Press("<Mouse>/rightButton");
    Update();
    time.Pause(menu);
    Release("<Mouse>/rightButton");
    Update();
    // The release has to pass during a pause; otherwise a listener that saw the push would go on
    // treating the button as held.
    EXPECT_EQ(rec.Take(), (std::vector<std::string>{"AlternativePush", "AlternativeRelease"}));
    Press("<Mouse>/rightButton");
    Update();
    EXPECT_TRUE(rec.Take().empty()) << "no push while paused";
    time.Play(menu);
}

TEST_F(DispatcherTest, TheTutorialPauseLetsTheTaughtActionsThroughAndNoOthers)
{
    // Pausing with the dispatcher itself as owner is what makes this a tutorial pause. It counts
    // as one while the dispatcher is the sole owner, as the last check of this test shows.
    time.Pause(dispatcher.get());
    ASSERT_TRUE(time.IsTutorPause(dispatcher.get()));
    // The passes column is compared with the outcome, so rows marked false prove that an event is
    // held back, not merely that it goes unchecked.
    struct Case {
        const char* path;
        const char* event;
        bool passes;
    } cases[] = {
        {"<Keyboard>/x", "SwitchTurret 1", true},
        {"<Keyboard>/z", "SwitchTurret -1", true},
        {"<Keyboard>/leftCtrl", "SwitchTurretWindow open", true},
        {"<Keyboard>/1", "AbilityShot 1", true},
        {"<Keyboard>/2", "AbilityShot 2", true},
        {"<Keyboard>/3", "AbilityShot 3", true},
        {"<Keyboard>/6", "AbilityShot 4", true},
        {"<Keyboard>/4", "AbilityShot 5", true},
        {"<Keyboard>/5", "AbilityShot 6", true},
        {"<Keyboard>/leftShift", "RelicInput 0", true},
        {"<Keyboard>/space", "Take", false},
        {"<Keyboard>/q", "Drop", false},
        {"<Mouse>/leftButton", "ShootStart", false},
        {"<Mouse>/leftButton", "PrimaryPush", false},
        {"<Mouse>/rightButton", "AlternativePush", false},
        {"<Keyboard>/r", "Docking", false},
        {"<Keyboard>/r", "Undocking", false},
        {"<Keyboard>/e", "PlayerAttaching", false},
        {"<Keyboard>/e", "PlayerDeattaching", false},
        {"<Keyboard>/f", "ShopOpening", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Contains(TapEvents(c.path), c.event), c.passes) << c.path << " " << c.event;

    // The gamepad dash is not let through, even with the Spider input held.
    time.Play(dispatcher.get());
    // The frame runs unpaused so that the held w is taken in as upward Spider input. With that
    // direction buttonSouth would normally fire ability 2, so its absence below comes from the
    // pause and not from a Spider at rest.
    Press("<Keyboard>/w");
    Frame();
    time.Pause(dispatcher.get());
    EXPECT_FALSE(Contains(TapEvents("<Gamepad>/buttonSouth"), "AbilityShot 2"));
    // Another owner alongside the tutorial makes it an ordinary pause.
    time.Pause(&settings);
    // The x key passed earlier in this test under the tutorial pause alone. With a second owner
    // the exception ends, although the dispatcher is still pausing too.
    EXPECT_FALSE(Contains(TapEvents("<Keyboard>/x"), "SwitchTurret 1"));
}

// buttonSouth has no direction of its own: it fires ability 2 when the Spider input points up, 3
// when it points down and neither at rest. Each stick change is followed by a Frame because Tap
// runs no Tick that would read the new direction.
TEST_F(DispatcherTest, TheGamepadDashGoesUpOrDownWithTheSpiderInputAndNowhereAtRest)
{
    Frame();
    EXPECT_FALSE(Contains(TapEvents("<Gamepad>/buttonSouth"), "AbilityShot 2"));
    EXPECT_FALSE(Contains(TapEvents("<Gamepad>/buttonSouth"), "AbilityShot 3"));
    Set("<Gamepad>/leftStick", {0.0f, 0.8f});
    Frame();
    EXPECT_TRUE(Contains(TapEvents("<Gamepad>/buttonSouth"), "AbilityShot 2"));
    Set("<Gamepad>/leftStick", {0.0f, -0.3f});
    Frame();
    EXPECT_EQ(dispatcher->SpiderMoveValue(), -1.0f) << "any downward push counts fully";
    EXPECT_TRUE(Contains(TapEvents("<Gamepad>/buttonSouth"), "AbilityShot 3"));
    // The stick is still held at -0.3 here, so the value falls to zero through the lock alone,
    // without a release.
    dispatcher->LockByName("Spider_MovingDown");
    Frame();
    EXPECT_EQ(dispatcher->SpiderMoveValue(), 0.0f);
}

TEST_F(DispatcherTest, TheFrameReadAimsFromTheMouseUntilTheModeIsTouchAndMovesWithThePreviousValuesVisible)
{
    // Present for its effect on the mode alone; nothing here subscribes to its events.
    NavigationInputSystemHandler navigation;
    Update();
    // Adds the Aim, Move and Spider lines that Tick produces. Tests that leave this off see an
    // idle frame as an empty record.
    rec.withPerFrame = true;
    Set("<Mouse>/position", {300.0f, 200.0f}); // moving the mouse leaves the mode alone
    Set("<Gamepad>/rightStick", {0.0f, 0.0f});
    Frame();
    EXPECT_EQ(rec.Take(), (std::vector<std::string>{"Aim 300.00,200.00", "Move 0.00,0.00", "Spider 0.00,0.00"}));
    ASSERT_EQ(InputModeUtil::CurrentInputMode(), InputMode::KeyboardAndMouse);

    // A start value that no axis can take. Reading 0 afterwards proves that the handler ran, which
    // a start value of 0 could not.
    float seenHorizontal = -5.0f;
    dispatcher->OnInput().Add([&](engine::Vec2) { seenHorizontal = dispatcher->Horizontal(); });
    Press("<Keyboard>/d"); // any key reaches navigation, which switches the mode
    Press("<Keyboard>/w");
    Set("<Gamepad>/rightStick", {0.0f, 0.004f}); // resting noise below the phone aim's threshold
    Frame();
    ASSERT_EQ(InputModeUtil::CurrentInputMode(), InputMode::Touch);
    // The aim has left the mouse's 300,200, since in Touch mode it comes from the stick. The d and
    // w keys together give 1,1: the diagonal is not scaled down to length one.
    EXPECT_EQ(rec.Take(), (std::vector<std::string>{"Aim 0.00,0.00", "Move 1.00,1.00", "Spider 1.00,0.00"}));
    EXPECT_EQ(seenHorizontal, 0.0f) << "the handler still read the last frame's value";
    EXPECT_EQ(dispatcher->ToString(), "(1.00, 1.00)");
}

// The push is carried through a lock and then through a pause while the stick is already back at
// rest. In both states Tick goes on reporting the aim but raises neither movement nor the release,
// which arrives in the first free frame.
TEST_F(DispatcherTest, WhileLockedOrPausedOnlyTheAimArrivesAndAHeldTouchPushIsKept)
{
    rec.withPerFrame = true;
    Set("<Gamepad>/rightStick", {0.0f, 0.5f}); // the phone aim stick, held
    Press("<Keyboard>/w");
    Frame();
    EXPECT_TRUE(rec.Has("PrimaryPush"));
    rec.Take();
    // With no exception named, all 26 lock names are taken, as the count below confirms.
    dispatcher->LockAllExcept(nullptr);
    EXPECT_TRUE(dispatcher->IsLocked());
    EXPECT_EQ(dispatcher->InputLocked().size(), 26u);
    Release("<Gamepad>/rightStick");
    Frame();
    EXPECT_EQ(rec.Take(), (std::vector<std::string>{"Aim 0.00,0.00"}));
    EXPECT_TRUE(dispatcher->IsPrimaryPushed()) << "not released until the lock ends";
    dispatcher->UnlockAll();
    // No Frame runs between the unlock and this pause, so the dispatcher gets no free tick in
    // which to release the push early.
    time.Pause(&settings);
    Frame();
    EXPECT_EQ(rec.Take(), (std::vector<std::string>{"Aim 0.00,0.00"}));
    time.Play(&settings);
    Frame();
    EXPECT_TRUE(rec.Has("PrimaryRelease"));
    EXPECT_FALSE(dispatcher->IsPrimaryPushed());
}

TEST_F(DispatcherTest, OnAPhoneTheAimStickBecomesDigVacuumAndShootPresses)
{
    // The phone layout's aim stick, driven by a finger (on a desktop, the mouse standing in for one).
    engine::input::OnScreenStick stick(System(), engine::Rect{1500, 0, 420, 420}, engine::Vec2{1700, 200}, 100.0f);
    // Runs n frames and prefixes each line with its frame number, counted from 0 afresh in every
    // call. This lets a test tell an event that repeats per frame from one that is raised once.
    auto frames = [&](int n) {
        std::vector<std::string> all;
        for (int i = 0; i < n; ++i) {
            Frame();
            for (auto& l : rec.Take())
                all.push_back(std::to_string(i) + " " + l);
        }
        return all;
    };
    EXPECT_TRUE(frames(1).empty()) << "a stick at rest that held nothing releases nothing";
    // The finger lands 50 to the right of the point the stick was given, which is deflection
    // enough to push.
    System().QueueTouch(engine::input::TouchPhase::Began, 1, {1750, 200});
    EXPECT_EQ(frames(2), (std::vector<std::string>{"0 PrimaryPush", "0 ShootStart", "1 ShootStart"}))
        << "the drill's push once per hold, the shoot start every frame";

    // The finger stays down across the switch. The next frame releases the drill's push and starts
    // the alternative one, so the two are not held together, and the shoot start carries on
    // without a break.
    dispatcher->SwitchBetweenDiggingAndVacuuming();
    EXPECT_FALSE(dispatcher->Dig());
    EXPECT_EQ(frames(1), (std::vector<std::string>{"0 PrimaryRelease", "0 AlternativePush", "0 ShootStart"}));

    System().QueueTouch(engine::input::TouchPhase::Ended, 1, {1750, 200});
    EXPECT_EQ(frames(2), (std::vector<std::string>{"0 AlternativeRelease", "0 ShootFinish"}))
        << "at rest the stick releases what it held, once";
}

// On a phone the resting aim stick is looked at in every Tick, and it must not release a push that
// came from a mouse button or trigger. Sixty frames with the button held would reveal such a
// release, or a repeated push.
TEST_F(DispatcherTest, OnAPhoneBuildAHeldDesktopButtonStaysHeldWhileTheAimStickRests)
{
    ASSERT_TRUE(MobilePlatform::IsMobile());
    struct Case {
        const char* path;
        std::vector<std::string> press, release;
    } cases[] = {
        {"<Mouse>/leftButton", {"PrimaryPush", "ShootStart"}, {"PrimaryRelease", "ShootFinish"}},
        {"<Gamepad>/rightTrigger", {"PrimaryPush", "ShootStart"}, {"PrimaryRelease", "ShootFinish"}},
        {"<Mouse>/rightButton", {"AlternativePush"}, {"AlternativeRelease"}},
    };
    // Takes its argument by value because it sorts in place. The check is about which events occur
    // and how often, not about their order.
    auto sorted = [](std::vector<std::string> lines) {
        std::sort(lines.begin(), lines.end());
        return lines;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Lets the previous case settle and throws away its lines before the next control is
        // pressed.
        Frame();
        rec.Take();
        Press(c.path);
        for (int i = 0; i < 60; ++i)
            Frame();
        EXPECT_EQ(sorted(rec.Take()), sorted(c.press)) << "one push, and no release while held";
        EXPECT_TRUE(dispatcher->IsPrimaryPushed() || dispatcher->IsAlternativePushed());
        Release(c.path);
        Frame();
        // A second frame after the release would show a release that is raised more than once.
        Frame();
        EXPECT_EQ(sorted(rec.Take()), sorted(c.release)) << "one release";
    }
}

TEST_F(DispatcherTest, TouchButtonsStartAllowedAndTheirEntryPointsWorkEvenWithTheSwitchOff)
{
    for (bool active : {ShopOpeningButton::Active, WeaponSwitchButton::Active, DockingButton::Active, UndockingButton::Active,
                        AttachPlayerToSpiderButton::Active, DetachPlayerFromSpiderButton::Active, HeroDashButton::Active,
                        OpenConstructionWindowButton::Active})
        EXPECT_TRUE(active);
    // Five calls give seven lines: the attach and dock entry points each raise both of their
    // events and leave it to the listeners to act on the one that applies.
    dispatcher->ConnectOrDisconnectFromSpider();
    dispatcher->DockOrUndockFromWall();
    dispatcher->OpenShop();
    dispatcher->OpenConstructionWindow();
    dispatcher->TriggerHeroDash();
    EXPECT_EQ(rec.Take(), (std::vector<std::string>{"PlayerAttaching", "PlayerDeattaching", "Docking", "Undocking", "ShopOpening", "Build",
                                                    "RelicInput 0"}));

    // Turning the action off clears the button's flag and silences the f key, while a direct
    // OpenShop call still raises the event.
    dispatcher->DisableShopOpening();
    EXPECT_FALSE(ShopOpeningButton::Active);
    EXPECT_FALSE(Contains(TapEvents("<Keyboard>/f"), "ShopOpening"));
    dispatcher->OpenShop();
    EXPECT_EQ(rec.Take(), std::vector<std::string>{"ShopOpening"});
    dispatcher->EnableShopOpening();
    dispatcher->EnableShopOpening();
    EXPECT_EQ(TapEvents("<Keyboard>/f"), (std::vector<std::string>{"ShopOpening"})) << "a switch on twice still runs its handler once";

    // Ends the dispatcher ahead of TearDown so the flags can be read afterwards. The later reset
    // then finds an empty pointer and does nothing.
    dispatcher.reset();
    EXPECT_FALSE(HeroDashButton::Active) << "the dispatcher's end hides the buttons";
    EXPECT_FALSE(OpenConstructionWindowButton::Active);
}

TEST_F(DispatcherTest, OffAPhoneTheTouchEntryPointsAndTheAimStickDoNothing)
{
    // The dispatcher was built while the phone setting was on, so the checks below pass only if
    // the setting is read when it is needed and not remembered from construction.
    mobile.emplace(false);
    rec.withPerFrame = true;
    Set("<Gamepad>/rightStick", {0.0f, 0.5f}); // a stick that on a phone would push the drill
    Press("<Keyboard>/w");
    Frame();
    EXPECT_FALSE(rec.Has("PrimaryPush"));
    EXPECT_FALSE(rec.Has("ShootStart"));
    rec.Take();
    dispatcher->ConnectOrDisconnectFromSpider();
    dispatcher->DockOrUndockFromWall();
    dispatcher->OpenShop();
    dispatcher->OpenConstructionWindow();
    dispatcher->TriggerHeroDash();
    // Kept for the comparison at the end: off a phone the switch must leave the digging state as
    // it was.
    const bool dig = dispatcher->Dig();
    dispatcher->SwitchBetweenDiggingAndVacuuming();
    EXPECT_TRUE(rec.Take().empty());
    EXPECT_EQ(dispatcher->Dig(), dig);
}

TEST_F(DispatcherTest, WithoutAClockPressesCountAsUnpaused)
{
    // Gets no Inject call and so has no clock to ask about pauses. It must then treat presses as
    // unpaused, and its Tick has to run without one as well. The fixture's dispatcher hears the
    // same taps, but the counters belong to this one.
    PlayerInputSystemHandler noClock;
    Update();
    int takes = 0, switches = 0;
    noClock.OnTake().Add([&] { ++takes; });
    noClock.OnSwitchTurret().Add([&](int) { ++switches; });
    Tap("<Keyboard>/space");
    Tap("<Keyboard>/x");
    noClock.Tick();
    EXPECT_EQ(takes, 1);
    EXPECT_EQ(switches, 1);
}
