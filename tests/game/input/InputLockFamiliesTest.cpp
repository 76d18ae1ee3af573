// The dispatcher's lock families, switches at most once, the whole-name lock and the cheat-menu pair, seen
// through presses: a group is on when its probe press raises its event.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/time/TimeEntity.h"
#include "game/core/time/TimeSettings.h"
#include "game/input/gameplay/PlayerInputSystemHandler.h"
#include "game/input/navigation/NavigationInputSystemHandler.h"
#include "game/porting/mobile/AttachPlayerToSpiderButton.h"
#include "game/porting/mobile/DetachPlayerFromSpiderButton.h"
#include "game/porting/mobile/DockingButton.h"
#include "game/porting/mobile/HeroDashButton.h"
#include "game/porting/mobile/OpenConstructionWindowButton.h"
#include "game/porting/mobile/ShopOpeningButton.h"
#include "game/porting/mobile/UndockingButton.h"
#include "game/porting/mobile/WeaponSwitchButton.h"
#include "tests/game/input/DispatcherRecorder.h"
#include "tests/game/input/InputTestSupport.h"

using namespace durnhold;
using durnhold::testing::DispatcherRecorder;
using Handler = PlayerInputSystemHandler;

namespace {

// One press per handler group, in the groups' order, and the event that shows the group is on.
struct Probe {
    const char* group;
    const char* path;
    const char* event;
};
// The position in this table is the position in the column strings below, and some checks index it
// by number, so a new group changes all of them. Several groups share a key: one press of E can
// raise Interact, PlayerAttaching and PlayerDeattaching, and only the event's label tells the
// groups apart.
constexpr std::array<Probe, 18> Probes{{
    {"shop opening", "<Keyboard>/f", "ShopOpening"},
    {"skip dialog", "<Keyboard>/space", "Skip"},
    {"take and drop", "<Keyboard>/q", "Drop"},
    {"interact and quit", "<Keyboard>/e", "Interact"},
    {"shoot", "<Mouse>/leftButton", "ShootStart"},
    {"turret switch", "<Keyboard>/x", "SwitchTurret 1"},
    {"switch-turret window", "<Keyboard>/leftCtrl", "SwitchTurretWindow open"},
    {"docking", "<Keyboard>/r", "Docking"},
    {"undocking", "<Keyboard>/r", "Undocking"},
    {"attaching", "<Keyboard>/e", "PlayerAttaching"},
    {"detaching", "<Keyboard>/e", "PlayerDeattaching"},
    {"numbered shop abilities", "<Keyboard>/1", "AbilityShot 1"},
    {"gamepad dash", "<Gamepad>/buttonSouth", "AbilityShot 2"},
    {"hero dash", "<Keyboard>/leftShift", "RelicInput 0"},
    {"aim", "<Mouse>/rightButton", "AlternativePush"},
    {"tabs", "<Keyboard>/d", "TabNext"},
    {"keyboard build", "<Keyboard>/b", "Build"},
    {"gamepad build", "<Gamepad>/leftTrigger", "BuildClose"},
}};

class LockFamiliesTest : public durnhold::testing::InputTest {
protected:
    void SetUp() override
    {
        InputTest::SetUp();
        // The clock runs before Fresh, which already ticks a dispatcher that has it injected.
        time.Start();
        Fresh();
    }
    void TearDown() override
    {
        // The dispatcher's handlers point to rec, which is declared later and would be destroyed
        // first, so the dispatcher is dropped here by hand.
        dispatcher.reset();
        InputTest::TearDown();
    }
    // A dispatcher as the process makes it, with the Spider's up input held so the gamepad dash has a way to go.
    void Fresh()
    {
        // Without this the old dispatcher would still exist while the new one is built, since the
        // assignment below frees it only afterwards.
        dispatcher.reset();
        dispatcher = std::make_unique<Handler>();
        dispatcher->Inject(time);
        Update();
        // Replaces the contents in place: lines are cleared and withPerFrame is off again, while
        // the address the handlers capture stays the same.
        rec = DispatcherRecorder{};
        rec.Attach(*dispatcher);
        Press("<Keyboard>/w");
        Update();
        dispatcher->Tick();
        // Throws away what the key press and the tick above recorded.
        rec.Take();
    }
    // How many times each group's event comes with one press of its probe.
    std::vector<int> Raises()
    {
        std::vector<int> counts;
        for (const Probe& p : Probes) {
            // Clears the previous probe's events; without it, an E pressed for one group would
            // still count for the next group on that key.
            rec.Take();
            Tap(p.path);
            counts.push_back(rec.Count(p.event));
        }
        return counts;
    }
    // 'o' on, '-' off, a digit for a handler that runs more than once.
    std::string Column()
    {
        std::string text;
        // One digit is enough up to 9 raises. A 2 means that the group's handler was subscribed
        // twice.
        for (int n : Raises())
            text += n == 0 ? '-' : (n == 1 ? 'o' : static_cast<char>('0' + n));
        return text;
    }

