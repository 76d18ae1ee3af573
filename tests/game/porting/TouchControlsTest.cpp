// The touch layer: which on-screen button shows for which state of the run's services, what a tap calls, and
// the layer's own switch on and off a phone.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "game/porting/mobile/AttachPlayerToSpiderButton.h"
#include "game/porting/mobile/DetachPlayerFromSpiderButton.h"
#include "game/porting/mobile/DigOrVacuumButton.h"
#include "game/porting/mobile/DockingButton.h"
#include "game/porting/mobile/HeroDashButton.h"
#include "game/porting/mobile/ITouchControlsInput.h"
#include "game/porting/mobile/OpenConstructionWindowButton.h"
#include "game/porting/mobile/ShopOpeningButton.h"
#include "game/porting/mobile/TouchControls.h"
#include "game/porting/mobile/UndockingButton.h"
#include "game/porting/mobile/WeaponSwitchButton.h"
#include "tests/support/MobileSwitch.h"

namespace durnhold {
namespace {

// Drives the real touch buttons and the touch layer against fake services, with no game booted.
// Each button reads its services from static slots and its input from a static flag, so a Rig
// fills and enables all of them when it is built and undoes that when it goes. A test makes a
// button in the rig's scene, changes the fakes, runs one frame and looks at the button's
// CanvasGroup. Taps go the other way, from the button to a fake dispatcher that records the calls
// by name.
struct FakeSpider final : engine::Object, ISpiderTouchState {
    bool attached = false;
    // The standing state is the default, and the cases that change nothing rely on it: undocking,
    // hero dash and shop show with it, attach does not.
    SpiderStatus status = SpiderStatus::Immobilized;
    bool dash = false;
    bool canChange = true;
    bool IsPlayerAttached() const override { return attached; }
    SpiderStatus Status() const override { return status; }
    bool IsDash() const override { return dash; }
    bool IsCanChangingAttachingState() const override { return canChange; }
};
// The defaults let the weapon switch show: the turret is under control, switching is allowed and
// there are two turrets. Changing any one of the three is enough to hide the button.
struct FakeTurrets final : engine::Object, ITurretTouchState {
    bool state = true, canSwitch = true;
    int quantity = 2;
    bool State() const override { return state; }
    bool IsCanSwitchTurret() const override { return canSwitch; }
    int TurretsQuantity() const override { return quantity; }
};
// The defaults describe a dash that can be used now: bound to a hero, not running and ready.
struct FakeDash final : engine::Object, IHeroDashTouchState {
    bool hero = true, active = false, ready = true;
    bool HasHero() const override { return hero; }
    bool IsActive() const override { return active; }
    bool CanBeUsed() const override { return ready; }
};
// By default there is something to build, the window is closed and nothing is locked, so the
// construction button shows.
struct FakeReplicators final : engine::Object, IReplicatorsTouchState {
    bool canBuild = true, open = false, locked = false;
    bool CanBuild() const override { return canBuild; }
    bool IsWindowOpened() const override { return open; }
    bool IsLocked() const override { return locked; }
};
// Stands in for the input dispatcher and logs each call under its method's name, in order, so a
// test can compare the whole list and notice an extra call as well as a missing one.
struct FakeDispatcher final : ITouchControlsInput {
    std::vector<std::string> calls;
    bool dig = true;
    void ConnectOrDisconnectFromSpider() override { calls.push_back("ConnectOrDisconnectFromSpider"); }
    void DockOrUndockFromWall() override { calls.push_back("DockOrUndockFromWall"); }
    void OpenShop() override { calls.push_back("OpenShop"); }
    void OpenConstructionWindow() override { calls.push_back("OpenConstructionWindow"); }
    void TriggerHeroDash() override { calls.push_back("TriggerHeroDash"); }
    void SwitchBetweenDiggingAndVacuuming() override
    {
        calls.push_back("SwitchBetweenDiggingAndVacuuming");
        // The tool really changes here, so a button that reads Dig() after its call sees the new
        // one.
        dig = !dig;
    }
    bool Dig() const override { return dig; }
};

// Every button's flags and slots as a run's services would leave them: all on and filled.
struct Rig {
    // Flags and slots are static members of the button classes and outlive any scene, so they are
    // set afresh for each rig. The clock is reset as well, because a case may have paused it.
    Rig()
    {
        engine::Time::Reset();
        for (bool* active : Flags())
            *active = true;
        Fill(&spider, &turrets, &dash, &replicators);
    }
    // Runs before the fakes are destroyed, since a destructor's body comes before its members go.
    // The slots are therefore emptied while their objects still exist.
    ~Rig()
    {
        for (bool* active : Flags())
            *active = false;
        Fill(nullptr, nullptr, nullptr, nullptr);
        engine::Time::Reset();
    }
    // The dig or vacuum button is missing here because it has no input flag. A new button with a
    // flag belongs in this list, or its cases would depend on what an earlier test left behind.
    static std::vector<bool*> Flags()
    {
        return {&AttachPlayerToSpiderButton::Active, &DetachPlayerFromSpiderButton::Active, &DockingButton::Active,
                &UndockingButton::Active, &HeroDashButton::Active, &OpenConstructionWindowButton::Active,
                &ShopOpeningButton::Active, &WeaponSwitchButton::Active};
    }
    // Every button class has slots of its own, so the one Spider goes into seven of them. The hero
    // dash button reads two services, the Spider and the dash. Passing null empties the slots.
    static void Fill(ISpiderTouchState* s, ITurretTouchState* t, IHeroDashTouchState* d, IReplicatorsTouchState* r)
    {
        AttachPlayerToSpiderButton::SpiderEntity.Set(s);
        DetachPlayerFromSpiderButton::SpiderEntity.Set(s);
        DigOrVacuumButton::SpiderEntity.Set(s);
        DockingButton::SpiderEntity.Set(s);
        UndockingButton::SpiderEntity.Set(s);
        HeroDashButton::SpiderEntity.Set(s);
        ShopOpeningButton::SpiderEntity.Set(s);
        HeroDashButton::HeroDashEntity.Set(d);
        WeaponSwitchButton::TurretEntity.Set(t);
        OpenConstructionWindowButton::ReplicatorsAbility.Set(r);
    }

