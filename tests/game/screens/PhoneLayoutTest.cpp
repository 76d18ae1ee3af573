// The phone layout's small components on hand-made objects: narrow and wide screens, the pulse, removals by path,
// the scene-load steps, the phone ability bar and the show-or-hide switches.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/async/Scheduler.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/porting/mobile/ChangeLayoutOfSkillsForMobile.h"
#include "game/screens/mobile/ActiveOnMobile.h"
#include "game/screens/mobile/ChangePivotOfSkillPopUpForMobile.h"
#include "game/screens/mobile/ContinueDialogOnMobile.h"
#include "game/screens/mobile/ShowNoOutlineForSelectionForMobile.h"
#include "game/screens/mobile/SwitchSpriteOnMobile.h"
#include "game/screens/mobile/IncreaseSizeOfWalletOnMobile.h"
#include "game/screens/wallet/PlayerWalletResourceUI.h"
#include "engine/ui/Label.h"
#include "game/screens/mobile/ImproveOptionsWindowForMobile.h"
#include "game/screens/settings/OptionsWindow.h"
#include "game/ui/animation/ButtonColorAnimationBehaviour.h"
#include "game/ui/windows/components/CloseWindowButton.h"
#include "engine/ui/Image.h"
#include "game/screens/mobile/ChangeAnchorsOnResolutionNarrowerThan16To9.h"
#include "game/screens/mobile/IResponsive.h"
#include "game/screens/mobile/InactiveOnMobile.h"
#include "game/screens/mobile/RectTransformPulse.h"
#include "game/screens/mobile/RemoveInOptions.h"
#include "game/screens/mobile/RemoveOnGameSceneLoaded.h"
#include "game/screens/mobile/ResponsiveElement.h"
#include "game/screens/mobile/TriggerOnSceneLoad.h"
#include "tests/game/screens/ScreensFixture.h"
#include "tests/support/MobileSwitch.h"

