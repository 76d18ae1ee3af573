// The tests of tutorial scripts, in one table, and the rules that cut across them: a key down for one frame,
// windows never made, a comparator out of range.
#include "game/tutorial/conditions/TutorialConditions.h"

#include <gtest/gtest.h>

#include <SDL_scancode.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"
#include "game/tutorial/message/TutorialMessageAsset.h"
#include "game/wall/world/WorldEntity.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/hero/PlayerAbilityTable.h"
#include "game/hero/PlayerEntity.h"
#include "game/wall/loot/ResourceEntity.h"
#include "game/worldgen/loot/DraggingRelicDescription.h"
#include "game/worldgen/settings/WorldDescription.h"
#include "tests/game/abilities/ToolsRig.h"
#include "tests/game/tutorial/TutorialRig.h"

namespace tutorialtest {
namespace {

// Most tests here ask a condition directly through a context, with no routine involved; the last
// one also runs a condition inside a tutorial to see what its failure does there. World and Player
// stay unset until the relic test fills them in.
class TutorialConditionsTest : public TutorialRig {
protected:
    TutorialConditionsTest() : runner(settings, &profile, scene), time(timeSettings)
    {
        context.Tutorial = &runner;
        context.Profile = &profile;
        context.Time = &time;
        time.Start(); // the run is up: the clock's own hold is released
        // The input system is shared by the whole process. Starting from an empty one matters for
        // the rows that expect no keyboard.
        engine::input::InputSystem::Main().Reset();
    }
    // Drops a keyboard added by the test, so that it does not stay behind in the shared input
    // system.
    ~TutorialConditionsTest() override { engine::input::InputSystem::Main().Reset(); }

    TestRunner runner;
    durnhold::TimeEntity time;
    durnhold::TutorialContext context;
};

// The caller names T, and fill sets the fields while the concrete type is still known. The result
// is handed back as the interface, so conditions of different kinds fit in one table.
template <class T>
std::unique_ptr<durnhold::ITutorialCondition> Make(const std::function<void(T&)>& fill = {})
{
    auto made = std::make_unique<T>();
    // Calling an empty std::function throws, so the default has to be skipped; the condition then
    // keeps its default fields.
    if (fill)
        fill(*made);
    return made;
}

TEST_F(TutorialConditionsTest, EachKindAnswersFromItsServices)
{
    durnhold::WindowAsset window;
    durnhold::TutorialMessageAsset neverShown;
    durnhold::TutorialAsset& done = Tutorial("Done");
    durnhold::TutorialAsset& open = Tutorial("Open");
    // Done and Open differ only in this list: a tutorial counts as completed when the profile
    // holds its id.
    profile.Tutorials = {done.Id()};
    profile.DustQuantity = 7;
    durnhold::ShopRelicElement bought, longer;
    bought.InternalId = "relic";
    longer.InternalId = "relicx";
    // The id is compared with the part before the colon. For "relic:2" that is "relic", so bought
    // matches at any tier, while "relicx" shares the first five letters and still does not.
    profile.BoughtRelics = {"relic:2"}; // the profile records a purchase as id:tier
    struct Case {
        std::string name;
        std::unique_ptr<durnhold::ITutorialCondition> condition;
        bool expected;
    };
    // Filled row by row because a Case owns a unique_ptr: an initializer list would have to copy
    // its elements, which a move-only type does not allow.
    std::vector<Case> cases;
    cases.push_back({"All of nothing", Make<c::All>(), true});
    // An empty Any has no member that could be met, while an empty All has none that could fail.
    // The Not row below relies on this to turn false into true.
    cases.push_back({"Any of nothing", Make<c::Any>(), false});
    cases.push_back({"Not of Any of nothing", Make<c::Not>([](c::Not& n) { n.Condition = std::make_unique<c::Any>(); }), true});
    cases.push_back({"day progress 0 at the start", Make<c::IsDayProgress>([](c::IsDayProgress& d) { d.Number = 0; }), true});
    cases.push_back({"day progress 1 before the first night", Make<c::IsDayProgress>([](c::IsDayProgress& d) { d.Number = 1; }), false});
    cases.push_back({"not night", Make<c::IsNight>(), false});
    cases.push_back({"not paused", Make<c::Pause>(), false});
    // Confirmed means that no box of this message is waiting, so a WaitUntil on it that runs
    // before the message is shown ends at once.
    cases.push_back({"a message never shown is confirmed",
                     Make<c::MessageConfirmed>([&](c::MessageConfirmed& m) { m.Message = &neverShown; }), true});
    cases.push_back({"completed", Make<c::Completed>([&](c::Completed& t) { t.Tutorial = &done; }), true});
    cases.push_back({"not completed", Make<c::Completed>([&](c::Completed& t) { t.Tutorial = &open; }), false});
    cases.push_back({"Dust above 5", Make<c::ResourceDust>([](c::ResourceDust& d) {
                         d.Comparator.Operator = durnhold::CompareOperator::Greater;
                         d.Comparator.Value = 5;
                     }), true});
    // Both Dust rows read the 7 set above: 7 > 5 holds, 7 <= 6 does not.
    cases.push_back({"Dust at most 6", Make<c::ResourceDust>([](c::ResourceDust& d) {
                         d.Comparator.Operator = durnhold::CompareOperator::LessOrEqual;
                         d.Comparator.Value = 6;
                     }), false});
    cases.push_back({"bought, whatever its tier", Make<c::MenuItemBought>([&](c::MenuItemBought& m) { m.Relic = &bought; }), true});
    cases.push_back({"another id that starts alike", Make<c::MenuItemBought>([&](c::MenuItemBought& m) { m.Relic = &longer; }), false});
    // Before their window was ever made, the window tests are not met.
    cases.push_back({"window never opened", Make<c::IsWindowOpened>([&](c::IsWindowOpened& w) { w.Window = &window; }), false});
    cases.push_back({"relic notifier never made",
                     Make<c::IsRelicNotifierOpened>([&](c::IsRelicNotifierOpened& w) { w.Window = &window; }), false});
    cases.push_back({"ability bar never made",
                     Make<c::IsShopRelicSelected>([&](c::IsShopRelicSelected& w) { w.AbilityHolderWindow = &window; }), false});
    // The name is a known key, so a missing device just means not pressed. An unknown name throws
    // instead, as the key test shows.
    cases.push_back({"key not down without a keyboard", Make<c::IsKeyDown>([](c::IsKeyDown& k) { k.Key = "space"; }), false});
    cases.push_back({"key not held without a keyboard", Make<c::IsKey>([](c::IsKey& k) { k.Key = "space"; }), false});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.condition->IsMet(context), c.expected);
    }

