// Ray casts, overlaps, bounds, layer names and the layer collision matrix.
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/physics/ChainCollider.h"
#include "engine/physics/PolygonCollider.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace {

using engine::BodyType;
using engine::Collider;
using engine::LayerMask;
using physicstest::Log;

// Bit(8) is 256, and masks combine with |, so Bit(8) | Bit(9) is 768 and lets two layers through.
LayerMask Bit(int layer) { return LayerMask{1} << layer; }

class QueryTest : public ::testing::Test {
protected:
    physicstest::World w;
    // Makes a collider with no Rigidbody and no Recorder. The box is one unit wide, so its faces
    // lie 0.5 either side of p. The layer is set after the collider exists, so mask tests also
    // rely on that later change reaching it. The scene's object owns the returned collider.
    Collider* At(const std::string& name, engine::Vec2 p, int layer = 0, bool trigger = false)
    {
        auto& o = w.Box(name, p, std::nullopt, trigger, {1.0f, 1.0f}, false);
        o.SetLayer(layer);
        return o.GetComponent<Collider>();
    }
};

TEST_F(QueryTest, RaycastAllReturnsOneHitPerColliderNearestFirst)
{
    // Made out of distance order, so creation order cannot pass for sorting.
    Collider* far = At("far", {9.0f, 0.0f});
    Collider* near = At("near", {3.0f, 0.0f});
    Collider* mid = At("mid", {6.0f, 0.0f}, 0, true);
    // Spans y 4.5 to 5.5, clear of the rays along y = 0, so it must not add a fourth hit.
    At("off", {6.0f, 5.0f});

    engine::RaycastHit hits[8];
    // The direction has length 2, yet the distances expected below are in world units: near's face
    // is at 3 - 0.5 = 2.5.
    const int n = w.physics.RaycastAll({0.0f, 0.0f}, {2.0f, 0.0f}, 20.0f, hits);
    // Asserted rather than expected, because the entries read next are filled only if three hits
    // came back.
    ASSERT_EQ(n, 3);
    EXPECT_EQ(hits[0].collider, near);
    EXPECT_EQ(hits[1].collider, mid);
    EXPECT_EQ(hits[2].collider, far);
    EXPECT_NEAR(hits[0].distance, 2.5f, 1e-4f);
    EXPECT_NEAR(hits[2].point.x, 8.5f, 1e-4f);
    EXPECT_NEAR(hits[0].normal.x, -1.0f, 1e-4f);

    // A short buffer keeps the nearest; excluding triggers drops the middle one.
    engine::RaycastHit two[2];
    ASSERT_EQ(w.physics.RaycastAll({0.0f, 0.0f}, {1.0f, 0.0f}, 20.0f, two), 2);
    EXPECT_EQ(two[1].collider, mid);
    // The mask is spelled out only to reach the trigger flag after it. Without mid, far moves up
    // into the second slot.
    ASSERT_EQ(w.physics.RaycastAll({0.0f, 0.0f}, {1.0f, 0.0f}, 20.0f, two, engine::PhysicsLayers::AllLayers, false), 2);
    EXPECT_EQ(two[1].collider, far);
    // The ray stops at its length.
    EXPECT_EQ(w.physics.RaycastAll({0.0f, 0.0f}, {1.0f, 0.0f}, 4.0f, hits), 1);

    engine::RaycastHit first;
    ASSERT_TRUE(w.physics.Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 20.0f, first));
    EXPECT_EQ(first.collider, near);
    // first still holds the hit on near from the call above, so the check after this one shows
    // that a failed cast clears it.
    EXPECT_FALSE(w.physics.Raycast({0.0f, 0.0f}, {0.0f, 0.0f}, 20.0f, first)) << "no direction, no ray";
    EXPECT_FALSE(first);
}

TEST_F(QueryTest, QueriesSkipLayersOutsideTheMask)
{
    At("enemy", {3.0f, 0.0f}, 8);
    Collider* wall = At("wall", {6.0f, 0.0f}, 9);
    // This is the nearest box on the ray, so the default-mask cast below would return it if its
    // layer were not left out.
    At("hidden", {1.5f, 0.0f}, engine::PhysicsLayers::IgnoreRaycastLayer);

    engine::RaycastHit hit;
    ASSERT_TRUE(w.physics.Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 20.0f, hit, Bit(9)));
    EXPECT_EQ(hit.collider, wall);
    ASSERT_TRUE(w.physics.Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 20.0f, hit));
    EXPECT_EQ(hit.collider->Owner().Name(), "enemy") << "the default mask leaves out \"Ignore Raycast\"";
    Collider* found[4];
    // The circle covers x 2.5 to 6.5 and so overlaps both enemy (2.5 to 3.5) and wall (5.5 to
    // 6.5).
    EXPECT_EQ(w.physics.OverlapCircle({4.5f, 0.0f}, 2.0f, found, Bit(8) | Bit(9)), 2);
    EXPECT_EQ(w.physics.OverlapCircle({4.5f, 0.0f}, 2.0f, found, 0), 0);
}

