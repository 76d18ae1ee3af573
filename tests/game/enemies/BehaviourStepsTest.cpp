// Behaviour steps driven frame by frame: the cycle, the waypoint mover's reservations, the waypoint look-up,
// and steps whose designer data lacks what they need.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/log/Log.h"
#include "game/GameAssetTypes.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/enemies/EnemyDescription.h"
#include "game/enemies/FoeEntity.h"
#include "game/enemies/abilities/CreateRandomEnemyAbility.h"
#include "game/enemies/abilities/CycleAbility.h"
#include "game/enemies/abilities/MovingToWaypointAbility.h"
#include "game/enemies/conditions/WhileConditionExecutor.h"
#include "game/enemies/descriptions/CreateEnemyUnitAbilityDescription.h"
#include "game/units/points/Waypoint.h"
#include "game/units/points/WaypointData.h"
#include "tests/game/enemies/EnemiesTestSupport.h"
#include "tests/support/TempDir.h"

namespace durnhold {
namespace {

using namespace enemiestest;
using engine::async::Task;

// A walk that ends at once, or one that goes on until the run is stopped.
class Walk final : public UnitAbilityDescriptionBase<engine::Vec2> {
public:
    DURN_ASSET(Walk)
    using UnitAbilityDescriptionBase<engine::Vec2>::Execute;
    // The two kinds differ only in Executor. With it unset the mover's task is complete when its
    // Execute returns; with it set the walk keeps waiting until the context's stop source ends it.
    explicit Walk(bool endless)
    {
        if (endless)
            Executor = std::make_unique<WhileConditionExecutor<engine::Vec2>>(); // All over no targets: always
    }
    bool Execute(IUnitEntity*, UnitDescription*, const engine::Vec2& point, AiContext&, std::string_view) override
    {
        targets.push_back(point);
        return true;
    }
    std::vector<engine::Vec2> targets;
};

class BehaviourStepsTest : public BehaviourTest {
protected:
    // Each waypoint is data plus a scene object with a Waypoint component, entered in the roster
    // in the order of the calls, on which the look-up test depends. The data sits behind
    // unique_ptr, so references returned earlier and the component's raw pointer stay valid when
    // m_Data grows.
    WaypointData& Point(const std::string& name, engine::Vec2 at)
    {
        m_Data.push_back(std::make_unique<WaypointData>());
        engine::SceneObject& object = m_Scene.CreateObject(name);
        object.SetPosition(at);
        auto& waypoint = object.AddComponent<Waypoint>();
        waypoint.WaypointData = m_Data.back().get();
        roster.Waypoints().emplace_back(&waypoint);
        return *m_Data.back();
    }
    // The default source is a temporary that ends with the call, so a run started from such a
    // context can't be stopped through it. A test that stops a run passes a source it keeps
    // itself.
    AiContext Context(IUnitEntity& unit, const std::stop_source& source = std::stop_source())
    {
        AiContext context = ContextFor(unit, source);
        context.FoeEntity = &roster;
        context.Description = &kind;
        return context;
    }

    // Assets with paths, for the lines that name them.
    static engine::assets::AssetRegistry& Assets()
    {
        // These statics are initialised in order on the first call: files and type registration
        // must be there before anything is loaded. They are destroyed in reverse, so the registry
        // goes before its folder. Tests in one process share the loaded assets.
        static testsupport::TempDir folder;
        static const bool written = [] {
            folder.Write("Enemies/Spawner.json", R"({ "$type": "EnemyDescription" })");
            folder.Write("Waypoints/Nowhere.json", R"({ "$type": "WaypointData" })");
            return true;
        }();
        (void)written;
        static engine::assets::AssetRegistry registry{folder.Path()};
        static const bool registered = (RegisterGameAssetTypes(registry), true);
        (void)registered;
        return registry;
    }

