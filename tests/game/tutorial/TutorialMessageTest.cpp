// The tutorial message box: parked until laid out, placed on the reference screen or beside the Spider, the
// phone's turret-switch box, and the confirm button.
#include "game/tutorial/message/TutorialMessage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/hero/ISpiderMachine.h"
#include "game/tutorial/message/TutorialMessageAsset.h"
#include "tests/game/tutorial/TutorialRig.h"
#include "tests/support/MobileSwitch.h"

namespace tutorialtest {
namespace {

using durnhold::TutorialMessage;

// Stands in for the machine and is moved by writing to at. Machine() gives null, so a box in these
// tests has to find its place without a real SpiderEntity.
class WalkingSpider final : public durnhold::ISpiderMachine {
public:
    engine::Vec2 at{0.0f, 0.0f};
    engine::Vec2 Position() const override { return at; }
    durnhold::SpiderStatus Status() const override { return durnhold::SpiderStatus::Mobilized; }
    engine::Event<>& OnDockingCompleted() override { return docked; }
    durnhold::SpiderEntity* Machine() override { return nullptr; }
    engine::Event<> docked;
};

// Adds to the rig what a box needs for its place: a fixed screen size and a main camera for
// turning world points into screen points.
class TutorialMessageTest : public TutorialRig {
protected:
    TutorialMessageTest()
    {
        // The expected positions below are halves of this size, 960 and 540, so they change with
        // it.
        engine::Screen::SetOverride(1920, 1080);
        engine::SceneObject& camera = scene->CreateObject("Main Camera");
        camera.AddComponent<engine::Camera>().IsMain = true;
    }

    // Makes a message asset from a file, which gives it the name that the turret-switch case
    // depends on. The fields are set afterwards, before any box is created from the asset.
    durnhold::TutorialMessageAsset& Message(const std::string& name, engine::Vec2 position, bool offsetSpider = false)
    {
        dir.Write("Messages/" + name + ".json", R"({ "$type": "TutorialMessageAsset" })");
        auto* asset = tutorialAssets.Load<durnhold::TutorialMessageAsset>("Messages/" + name);
        EXPECT_NE(asset, nullptr);
        asset->MessageData.Position = position;
        asset->MessageData.OffsetSpider = offsetSpider;
        asset->MessageData.ShowApplyButton = true;
        return *asset;
    }

    // The override is static state and would otherwise carry over into whichever test runs next.
    ~TutorialMessageTest() override { engine::Screen::ClearOverride(); }

    engine::ui::UiSystem ui;
};

TEST_F(TutorialMessageTest, AScreenBoxIsParkedThenPlacedOnTheReferenceScreenOnceLaidOut)
{
    // position is a fraction of the screen measured from the lower left, and placed is the offset
    // from the centre. For (0, 1) that is (0 - 0.5) * 1920 = -960 and (1 - 0.5) * 1080 = 540.
    struct Case {
        engine::Vec2 position, placed;
    } cases[] = {
        {{0.5f, 0.5f}, {0.0f, 0.0f}},       // on the anchor
        {{0.0f, 1.0f}, {-960.0f, 540.0f}},
        {{1.0f, 0.0f}, {960.0f, -540.0f}},
    };
    TestRunner runner(settings, &profile, scene);
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.position.x) + ", " + std::to_string(c.position.y));
        // Boxes from earlier cases stay up in this runner, so each case needs an asset of its own;
        // a repeated one would be refused and give null.
        TutorialMessage* box = runner.Create(Message("Screen" + std::to_string(n++), c.position));
        ASSERT_NE(box, nullptr);
        engine::ui::RectTransform* background = box->BackgroundRect();
        ASSERT_NE(background, nullptr);
        // Checked before any frame has run: until the layout has given the box its size, it waits
        // at the parking point instead of at a wrong place on the screen.
        EXPECT_EQ(background->AnchoredPosition, TutorialMessage::ParkingPoint);
        EXPECT_EQ(background->SizeDelta.x, 500.0f) << "the data's width";
        Frame();
        EXPECT_TRUE(box->IsPlaced()) << "placed once the layout has run for it, its size changed or not";
        EXPECT_EQ(background->AnchoredPosition, c.placed);
    }
}

TEST_F(TutorialMessageTest, OnAPhoneTheTurretSwitchBoxEndsAtItsUpperRightCornerAndElsewhereAsAnyOther)
{
    for (bool phone : {true, false}) {
        SCOPED_TRACE(phone ? "phone" : "desktop");
        testsupport::MobileSwitch platform(phone);
        TestRunner runner(settings, &profile, scene);
        // Both names contain the same message name, and the first letter keeps the two files
        // apart. The position is the same in both passes, so a difference in the result comes from
        // the platform.
        TutorialMessage* box = runner.Create(Message(std::string(phone ? "P" : "D") + "_8_Message_SwitchTurret_Long", {0.0f, 1.0f}));
        ASSERT_NE(box, nullptr);
        Frame();
        engine::ui::RectTransform* background = box->BackgroundRect();
        if (phone) {
            // The phone case replaces both the pivot and the position, so the fraction (0, 1) from
            // the data has no effect there. Elsewhere the pivot stays in the middle and the usual
            // sum gives (-960, 540).
            EXPECT_EQ(background->Pivot, TutorialMessage::PhoneSwitchTurretPivot);
            EXPECT_EQ(background->AnchoredPosition, TutorialMessage::PhoneSwitchTurretPosition);
        } else {
            EXPECT_EQ(background->Pivot, (engine::Vec2{0.5f, 0.5f}));
            EXPECT_EQ(background->AnchoredPosition, (engine::Vec2{-960.0f, 540.0f}));
        }
    }
}

