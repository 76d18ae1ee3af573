// The HUD ability bar with the hero service firing scripted shop abilities: one owned relic gets no prompts
// and a D-pad press shows its tooltip; nothing fires or cools while paused; off the Spider the fill shows 0
// and the ready effect plays on the way back; the tooltip hides after 5 s; an input for a relic not owned,
// or outside the list, does nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/AssetRegistry.h"
#include "engine/async/Scheduler.h"
#include "engine/di/Container.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "engine/ui/Image.h"
#include "game/GameAssetTypes.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/core/time/TimeEntity.h"
#include "game/core/time/TimeSettings.h"
#include "game/hero/IShopAbility.h"
#include "game/hero/PlayerEntity.h"
#include "game/input/interfaces/INavigationInput.h"
#include "game/input/interfaces/IShopAbilityInput.h"
#include "game/porting/mobile/ISpiderTouchState.h"
#include "game/screens/abilities/AbilitiesHolder.h"
#include "game/screens/abilities/AbilityIconUI.h"
#include "game/spider/shop/ShopAbilityRelic.h"
#include "game/spider/shop/ShopRelicElement.h"
#include "tests/game/core/save/PersistenceTestSupport.h"
#include "tests/game/hero/HeroTestSupport.h"
#include "tests/game/units/UnitsTestSupport.h"