    InjectedCreatingPrefabsFactory prefabs;
    FoeEntity roster{prefabs, nullptr};
    EnemyDescription& kind = *Assets().Load<EnemyDescription>("Enemies/Spawner");

private:
    std::vector<std::unique_ptr<WaypointData>> m_Data;
};

TEST_F(BehaviourStepsTest, ACycleOfInstantStepsRunsOneRoundAFrameUntilTheUnitDies)
{
    CycleAbility cycle;
    std::vector<int> order;
    // The steps capture id by value because the loop variable ends before they run, and order by
    // reference so that both write into one list.
    for (int id : {1, 2})
        cycle.Abilities.push_back(std::make_unique<ScriptedStep>([&order, id](AiContext&) {
            order.push_back(id);
            return Done();
        }));
    FakeUnit& unit = MakeUnit();
    AiContext context = Context(unit);
    // Instant steps run inside this call; the cycle then waits for a frame before starting over,
    // or it would never return.
    Task<void> run = cycle.Execute(context);
    EXPECT_EQ(order, (std::vector<int>{1, 2})) << "the first round runs at once";
    Frames(3);
    // One round at the start and one for each of the 3 frames: 4 rounds of 2 steps are 8 entries.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 1, 2, 1, 2, 1, 2}));
    unit.dead = true;
    Frames(2);
    EXPECT_TRUE(run.IsSucceeded());
    EXPECT_EQ(order.size(), 8u);
}

TEST_F(BehaviourStepsTest, StepsWithoutWhatTheyNeedFailNamingTheAssetAndTheField)
{
    CreateEnemyUnitAbilityDescription create;
    FakeUnit& unit = MakeUnit();
    AiContext context = Context(unit);
    // The call is kept in a function so that it runs inside the loop's try block; the exception
    // comes out of Execute itself, not from a later frame.
    struct Row {
        const char* what;
        std::function<Task<void>()> run;
        const char* message;
    };
    CycleAbility emptyCycle;
    CreateRandomEnemyAbility noKinds;
    // Description is set so that the empty collection is what fails. noDescription lacks both, and
    // its expected message names 'Description', so that field is checked first.
    noKinds.Description = &create;
    CreateRandomEnemyAbility missingKind;
    missingKind.Description = &create;
    // One null entry makes the collection non-empty, so the check moves on to the elements and
    // reports index 0.
    missingKind.EnemiesCollection = {nullptr};
    CreateRandomEnemyAbility noDescription;
    Walk walk(false);
    MovingToWaypointAbility nowhere;
    nowhere.Description = &walk;
    const std::vector<Row> rows{
        {"an empty cycle", [&] { return emptyCycle.Execute(context); },
         "Enemies/Spawner: step CycleAbility, field 'Abilities': empty, there is nothing to cycle"},
        {"no kinds", [&] { return noKinds.Execute(context); },
         "Enemies/Spawner: step CreateRandomEnemyAbility, field 'EnemiesCollection': empty, there is no kind to create"},
        {"a missing kind", [&] { return missingKind.Execute(context); },
         "Enemies/Spawner: step CreateRandomEnemyAbility, field 'EnemiesCollection[0]': names no enemy kind"},
        {"no description", [&] { return noDescription.Execute(context); },
         "Enemies/Spawner: step CreateRandomEnemyAbility, field 'Description': missing"},
        {"no waypoints", [&] { return nowhere.Execute(context); },
         "Enemies/Spawner: step MovingToWaypointAbility, field 'Waypoint': empty, there is nowhere to walk"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        try {
            Task<void> task = row.run();
            FAIL() << "no failure";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), row.message);
        }
    }
    EXPECT_FALSE(roster.HasEnemy());
}

TEST_F(BehaviourStepsTest, AWaypointResolvesToTheFirstCarrierAndAMissingOneToZeroWithItsLine)
{
    WaypointData& gate = Point("Gate", {3, 4});
    roster.Waypoints().push_back(roster.Waypoints().front()); // the same data again, later in the list
    Point("Other", {-1, -1});
    // A second object carries Gate's data at another place. The list now reads Gate, Gate, Other,
    // Gate2, so taking the last match would give (9, 9) instead of (3, 4).
    engine::SceneObject& second = m_Scene.CreateObject("Gate2");
    second.SetPosition({9, 9});
    second.AddComponent<Waypoint>().WaypointData = &gate;
    roster.Waypoints().emplace_back(second.GetComponent<Waypoint>());
    FakeUnit& unit = MakeUnit();
    AiContext context = Context(unit);

    engine::ScopedCapture log;
    EXPECT_EQ(context.GetWaypointPosition(&gate), (engine::Vec2{3, 4}));
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);

    // The asset exists but no Waypoint in the roster carries it. Zero could also be a real
    // position, so only the log tells the two apart.
    EXPECT_EQ(context.GetWaypointPosition(Assets().Load<WaypointData>("Waypoints/Nowhere")), (engine::Vec2{}));
    EXPECT_TRUE(log->Contains("Can't get waypoint position for Nowhere"));
}