namespace durnhold::screenstest {
namespace {

// Counts both layout calls, so a test can tell one switch from a repeated one. It is a component
// as well as an IResponsive because ResponsiveElement looks for its receivers among the components
// of its own object.
class CountingResponsive final : public engine::Component, public IResponsive {
public:
    void SwitchToResolutionNarrowerThan16To9() override { ++narrow; }
    void SwitchToResolutionEqualOrWiderThan16To9() override { ++wide; }
    int narrow = 0, wide = 0;
};

using PhoneLayoutTest = ScreensTest;

// The order of the steps is part of the test. The counters are not reset, so each step's numbers
// are totals so far, and a call made without a change of side would show up as one too many.
TEST_F(PhoneLayoutTest, SixteenByNineIsWideAndEachCrossingSwitchesOnceOnlyTheElementsOwnComponents)
{
    engine::SceneObject& o = Object("Panel");
    auto& rect = o.AddComponent<engine::ui::RectTransform>();
    rect.AnchorMin = {0.2f, 0.1f};
    rect.AnchorMax = {0.8f, 0.9f};
    rect.SizeDelta = {40, 40};
    auto& counting = o.AddComponent<CountingResponsive>();
    auto& anchors = o.AddComponent<ChangeAnchorsOnResolutionNarrowerThan16To9>();
    anchors.anchorMin = {0, 0};
    anchors.anchorMax = {1, 1};
    auto& child = Object("Child", &o).AddComponent<CountingResponsive>();
    auto& element = o.AddComponent<ResponsiveElement>();
    Frame();
    // The line is 16:9, about 1.7778, and belongs to the wide side. 1919x1080 gives about 1.7769
    // and is narrow by one pixel. A height of 0 has no ratio, so the narrow state stands and the
    // next 2400x1080 counts as a crossing.
    struct Step {
        int w, h;
        int narrow, wide;
    } steps[] = {
        {1920, 1080, 0, 0}, // starts wide: nothing
        {2400, 1080, 0, 0},
        {1600, 1200, 1, 0}, // 4:3 crosses the line
        {1024, 768, 1, 0},  // still narrow: no second switch
        {1920, 1080, 1, 1}, // exactly 16:9 is wide
        {1919, 1080, 2, 1},
        {1919, 0, 2, 1},    // no height: the layout stays
        {2400, 1080, 2, 2},
    };
    for (const Step& s : steps) {
        element.Follow(s.w, s.h);
        EXPECT_EQ(counting.narrow, s.narrow) << s.w << "x" << s.h;
        EXPECT_EQ(counting.wide, s.wide) << s.w << "x" << s.h;
    }
    EXPECT_EQ(child.narrow + child.wide, 0) << "children are not the element's";
    EXPECT_EQ(rect.AnchorMin, (engine::Vec2{0.2f, 0.1f})) << "wide again: the start anchors";
    // The start size of 40x40 does not return with the start anchors. Switching sets SizeDelta to
    // zero, which makes the rectangle exactly the area between its anchors.
    EXPECT_EQ(rect.SizeDelta, (engine::Vec2{0, 0})) << "filling its anchors";
    element.Follow(1024, 768);
    EXPECT_EQ(rect.AnchorMax, (engine::Vec2{1, 1}));
}

// The pulse runs on scaled time, so ten paused frames leave the scale at 1. Ten running frames of
// 0.02 s make t = 0.2, and 1 + 0.05 x cos(4.712389 + 0.4) is about 1.0195.
TEST_F(PhoneLayoutTest, APulseEnabledWhilePausedStandsStillUntilTheGameRuns)
{
    engine::SceneObject& o = Object("Dot");
    // Inactive while the pulse is added, so that enabling it happens after the time scale has
    // become 0.
    o.SetActive(false);
    auto& pulse = o.AddComponent<RectTransformPulse>();
    engine::Time::SetTimeScale(0.0f);
    o.SetActive(true);
    Frames(10);
    EXPECT_FLOAT_EQ(o.LocalScale().x, 1.0f);
    engine::Time::SetTimeScale(1.0f);
    Frames(10);
    EXPECT_NEAR(o.LocalScale().x, 1.0f + 0.05f * std::cos(4.712389f + 0.2f * 2.0f), 0.02f);
    // 4.712389 is three quarters of a turn, where the cosine is 0, so the pulse starts at 1
    // without a jump. At pi / 4 the doubled time adds a quarter turn: the cosine is 1 and the
    // scale is 1.05.
    EXPECT_NEAR(pulse.ScaleAt(0.0), 1.0f, 1e-5f);
    EXPECT_NEAR(pulse.ScaleAt(3.14159265 / 4.0), 1.05f, 1e-4f);
}

// Builds a fraction of the window's tree: one row with its title, and the Accept button. Each
// missing path has to be passed over by itself, as giving up at the first would leave these parts
// unmoved.
TEST_F(PhoneLayoutTest, MissingRowsAreSkippedAndTheRestIsStillRespaced)
{
    engine::SceneObject& root = Object("Options");
    engine::SceneObject& background = Object("Background", &root);
    engine::SceneObject& content = Object("Content", &background);
    Rect("Music", 10, &content);
    Rect("Title", 10, content.FindChild("Music"));
    Rect("Accept Button", 10, &background);
    RemoveInOptions::RemoveUnusedOptionsAndExitButton(root);
    RemoveInOptions::MakeOptionsMoreSpacious(root);
    EXPECT_FLOAT_EQ(root.FindChild("Background/Content/Music")->GetComponent<engine::ui::RectTransform>()->AnchoredPosition.y, 20.0f);
    // The title is moved from where it stands: it starts at 0 here and ends at -10, while on the
    // shipped template it ends at -5. The row gets the same 20 in both.
    EXPECT_FLOAT_EQ(root.FindChild("Background/Content/Music/Title")->GetComponent<engine::ui::RectTransform>()->AnchoredPosition.y, -10.0f);
    EXPECT_FLOAT_EQ(root.FindChild("Background/Accept Button")->GetComponent<engine::ui::RectTransform>()->AnchoredPosition.y, 45.0f);
}

TEST_F(PhoneLayoutTest, ActiveAndInactiveOnMobileFollowThePlatform)
{
    for (bool mobile : {false, true}) {
        // Lives for one pass of the loop, so each pass has its own platform. The objects are made
        // after it, because the components settle their state in the frame that follows.
        testsupport::MobileSwitch platform(mobile);
        engine::SceneObject& shown = Object("Shown");
        shown.AddComponent<ActiveOnMobile>();
        engine::SceneObject& hidden = Object("Hidden");
        hidden.AddComponent<InactiveOnMobile>();
        Frame();
        EXPECT_EQ(shown.ActiveSelf(), mobile);
        EXPECT_EQ(hidden.ActiveSelf(), !mobile);
    }
}

// The bar swaps one layout group for another and drops the size fitter, which would otherwise work
// against the fixed 1000x72. From then on a static flag shows or hides it.
TEST_F(PhoneLayoutTest, OnAPhoneTheAbilityColumnBecomesABottomRowAndItsGroupFollowsTheFlag)
{
    testsupport::MobileSwitch platform(true);
    engine::SceneObject& holder = Object("Holder");
    holder.AddComponent<engine::ui::RectTransform>();
    engine::SceneObject& bar = Object("Bar", &holder);
    bar.AddComponent<engine::ui::RectTransform>();
    bar.AddComponent<engine::ui::VerticalLayoutGroup>();
    bar.AddComponent<engine::ui::ContentSizeFitter>();
    bar.AddComponent<ChangeLayoutOfSkillsForMobile>();
    // Cleared first, so that finding it true later proves the bar set it. Being static, it also
    // outlives the bar.
    ChangeLayoutOfSkillsForMobile::Active = false;
    Frames(3);
    EXPECT_TRUE(ChangeLayoutOfSkillsForMobile::Active) << "set when the bar starts";
    EXPECT_EQ(bar.GetComponent<engine::ui::VerticalLayoutGroup>(), nullptr);
    EXPECT_EQ(bar.GetComponent<engine::ui::ContentSizeFitter>(), nullptr);
    auto* row = bar.GetComponent<engine::ui::HorizontalLayoutGroup>();
    ASSERT_NE(row, nullptr);
    EXPECT_FLOAT_EQ(row->Spacing, 50.0f);
    EXPECT_EQ(row->ChildAlignment, engine::ui::Alignment::LowerCenter);
    auto* rect = bar.GetComponent<engine::ui::RectTransform>();
    EXPECT_EQ(rect->SizeDelta, (engine::Vec2{1000, 72}));
    EXPECT_EQ(rect->AnchoredPosition, (engine::Vec2{0, 30}));
    EXPECT_EQ(holder.GetComponent<engine::ui::RectTransform>()->AnchorMax, (engine::Vec2{1, 1}));
    // The test adds no CanvasGroup, so the bar must have added its own. Hiding goes through alpha
    // and raycasts and leaves the object active: an inactive one would get no update and could not
    // notice the flag coming back.
    auto* group = bar.GetComponent<engine::ui::CanvasGroup>();
    ChangeLayoutOfSkillsForMobile::Active = false;
    Frame();
    EXPECT_FLOAT_EQ(group->Alpha, 0.0f);
    EXPECT_FALSE(group->BlocksRaycasts);
    ChangeLayoutOfSkillsForMobile::Active = true;
    Frame();
    EXPECT_FLOAT_EQ(group->Alpha, 1.0f);
    EXPECT_TRUE(group->Interactable);
}

// The handler is called by hand with each scene just made. In the menu it puts the version canvas
// on the scene's camera; in the game it removes the settings button, except on a phone.
TEST(SceneLoadTriggerTest, TheMenuFitsTheVersionCanvasAndOffAPhoneTheGameLosesItsSettingsButton)
{
    for (bool mobile : {false, true}) {
        testsupport::MobileSwitch platform(mobile);
        engine::SceneManager scenes;
        engine::Scene& boot = scenes.CreateScene("Boot", 0);
        engine::SceneObject& holder = boot.CreateObject("Trigger");
        // Inactive until Inject has handed over the scene manager, so the component has it when it
        // is enabled.
        holder.SetActive(false);
        auto& trigger = holder.AddComponent<TriggerOnSceneLoad>();
        trigger.Inject(&scenes);
        trigger.Owner().SetActive(true);
        engine::Scene& menu = scenes.CreateScene("Menu", 1);
        auto& version = menu.CreateObject("VersionCanvas").AddComponent<engine::ui::Canvas>();
        auto& camera = menu.CreateObject("MainCamera").AddComponent<engine::Camera>();
        trigger.OnSceneLoaded(menu);
        EXPECT_EQ(version.RenderMode, engine::ui::CanvasRenderMode::ScreenSpaceCamera);
        EXPECT_EQ(version.WorldCamera(), &camera);

        engine::Scene& game = scenes.CreateScene("Game", 3);
        engine::SceneObject& aggregator = game.CreateObject("WindowsAggregator");
        engine::SceneObject& info = game.CreateObject("gameInfo window", &aggregator);
        game.CreateObject("SettingsButton", &info);
        trigger.OnSceneLoaded(game);
        EXPECT_NE(scenes.FindObject(RemoveOnGameSceneLoaded::SettingsButtonPath), nullptr) << "not before the frame ends";
        // The order matters: the scheduler runs the delayed removal first, then the scenes drop
        // what was marked. The other way round, the button would still be found by the check
        // below.
        engine::async::Scheduler::Main().EndOfFrame();
        scenes.EndOfFrame();
        EXPECT_EQ(scenes.FindObject(RemoveOnGameSceneLoaded::SettingsButtonPath) != nullptr, mobile) << (mobile ? "phone" : "desktop");
        engine::Scene& other = scenes.CreateScene("Credits", 7);
        trigger.OnSceneLoaded(other); // not a scene the layout knows: nothing
        // The scheduler is global and outlives this pass's scenes, so nothing may be left waiting
        // in it that would run against destroyed objects.
        engine::async::Scheduler::Main().StopAll();
    }
}

} // namespace
} // namespace durnhold::screenstest