namespace durnhold {
namespace {

// Drives the ability bar with a real player entity and one scripted ability, with no full game
// behind it. The fixture joins a clock, a player, a Spider state and an input source through a
// container; a test then raises an input event, steps frames by hand and reads the icon's fill,
// the popup or a counter. Rocket keeps its counter and callback in statics because the ability
// table builds the instance itself, so a test holds no pointer to it. The counter outlives a test
// and has to be zeroed in SetUp.
class Rocket final : public IPlayerAbility, public IShopAbility {
public:
    Rocket(std::string id, float cooldown) : m_Id(std::move(id)), m_Cooldown(cooldown) {}
    bool IsLocked() const override { return false; }
    void SetIsLocked(bool) override {}
    const std::string& Id() const override { return m_Id; }
    // The return value is the cooldown in seconds, 2 for the fixture's relic. The count lets a
    // test tell a shot that fired from one that was refused.
    float Activate() override
    {
        ++activations;
        return m_Cooldown;
    }
    // Keeps the function it is handed, so a test can later play the ability's part and report that
    // it cannot be used.
    void Init(std::function<void(bool)> c) override { callback = std::move(c); }
    static inline int activations = 0;
    static inline std::function<void(bool)> callback;

private:
    std::string m_Id;
    float m_Cooldown;
};

// One object serves both input interfaces, which is why Bar passes it twice. Both select getters
// share one event, and the getters without an argument share another.
class Inputs final : public IShopAbilityInput, public INavigationInput {
public:
    engine::Event<int>& OnAbilityShot() override { return shot; }
    engine::Event<const engine::input::InputCallbackContext&>& OnSelect() override { return select; }
    engine::Event<const engine::input::InputCallbackContext&>& OnSelectAlternative() override { return select; }
    engine::Event<engine::Vec2>& OnSelectDPad() override { return dpad; }
    engine::Event<>& OnTabNext() override { return none; }
    engine::Event<>& OnTabPrev() override { return none; }
    engine::Event<>& OnConfirm() override { return none; }
    engine::Event<>& OnAlternativeConfirm() override { return none; }
    engine::Event<>& OnConfirm2ndAction() override { return none; }
    engine::Event<>& OnConfirm3ndAction() override { return none; }
    engine::Event<>& OnCancel() override { return none; }
    engine::Event<>& OnStart() override { return none; }
    // Carries the relic's number counted from 1: 1 means relics[0] and 3 means relics[2], so 0
    // lies outside the list just as 7 does.
    engine::Event<int> shot;
    engine::Event<const engine::input::InputCallbackContext&> select;
    engine::Event<engine::Vec2> dpad;
    engine::Event<> none;
};

class Machine final : public ISpiderTouchState {
public:
    bool IsPlayerAttached() const override { return attached; }
    SpiderStatus Status() const override { return SpiderStatus::Immobilized; }
    bool IsDash() const override { return false; }
    bool IsCanChangingAttachingState() const override { return true; }
    // A test flips this between frames to take the player off the Spider and put them back; the
    // other answers stay fixed.
    bool attached = true;
};

class AbilityBarTest : public ::testing::Test, public unitstest::UnitRig {
protected:
    void SetUp() override
    {
        // Engine time is shared by the whole process and one test changes its scale, so every test
        // starts from a reset.
        engine::Time::Reset();
        Rocket::activations = 0;
        engine::assets::AssetRegistry::SetMain(&assets);
        RegisterGameAssetTypes(assets);
        settings.TimeDayInSeconds = 300.0f;
        clock = std::make_unique<TimeEntity>(settings, nullptr);
        clock->Init([] {});
        clock->Start();
        PlayerAbilityTable table;
        // The id equals the InternalId given to relics[0] below, so of the three relics only that
        // one has an ability in this table.
        table.Set<Rocket>(PlayerAbilitySlot::RocketAbility, [] { return std::make_unique<Rocket>("relic-rocket", 2.0f); });
        container.Bind<InjectedCreatingPrefabsFactory>().FromExisting(&prefabs);
        container.Bind<TimeEntity>().FromExisting(clock.get());
        container.Bind<ISpiderTouchState>().FromExisting(&machine);
        prefabs.Inject(container);
        player = std::make_unique<PlayerEntity>(factory, movement, prefabs, table);
        player->Init([] {});
        // Bound last because the player has to exist first, and it is built from the factory
        // injected above.
        container.Bind<PlayerEntity>().FromExisting(player.get());
        tier.Name.SetTerm("ShoproomNames/Rocket");
        for (int i = 0; i < 3; ++i) {
            relics[i].InternalId = i == 0 ? "relic-rocket" : "relic-other" + std::to_string(i);
            relics[i].Tiers = {&tier};
        }
    }
    // Order matters: the scene's objects go while the player, clock and assets they use still
    // exist, then the scheduled work stops, and the registry is unset before the assets member it
    // points to is destroyed.
    void TearDown() override
    {
        scene.DestroyAll();
        engine::async::Scheduler::Main().StopAll();
        engine::assets::AssetRegistry::SetMain(nullptr);
        // A cooldown's sound made an audio manager with no application behind it: it must not stand in for
        // the next test's own.
        durnhold::testing::ResetProcessState();
    }
    // The owned numbers are indexes from 0, unlike the numbers sent through the shot event. The
    // root stays inactive while the component gets its template, relic list and services, so the
    // bar only goes live with all of them in place.
    AbilitiesHolder& Bar(std::initializer_list<int> owned)
    {
        for (int i : owned)
            relics[i].CurrentTier = 1;
        engine::SceneObject& root = scene.CreateObject("Bar");
        root.SetActive(false);
        scene.CreateObject("Prompts", &root);
        auto& bar = root.AddComponent<AbilitiesHolder>();
        bar.Prefab = assets.Load<engine::templates::Template>("Templates/HUD/AbilityIcon");
        bar.PromptImagesPanel.Path = "Prompts";
        bar.Relics = {&relics[0], &relics[1], &relics[2]};
        bar.Inject(&prefabs, &inputs, &inputs);
        root.SetActive(true);
        Frames(10); // past the prompt's 100 ms
        return bar;
    }
    // Moves game time and real time first, so the updates after them see the new frame, and runs
    // scheduled work after the scene. At the default step, 50 frames make one second.
    void Frames(int n, float dt = 0.02f)
    {
        for (int i = 0; i < n; ++i) {
            engine::Time::BeginFrame(dt);
            engine::Time::AdvanceRealTime(dt);
            scene.Update();
            engine::async::Scheduler::Main().Update();
            scene.EndOfFrame();
        }
    }

