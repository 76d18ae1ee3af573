#include "engine/scene/TemplatePool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateAssetTypes.h"
#include "tests/support/AllocationWindow.h"
#include "tests/support/TempDir.h"

namespace {

using engine::SceneObject;
using engine::TemplatePool;
using engine::Vec2;

std::vector<std::string> g_Hooks;

// Writes down its hooks and the contacts it hears.
class PoolProbe : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(PoolProbe)
    template <class V>
    void Describe(V&)
    {
    }

protected:
    void OnCreated() override { g_Hooks.push_back("created"); }
    void OnEnabled() override { g_Hooks.push_back("enabled"); }
    void OnDisabled() override { g_Hooks.push_back("disabled"); }
    void OnTriggerEnter(engine::Collider& other) override { g_Hooks.push_back("enter " + other.Owner().Name()); }
    void OnTriggerExit(engine::Collider& other) override { g_Hooks.push_back("exit " + other.Owner().Name()); }
};

class PoolBody : public engine::Rigidbody, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(PoolBody)
    PoolBody() { SetGravityScale(0.0f); }
    template <class V>
    void Describe(V&)
    {
    }
};

class PoolTrigger : public engine::BoxCollider, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(PoolTrigger)
    PoolTrigger() { SetIsTrigger(true); }
    template <class V>
    void Describe(V&)
    {
    }
};

class TemplatePoolTest : public ::testing::Test {
protected:
    TemplatePoolTest() : assets(dir.Path())
    {
        engine::templates::RegisterTemplateAssetTypes(assets);
        components.Register<PoolProbe>();
        components.Register<PoolBody>();
        components.Register<PoolTrigger>();
        engine::templates::ComponentRegistry::SetMain(&components);
        physics.SetGravity({0.0f, 0.0f});
        dir.Write("Templates/Shot.json", R"({"$type": "Template", "Scale": [2, 2],
            "Components": [{"$type": "PoolProbe"}, {"$type": "PoolBody"}, {"$type": "PoolTrigger"}],
            "Children": [{"Name": "Glow"}]})");
        shot = assets.Load<engine::templates::Template>("Templates/Shot");
        g_Hooks.clear();
    }
    ~TemplatePoolTest() override { engine::templates::ComponentRegistry::SetMain(nullptr); }

    std::vector<std::string> TakeHooks()
    {
        std::vector<std::string> out;
        out.swap(g_Hooks);
        return out;
    }

    testsupport::TempDir dir;
    engine::assets::AssetRegistry assets;
    engine::templates::ComponentRegistry components;
    engine::PhysicsWorld physics; // before the scene, so the scene's colliders leave a living world
    engine::Scene scene{"Game", 3};
    const engine::templates::Template* shot = nullptr;
};

TEST_F(TemplatePoolTest, CopiesAreMadeInactiveAndTakenAndReturnedAsTheSameObjects)
{
    ASSERT_NE(shot, nullptr);
    TemplatePool pool(*shot, scene);
    pool.Reserve(3);
    EXPECT_EQ(pool.Size(), 3u);
    EXPECT_EQ(pool.Available(), 3u);
    EXPECT_TRUE(TakeHooks().empty()); // no hook of a copy runs before it is taken

    SceneObject& a = pool.Take({4.0f, -1.0f}, 90.0f);
    EXPECT_TRUE(a.ActiveInHierarchy());
    EXPECT_EQ(a.Parent(), nullptr);
    EXPECT_FLOAT_EQ(a.Position().x, 4.0f);
    EXPECT_FLOAT_EQ(a.Rotation(), 90.0f);
    EXPECT_NE(a.FindChild("Glow"), nullptr);
    EXPECT_EQ(TakeHooks(), (std::vector<std::string>{"created", "enabled"}));
    EXPECT_EQ(pool.Available(), 2u);

    a.SetLocalScale({5.0f, 5.0f}); // a user grows its copy
    EXPECT_TRUE(pool.Return(a));
    EXPECT_FALSE(a.ActiveSelf());
    EXPECT_EQ(TakeHooks(), (std::vector<std::string>{"disabled"}));
    EXPECT_FALSE(pool.Return(a)); // back already
    EXPECT_EQ(pool.Available(), 3u);

    // The latest returned comes out first: created once, enabled again, with the template's scale.
    SceneObject& again = pool.Take({0.0f, 0.0f}, 0.0f);
    EXPECT_EQ(&again, &a);
    EXPECT_EQ(TakeHooks(), (std::vector<std::string>{"enabled"}));
    EXPECT_FLOAT_EQ(again.LocalScale().x, 2.0f);

    // When every copy is out the pool makes one more.
    pool.Take({0.0f, 0.0f}, 0.0f);
    pool.Take({0.0f, 0.0f}, 0.0f);
    SceneObject& extra = pool.Take({0.0f, 0.0f}, 0.0f);
    EXPECT_EQ(pool.Size(), 4u);
    EXPECT_EQ(pool.Available(), 0u);
    EXPECT_NE(extra.GetComponent<engine::PooledCopy>(), nullptr);
}

