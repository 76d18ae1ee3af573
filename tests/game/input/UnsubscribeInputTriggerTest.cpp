// The zone that takes the controls away while the hero stands in it, fed by a contact relay.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "game/core/contacts/Trigger.h"
#include "game/input/gameplay/PlayerInputSystemHandler.h"
#include "game/input/triggers/UnsubscribeInputTrigger.h"
#include "tests/game/input/InputTestSupport.h"

using namespace durnhold;

namespace {

constexpr int HeroLayer = 9;

class UnsubscribeInputTriggerTest : public durnhold::testing::InputTest {
protected:
    void SetUp() override
    {
        InputTest::SetUp();
        physics.SetGravity({0.0f, 0.0f});
        dispatcher = std::make_unique<PlayerInputSystemHandler>();
    }
    void TearDown() override
    {
        dispatcher.reset();
        InputTest::TearDown();
    }
    // A zone listening on the relay, started as the scene starts its components.
    UnsubscribeInputTrigger& Zone(engine::SceneObject& on, Trigger& relay)
    {
        auto& zone = on.AddComponent<UnsubscribeInputTrigger>();
        zone.Trigger = &relay;
        zone.Layer = 1u << HeroLayer;
        zone.Inject(*dispatcher);
        scene.Update();
        return zone;
    }
    engine::SceneObject& Walker(const char* name, int layer, engine::Vec2 at)
    {
        auto& o = scene.CreateObject(name);
        o.SetLayer(layer);
        o.SetPosition(at);
        o.AddComponent<engine::Rigidbody>(engine::BodyType::Dynamic);
        o.AddComponent<engine::BoxCollider>(engine::Vec2{0.5f, 0.5f});
        return o;
    }
    void Step()
    {
        physics.Step(engine::Time::FixedDeltaTime);
        physics.Step(engine::Time::FixedDeltaTime);
    }

    engine::PhysicsWorld physics; // outlives the scene's colliders
    engine::Scene scene{"Zones", 0};
    std::unique_ptr<PlayerInputSystemHandler> dispatcher;
};

} // namespace

TEST_F(UnsubscribeInputTriggerTest, TheHeroInsideLocksEveryInputAndLeavingUnlocksThem)
{
    auto& area = scene.CreateObject("Area");
    area.AddComponent<engine::BoxCollider>(engine::Vec2{2.0f, 2.0f}).SetIsTrigger(true);
    auto& relay = area.AddComponent<Trigger>();
    Zone(area, relay);
    auto& crate = Walker("Crate", 3, {10.0f, 0.0f});
    auto& hero = Walker("Hero", HeroLayer, {-10.0f, 0.0f});
    Step();

    crate.SetPosition({0.0f, 0.0f});
    Step();
    EXPECT_FALSE(dispatcher->IsLocked()) << "only the counted layer takes the controls";
    hero.SetPosition({0.0f, 0.0f});
    Step();
    EXPECT_TRUE(dispatcher->IsLocked());
    EXPECT_EQ(dispatcher->InputLocked().size(), dispatcher->InputNames().size());
    hero.SetPosition({-10.0f, 0.0f});
    Step();
    EXPECT_FALSE(dispatcher->IsLocked());
    EXPECT_TRUE(dispatcher->InputLocked().empty());
}

// The relay kept a pointer to a destroyed zone and called it on the next contact.
TEST_F(UnsubscribeInputTriggerTest, ADestroyedZoneLeavesItsRelayAndIsNoLongerCalled)
{
    auto& relay = scene.CreateObject("Relay").AddComponent<Trigger>();
    auto& holder = scene.CreateObject("Holder");
    Zone(holder, relay);
    ASSERT_EQ(relay.HandlerEnter().size(), 1u);
    ASSERT_EQ(relay.HandlerExit().size(), 1u);
    auto& hero = *Walker("Hero", HeroLayer, {}).GetComponent<engine::Collider>();

    scene.Destroy(holder);
    scene.EndOfFrame();
    EXPECT_TRUE(relay.HandlerEnter().empty());
    EXPECT_TRUE(relay.HandlerExit().empty());
    relay.InvokeEnter(hero);
    EXPECT_FALSE(dispatcher->IsLocked());

    // A relay destroyed first takes its lists with it; the zone's own end then has nothing to leave.
    auto& relay2 = scene.CreateObject("Relay2").AddComponent<Trigger>();
    auto& holder2 = scene.CreateObject("Holder2");
    Zone(holder2, relay2);
    scene.Destroy(relay2.Owner());
    scene.EndOfFrame();
    scene.Destroy(holder2);
    scene.EndOfFrame();
}