TEST_F(TutorialMessageTest, ABoxBesideTheSpiderFollowsTheWalkingMachineAndOneWithoutAMachineIsAScreenBox)
{
    WalkingSpider spider;
    // The box gets its machine by injection: the container hands out the local spider, the factory
    // is given the container, and the runner is given the factory. This must be complete before
    // Create. The spider is declared first, so it outlives the others.
    engine::di::Container container("Game");
    container.Bind<WalkingSpider>().As<durnhold::ISpiderMachine>().FromExisting(&spider);
    durnhold::InjectedCreatingPrefabsFactory factory;
    factory.Inject(container);
    TestRunner runner(settings, &profile, scene);
    runner.UseFactory(factory);
    TutorialMessage* box = runner.Create(Message("Beside", {2.0f, 1.0f}, /*offsetSpider*/ true));
    ASSERT_NE(box, nullptr);
    // A first layout, so that the canvas has its size before positions are converted with it.
    ui.Layout(1920, 1080);
    auto* canvas = runner.Canvas()->GetComponent<engine::ui::Canvas>();
    engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    std::vector<engine::Vec2> centres;
    // The steps include a move down as well as up, and the last point lies far enough from the
    // first for the check on movement below.
    for (engine::Vec2 at : {engine::Vec2{0.0f, 0.0f}, engine::Vec2{1.5f, -0.5f}, engine::Vec2{3.0f, 2.0f}}) {
        spider.at = at;
        Frame(); // one physics step
        // The frame moves the box, and this second layout brings its rectangle up to date before
        // the corners are read.
        ui.Layout(1920, 1080);
        engine::Vec2 corners[4];
        box->BackgroundRect()->GetWorldCorners(corners);
        // Corners 0 and 2 lie diagonally opposite, so their average is the centre whatever the
        // pivot or size of the box.
        const engine::Vec2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        // The offset is in world units and is added before the camera conversion. With the machine
        // at (1.5, -0.5) the box belongs at world point (3.5, 0.5).
        const engine::Vec2 expected = canvas->ScreenToCanvas(camera->WorldToScreenPoint(at + engine::Vec2{2.0f, 1.0f}));
        EXPECT_NEAR(centre.x, expected.x, 0.01f);
        EXPECT_NEAR(centre.y, expected.y, 0.01f);
        centres.push_back(centre);
    }
    // Guards the comparison above: if camera and canvas mapped every point to one spot, a box that
    // stood still would pass it.
    EXPECT_GT(centres[2].x - centres[0].x, 1.0f) << "it moved with the machine";
    EXPECT_GT(centres[2].y - centres[0].y, 1.0f);

    // This runner was given no factory, so its box has no machine to follow. The same Position is
    // then read as a screen fraction, and (0, 1) lands at (-960, 540).
    TestRunner plain(settings, &profile, scene);
    TutorialMessage* copy = plain.Create(Message("BesideNoMachine", {0.0f, 1.0f}, /*offsetSpider*/ true));
    ASSERT_NE(copy, nullptr);
    Frame();
    EXPECT_EQ(copy->BackgroundRect()->AnchoredPosition, (engine::Vec2{-960.0f, 540.0f}));
}

TEST_F(TutorialMessageTest, TheButtonHidesTheBoxAtOnceSoItIsConfirmedInTheSameFrame)
{
    TestRunner runner(settings, &profile, scene);
    durnhold::TutorialMessageAsset& asset = Message("Pressed", {0.5f, 0.5f});
    TutorialMessage* box = runner.Create(asset);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(runner.MessageConfirmed(asset));
    auto* apply = engine::ui::PersistentCall::Resolve(box->Owner(), box->Apply);
    ASSERT_NE(apply, nullptr);
    EXPECT_TRUE(apply->ActiveSelf()) << "ShowApplyButton";
    // Raises the click directly and steps no frame afterwards, so the checks that follow hold only
    // if the handler itself takes the box out of the runner's list. Neither box nor apply is used
    // after this line.
    apply->GetComponent<engine::ui::Button>()->OnClick.Raise();
    EXPECT_TRUE(runner.MessageConfirmed(asset));
    EXPECT_TRUE(runner.Messages().empty());
    EXPECT_EQ(runner.Create(asset) != nullptr, true) << "showing it again makes a new box";
}

TEST_F(TutorialMessageTest, WithoutTheButtonOnlyAHideRemovesTheBox)
{
    TestRunner runner(settings, &profile, scene);
    durnhold::TutorialMessageAsset& asset = Message("NoButton", {0.5f, 0.5f});
    // Must be set before Create, as the button is already shown or hidden when the new box is
    // returned.
    asset.MessageData.ShowApplyButton = false;
    TutorialMessage* box = runner.Create(asset);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(engine::ui::PersistentCall::Resolve(box->Owner(), box->Apply)->ActiveSelf());
    // Hide is given the asset, not the box: the asset is the key under which the runner finds what
    // it shows.
    runner.Hide(asset);
    EXPECT_TRUE(runner.MessageConfirmed(asset));
    runner.Hide(asset); // nothing shown: nothing happens
}

} // namespace
} // namespace tutorialtest