    // The CanvasGroup goes onto the same object because it is what the button switches and what
    // Shown() reads. The dispatcher is injected before the first frame runs.
    template <class Kind>
    Kind& Make()
    {
        engine::SceneObject& o = scene.CreateObject("button");
        o.AddComponent<engine::ui::CanvasGroup>();
        Kind& button = o.AddComponent<Kind>();
        button.Inject(&dispatcher);
        return button;
    }
    // All three values must be on; a group that is visible but cannot be tapped counts as hidden.
    static bool Shown(const engine::Component& button)
    {
        const auto* group = button.Owner().GetComponent<engine::ui::CanvasGroup>();
        return group->Alpha == 1.0f && group->Interactable && group->BlocksRaycasts;
    }
    // Changes to the fakes reach the CanvasGroup only when the scene updates, so one frame is run
    // before looking.
    bool ShownAfterAFrame(const engine::Component& button)
    {
        scene.Update();
        return Shown(button);
    }

    engine::Scene scene{"Game", 3};
    FakeSpider spider;
    FakeTurrets turrets;
    FakeDash dash;
    FakeReplicators replicators;
    FakeDispatcher dispatcher;
};

using Make = std::function<engine::Component&(Rig&)>;
// Turns a button type into a value that a table can hold. The return type is spelled out because a
// deduced one would drop the reference and return a copy of the button.
template <class Kind>
Make Maker()
{
    return [](Rig& r) -> engine::Component& { return r.Make<Kind>(); };
}

TEST(TouchButtons, EachButtonShowsExactlyWhileItsInputIsOnAndTheServicesAllowIt)
{
    struct Case {
        const char* what;
        Make make;
        // Applied after the rig and the button exist, since the rig's constructor would switch an
        // Active flag back on.
        std::function<void(Rig&)> state;
        bool shown;
    };
    const Make attach = Maker<AttachPlayerToSpiderButton>(), detach = Maker<DetachPlayerFromSpiderButton>(),
               dig = Maker<DigOrVacuumButton>(), dock = Maker<DockingButton>(), undock = Maker<UndockingButton>(),
               heroDash = Maker<HeroDashButton>(), build = Maker<OpenConstructionWindowButton>(), shop = Maker<ShopOpeningButton>(),
               weapon = Maker<WeaponSwitchButton>();
    const auto none = [](Rig&) {};
    // Returns a function that captures the status by value, so it can be stored in the table and
    // run later on the rig of its own case.
    const auto status = [](SpiderStatus s) { return [s](Rig& r) { r.spider.status = s; }; };
    // Sets the status together with the attachment, because the riding cases depend on both.
    const auto riding = [](SpiderStatus s) {
        return [s](Rig& r) {
            r.spider.status = s;
            r.spider.attached = true;
        };
    };
    // A rig starts with everything allowed, and a hidden case takes away the condition it names.
    // Where a button needs a status other than the default, the case sets that first: docking
    // while dashing uses CanDocking plus dash, so only the dash can be what hides it.
    const Case cases[] = {
        {"attach: the hero waits outside the Spider", attach, status(SpiderStatus::WaitingInSpider), true},
        {"attach: the hero rides already", attach, riding(SpiderStatus::WaitingInSpider), false},
        {"attach: another status", attach, none, false},
        {"attach: its input is off", attach, [](Rig& r) { AttachPlayerToSpiderButton::Active = false; r.spider.status = SpiderStatus::WaitingInSpider; }, false},
        {"detach: riding the standing Spider", detach, riding(SpiderStatus::Immobilized), true},
        {"detach: not riding", detach, none, false},
        {"detach: riding a moving Spider", detach, riding(SpiderStatus::Mobilized), false},
        {"dig or vacuum: off the Spider", dig, none, true},
        {"dig or vacuum: off the Spider while paused: it has no input flag", dig, [](Rig&) { engine::Time::SetTimeScale(0.0f); }, true},
        {"dig or vacuum: riding", dig, riding(SpiderStatus::Immobilized), false},
        {"docking: at an entrance and allowed", dock, status(SpiderStatus::CanDocking), true},
        {"docking: not allowed to change now", dock, [](Rig& r) { r.spider.status = SpiderStatus::CanDocking; r.spider.canChange = false; }, false},
        {"docking: dashing", dock, [](Rig& r) { r.spider.status = SpiderStatus::CanDocking; r.spider.dash = true; }, false},
        {"undocking: standing", undock, none, true},
        {"undocking: dashing", undock, [](Rig& r) { r.spider.dash = true; }, false},
        {"undocking: waiting", undock, status(SpiderStatus::Waiting), false},
        {"hero dash: everything allows it", heroDash, none, true},
        {"hero dash: paused", heroDash, [](Rig&) { engine::Time::SetTimeScale(0.0f); }, false},
        {"hero dash: cooling down", heroDash, [](Rig& r) { r.dash.ready = false; }, false},
        {"hero dash: running", heroDash, [](Rig& r) { r.dash.active = true; }, false},
        {"hero dash: not bound to the hero yet", heroDash, [](Rig& r) { r.dash.hero = false; }, false},
        {"hero dash: not unlocked", heroDash, [](Rig&) { HeroDashButton::HeroDashEntity.Clear(); }, false},
        {"hero dash: the hero waits in the Spider", heroDash, status(SpiderStatus::WaitingInSpider), false},
        {"hero dash: riding", heroDash, riding(SpiderStatus::Immobilized), false},
        {"construction: can build", build, none, true},
        {"construction: nothing to build", build, [](Rig& r) { r.replicators.canBuild = false; }, false},
        {"construction: its window is open", build, [](Rig& r) { r.replicators.open = true; }, false},
        {"construction: locked", build, [](Rig& r) { r.replicators.locked = true; }, false},
        {"construction: its input is off", build, [](Rig&) { OpenConstructionWindowButton::Active = false; }, false},
        {"shop: standing", shop, none, true},
        {"shop: waiting", shop, status(SpiderStatus::Waiting), false},
        {"shop: the hero waits in the Spider", shop, status(SpiderStatus::WaitingInSpider), false},
        {"weapon switch: two turrets under control", weapon, none, true},
        {"weapon switch: one turret", weapon, [](Rig& r) { r.turrets.quantity = 1; }, false},
        {"weapon switch: switching not allowed", weapon, [](Rig& r) { r.turrets.canSwitch = false; }, false},
        {"weapon switch: not controlling the turret", weapon, [](Rig& r) { r.turrets.state = false; }, false},
    };
    for (const Case& c : cases) {
        // A new rig for each case keeps changes from leaking. Without it, the case that sets the
        // time scale to 0 would leave the later hero dash cases hidden for the wrong reason.
        Rig rig;
        engine::Component& button = c.make(rig);
        c.state(rig);
        EXPECT_EQ(rig.ShownAfterAFrame(button), c.shown) << c.what;
    }
    // Before the run's first Spider exists every Spider button stays hidden, the shop's included.
    for (const Make& make : {attach, detach, dig, dock, undock, heroDash, shop}) {
        Rig rig;
        engine::Component& button = make(rig);
        // The Active flags stay on and the clock runs, so only the empty slots can hide the
        // button. Construction and weapon switch are not in the list because they have no Spider
        // slot.
        Rig::Fill(nullptr, nullptr, nullptr, nullptr);
        EXPECT_FALSE(rig.ShownAfterAFrame(button));
    }
}

TEST(TouchButtons, ASlotNeverHandsOutTheServiceOfAnEndedRunAndShowingFollowsAtOnce)
{
    Rig rig;
    auto& shop = rig.Make<ShopOpeningButton>();
    EXPECT_TRUE(rig.ShownAfterAFrame(shop));
    {
        // A new run's Spider comes up; the previous one goes with its run.
        auto next = std::make_unique<FakeSpider>();
        // Replaces the rig's Spider in the shop's slot only. The old one still stands, which would
        // show the button, so hiding on Waiting proves that the new Spider is the one being read.
        ShopOpeningButton::SpiderEntity.Set(next.get());
        next->status = SpiderStatus::Waiting;
        EXPECT_FALSE(rig.ShownAfterAFrame(shop));
        next->status = SpiderStatus::Mobilized;
        EXPECT_TRUE(rig.ShownAfterAFrame(shop));
    }
    // The Spider was destroyed at the closing brace and nobody cleared the slot, so the slot
    // itself has to notice that its object is gone.
    EXPECT_EQ(ShopOpeningButton::SpiderEntity.Get(), nullptr) << "the ended run's Spider reads as none";
    EXPECT_FALSE(rig.ShownAfterAFrame(shop));
    // The switch writes only what differs: a shown group that a window made non-interactable stays so.
    ShopOpeningButton::SpiderEntity.Set(&rig.spider);
    // This frame shows the button again and writes the group. The next one finds the button
    // already shown, so it must leave the Interactable value set in between alone.
    rig.scene.Update();
    auto* group = shop.Owner().GetComponent<engine::ui::CanvasGroup>();
    group->Interactable = false;
    rig.scene.Update();
    EXPECT_FALSE(group->Interactable);
}

TEST(TouchButtons, ATapRunsItsKindsEntryPointAndTheDigButtonShowsTheToolInUse)
{
    Rig rig;
    struct Case {
        Make make;
        // The full list expected from one tap. It is empty for the weapon switch, whose tap
        // reaches no dispatcher method.
        std::vector<std::string> calls;
    } cases[] = {
        {Maker<AttachPlayerToSpiderButton>(), {"ConnectOrDisconnectFromSpider"}},
        {Maker<DetachPlayerFromSpiderButton>(), {"ConnectOrDisconnectFromSpider"}},
        {Maker<DockingButton>(), {"DockOrUndockFromWall"}},
        {Maker<UndockingButton>(), {"DockOrUndockFromWall"}},
        {Maker<HeroDashButton>(), {"TriggerHeroDash"}},
        {Maker<OpenConstructionWindowButton>(), {"OpenConstructionWindow"}},
        {Maker<ShopOpeningButton>(), {"OpenShop"}},
        {Maker<WeaponSwitchButton>(), {}},
    };
    for (const Case& c : cases) {
        // One rig serves all the kinds here, so the log is emptied before each tap.
        rig.dispatcher.calls.clear();
        // The makers return a plain Component, while Click() belongs to ControlButton. The cast
        // holds because every kind in the table is a control button.
        static_cast<ControlButton&>(c.make(rig)).Click();
        EXPECT_EQ(rig.dispatcher.calls, c.calls);
    }

    auto& dig = rig.Make<DigOrVacuumButton>();
    // The icons are given by name and match the two child objects created below. Names and
    // children are both in place before the first frame, when the button starts.
    dig.digImage = "Drill";
    dig.vacuumImage = "Vacuum";
    engine::SceneObject& drill = rig.scene.CreateObject("Drill", &dig.Owner());
    engine::SceneObject& vacuum = rig.scene.CreateObject("Vacuum", &dig.Owner());
    rig.scene.Update(); // it starts: the icons follow the stick's tool
    // The fake dispatcher begins with Dig() true, so the drill icon is the one to show.
    EXPECT_TRUE(drill.ActiveSelf());
    EXPECT_FALSE(vacuum.ActiveSelf());
    rig.dispatcher.calls.clear();
    dig.Click();
    EXPECT_EQ(rig.dispatcher.calls, std::vector<std::string>{"SwitchBetweenDiggingAndVacuuming"});
    // No frame runs between the tap and these checks: the icons must change within Click() itself,
    // after the dispatcher has flipped Dig() from true to false.
    EXPECT_FALSE(drill.ActiveSelf());
    EXPECT_TRUE(vacuum.ActiveSelf());
}

TEST(TouchControls, TheLayerIsOnlyOnAPhoneAndFollowsItsFlagAtOnce)
{
    for (bool phone : {false, true}) {
        // Set before the layer is created, so the platform is already decided when the layer
        // starts.
        const testsupport::MobileSwitch platform(phone);
        engine::Scene scene("Game", 3);
        engine::SceneObject& layer = scene.CreateObject("TouchControls");
        auto& group = layer.AddComponent<engine::ui::CanvasGroup>();
        // Starts invisible, so that an alpha of 1 after the first frame can only have been written
        // by the layer.
        group.Alpha = 0.0f;
        layer.AddComponent<TouchControls>();
        // Turned off first so the check below shows that starting the layer sets it, on a desktop
        // too.
        TouchControls::Active = false;
        scene.Update();
        EXPECT_EQ(layer.ActiveSelf(), phone) << "the layer's object is active on a phone only";
        EXPECT_TRUE(TouchControls::Active) << "set when the layer starts";
        // Off a phone the layer's object is inactive, so there is no following of the flag left to
        // check.
        if (!phone)
            continue;
        EXPECT_EQ(group.Alpha, 1.0f);
        TouchControls::Active = false; // the talent tree window opens
        // One frame has to be enough to hide the layer completely, raycasts included, so that it
        // takes no taps meant for what lies behind it.
        scene.Update();
        EXPECT_EQ(group.Alpha, 0.0f);
        EXPECT_FALSE(group.Interactable);
        EXPECT_FALSE(group.BlocksRaycasts);
        TouchControls::Active = true;
        scene.Update();
        EXPECT_EQ(group.Alpha, 1.0f);
        EXPECT_TRUE(group.BlocksRaycasts);
    }
    // The flag is static and outlives the scenes, so it is put back to off for the tests that
    // follow.
    TouchControls::Active = false;
}

TEST(MobilePlatform, IsOffOnADesktopBuildUnlessTurnedOn)
{
#if defined(__ANDROID__)
    EXPECT_TRUE(MobilePlatform::IsMobile());
#else
    EXPECT_FALSE(MobilePlatform::IsMobile());
#endif
    // Turned on only after the default has been checked, since the switch would hide what the
    // build itself reports.
    const testsupport::MobileSwitch phone(true);
    EXPECT_TRUE(MobilePlatform::IsMobile());
}

} // namespace
} // namespace durnhold