namespace durnhold::screenstest {
namespace {

// Three buttons keep two rules apart. The colour animation is switched off on a button without a
// CloseWindowButton, and of the two close buttons the first alone grows, by 1.5: 40x20 becomes
// 60x30.
TEST_F(PhoneLayoutTest, ForFingersTheOptionsLoseTheirColourFramesButTheCloseButtonKeepsItsAndGrows)
{
    engine::SceneObject& root = Object("Options");
    // Inactive until the buttons exist, so that the window does not start on an empty tree.
    root.SetActive(false);
    auto& window = root.AddComponent<OptionsWindow>();
    auto make = [&](const char* name, bool closes) -> engine::SceneObject& {
        auto& rect = Rect(name, 20, &root);
        rect.SizeDelta = {40, 20};
        engine::SceneObject& o = rect.Owner();
        o.AddComponent<engine::ui::Image>();
        o.AddComponent<engine::ui::Button>();
        o.AddComponent<ButtonColorAnimationBehaviour>();
        if (closes)
            o.AddComponent<CloseWindowButton>();
        return o;
    };
    engine::SceneObject& plain = make("Plain", false);
    engine::SceneObject& closer = make("Closer", true);
    engine::SceneObject& second = make("Second closer", true);
    root.SetActive(true);
    ImproveOptionsWindowForMobile::Apply(window);
    EXPECT_FALSE(plain.GetComponent<ButtonColorAnimationBehaviour>(true)->Enabled());
    EXPECT_TRUE(closer.GetComponent<ButtonColorAnimationBehaviour>()->Enabled());
    EXPECT_EQ(closer.GetComponent<engine::ui::RectTransform>()->SizeDelta, (engine::Vec2{60, 30})) << "the first close button";
    EXPECT_EQ(second.GetComponent<engine::ui::RectTransform>()->SizeDelta, (engine::Vec2{40, 20}));
    EXPECT_FLOAT_EQ(plain.GetComponent<engine::ui::Image>()->RaycastPadding.Right, -10.0f);
}

} // namespace
} // namespace durnhold::screenstest

