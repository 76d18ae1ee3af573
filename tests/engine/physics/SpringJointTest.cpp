// The spring joint: it holds a body near its anchor body, and breaks (once, removing itself) when the force it
// has to apply in a step passes its break force.
#include <gtest/gtest.h>

#include "engine/physics/SpringJoint.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace {

TEST(SpringJoint, HoldsUntilTheForceItAppliesPassesItsBreakForce)
{
    struct Case {
        float breakForce;
        bool breaks;
    };
    for (const Case c : {Case{1e9f, false}, Case{1.0f, true}}) {
        SCOPED_TRACE(c.breakForce);
        physicstest::World w;
        w.physics.SetGravity({0.0f, -9.81f});
        auto& anchor = w.Box("Anchor", {0.0f, 0.0f}, engine::BodyType::Kinematic);
        auto& item = w.Box("Item", {0.0f, -0.4f}, engine::BodyType::Dynamic, false, {0.5f, 0.5f});
        auto& joint = item.AddComponent<engine::SpringJoint>();
        joint.BreakForce = c.breakForce;
        joint.SetConnectedBody(anchor.GetComponent<engine::Rigidbody>());
        ASSERT_TRUE(joint.IsConnected());
        int breaks = 0;
        joint.OnJointBreak.Add([&] { ++breaks; });
        w.Steps(100);
        w.scene.EndOfFrame();
        EXPECT_EQ(breaks, c.breaks ? 1 : 0);
        EXPECT_EQ(item.GetComponent<engine::SpringJoint>() == nullptr, c.breaks) << "a broken joint removes itself";
        if (c.breaks)
            EXPECT_LT(item.Position().y, -3.0f) << "it falls once free";
        else
            EXPECT_GT(item.Position().y, -1.5f) << "the spring holds it near the anchor";
    }
}

} // namespace