    // Has to come after the loop, since the table expects day and a progress of 0. Nightfall turns
    // the answers for IsNight and for Number 1 to true.
    time.NextNight();
    EXPECT_TRUE(c::IsDayProgress{[] {
        c::IsDayProgress d;
        d.Number = 1;
        return d;
    }()}.IsMet(context)) << "from the first nightfall on";
    EXPECT_TRUE(c::IsNight().IsMet(context));
}

TEST_F(TutorialConditionsTest, ARelicCountsAsNearAtExactlyTheDistanceAndAMissingOneStandsAtMinusOneThousand)
{
    // (0, 0) and (3, 4) are exactly 5 apart, so the first row shows that the limit itself counts
    // as near and 4.99 falls short. The missing item gets no special case: (-1000, -997) is 3 away
    // from its position and near, while (0, 0) is about 1414 away and beyond 100.
    struct Case {
        engine::Vec2 item, hero;
        float distance;
        bool near;
    } cases[] = {
        {{0, 0}, {3, 4}, 5.0f, true},   // exactly at the distance
        {{0, 0}, {3, 4}, 4.99f, false},
        {durnhold::WorldEntity::MissingItemPosition, {-1000, -997}, 3.0f, true}, // no item: near (-1000, -1000) only
        {durnhold::WorldEntity::MissingItemPosition, {0, 0}, 100.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.distance));
        // In front of :: only namespaces and types are looked up, so c:: still reaches the
        // conditions although the loop variable is also called c.
        EXPECT_EQ(c::RelicIsNearAtHero::IsNear(c.item, c.hero, c.distance), c.near);
    }
}