namespace durnhold::screenstest {
namespace {

// The parts are found by path below the panel and changed within one frame. A path that leads
// nowhere does not stop the parts after it, and a resource row is scaled only if its object is
// active at that moment.
TEST_F(PhoneLayoutTest, OnAPhoneTheWalletPanelGrowsAndItsDustTextSizesItself)
{
    engine::SceneObject& panel = Object("Wallet");
    panel.AddComponent<engine::ui::RectTransform>();
    auto& column = panel.AddComponent<engine::ui::VerticalLayoutGroup>();
    engine::SceneObject& dust = Rect("Dust", 30, &panel).Owner();
    auto& plate = Rect("Plate", 30, &dust).Owner().AddComponent<engine::ui::Image>();
    auto& text = Rect("Text", 30, &dust).Owner().AddComponent<engine::ui::Label>();
    Rect("Resources", 30, &panel);
    engine::SceneObject& columns = Rect("Columns", 100, &panel).Owner();
    auto& row = columns.AddComponent<engine::ui::HorizontalLayoutGroup>();
    auto& first = Rect("Iron", 10, &columns).Owner().AddComponent<PlayerWalletResourceUI>();
    auto& hidden = Rect("Gold", 10, &columns).Owner();
    hidden.AddComponent<PlayerWalletResourceUI>();
    hidden.SetActive(false);
    auto& wallet = panel.AddComponent<IncreaseSizeOfWalletOnMobile>();
    // The paths can be filled in after AddComponent because they are not needed before the frame
    // below.
    wallet.dustRectTransform.Path = "Dust";
    wallet.dustBackgroundImage.Path = "Dust/Plate";
    wallet.dustText.Path = "Dust/Text";
    wallet.resourcesRectTransform.Path = "Resources";
    wallet.resourceCommon.Path = "Missing"; // skipped
    wallet.resourcesColumns.Path = "Columns";
    Frame();
    EXPECT_FLOAT_EQ(column.padding.Top, 10.0f);
    EXPECT_EQ(plate.Type, engine::ui::ImageType::Sliced);
    EXPECT_EQ(plate.Owner().GetComponent<engine::ui::RectTransform>()->SizeDelta, (engine::Vec2{140, 43}));
    EXPECT_EQ(dust.GetComponent<engine::ui::RectTransform>()->SizeDelta, (engine::Vec2{142, 45}));
    EXPECT_TRUE(text.AutoSize);
    EXPECT_FLOAT_EQ(text.FontSizeMin, 12.0f);
    EXPECT_FLOAT_EQ(text.FontSizeMax, 18.0f);
    EXPECT_EQ(text.Owner().GetComponent<engine::ui::RectTransform>()->SizeDelta, (engine::Vec2{98, 32}));
    EXPECT_FLOAT_EQ(panel.FindChild("Resources")->GetComponent<engine::ui::RectTransform>()->AnchoredPosition.x, -14.9f);
    EXPECT_FLOAT_EQ(row.padding.Bottom, 3.0f);
    EXPECT_EQ(columns.GetComponent<engine::ui::RectTransform>()->SizeDelta, (engine::Vec2{156.9f, 180}));
    EXPECT_FLOAT_EQ(first.Owner().LocalScale().x, 1.4f);
    EXPECT_FLOAT_EQ(hidden.LocalScale().x, 1.0f) << "only the rows shown";
}

} // namespace
} // namespace durnhold::screenstest