TEST_F(TemplatePoolTest, ReleaseReturnsPooledCopiesAndDestroysOtherObjects)
{
    TemplatePool pool(*shot, scene);
    TemplatePool other(*shot, scene);
    SceneObject& copy = pool.Take({0.0f, 0.0f}, 0.0f);
    SceneObject& foreign = other.Take({0.0f, 0.0f}, 0.0f);
    SceneObject& plain = scene.CreateObject("Plain");

    EXPECT_FALSE(pool.Return(foreign)); // another pool's copy
    EXPECT_FALSE(pool.Return(plain));
    TemplatePool::Release(copy);
    TemplatePool::Release(foreign);
    TemplatePool::Release(plain);
    EXPECT_EQ(pool.Available(), 1u);
    EXPECT_EQ(other.Available(), 1u);
    EXPECT_FALSE(copy.IsDestroyed());
    EXPECT_TRUE(plain.IsDestroyed());

    // A copy destroyed by other means leaves its pool, which makes a new one when asked.
    engine::Ref<SceneObject> gone(&pool.Take({0.0f, 0.0f}, 0.0f));
    scene.Destroy(*gone);
    scene.EndOfFrame();
    EXPECT_FALSE(gone);
    EXPECT_EQ(pool.Size(), 0u);
    SceneObject& fresh = pool.Take({0.0f, 0.0f}, 0.0f);
    EXPECT_EQ(pool.Size(), 1u);
    EXPECT_TRUE(fresh.ActiveInHierarchy());
}

TEST_F(TemplatePoolTest, ACopyTakenUnderAParentGoesBackToTheTopLevel)
{
    TemplatePool pool(*shot, scene);
    SceneObject& holder = scene.CreateObject("Holder");
    holder.SetPosition({10.0f, 0.0f});
    SceneObject& copy = pool.Take({12.0f, 3.0f}, 0.0f, &holder);
    EXPECT_EQ(copy.Parent(), &holder);
    EXPECT_FLOAT_EQ(copy.LocalPosition().x, 2.0f);
    EXPECT_FLOAT_EQ(copy.Position().y, 3.0f);
    EXPECT_TRUE(pool.Return(copy));
    EXPECT_EQ(copy.Parent(), nullptr);
    EXPECT_TRUE(holder.Children().empty());
}