TEST_F(BehaviourStepsTest, TheWaypointMoverAvoidsItsLastPointAndReservesItUntilASecondAfterTheWalk)
{
    WaypointData& a = Point("A", {1, 0});
    WaypointData& b = Point("B", {2, 0});
    WaypointData& c = Point("C", {3, 0});
    Walk walk(false);
    MovingToWaypointAbility mover;
    mover.Waypoint = {&a, &b, &c};
    mover.Description = &walk;
    FakeUnit& unit = MakeUnit();
    AiContext context = Context(unit);
    mover.LastPoints.Set(unit, &a);

    // Either b or c may be picked, so the round is repeated to let a wrong pick of a show up.
    // LastPoints goes back to a each time because Execute overwrites it with the chosen point.
    for (int round = 0; round < 20; ++round) {
        mover.LastPoints.Set(unit, &a);
        walk.targets.clear();
        Task<void> move = mover.Execute(context);
        // The task is complete although the reservation is still held: the release runs on its own
        // and needs further frames.
        ASSERT_TRUE(move.IsSucceeded());
        WaypointData* chosen = *mover.LastPoints.Find(unit);
        ASSERT_TRUE(chosen == &b || chosen == &c);
        EXPECT_EQ(walk.targets, (std::vector<engine::Vec2>{chosen == &b ? engine::Vec2{2, 0} : engine::Vec2{3, 0}}));
        EXPECT_EQ(chosen->Mutex.Get(), &unit) << "reserved";
        Frames(49); // 0.98 s
        EXPECT_EQ(chosen->Mutex.Get(), &unit) << "still reserved";
        // 51 frames of 0.02 s make 1.02 s, just past the second. The next round then finds both
        // points free again.
        Frames(2);
        EXPECT_FALSE(chosen->Mutex) << "free a second after the walk";
    }
}

TEST_F(BehaviourStepsTest, UnitsShareOutFreePointsAThirdTakesAnyWithoutReservingAndAStopReleasesAtOnce)
{
    WaypointData& a = Point("A", {1, 0});
    WaypointData& b = Point("B", {2, 0});
    Walk endless(true);
    MovingToWaypointAbility mover;
    mover.Waypoint = {&a, &b};
    mover.Description = &endless;
    FakeUnit& first = MakeUnit("First");
    FakeUnit& second = MakeUnit("Second");
    FakeUnit& third = MakeUnit("Third");
    std::stop_source firstStop, secondStop, thirdStop;
    AiContext firstContext = Context(first, firstStop);
    AiContext secondContext = Context(second, secondStop);
    AiContext thirdContext = Context(third, thirdStop);

    // Choosing, reserving and recording the last point happen before the first wait, so the
    // results can be read right after each call without a frame.
    Task<void> firstMove = mover.Execute(firstContext);
    WaypointData* firstPoint = *mover.LastPoints.Find(first);
    Task<void> secondMove = mover.Execute(secondContext);
    WaypointData* secondPoint = *mover.LastPoints.Find(second);
    EXPECT_NE(firstPoint, secondPoint) << "the second takes the point the first did not reserve";
    EXPECT_EQ(firstPoint->Mutex.Get(), &first);
    EXPECT_EQ(secondPoint->Mutex.Get(), &second);

    // Two points for three units: with none free the mover falls back to a taken one, and its
    // owner keeps the reservation.
    Task<void> thirdMove = mover.Execute(thirdContext);
    EXPECT_TRUE(*mover.LastPoints.Find(third) == &a || *mover.LastPoints.Find(third) == &b);
    EXPECT_EQ(firstPoint->Mutex.Get(), &first) << "the third reserved nothing";
    EXPECT_EQ(secondPoint->Mutex.Get(), &second);

    Frames(3);
    firstStop.request_stop();
    Frames(6); // the walk's next wait ends with the stop
    EXPECT_TRUE(firstMove.IsCompleted());
    // Six frames are 0.12 s, so the one-second delay of a completed walk can't explain the
    // release.
    EXPECT_FALSE(firstPoint->Mutex) << "released at once, not a second later";
    EXPECT_EQ(secondPoint->Mutex.Get(), &second);
    secondStop.request_stop();
    thirdStop.request_stop();
    Frames(6);
}

TEST_F(BehaviourStepsTest, ARemovedUnitsReservationsAndLastPointsDoNotPassToANewUnit)
{
    WaypointData& a = Point("A", {1, 0});
    Walk walk(false);
    MovingToWaypointAbility mover;
    mover.Waypoint = {&a};
    mover.Description = &walk;
    auto gone = std::make_unique<FakeUnit>(m_Scene, "Gone");
    AiContext goneContext = Context(*gone);
    Task<void> move = mover.Execute(goneContext);
    EXPECT_EQ(a.Mutex.Get(), gone.get());
    // Takes a reference, so it must run while the unit still exists. It drops the unit's entry
    // from the mover's table without being handed that table.
    UnitKeyedTable::ForgetUnit(*gone);
    EXPECT_EQ(mover.LastPoints.Find(*gone), nullptr);
    gone.reset();
    // No frame has passed, so the delayed release hasn't run; the mutex reads as free because its
    // holder no longer exists.
    EXPECT_FALSE(a.Mutex) << "a reservation by a unit that is gone reads as free";

    FakeUnit& fresh = MakeUnit("Fresh");
    EXPECT_EQ(mover.LastPoints.Find(fresh), nullptr);
    // 1.2 s let the release that is still pending run after its unit has been destroyed.
    Frames(60);
}

} // namespace
} // namespace durnhold