namespace durnhold::screenstest {
namespace {

// One frame is enough for the three start steps, which do not depend on each other. The outline is
// hidden through a CanvasGroup the component adds itself, since the test adds none.
TEST_F(PhoneLayoutTest, TheStartStepsSwapTheSpriteHideTheOutlineAndTurnThePopUp)
{
    engine::Sprite phoneSprite;
    engine::SceneObject& icon = Object("Icon");
    auto& image = icon.AddComponent<engine::ui::Image>();
    icon.AddComponent<SwitchSpriteOnMobile>().sprite = &phoneSprite;
    engine::SceneObject& outline = Object("Outline");
    outline.AddComponent<ShowNoOutlineForSelectionForMobile>();
    auto& popUp = Rect("PopUp", 40, nullptr);
    popUp.AnchoredPosition = {12, 50};
    popUp.Owner().AddComponent<ChangePivotOfSkillPopUpForMobile>();
    engine::SceneObject& tap = Object("Dialog tap");
    auto& dialogTap = tap.AddComponent<ContinueDialogOnMobile>();
    Frame();
    EXPECT_EQ(image.GetSprite(), &phoneSprite);
    ASSERT_NE(outline.GetComponent<engine::ui::CanvasGroup>(), nullptr);
    EXPECT_FLOAT_EQ(outline.GetComponent<engine::ui::CanvasGroup>()->Alpha, 0.0f);
    // Pivot (1, 0) is the bottom right corner. Of the position, the height alone changes, from 50
    // to -36; the 12 across is kept.
    EXPECT_EQ(popUp.Pivot, (engine::Vec2{1, 0}));
    EXPECT_EQ(popUp.AnchoredPosition, (engine::Vec2{12, -36}));
    dialogTap.Continue(); // no hub dialog anywhere: nothing happens
}

} // namespace
} // namespace durnhold::screenstest