TEST_F(QueryTest, OverlapsFollowTheShapeAndItsRotation)
{
    Collider* a = At("a", {0.0f, 0.0f});
    Collider* b = At("b", {2.2f, 2.2f});
    Collider* c = At("c", {-2.2f, 2.2f});
    Collider* found[4];

    // A thin bar along the diagonal reaches b only when turned by 45 degrees.
    EXPECT_EQ(w.physics.OverlapBox({1.5f, 1.5f}, {4.0f, 0.2f}, 0.0f, found), 0);
    // Unturned, the bar covers y 1.4 to 1.6, between a's top at 0.5 and b's bottom at 1.7. Turned,
    // it runs from about (0.09, 0.09) to (2.91, 2.91) and enters both.
    ASSERT_EQ(w.physics.OverlapBox({1.5f, 1.5f}, {4.0f, 0.2f}, 45.0f, found), 2);
    EXPECT_EQ(found[0], a);
    EXPECT_EQ(found[1], b);

    // A circle's corners are not a box's: the circle misses c's corner that its bounding box would reach.
    ASSERT_EQ(w.physics.OverlapCircle({0.0f, 0.0f}, 2.3f, found), 1);
    EXPECT_EQ(found[0], a);
    ASSERT_EQ(w.physics.OverlapCircle({0.0f, 0.0f}, 2.6f, found), 3) << "creation order";
    EXPECT_EQ(found[2], c);
    Collider* one[1];
    // All three boxes overlap, but the count is capped at the buffer's size and the oldest
    // collider is the one kept.
    EXPECT_EQ(w.physics.OverlapCircle({0.0f, 0.0f}, 5.0f, one), 1);
    EXPECT_EQ(one[0], a);
}

TEST_F(QueryTest, BoundsFollowPoseAndScale)
{
    auto& o = w.scene.CreateObject("big");
    o.SetPosition({10.0f, 5.0f});
    o.SetLocalScale({2.0f, 3.0f});
    auto& box = o.AddComponent<engine::BoxCollider>(engine::Vec2{1.0f, 1.0f});
    // The unit box scaled by (2, 3) is 2 wide and 3 high around (10, 5), so its lower corner is
    // (10 - 1, 5 - 1.5) = (9, 3.5).
    const engine::Rect r = box.Bounds();
    EXPECT_NEAR(r.x, 9.0f, 0.02f);
    EXPECT_NEAR(r.y, 3.5f, 0.02f);
    EXPECT_NEAR(r.width, 2.0f, 0.03f);
    EXPECT_NEAR(r.height, 3.0f, 0.03f);
    // A static collider moved by code follows from the next step on.
    o.SetPosition({0.0f, 0.0f});
    w.Steps(1);
    EXPECT_NEAR(box.Bounds().x, -1.0f, 0.02f);
}

TEST_F(QueryTest, ChainLoopsAreHollowOutlinesAndRebuildWhenSet)
{
    auto& tiles = w.scene.CreateObject("tiles");
    auto& chain = tiles.AddComponent<engine::ChainCollider>();
    EXPECT_FALSE(chain.IsBuilt());
    // Both loops belong to one collider, which is why the ray below reports a single hit although
    // it crosses four edges.
    chain.SetLoops({{{0, 0}, {4, 0}, {4, 2}, {0, 2}}, {{6, 0}, {8, 0}, {8, 2}}});
    ASSERT_TRUE(chain.IsBuilt());

    engine::RaycastHit hits[4];
    // The ray crosses the first outline twice and the triangle twice: one hit each, at the nearest edge.
    ASSERT_EQ(w.physics.RaycastAll({-1.0f, 0.5f}, {1.0f, 0.0f}, 20.0f, hits), 1);
    EXPECT_NEAR(hits[0].point.x, 0.0f, 1e-4f);
    Collider* found[2];
    EXPECT_EQ(w.physics.OverlapCircle({2.0f, 1.0f}, 0.5f, found), 0) << "inside the outline, away from its edges";

    // SetLoops replaces the whole set, so the two good loops do not survive the refused one.
    chain.SetLoops({{{0, 0}, {0.001f, 0}, {0, 0.001f}}});
    EXPECT_FALSE(chain.IsBuilt()) << "a degenerate loop is refused, not handed to Box2D";
}

