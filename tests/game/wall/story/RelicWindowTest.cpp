// The relic window: relics arriving together or while one is shown, what each kind grants, the pause held
// from the first arrival to the last confirm, and the key counter.
#include <gtest/gtest.h>

#include <algorithm>

#include <SDL_scancode.h>

#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "game/core/settings/BuildSettings.h"
#include "game/core/settings/CheatsSettings.h"
#include "game/core/settings/ShortAccess.h"
#include "game/wall/relics/RelicsSettings.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/core/time/TimeSettings.h"
#include "game/core/time/TimeEntity.h"
#include "game/ui/localization/LocalizedCanvasText.h"
#include "game/wall/relics/KeyCountText.h"
#include "game/wall/relics/RelicNotifier.h"
#include "game/wall/relics/RelicVisible.h"
#include "game/wall/loot/ResourceEntity.h"
#include "game/worldgen/loot/DraggingRelicDescription.h"
#include "game/core/data/Tag.h"
#include "tests/game/wall/story/StoryTestSupport.h"

namespace durnhold {
namespace {

// Records the grants asked for; a turret counts as unlocked after its first grant.
class RecordingGrants final : public IRelicGrants {
public:
    // Turrets are told apart by the address of their asset, so a second grant of the same one
    // leaves mounted at 1. The icon is returned either way, which gives the window a picture to
    // show for a turret that was already unlocked.
    const engine::Sprite* GrantTurret(engine::assets::Asset& turret) override
    {
        if (std::find(unlocked.begin(), unlocked.end(), &turret) == unlocked.end()) {
            unlocked.push_back(&turret);
            ++mounted;
        }
        return &turretIcon;
    }
    // The tests here hand in keys and turrets only, so the grants of the other kinds answer with
    // nothing.
    const engine::Sprite* GrantAbility(engine::assets::Asset&) override { return nullptr; }
    Grant GrantScheme() override { return {}; }
    Grant DescribePlan(const engine::assets::Asset&) override { return {}; }
    bool IsUnlockedDefault(const engine::assets::Asset&) const override { return false; }

    std::vector<engine::assets::Asset*> unlocked;
    // Counts first grants, not calls: two grants of one turret leave it at 1.
    int mounted = 0;
    // Tests compare its address with the sprite on the icon image, so its content does not matter.
    engine::Sprite turretIcon;
};

// Builds the window's object tree by hand, hands relics in through the scrap provider and confirms
// them by raising the button's click. What the window did is read from the panel, the title's id,
// the profile and three counters: pauses, resumes and openings.
class RelicWindowTest : public storytest::StoryFixture {
protected:
    // The clock is built over timeSettings, which works because that member is declared before it
    // and so is constructed first.
    RelicWindowTest() : time(timeSettings)
    {
        // The key carries the tag listed in the notifier's KeyTags below, and its IsOnlyInProfile
        // flag is what the key test relies on.
        key.Name = "KeyRed";
        key.ResourceTag = &keyTag;
        key.IsOnlyInProfile = true;
        key.FoundTitle = "relic_key_title";
        turret.Name = "FlameTurret";
        turret.IsTurret = true;
        turret.Turret = &turretAsset;
        turret.FoundTitle = "relic_turret_title";

        time.Start();
        engine::SceneObject& root = scene->CreateObject("RelicWindow");
        root.AddComponent<engine::ui::RectTransform>();
        engine::SceneObject& animation = scene->CreateObject("Animation", &root);
        animation.AddComponent<engine::ui::RectTransform>();
        animation.AddComponent<engine::ui::Image>();
        // The window hears the end of its animator's states: the animator is on its object.
        animator = &root.AddComponent<engine::Animator>();
        animator->UpdateMode = engine::AnimatorUpdateMode::UnscaledTime;
        animator->SetController(assets->Load<engine::AnimatorController>("Animations/RelicWindow"));
        engine::SceneObject& panel = scene->CreateObject("Panel", &root);
        // The three texts sit under the panel together with the icon and the button, so hiding
        // that one object hides them all.
        for (const char* name : {"Title1", "Title2", "Desc"}) {
            engine::SceneObject& text = scene->CreateObject(name, &panel);
            text.AddComponent<engine::ui::RectTransform>();
            text.AddComponent<engine::ui::Label>();
            text.AddComponent<LocalizedCanvasText>();
        }
        engine::SceneObject& icon = scene->CreateObject("Icon", &panel);
        icon.AddComponent<engine::ui::RectTransform>();
        iconImage = &icon.AddComponent<engine::ui::Image>();
        engine::SceneObject& confirm = scene->CreateObject("Confirm", &panel);
        confirm.AddComponent<engine::ui::RectTransform>();
        button = &confirm.AddComponent<engine::ui::Button>();

        // The paths are looked up from the notifier's own object; the empty animator path stands
        // for that object itself. They are filled in, and the services injected, before the first
        // frame lets the component start.
        notifier = &root.AddComponent<RelicNotifier>();
        notifier->AnimationImagePath = "Animation";
        notifier->AnimatorPath = "";
        notifier->PanelPath = "Panel";
        notifier->Title1Path = "Panel/Title1";
        notifier->Title2Path = "Panel/Title2";
        notifier->DescPath = "Panel/Desc";
        notifier->RelicIconImagePath = "Panel/Icon";
        notifier->ConfirmButtonPath = "Panel/Confirm";
        notifier->KeyTags = {&keyTag};
        notifier->Inject(&scrap, &grants, service.get(), &time);
        // Both directions of the change are counted apart, so a test can tell one long pause from
        // several short ones that would also end unpaused.
        pauses = time.OnPauseStateChanged.AddScoped([this](bool paused) { (paused ? paused_ : resumed)++; });
        // Entering the state is counted, not time spent in it, so an opening that plays again is
        // seen even if the panel looks the same afterwards.
        animator->OnStateEnter.Add([this](const engine::AnimatorStateInfo& s) {
            if (s.IsName("Opening"))
                ++openings;
        });
        // One frame starts the components before any test hands in a relic.
        Frames(1);
    }
    // The window gives its pause back to the clock when it goes: it goes while the clock still lives.
    ~RelicWindowTest() override { scene->DestroyAll(); }