    // Members are destroyed in reverse order, so the player goes before the factory, movement and
    // prefabs it was built with, and the clock before its settings.
    engine::assets::AssetRegistry assets{DURNHOLD_SOURCE_DIR "/content"};
    engine::Scene scene{"Hud", 3};
    herotest::RigFactory factory{*this, scene};
    herotest::FakeMovementInput movement;
    InjectedCreatingPrefabsFactory prefabs;
    engine::di::Container container{"Hud"};
    TimeSettings settings;
    std::unique_ptr<TimeEntity> clock;
    std::unique_ptr<PlayerEntity> player;
    Machine machine;
    Inputs inputs;
    ShopAbilityRelic tier;
    ShopRelicElement relics[3];
};

TEST_F(AbilityBarTest, OneRelicShowsNoPromptsAndTheDPadShowsItsTooltipForFiveSeconds)
{
    AbilitiesHolder& bar = Bar({0});
    EXPECT_EQ(bar.AbilityCount(), 1);
    EXPECT_FALSE(bar.Owner().FindChild("Prompts")->ActiveSelf());
    EXPECT_FALSE(bar.IsPopupActive());
    inputs.dpad.Raise({0.0f, 1.0f});
    EXPECT_TRUE(bar.IsPopupActive());
    Frames(240); // 4.8 s
    EXPECT_TRUE(bar.IsPopupActive());
    // 255 frames of 0.02 s make 5.1 s, just past the limit that 4.8 s had not reached.
    Frames(15);
    EXPECT_FALSE(bar.IsPopupActive()) << "gone after 5 s of game time";
}

TEST_F(AbilityBarTest, TwoRelicsShowThePromptsAndTheDPadDoesNothingHere)
{
    // Owning indexes 0 and 2 leaves a gap, so a count of 2 shows that an unowned relic is skipped
    // and does not end the list.
    AbilitiesHolder& bar = Bar({0, 2});
    EXPECT_EQ(bar.AbilityCount(), 2);
    EXPECT_TRUE(bar.Owner().FindChild("Prompts")->ActiveSelf());
    inputs.dpad.Raise({0.0f, 1.0f});
    EXPECT_FALSE(bar.IsPopupActive());
}

TEST_F(AbilityBarTest, NothingFiresOrCoolsWhilePausedAndAnUnownedOrOutsideInputDoesNothing)
{
    AbilitiesHolder& bar = Bar({0});
    AbilityIconUI* icon = bar.Icon(0);
    ASSERT_NE(icon, nullptr);
    inputs.shot.Raise(1);
    EXPECT_EQ(Rocket::activations, 1);
    EXPECT_FLOAT_EQ(icon->FillAmount(), 0.0f);
    // 25 frames are 0.5 s, and 0.5 / 2 gives 0.25. The tolerance allows for one frame, which is
    // 0.02 / 2 = 0.01 of the fill.
    Frames(25); // a quarter of the 2 s cooldown
    EXPECT_NEAR(icon->FillAmount(), 0.25f, 0.011f);
    // Only the address matters: it names who holds the pause, and Play must be given the same one.
    int owner = 0;
    clock->Pause(&owner);
    engine::Time::SetTimeScale(0.0f);
    // One second of frames; had the cooldown run on, the fill would stand at about 0.75.
    Frames(50);
    EXPECT_NEAR(icon->FillAmount(), 0.25f, 0.011f) << "no cooling while paused";
    icon->Activate();
    EXPECT_EQ(Rocket::activations, 1);
    clock->Play(&owner);
    engine::Time::SetTimeScale(1.0f);
    // 80 frames add 1.6 s to the 0.5 s already cooled, which passes the full 2 s.
    Frames(80);
    EXPECT_FLOAT_EQ(icon->FillAmount(), 1.0f);

    inputs.shot.Raise(3); // the third relic is not owned
    inputs.shot.Raise(7); // no such relic
    // The first relic is ready again by now, so a count still at 1 shows that none of the three
    // inputs was taken as a shot at it.
    inputs.shot.Raise(0);
    EXPECT_EQ(Rocket::activations, 1);
    EXPECT_EQ(bar.Icon(2), nullptr);
}

// The icon keeps two amounts: the progress of the cooldown, which goes on regardless, and the fill
// on show, which drops to 0 while the player is off the Spider.
TEST_F(AbilityBarTest, OffTheSpiderTheFillShowsEmptyAndTheReadyEffectPlaysOnTheWayBack)
{
    AbilitiesHolder& bar = Bar({0});
    AbilityIconUI* icon = bar.Icon(0);
    inputs.shot.Raise(1);
    machine.attached = false;
    Frames(150); // 3 s: the cooldown ends meanwhile
    EXPECT_FLOAT_EQ(icon->FillAmount(), 0.0f) << "shown empty off the Spider";
    EXPECT_FLOAT_EQ(icon->CurrentAmount(), 1.0f) << "but the progress went on";
    machine.attached = true;
    Frames(1);
    EXPECT_FLOAT_EQ(icon->FillAmount(), 1.0f);
    EXPECT_TRUE(icon->CanUse());
    inputs.shot.Raise(1);
    EXPECT_EQ(Rocket::activations, 2);

    // Calling an empty std::function throws, so the test stops here if the ability was never given
    // its callback.
    ASSERT_TRUE(Rocket::callback);
    // Three seconds outlast the second cooldown, so the refusal at the end comes from the disabled
    // state and not from cooling.
    Frames(150);
    Rocket::callback(false); // the ability says it cannot be used
    EXPECT_TRUE(icon->IsDisabled());
    EXPECT_FLOAT_EQ(icon->FillAmount(), 0.0f);
    inputs.shot.Raise(1);
    EXPECT_EQ(Rocket::activations, 2);
}

} // namespace
} // namespace durnhold
