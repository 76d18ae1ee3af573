/*
 * Checks the component that raises a statistic when something enters its trigger. The tests call
 * `InvokeEnter` directly, so contacts pass from the trigger to its handlers without a physics
 * step, and the result is read from the controller's count. A contact counts if it comes from the
 * trigger on the counter's own object and its layer is in the mask, and with `OnceForSession` set
 * only if none was counted before. The second test covers the counter's registration: found late,
 * and withdrawn on destruction.
 */
#include "game/core/achievements/StatIncreaseTrigger.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneManager.h"
#include "game/core/achievements/SdkController.h"
#include "game/core/contacts/Trigger.h"
#include "tests/game/core/save/PersistenceTestSupport.h"

namespace durnhold {
namespace {

class StatIncreaseTriggerTest : public testing::GameDataTest {
protected:
    // The base goes first because it provides the application and the registry. The physics world
    // exists before a collider is added, and the controller before a count is read, since without
    // it `StatGet` would give -1 instead of 0.
    void SetUp() override
    {
        GameDataTest::SetUp();
        physics = std::make_unique<engine::PhysicsWorld>();
        scene = &App().Scenes().CreateScene("Game", 3);
        SdkController::Prewarm();
        counted = Registry().Load<Stat>("Stats/Counted");
    }
    // The reverse of `SetUp`: the colliders go with their scenes while the physics world still
    // exists, and the base is taken down last.
    void TearDown() override
    {
        App().Scenes().UnloadAll();
        physics.reset();
        GameDataTest::TearDown();
    }
    engine::SceneObject& Body(const char* name, int layer)
    {
        auto& o = scene->CreateObject(name);
        o.SetLayer(layer);
        o.AddComponent<engine::BoxCollider>();
        return o;
    }

    std::unique_ptr<engine::PhysicsWorld> physics;
    engine::Scene* scene = nullptr;
    const Stat* counted = nullptr;
};

TEST_F(StatIncreaseTriggerTest, CountsContactsOfItsLayersOnItsOwnTriggerOnceWhenAsked)
{
    engine::SceneObject& zone = Body("Zone", 0);
    auto& trigger = zone.AddComponent<Trigger>();
    auto& counter = zone.AddComponent<StatIncreaseTrigger>();
    counter.Stat = counted;
    // `Layer` is a bit mask, not a layer number. Bit 8 lets the hero's layer 8 through; the rock
    // on layer 3 has bit 3, which the mask lacks.
    counter.Layer = 1u << 8;
    engine::SceneObject& hero = Body("Hero", 8);
    engine::SceneObject& rock = Body("Rock", 3);

    trigger.InvokeEnter(*rock.GetComponent<engine::Collider>());
    EXPECT_EQ(SdkController::StatGet(counted), 0) << "another layer";
    trigger.InvokeEnter(*hero.GetComponent<engine::Collider>());
    trigger.InvokeEnter(*hero.GetComponent<engine::Collider>());
    EXPECT_EQ(SdkController::StatGet(counted), 2);

    // Another trigger reporting to it is not its own.
    engine::SceneObject& other = Body("Other", 0);
    auto& otherTrigger = other.AddComponent<Trigger>();
    // Registered by hand, so the contact does reach the counter with a matching layer. It has to
    // be turned down because of the trigger it comes from.
    otherTrigger.SetHandlerEnter(&counter);
    otherTrigger.InvokeEnter(*hero.GetComponent<engine::Collider>());
    EXPECT_EQ(SdkController::StatGet(counted), 2);
    otherTrigger.RemoveHandlerEnter(&counter);

    // Set only after two contacts were counted: the counter keeps track of having counted even
    // while the option is off, so the next contact is already one too many.
    counter.OnceForSession = true;
    trigger.InvokeEnter(*hero.GetComponent<engine::Collider>());
    EXPECT_EQ(SdkController::StatGet(counted), 2) << "it has counted already";
}

// It never took itself off its trigger: a trigger outliving it called a destroyed component.
TEST_F(StatIncreaseTriggerTest, ADestroyedCounterIsNoLongerCalled)
{
    engine::SceneObject& zone = Body("Zone", 0);
    auto& counter = zone.AddComponent<StatIncreaseTrigger>(); // before its trigger, as a template may order them
    auto& trigger = zone.AddComponent<Trigger>();
    counter.Stat = counted;
    counter.Layer = engine::PhysicsLayers::AllLayers;
    // The counter was added when its object had no trigger yet, so it can register only at its
    // start, which this update runs. In the test above the trigger came first and no update was
    // needed.
    scene->Update(); // start finds the trigger added later
    engine::SceneObject& hero = Body("Hero", 8);
    trigger.InvokeEnter(*hero.GetComponent<engine::Collider>());
    EXPECT_EQ(SdkController::StatGet(counted), 1);

    scene->Destroy(counter);
    // Destruction takes effect at the end of the frame. The handler list is checked before the
    // next contact, so a leftover entry fails here and is not first noticed through a call to a
    // dead component.
    scene->EndOfFrame();
    EXPECT_TRUE(trigger.HandlerEnter().empty());
    trigger.InvokeEnter(*hero.GetComponent<engine::Collider>());
    EXPECT_EQ(SdkController::StatGet(counted), 1);
}

} // namespace
} // namespace durnhold