    // The item lives on this call's stack and is gone on return, so a listener may keep the
    // description, which belongs to the fixture, but not the item.
    void Hand(const DraggingRelicDescription& relic)
    {
        ResourceEntity item(&relic, nullptr);
        scrap.NotifyScrap(&item);
    }
    // Reads the panel's own active flag, not whether its parents are active.
    bool PanelShown() { return scene->Find("RelicWindow/Panel")->ActiveSelf(); }
    // Returns the localization id set on the title rather than translated text, so the result does
    // not depend on a language.
    std::string Title() { return scene->Find("RelicWindow/Panel/Title1")->GetComponent<LocalizedCanvasText>()->Id; }

    TimeSettings timeSettings;
    TimeEntity time;
    ScrapProvider scrap;
    RecordingGrants grants;
    ResourceTag keyTag;
    ResourceTag turretAsset; // any asset stands for the turret here
    DraggingRelicDescription key, turret;
    // These pointers refer to components owned by the scene and are dead once the destructor has
    // called DestroyAll.
    engine::Animator* animator = nullptr;
    engine::ui::Image* iconImage = nullptr;
    engine::ui::Button* button = nullptr;
    RelicNotifier* notifier = nullptr;
    // Declared after the clock, so it disconnects before the clock and its event are destroyed.
    engine::ScopedConnection pauses;
    int paused_ = 0, resumed = 0, openings = 0;
};

// Both relics arrive before a frame has run. The second finds the pause already held and joins the
// queue: one pause, one opening, two confirms, one resume.
TEST_F(RelicWindowTest, TwoRelicsAtOnceOpenOncePauseOnceShowInOrderAndResumeAfterTheSecondConfirm)
{
    EXPECT_FALSE(PanelShown());
    Hand(key);
    Hand(turret);
    EXPECT_EQ(paused_, 1);
    EXPECT_TRUE(time.IsPaused());
    EXPECT_FALSE(PanelShown());
    Seconds(0.6f); // the opening plays on unscaled time while the clock is paused
    EXPECT_EQ(openings, 1);
    // Asserted rather than expected, since the confirms below mean nothing without an open panel.
    ASSERT_TRUE(PanelShown());
    EXPECT_EQ(Title(), "relic_key_title");
    // The key is already counted while it is shown, before its confirm.
    EXPECT_EQ(profile->KeyQuantity, 1);
    // The click moves to the next relic within the same call; no frame runs before the title is
    // read.
    button->OnClick.Raise();
    EXPECT_EQ(Title(), "relic_turret_title");
    EXPECT_TRUE(time.IsPaused());
    EXPECT_EQ(resumed, 0);
    button->OnClick.Raise();
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(time.IsPaused());
    EXPECT_EQ(paused_, 1);
    EXPECT_EQ(resumed, 1);
    EXPECT_TRUE(notifier->LastList().empty());
    // Seconds(0.6f) runs 37 frames: 0.6 * 60 + 0.5 cuts to 36, plus one. That is long enough for a
    // late second opening to show itself.
    Seconds(0.6f);
    EXPECT_EQ(openings, 1);
}

// The key arrives while the turret's panel is up. It must wait without changing the title, then
// take over on the confirm under the same pause and the same opening.
TEST_F(RelicWindowTest, ARelicArrivingDuringAConfirmIsShownNextWithoutANewOpening)
{
    Hand(turret);
    Seconds(0.6f);
    ASSERT_TRUE(PanelShown());
    Hand(key);
    EXPECT_EQ(Title(), "relic_turret_title");
    button->OnClick.Raise();
    EXPECT_EQ(Title(), "relic_key_title");
    EXPECT_TRUE(PanelShown());
    button->OnClick.Raise();
    EXPECT_FALSE(PanelShown());
    Seconds(0.6f);
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(paused_, 1);
    EXPECT_EQ(resumed, 1);
}

// Each pass is a full cycle of arrival, opening and confirm, so the queue is empty before the
// second key comes. The same name is then listed twice: the list keeps duplicates, in step with
// the quantity.
TEST_F(RelicWindowTest, AKeyOnlyInTheProfileCountsAndIsListedEachTimeItIsShown)
{
    for (int i = 0; i < 2; ++i) {
        Hand(key);
        Seconds(0.6f);
        button->OnClick.Raise();
    }
    EXPECT_EQ(profile->KeyQuantity, 2);
    EXPECT_EQ(profile->LockedGenerationRelics, (std::vector<std::string>{"KeyRed", "KeyRed"}));
}

// The second round still shows the icon, but neither mounts the turret again nor adds its name to
// the found list a second time.
TEST_F(RelicWindowTest, ATurretAlreadyUnlockedMountsNothingYetIsRecorded)
{
    for (int i = 0; i < 2; ++i) {
        Hand(turret);
        Seconds(0.6f);
        EXPECT_EQ(iconImage->GetSprite(), &grants.turretIcon);
        button->OnClick.Raise();
    }
    EXPECT_EQ(grants.mounted, 1);
    EXPECT_EQ(std::count(profile->TurretsFound.begin(), profile->TurretsFound.end(), turretAsset.AssetName()), 1);
    EXPECT_FALSE(profile->TurretsFound.empty());
}

TEST_F(RelicWindowTest, WithoutAnOpeningStateTheWindowOpensAtOnceAndThePauseStillEnds)
{
    // Taken away after the fixture's first frame, so the notifier has to cope with an animator
    // that lost its states later.
    animator->SetController(nullptr);
    engine::ScopedCapture log;
    Hand(key);
    // No frame has passed since the relic was handed in: with no opening to wait for, the panel
    // appears within that call.
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(log->Count("[RelicNotifier] RelicWindow: no animator with an \"Opened\" state, the relic window opens at once"), 1u);
    button->OnClick.Raise();
    EXPECT_FALSE(time.IsPaused());
}

// The counter follows the chosen profile. No frame runs between the added key and the checks, so
// the panel and the text must change during AdjustKey itself.
TEST_F(RelicWindowTest, TheKeyCounterIsHiddenAtNoKeyAndShowsTheFormatAfterOne)
{
    engine::SceneObject& hud = scene->CreateObject("Keys");
    engine::SceneObject& panel = scene->CreateObject("Panel", &hud);
    engine::SceneObject& text = scene->CreateObject("Count", &panel);
    text.AddComponent<engine::ui::RectTransform>();
    engine::ui::Label& label = text.AddComponent<engine::ui::Label>();
    auto& counter = hud.AddComponent<KeyCountText>();
    counter.PanelPath = "Panel";
    counter.QuantityTextPath = "Panel/Count";
    counter.Inject(&slots);
    Frames(1);
    EXPECT_FALSE(panel.ActiveSelf());
    profile->AdjustKey();
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_EQ(label.Text(), "X1");
}

TEST_F(RelicWindowTest, ALocationsRelicLookGoesWhenItsOwnRelicIsHandedIn)
{
    engine::SceneObject& room = scene->CreateObject("Location");
    engine::SceneObject& with = scene->CreateObject("With", &room);
    engine::SceneObject& without = scene->CreateObject("Without", &room);
    auto& look = room.AddComponent<RelicVisible>();
    look.PositiveRelicObjectPaths = {"With"};
    look.NegativeRelicObjectPaths = {"Without"};
    look.Inject(&scrap);
    int scrapped = 0;
    look.OnScrapResource.Add([&] { ++scrapped; });
    ResourceEntity own(&key, nullptr), other(&turret, nullptr);
    // The look learns its relic before its first frame, which then shows the With object and hides
    // the Without one.
    look.InitRelic(&own);
    Frames(1);
    EXPECT_TRUE(with.ActiveSelf());
    EXPECT_FALSE(without.ActiveSelf());
    // Another relic's scrap passes through the same provider and must leave the look alone.
    scrap.NotifyScrap(&other);
    EXPECT_EQ(scrapped, 0);
    scrap.NotifyScrap(&own);
    EXPECT_EQ(scrapped, 1);
    EXPECT_FALSE(with.ActiveSelf());
    EXPECT_TRUE(without.ActiveSelf());
    // The same item reported again raises nothing more: the event fires once for a look's relic.
    scrap.NotifyScrap(&own);
    EXPECT_EQ(scrapped, 1);
}

TEST_F(RelicWindowTest, TheDevelopersF9GivesTheFirstKeyNotFoundOnlyWhileTheCheatsAllowIt)
{
    BuildSettings* build = ShortAccess::Build();
    CheatsSettings* cheats = ShortAccess::Cheats();
    const RelicsSettings* relics = ShortAccess::Relics();
    ASSERT_TRUE(build && cheats && relics);
    ASSERT_GE(relics->Keys.size(), 2u);
    // With the first key's name listed as found, the gift has to be the second one, Keys[1].
    profile->LockedGenerationRelics = {relics->Keys[0]->Name};
    auto& keys = engine::input::InputSystem::Main();
    // A keyboard may already be registered with the shared input system. One is added only when
    // there is none, and only that one is removed at the end.
    const bool added = !keys.FirstDevice(engine::input::DeviceLayout::Keyboard);
    engine::input::InputDevice& keyboard =
        added ? keys.AddDevice(engine::input::DeviceLayout::Keyboard, "Keyboard") : *keys.FirstDevice(engine::input::DeviceLayout::Keyboard);
    // The release matters as much as the press: without it F9 would stay down and the second call
    // would bring no new press.
    auto press = [&] {
        keys.QueueValue(keyboard.Id(), SDL_SCANCODE_F9, {1.0f, 0.0f});
        keys.Update();
        Frames(2);
        keys.QueueValue(keyboard.Id(), SDL_SCANCODE_F9, {0.0f, 0.0f});
        keys.Update();
        Frames(2);
    };
    press();
    EXPECT_TRUE(notifier->LastList().empty()) << "cheats off";
    build->CheatsEnable = true;
    cheats->CanUnlockRelics = true;
    press();
    // The switches and the keyboard are put back before the assertion below, because a failed
    // ASSERT leaves the test at once and would skip the restoring.
    build->CheatsEnable = false;
    cheats->CanUnlockRelics = false;
    if (added)
        keys.RemoveDevice(keyboard.Id());
    ASSERT_EQ(notifier->LastList().size(), 1u);
    EXPECT_EQ(notifier->LastList()[0], relics->Keys[1]);
}

} // namespace
} // namespace durnhold