TEST_F(QueryTest, PolygonsTakeTheirPointsAndRefuseDegenerateOnes)
{
    engine::ScopedCapture capture;
    auto& ramp = w.scene.CreateObject("ramp");
    auto& poly = ramp.AddComponent<engine::PolygonCollider>(std::vector<engine::Vec2>{{0, 0}, {4, 0}, {0, 4}});
    ASSERT_TRUE(poly.IsBuilt());
    engine::RaycastHit hit;
    // The slanted face is the line x + y = 4. The diagonal ray meets it at (2, 2), where the
    // outward normal is (1, 1) / √2.
    ASSERT_TRUE(w.physics.Raycast({4.0f, 4.0f}, {-1.0f, -1.0f}, 10.0f, hit));
    EXPECT_NEAR(hit.point.x, 2.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, 0.7071f, 1e-3f) << "the slanted face";

    auto& flat = w.scene.CreateObject("flat");
    // Three points pass the count check but lie on one line, so this reaches the area check; the
    // two-point call below stops at the count instead.
    auto& line = flat.AddComponent<engine::PolygonCollider>(std::vector<engine::Vec2>{{0, 0}, {1, 0}, {2, 0}});
    EXPECT_FALSE(line.IsBuilt());
    EXPECT_TRUE(capture->Contains("Collider on 'flat': polygon has no area"));
    line.SetPoints({{0, 0}, {1, 0}});
    EXPECT_TRUE(capture->Contains("a polygon needs 3 to 8 points, it has 2"));
    EXPECT_FALSE(line.IsBuilt());
}

TEST(LayerMatrix, FiltersContactsAndSensorTestsByLayer)
{
    physicstest::World w;
    w.physics.SetGravity({0.0f, -10.0f});
    auto& ground = w.Box("ground", {0.0f, 0.0f}, std::nullopt, false, {20.0f, 1.0f});
    ground.SetLayer(10);
    auto& ghost = w.Box("ghost", {-3.0f, 1.5f}, BodyType::Dynamic);
    ghost.SetLayer(8);
    auto& crate = w.Box("crate", {3.0f, 1.5f}, BodyType::Dynamic);
    crate.SetLayer(9);
    auto& zone = w.Box("zone", {-3.0f, 4.0f}, BodyType::Kinematic, true);
    zone.SetLayer(11);
    // Sits exactly on zone, so only the ignored pair 11 and 8 keeps a trigger-enter out of the
    // first log.
    auto& probe = w.Box("probe", {-3.0f, 4.0f}, BodyType::Kinematic);
    probe.SetLayer(8);

    w.physics.IgnoreLayerCollision(8, 10);
    // The pairs are given in either order, and the lookup below asks for (10, 8) after (8, 10) was
    // set: the matrix is symmetric.
    w.physics.IgnoreLayerCollision(11, 8);
    EXPECT_FALSE(w.physics.Layers().Collide(10, 8));
    EXPECT_TRUE(w.physics.Layers().Collide(9, 10));
    // Ghost needs about 0.95 s to fall from 1.5 past -3 at gravity 10, so the steps must cover
    // that. Crate comes to rest at 0.5 + 0.5 = 1.
    w.Steps(50);

    EXPECT_LT(ghost.Position().y, -3.0f) << "layer 8 falls through layer 10";
    EXPECT_NEAR(crate.Position().y, 1.0f, 0.05f);
    // Take also empties the log, so the checks after it see only events from later steps.
    const Log log = w.Take();
    EXPECT_EQ(log, (Log{"ground collision-enter crate", "crate collision-enter ground"})) << "the older collider hears first";

    // Layers 30 and 31 are past Box2D's sixteen categories and still filtered.
    probe.SetLayer(31);
    zone.SetLayer(30);
    w.physics.IgnoreLayerCollision(30, 31);
    w.Steps(1);
    EXPECT_TRUE(w.Take().empty());
    // Neither body has moved since the silent step, so the enter events must come from re-enabling
    // the pair alone.
    w.physics.IgnoreLayerCollision(30, 31, false);
    w.Steps(1);
    EXPECT_EQ(w.Take(), (Log{"zone trigger-enter probe", "probe trigger-enter zone"}));
}

TEST(LayerNames, NamesMapToLayersAndMasks)
{
    engine::PhysicsLayers layers;
    layers.SetLayerName(8, "Enemy");
    layers.SetLayerName(9, "Hero");
    // Layer 40 is out of range: the call is ignored, and the name is not found afterwards.
    layers.SetLayerName(40, "Nowhere");
    EXPECT_EQ(layers.NameToLayer("Enemy"), 8);
    EXPECT_EQ(layers.NameToLayer("Default"), 0);
    EXPECT_EQ(layers.NameToLayer("Nowhere"), -1);
    EXPECT_EQ(layers.NameToLayer(""), -1);
    EXPECT_EQ(layers.LayerToName(9), "Hero");
    EXPECT_EQ(layers.LayerToName(-1), "");
    // An unknown name adds no bit, and the known ones still count.
    EXPECT_EQ(layers.GetMask({"Enemy", "Hero", "Missing"}), Bit(8) | Bit(9));
}

} // namespace