TEST_F(TemplatePoolTest, AReturnedCopyHasEndedItsContactsAndTakesNoneAlong)
{
    SceneObject& wall = scene.CreateObject("Wall");
    wall.AddComponent<engine::BoxCollider>(Vec2{1.0f, 1.0f});
    wall.AddComponent<PoolProbe>();
    TemplatePool pool(*shot, scene);
    SceneObject& copy = pool.Take({0.0f, 0.0f}, 0.0f);
    physics.Step(engine::Time::FixedDeltaTime);
    EXPECT_EQ(TakeHooks(), (std::vector<std::string>{"created", "enabled", "created", "enabled", "enter Shot", "enter Wall"}));

    // The wall hears the exit at once, not at the next step; the copy, gone inactive, hears nothing.
    pool.Return(copy);
    EXPECT_EQ(TakeHooks(), (std::vector<std::string>{"disabled", "exit Shot"}));
    physics.Step(engine::Time::FixedDeltaTime);
    EXPECT_TRUE(TakeHooks().empty());

    // Taken again far away: no contact with what it touched before; taken onto the wall: a fresh enter.
    SceneObject& far = pool.Take({50.0f, 0.0f}, 0.0f);
    physics.Step(engine::Time::FixedDeltaTime);
    EXPECT_EQ(TakeHooks(), (std::vector<std::string>{"enabled"}));
    pool.Return(far);
    TakeHooks();
    pool.Take({0.2f, 0.0f}, 0.0f);
    physics.Step(engine::Time::FixedDeltaTime);
    EXPECT_EQ(TakeHooks(), (std::vector<std::string>{"enabled", "enter Shot", "enter Wall"}));
}

TEST_F(TemplatePoolTest, TakingAndReturningAllocatesNothingOnceWarm)
{
    SceneObject& wall = scene.CreateObject("Wall");
    wall.AddComponent<engine::BoxCollider>(Vec2{1.0f, 1.0f});
    TemplatePool& pool = scene.Pools().For(*shot);
    EXPECT_EQ(&scene.Pools().For(*shot), &pool); // one pool per template
    std::vector<SceneObject*> out;
    out.reserve(64);
    const auto cycle = [&] {
        for (int i = 0; i < 64; ++i)
            out.push_back(&scene.Pools().Take(*shot, {static_cast<float>(i % 8) * 0.1f, 0.0f}, 0.0f));
        physics.Step(engine::Time::FixedDeltaTime); // every copy begins a pair with the wall
        for (SceneObject* o : out)
            TemplatePool::Release(*o);
        out.clear();
        physics.Step(engine::Time::FixedDeltaTime);
    };
    cycle(); // warm-up: every copy created, Box2D's and the contacts' storage grown
    cycle();
    g_Hooks.clear();
    g_Hooks.reserve(1 << 16);
    const testsupport::AllocationWindow window;
    for (int i = 0; i < 5; ++i)
        cycle();
    EXPECT_EQ(window.Count(), 0u);
    EXPECT_EQ(pool.Size(), 64u);
    EXPECT_EQ(std::count(g_Hooks.begin(), g_Hooks.end(), "enter Wall"), 5 * 64);
}

} // namespace

// A pool grown one copy at a time (a burst larger than any before it) takes each copy back without growing its
// free list: the list grows where a copy is made, never in a frame that only returns copies.
TEST_F(TemplatePoolTest, ReturningCopiesAllocatesNothingWhileThePoolGrows)
{
    dir.Write("Templates/Spark.json", R"({"$type": "Template", "Components": [{"$type": "PoolProbe"}]})");
    const auto* spark = assets.Load<engine::templates::Template>("Templates/Spark");
    ASSERT_NE(spark, nullptr);
    g_Hooks.reserve(1 << 12); // the probe's own record of its hooks
    TemplatePool& pool = scene.Pools().For(*spark);
    std::vector<SceneObject*> out;
    out.reserve(48);
    for (int burst = 1; burst <= 48; ++burst) {
        for (int i = 0; i < burst; ++i)
            out.push_back(&pool.Take({0.0f, 0.0f}, 0.0f)); // the burst's last copy is a new one
        const testsupport::AllocationWindow window;
        for (SceneObject* o : out)
            TemplatePool::Release(*o);
        EXPECT_EQ(window.Count(), 0u) << "returning a burst of " << burst;
        out.clear();
    }
    EXPECT_EQ(pool.Size(), 48u);
    EXPECT_EQ(pool.Available(), 48u);
}