// The same rule read from the run's world and hero: the loose relic, or (-1000, -1000) when it lies nowhere.
TEST_F(TutorialConditionsTest, RelicIsNearAtHeroReadsTheWorldsItemAndTheHero)
{
    durnhold::WorldDescription worldDescription;
    walltest::StandInPlayer standIn{false};
    durnhold::InjectedCreatingPrefabsFactory factory;
    durnhold::ProfileEntity::Factory profileFactory;
    toolstest::NoSaves saves;
    durnhold::ProfileEntityContainer profiles(profileFactory, saves);
    durnhold::WorldEntity world(worldDescription, nullptr, standIn, factory, profiles);
    toolstest::StandInFactory heroFactory;
    herotest::FakeMovementInput movement;
    durnhold::PlayerAbilityTable table;
    durnhold::PlayerEntity player(heroFactory, movement, factory, table);
    // The hero is there after Init; the condition and the SetPosition calls below depend on it.
    player.Init([] {});
    // An ASSERT rather than an EXPECT, because the lines below dereference this pointer and the
    // test must stop if it is null.
    ASSERT_NE(player.HeroEntity(), nullptr);
    context.World = &world;
    context.Player = &player;
    durnhold::DraggingRelicDescription relic;
    c::RelicIsNearAtHero near;
    near.Relic = &relic;
    near.Distance = 3.0f;

    // The world has no loose relic yet, so the distance is measured from the missing position:
    // -997 is 3 away from -1000, exactly the Distance set above.
    player.HeroEntity()->SetPosition({-1000.0f, -997.0f});
    EXPECT_TRUE(near.IsMet(context)) << "no such item: it stands at (-1000, -1000)";
    player.HeroEntity()->SetPosition({0.0f, 0.0f});
    EXPECT_FALSE(near.IsMet(context));

    // The resource is built from the same description that near.Relic points to, which ties it to
    // the condition. From here on the distance is measured from the item and no longer from the
    // missing position.
    world.LevelResources().push_back(std::make_shared<durnhold::ResourceEntity>(&relic, &factory)); // no view: at (0, 0)
    player.HeroEntity()->SetPosition({0.0f, 3.0f});
    EXPECT_TRUE(near.IsMet(context)) << "exactly at the distance";
    player.HeroEntity()->SetPosition({0.0f, 3.01f});
    EXPECT_FALSE(near.IsMet(context));
    // The relic is declared after the world and so destroyed before it. Emptying the list here
    // lets go of the resource while the description it was given still exists.
    world.LevelResources().clear();
}

TEST_F(TutorialConditionsTest, AKeyIsDownForOneFrameAndHeldUntilItIsReleased)
{
    auto& input = engine::input::InputSystem::Main();
    auto& keyboard = input.AddDevice(engine::input::DeviceLayout::Keyboard, "Keyboard");
    c::IsKeyDown down;
    down.Key = "space";
    c::IsKey held;
    held.Key = "space";
    // An update with no key queued gives the starting point: the keyboard is there and space is
    // up.
    input.Update();
    EXPECT_FALSE(down.IsMet(context));
    // A queued value takes effect at the next Update, so one QueueValue and one Update stand for
    // the frame of the press.
    input.QueueValue(keyboard.Id(), SDL_SCANCODE_SPACE, {1.0f, 0.0f});
    input.Update();
    EXPECT_TRUE(down.IsMet(context));
    EXPECT_TRUE(held.IsMet(context));
    // Nothing new is queued, so the key keeps its value of 1 and still counts as held, but the
    // change from up to down is over.
    input.Update();
    EXPECT_FALSE(down.IsMet(context)) << "one frame only per press";
    EXPECT_TRUE(held.IsMet(context));
    input.QueueValue(keyboard.Id(), SDL_SCANCODE_SPACE, {0.0f, 0.0f});
    input.Update();
    EXPECT_FALSE(held.IsMet(context));
    c::IsKeyDown nothing;
    // A misspelt key fails loudly; an answer of false would leave a tutorial waiting for a press
    // that cannot come.
    nothing.Key = "no such key";
    EXPECT_THROW(nothing.IsMet(context), std::runtime_error);
}

TEST_F(TutorialConditionsTest, EmptyFieldsMissingServicesAndAComparatorOutOfRangeFailTheTutorial)
{
    c::ResourceDust broken;
    broken.Comparator.Operator = static_cast<durnhold::CompareOperator>(7);
    // A bad operator is a logic_error, while an empty field or a missing service is a
    // runtime_error. Neither type derives from the other, so the expectations here tell the two
    // kinds apart.
    EXPECT_THROW(broken.IsMet(context), std::logic_error);
    // Window is null here, which throws; a window that is set but was never made merely answers
    // false, as in the table.
    EXPECT_THROW(c::IsWindowOpened().IsMet(context), std::runtime_error);
    durnhold::TutorialContext menu; // the menu runner's: no gameplay services
    EXPECT_THROW(c::CanDocking().IsMet(menu), std::runtime_error);
    EXPECT_THROW(c::IsNight().IsMet(menu), std::runtime_error);

    // Inside a tutorial: the routine fails, nothing is stored and the tutorial stays in the table.
    auto until = std::make_unique<a::WaitUntil>();
    auto dust = std::make_unique<c::ResourceDust>();
    dust->Comparator.Operator = static_cast<durnhold::CompareOperator>(7);
    until->Until = std::move(dust);
    durnhold::TutorialAsset& t = Tutorial("Compare", std::move(until));
    // TryStart returns normally although the condition throws: the exception ends the routine and
    // its text goes to the log, where the last check finds it.
    runner.TryStart(&t);
    Frames(3);
    EXPECT_TRUE(profile.Tutorials.empty());
    // IsRunning speaks of the runner's table, not of the routine, so it stays true after the
    // routine has failed.
    EXPECT_TRUE(runner.IsRunning(t));
    EXPECT_TRUE(log->Contains("is not one of 0-4"));
}

} // namespace
} // namespace tutorialtest
