// Scene markers: the holders' collection order, a destroyed waypoint's position, and facing by movement.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/scene/Scene.h"
#include "game/units/XScaleMoveView.h"
#include "game/units/points/EnemySpawnPoint.h"
#include "game/units/points/SpawnPointsHolder.h"
#include "game/units/points/Waypoint.h"
#include "game/units/points/WaypointsHolder.h"

namespace durnhold {
namespace {

// Turns a list of refs into the names of their owners, so one comparison checks both membership
// and order. An empty ref becomes "(gone)" and is not dereferenced.
template <class T>
std::vector<std::string> Names(const std::vector<engine::Ref<T>>& points)
{
    std::vector<std::string> names;
    for (const auto& point : points)
        names.push_back(point ? point->Owner().Name() : "(gone)");
    return names;
}

TEST(PointsHolderTest, CollectsEachChildsDescendantsBeforeTheChildAndNotItsOwnObject)
{
    engine::Scene scene("Test", 0);
    engine::SceneObject& holder = scene.CreateObject("Holder");
    holder.AddComponent<Waypoint>(); // the holder's own object is not looked at
    engine::SceneObject& a = scene.CreateObject("A", &holder);
    scene.CreateObject("A1", &a).AddComponent<Waypoint>();
    engine::SceneObject& a2 = scene.CreateObject("A2", &a);
    a2.AddComponent<Waypoint>();
    // A2 carries both component types, so each holder must pick out its own type from the same
    // object.
    a2.AddComponent<EnemySpawnPoint>();
    a.AddComponent<Waypoint>();
    scene.CreateObject("Plain", &holder); // nothing to take
    scene.CreateObject("B", &holder).AddComponent<Waypoint>();

    // The holders come last because their lists are filled once: the whole tree has to stand
    // before that.
    auto& waypoints = holder.AddComponent<WaypointsHolder>();
    auto& spawns = holder.AddComponent<SpawnPointsHolder>();
    // A1 and A2 precede their parent A, and B follows as the holder's later child. The holder's
    // own waypoint is absent.
    EXPECT_EQ(Names(waypoints.Points()), (std::vector<std::string>{"A1", "A2", "A", "B"}));
    EXPECT_EQ(Names(spawns.Points()), (std::vector<std::string>{"A2"}));

    // Filled once: a later child is not seen.
    scene.CreateObject("C", &holder).AddComponent<Waypoint>();
    EXPECT_EQ(waypoints.Points().size(), 4u);
}

TEST(WaypointTest, ADestroyedWaypointReportsZeroAndItsRefLetsGo)
{
    engine::Scene scene("Test", 0);
    engine::SceneObject& holder = scene.CreateObject("Holder");
    holder.SetPosition({10, 0});
    engine::SceneObject& point = scene.CreateObject("Point", &holder);
    point.SetLocalPosition({1.5f, -2});
    point.AddComponent<Waypoint>();
    // The list has to take in the point while it is alive, so that the ref can be watched through
    // the destruction.
    auto& waypoints = holder.AddComponent<WaypointsHolder>();
    ASSERT_EQ(waypoints.Points().size(), 1u);
    EXPECT_EQ(waypoints.Points()[0]->Position(), (engine::Vec2{11.5f, -2}));

    // Destroy only marks the object: until EndOfFrame the ref still resolves, but Position gives
    // zero instead of (11.5, -2).
    scene.Destroy(point);
    EXPECT_EQ(waypoints.Points()[0]->Position(), (engine::Vec2{0, 0})) << "until the end of the frame it still answers";
    // The list keeps its entry, so index 0 stays valid; only the ref in it turns empty.
    scene.EndOfFrame();
    EXPECT_FALSE(waypoints.Points()[0]);
}

TEST(XScaleMoveViewTest, FlipsOnlyOnAStepOfAtLeastAHundredthAgainstItsFacing)
{
    struct Row {
        const char* name;
        bool yAxis;
        bool right;
        std::vector<float> positions; // along the axis, one per physics step after the start at 0
        int flips;
        bool rightAfter;
    };
    // A flip needs one step of a hundredth towards negative while IsRight is false, or towards
    // positive while it is true. Positions are absolute: -0.01 then 0.02 are steps of -0.01 and
    // +0.03, hence two flips.
    const std::vector<Row> rows{
        {"a slow drift left never flips", false, false, {-0.009f, -0.018f, -0.027f, -0.036f, -0.045f}, 0, false},
        {"a slow drift right never flips", false, true, {0.009f, 0.018f, 0.027f}, 0, true},
        {"left while not right flips", false, false, {-0.01f}, 1, true},
        {"right while right flips back", false, false, {-0.01f, 0.02f}, 2, false},
        {"left while right keeps facing", false, true, {-0.5f}, 0, true},
        {"along y", true, false, {-0.25f}, 1, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        engine::Scene scene("Test", 0);
        engine::SceneObject& unit = scene.CreateObject("Unit");
        // Unequal scales show which axis was mirrored.
        unit.SetLocalScale({2, 3});
        auto& view = unit.AddComponent<XScaleMoveView>();
        view.IsYAxis = row.yAxis;
        view.IsRight = row.right;
        for (float p : row.positions) {
            unit.SetPosition(row.yAxis ? engine::Vec2{0, p} : engine::Vec2{p, 0});
            view.Step();
        }
        EXPECT_EQ(view.IsRight, row.rightAfter);
        // The last position moves on even without a flip, which is why a slow drift to -0.045
        // never adds up to a flip.
        EXPECT_FLOAT_EQ(view.LastPosition, row.positions.back());
        const float sign = row.flips % 2 ? -1.0f : 1.0f;
        // Only the sign on the watched axis changes: the y row ends at (2, -3).
        EXPECT_EQ(unit.LocalScale(), row.yAxis ? engine::Vec2(2, 3 * sign) : engine::Vec2(2 * sign, 3));
    }
}

} // namespace
} // namespace durnhold