    // Must stay above time, which is built from it; members are initialised in the order of
    // declaration.
    TimeSettings settings;
    TimeEntity time{settings};
    std::unique_ptr<Handler> dispatcher;
    DispatcherRecorder rec;
};

} // namespace

TEST_F(LockFamiliesTest, AtStartEveryGroupButTheTabsIsOnOnce)
{
    // The dash stands at index 15, the tabs: D raises no TabNext until some family's unlock has
    // switched them on.
    EXPECT_EQ(Column(), "ooooooooooooooo-oo");
}

TEST_F(LockFamiliesTest, EachFamilyTakesItsColumnAwaySetsTheTouchFlagsAndItsUnlockGivesItBack)
{
    // Each row pairs a family's lock and unlock with the columns expected after each. Rocket's
    // "--------o--ooo---o" reads as undocking, both abilities groups, hero dash and gamepad build
    // still on. Undocking, gamepad dash and gamepad build stay on in all five rows.
    struct Case {
        const char* name;
        void (Handler::*lock)();
        void (Handler::*unlock)();
        const char* locked; // the probes' groups, in order
        const char* unlocked;
        bool tellsSpiderToStop;
    } cases[] = {
        // groups:        shop skip take intr shot tsw  win  dock udk  att  det  abil gdsh hdsh aim  tab  kbld gbld
        {"Docking", &Handler::LockAllExceptDocking, &Handler::UnlockAllExceptDocking, "-------oo--oooo-oo", "ooooooooooooooo-oo", true},
        {"Rocket", &Handler::LockAllExceptRocket, &Handler::UnlockAllExceptRocket, "--------o--ooo---o", "oooooooooooooooooo", false},
        {"TurretSwitch", &Handler::LockAllExceptTurretSwitch, &Handler::UnlockAllExceptTurretSwitch, "-o---oo-o---o----o",
         "oooooooooooooooooo", false},
        {"Construction", &Handler::LockAllExceptConstruction, &Handler::UnlockAllExceptConstruction, "-o------o---o---oo",
         "oooooooooooooooooo", false},
        {"QuitFromSpider", &Handler::LockAllExceptQuitFromSpider, &Handler::UnlockAllExceptQuitFromSpider, "-o------o-o-o---oo",
         "oooooooooooooooooo", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        // Turned on just for the lock call. No tick runs in between, so a Spider line counted here
        // was raised by the lock itself, which only Docking does.
        rec.withPerFrame = true;
        (dispatcher.get()->*c.lock)();
        EXPECT_EQ(rec.Count("Spider 0.00,0.00"), c.tellsSpiderToStop ? 1 : 0);
        rec.withPerFrame = false;
        EXPECT_TRUE(dispatcher->IsLocked());
        // A family lock switches groups and sets the flag; the set of locked names belongs to
        // LockAllExcept.
        EXPECT_TRUE(dispatcher->InputLocked().empty()) << "the names are left alone";
        const std::string locked = c.locked;
        // The touch flags follow the switches among the groups; undocking is never taken.
        EXPECT_EQ(ShopOpeningButton::Active, locked[0] == 'o');
        EXPECT_EQ(WeaponSwitchButton::Active, locked[6] == 'o');
        EXPECT_EQ(DockingButton::Active, locked[7] == 'o');
        EXPECT_TRUE(UndockingButton::Active);
        EXPECT_EQ(AttachPlayerToSpiderButton::Active, locked[9] == 'o');
        EXPECT_EQ(DetachPlayerFromSpiderButton::Active, locked[10] == 'o');
        EXPECT_EQ(HeroDashButton::Active, locked[13] == 'o');
        // Index 16 and not 17: under Rocket the keyboard build is off and the gamepad build on,
        // and the flag is expected to be off.
        EXPECT_EQ(OpenConstructionWindowButton::Active, locked[16] == 'o') << "the keyboard build's switch carries the flag";
        EXPECT_EQ(Column(), c.locked);

        (dispatcher.get()->*c.unlock)();
        EXPECT_FALSE(dispatcher->IsLocked());
        EXPECT_EQ(Column(), c.unlocked) << "each group back once; the tabs arrive with any family but Docking";
        // The flags are static and outlive this dispatcher, so they are checked for having come
        // back as well.
        for (bool active : {ShopOpeningButton::Active, WeaponSwitchButton::Active, DockingButton::Active, UndockingButton::Active,
                            AttachPlayerToSpiderButton::Active, DetachPlayerFromSpiderButton::Active, HeroDashButton::Active,
                            OpenConstructionWindowButton::Active})
            EXPECT_TRUE(active);
    }
}

// The switches keep a state and not a count: turning on a group that is on changes nothing, and
// each row would show a 2 if it subscribed again.
TEST_F(LockFamiliesTest, CallsThatWouldSubscribeAHandlerTwiceLeaveOneRaisePerPress)
{
    struct Case {
        const char* name;
        std::function<void(Handler&)> calls;
        const char* column;
    } cases[] = {
        {"every switch on again",
         [](Handler& d) {
             d.EnableShopOpening();
             d.EnableSwitchTurretWindow();
             d.EnableSpiderDocking();
             d.EnableSpiderUndocking();
             d.EnableSpiderPlayerAttaching();
             d.EnableSpiderPlayerDetaching();
             d.EnableHeroDash();
             d.EnableShowConstructionWindow(false);
             d.EnableShowConstructionWindow(true);
         },
         "ooooooooooooooo-oo"},
        {"detaching unlocked while on", [](Handler& d) { d.DeatachLockToggle(false); }, "ooooooooooooooo-oo"},
        {"an unlock without its lock", [](Handler& d) { d.UnlockAllExceptQuitFromSpider(); }, "oooooooooooooooooo"},
        {"an unlock after another family's lock",
         [](Handler& d) {
             // Docking's lock leaves docking on, while Rocket's column has it off, so Rocket's
             // unlock meets a group that is still on. It must come out as a single raise, and the
             // groups Docking took must return too.
             d.LockAllExceptDocking();
             d.UnlockAllExceptRocket();
         },
         "oooooooooooooooooo"},
        {"two locks, then their unlocks",
         [](Handler& d) {
             // Both families take shop opening, for example, and both unlocks give it back, yet
             // one press must raise it once.
             d.LockAllExceptRocket();
             d.LockAllExceptConstruction();
             d.UnlockAllExceptConstruction();
             d.UnlockAllExceptRocket();
         },
         "oooooooooooooooooo"},
        {"a switch off twice, then on", [](Handler& d) {
             // Two calls off need only one call on.
             d.DisableShopOpening();
             d.DisableShopOpening();
             d.EnableShopOpening();
         },
         "ooooooooooooooo-oo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        c.calls(*dispatcher);
        EXPECT_EQ(Column(), c.column);
    }
}

TEST_F(LockFamiliesTest, DetachingTogglesWithItsTouchFlag)
{
    // The argument means locked: true takes detaching away (index 10), false gives it back.
    dispatcher->DeatachLockToggle(true);
    EXPECT_FALSE(DetachPlayerFromSpiderButton::Active);
    EXPECT_EQ(Column(), "oooooooooo-oooo-oo");
    dispatcher->DeatachLockToggle(false);
    EXPECT_TRUE(DetachPlayerFromSpiderButton::Active);
    EXPECT_EQ(Column(), "ooooooooooooooo-oo");
}

TEST_F(LockFamiliesTest, LockAllExceptLocksEveryNameWhateverTheList)
{
    const std::vector<std::string> take{"Resources_Take"};
    const std::vector<std::string> two{"Resources_Take", "Spider_Docking"};
    // The list is passed by pointer and may be null. The cast gives the braces one common element
    // type, which a bare nullptr would not.
    for (const std::vector<std::string>* list : {static_cast<const std::vector<std::string>*>(nullptr), &take, &two}) {
        SCOPED_TRACE(list ? list->size() : 0);
        Fresh();
        dispatcher->LockAllExcept(list);
        EXPECT_TRUE(dispatcher->IsLocked());
        // The number is the same for no list, one name and two, so the listed names are not left
        // out.
        EXPECT_EQ(dispatcher->InputLocked().size(), 26u);
        rec.Take();
        Tap("<Keyboard>/space");
        EXPECT_FALSE(rec.Has("Take")) << "a listed name is locked as well";
        Tap("<Keyboard>/r");
        EXPECT_FALSE(rec.Has("Docking"));
        // Gives the names back, so Take arrives again on the same key.
        dispatcher->UnlockAll();
        Tap("<Keyboard>/space");
        EXPECT_TRUE(rec.Has("Take"));
    }
}

TEST_F(LockFamiliesTest, UnlockAllAfterAFamilyLockClearsTheFlagButGivesNoGroupBack)
{
    // The two kinds of lock are separate. UnlockAll clears the flag, but the groups a family
    // switched off stay off, and the column is still Rocket's locked one. A family lock therefore
    // needs a family's unlock.
    dispatcher->LockAllExceptRocket();
    dispatcher->UnlockAll();
    EXPECT_FALSE(dispatcher->IsLocked());
    EXPECT_EQ(Column(), "--------o--ooo---o");
}

TEST_F(LockFamiliesTest, TheCheatMenuSilencesTheDispatchersCopyOnly)
{
    NavigationInputSystemHandler navigation;
    Update();
    int skips = 0;
    navigation.OnSkip().Add([&] { ++skips; });
    Tap("<Keyboard>/space"); // the first input switches the mode and is dropped by the navigation service
    // The dispatcher did act on the warm-up press, so both records are emptied and the counts
    // below start from zero.
    skips = 0;
    rec.Take();

    dispatcher->DisableForCheatMenu();
    Tap("<Keyboard>/space");
    EXPECT_FALSE(rec.Has("Take"));
    EXPECT_FALSE(rec.Has("Skip"));
    EXPECT_EQ(skips, 1) << "the navigation service's copy still delivers";

    dispatcher->EnableAfterCheatMenu();
    Tap("<Keyboard>/space");
    // The recorder was not cleared between the two presses, so a count of 1 also shows that the
    // silenced press was not delivered late.
    EXPECT_EQ(rec.Count("Take"), 1);
    EXPECT_EQ(skips, 2);
}
