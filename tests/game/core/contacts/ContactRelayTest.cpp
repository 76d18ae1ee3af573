// The contact relays: handler lists and their dispatch, the relays fed by physics, by another relay and by
// particle hits, and the layer-mask helpers.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/ContactPoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleCollisionSource.h"
#include "engine/scene/Scene.h"
#include "game/core/contacts/Collision.h"
#include "game/core/contacts/ContactPoint2DExtensions.h"
#include "game/core/contacts/ContactProvider.h"
#include "game/core/contacts/ICollisionTriggerEnter.h"
#include "game/core/contacts/ICollisionTriggerExit.h"
#include "game/core/contacts/LayerMaskExtensions.h"
#include "game/core/contacts/ParticleSystemTrigger.h"
#include "game/core/contacts/Trigger.h"

namespace {

using durnhold::CollisionTriggerBase;
using Log = std::vector<std::string>;

// Records each call as a line in a log shared with the test's other handlers, so the log shows the
// order of calls across handlers as well as their number.
class Handler : public durnhold::ICollisionTriggerEnter, public durnhold::ICollisionTriggerExit {
public:
    Handler(std::string name, Log& log) : m_Name(std::move(name)), m_Log(log) {}
    std::function<void(CollisionTriggerBase&)> onEnter;
    // The relay passed with the latest call; it tells a provider's own report apart from one in
    // its source's name.
    CollisionTriggerBase* lastTrigger = nullptr;

    void OnHandleTriggerEnter(CollisionTriggerBase& trigger, engine::Collider& collision) override
    {
        lastTrigger = &trigger;
        // Written before onEnter runs, so a callback that looks at the log finds its own call
        // already counted.
        m_Log.push_back(m_Name + " enter " + collision.Owner().Name());
        if (onEnter)
            onEnter(trigger);
    }
    void OnHandleTriggerExit(CollisionTriggerBase& trigger, engine::Collider& collision) override
    {
        lastTrigger = &trigger;
        m_Log.push_back(m_Name + " exit " + collision.Owner().Name());
    }

private:
    std::string m_Name;
    Log& m_Log;
};

class ContactRelayTest : public ::testing::Test {
protected:
    // Gravity is off so that bodies keep the places a test gives them; the one test that needs a
    // falling crate turns it on again.
    ContactRelayTest() { physics.SetGravity({0.0f, 0.0f}); }

    engine::SceneObject& WithCollider(const std::string& name, engine::Vec2 at = {})
    {
        auto& o = scene.CreateObject(name);
        o.SetPosition(at);
        o.AddComponent<engine::BoxCollider>();
        return o;
    }
    // Returns the log and leaves it empty, so each check sees only the calls made since the one
    // before.
    Log Take()
    {
        Log out;
        out.swap(log);
        return out;
    }

    // Declared before the scene and therefore destroyed after it, so colliders still have their
    // world when they go.
    engine::PhysicsWorld physics;
    engine::Scene scene{"Contacts", 0};
    Log log;
};

// The list keeps duplicates, and a removal takes out one registration: two calls, then one, then
// none. Removing a handler that is no longer listed has no effect.
TEST_F(ContactRelayTest, HandlerRegisteredTwiceIsCalledTwiceUntilRemovedOnce)
{
    auto& relay = scene.CreateObject("relay").AddComponent<durnhold::Trigger>();
    auto& other = *WithCollider("other").GetComponent<engine::Collider>();
    Handler h("h", log);
    relay.SetHandlerEnter(&h);
    relay.SetHandlerEnter(&h);
    relay.InvokeEnter(other);
    EXPECT_EQ(Take(), (Log{"h enter other", "h enter other"}));
    relay.RemoveHandlerEnter(&h);
    relay.InvokeEnter(other);
    EXPECT_EQ(Take(), (Log{"h enter other"}));
    relay.RemoveHandlerEnter(&h);
    relay.RemoveHandlerEnter(&h); // absent: nothing
    relay.InvokeEnter(other);
    EXPECT_TRUE(Take().empty());
}

// Walking the list by position made the handler after one that removed itself miss the contact.
TEST_F(ContactRelayTest, HandlerRemovingItselfDoesNotMakeTheNextOneMissTheContact)
{
    auto& relay = scene.CreateObject("relay").AddComponent<durnhold::Trigger>();
    auto& other = *WithCollider("other").GetComponent<engine::Collider>();
    Handler once("once", log), second("second", log), third("third", log), late("late", log);
    // The handler leaves the list while that list is being walked; second and third must still get
    // their turn in this same contact.
    once.onEnter = [&](CollisionTriggerBase& t) { t.RemoveHandlerEnter(&once); };
    relay.SetHandlerEnter(&once);
    relay.SetHandlerEnter(&second);
    relay.SetHandlerEnter(&third);
    relay.InvokeEnter(other);
    EXPECT_EQ(Take(), (Log{"once enter other", "second enter other", "third enter other"}));
    relay.InvokeEnter(other);
    EXPECT_EQ(Take(), (Log{"second enter other", "third enter other"}));

    // Registered twice and removing one registration on its first call: the other one still has its turn.
    Handler twice("twice", log);
    twice.onEnter = [&](CollisionTriggerBase& t) {
        // The log was emptied by the last Take and the entry is written before this callback, so a
        // size of 1 means the first of the two calls.
        if (log.size() == 1)
            t.RemoveHandlerEnter(&twice);
    };
    auto& relay2 = scene.CreateObject("relay2").AddComponent<durnhold::Trigger>();
    relay2.SetHandlerEnter(&twice);
    relay2.SetHandlerEnter(&twice);
    relay2.SetHandlerEnter(&second);
    relay2.InvokeEnter(other);
    EXPECT_EQ(Take(), (Log{"twice enter other", "twice enter other", "second enter other"}));

    // Removing a later handler before its turn skips it; one added during the dispatch is called in it.
    second.onEnter = [&](CollisionTriggerBase& t) {
        // By now the first relay lists second and third. Taking out third before its turn and
        // adding late gives second, late within the same contact.
        t.RemoveHandlerEnter(&third);
        t.SetHandlerEnter(&late);
    };
    relay.InvokeEnter(other);
    EXPECT_EQ(Take(), (Log{"second enter other", "late enter other"}));
}

// The rigidbody and the relay sit on the parent and the trigger collider on a child, so the relay
// has to search below its own object both to find the collider and to switch it.
TEST_F(ContactRelayTest, TriggerRelaysPhysicsContactsAndSetStateSwitchesItsCollider)
{
    auto& zone = scene.CreateObject("zone");
    zone.AddComponent<engine::Rigidbody>(engine::BodyType::Kinematic);
    auto& child = scene.CreateObject("shape", &zone);
    child.AddComponent<engine::BoxCollider>(engine::Vec2{2.0f, 2.0f}).SetIsTrigger(true);
    auto& relay = zone.AddComponent<durnhold::Trigger>();
    ASSERT_EQ(relay.Collider(), child.GetComponent<engine::Collider>()) << "found on a child";
    Handler h("h", log);
    relay.SetHandlerEnter(&h);
    relay.SetHandlerExit(&h);
    auto& visitor = WithCollider("visitor", {0.5f, 0.0f});

    physics.Step(engine::Time::FixedDeltaTime);
    EXPECT_EQ(Take(), (Log{"h enter visitor"}));
    EXPECT_EQ(h.lastTrigger, &relay);

    // Switches off the relay and its collider together. The visitor has not moved, so after Enable
    // the next step finds the overlap anew and reports a second enter.
    relay.Disable();
    EXPECT_FALSE(relay.Collider()->Enabled());
    EXPECT_TRUE(Take().empty()) << "a switched-off relay reports nothing, its own exit included";
    relay.Enable();
    physics.Step(engine::Time::FixedDeltaTime);
    EXPECT_EQ(Take(), (Log{"h enter visitor"}));

    // The visitor's destruction alone must produce the exit; no physics step follows it.
    scene.Destroy(visitor);
    scene.EndOfFrame();
    EXPECT_EQ(Take(), (Log{"h exit visitor"}));
}

TEST_F(ContactRelayTest, CollisionRelayReportsTheOtherColliderAndTheHitPositionLiesInIt)
{
    physics.SetGravity({0.0f, -10.0f});
    auto& crate = scene.CreateObject("crate");
    crate.SetPosition({0.0f, 1.0f});
    crate.AddComponent<engine::Rigidbody>();
    crate.AddComponent<engine::BoxCollider>();
    auto& relay = crate.AddComponent<durnhold::Collision>();
    auto& ground = scene.CreateObject("ground");
    ground.AddComponent<engine::BoxCollider>(engine::Vec2{10.0f, 1.0f});
    Handler h("h", log);
    relay.SetHandlerEnter(&h);
    // The crate rests on the ground for many steps, yet a lasting contact is reported as a single
    // enter.
    for (int i = 0; i < 30; ++i)
        physics.Step(engine::Time::FixedDeltaTime);
    EXPECT_EQ(Take(), (Log{"h enter ground"}));

    engine::ContactPoint points[2];
    // The returned count is asserted first, because points[0] holds a contact only when it is
    // above 0.
    ASSERT_GT(crate.GetComponent<engine::Collider>()->GetContacts(points), 0);
    // A contact point lies where the two shapes meet, so it is shifted by 1 to land inside the
    // ground: the y falls by exactly that much.
    const engine::Vec2 hit = durnhold::ContactPoint2DExtensions::GetHitPosition(points[0]);
    EXPECT_NEAR(hit.y, points[0].point.y - 1.0f, 1e-4f) << "one unit into the ground";
}

// A provider is itself a handler of its source: it joins both lists when it is created, passes
// each contact on to its own handlers, and must leave both lists when destroyed because the source
// lives on.
TEST_F(ContactRelayTest, ContactProviderReportsItselfAndLetsGoWhenDestroyed)
{
    auto& source = scene.CreateObject("source").AddComponent<durnhold::Trigger>();
    auto& holder = scene.CreateObject("holder");
    auto& provider = holder.AddComponent<durnhold::ContactProvider>(&source);
    EXPECT_EQ(source.HandlerEnter().size(), 1u);
    EXPECT_EQ(source.HandlerExit().size(), 1u);
    Handler h("h", log);
    provider.SetHandlerEnter(&h);
    provider.SetHandlerExit(&h);
    auto& other = *WithCollider("other").GetComponent<engine::Collider>();

    source.InvokeEnter(other);
    source.InvokeExit(other);
    EXPECT_EQ(Take(), (Log{"h enter other", "h exit other"}));
    EXPECT_EQ(h.lastTrigger, &provider) << "handlers must store the provider, not the source";

    scene.Destroy(holder);
    scene.EndOfFrame();
    EXPECT_TRUE(source.HandlerEnter().empty());
    EXPECT_TRUE(source.HandlerExit().empty());
    source.InvokeEnter(other);
    EXPECT_TRUE(Take().empty());
}

// One hit on an object is spread over its hierarchy, parents before children, with one enter for
// each collider that is enabled and on an active object. The handler is registered for exits too,
// and none follows a particle hit.
TEST_F(ContactRelayTest, ParticleHitReportsOneEnterPerActiveColliderInTheHierarchy)
{
    auto& emitter = scene.CreateObject("emitter");
    auto& particles = emitter.AddComponent<engine::ParticleCollisionSource>();
    auto& relay = emitter.AddComponent<durnhold::ParticleSystemTrigger>();
    Handler h("h", log);
    relay.SetHandlerEnter(&h);
    relay.SetHandlerExit(&h);

    auto& target = WithCollider("target");
    auto& arm = scene.CreateObject("arm", &target);
    arm.AddComponent<engine::CircleCollider>();
    auto& hand = scene.CreateObject("hand", &arm);
    hand.AddComponent<engine::BoxCollider>();
    hand.AddComponent<engine::CircleCollider>().SetEnabled(false); // switched off: not reported
    auto& hidden = scene.CreateObject("hidden", &target);
    hidden.AddComponent<engine::BoxCollider>();
    hidden.SetActive(false); // inactive child: not reported

    particles.ReportParticleCollision(target);
    EXPECT_EQ(Take(), (Log{"h enter target", "h enter arm", "h enter hand"}));

    // The particle source goes on reporting; the switched-off relay has to drop the hit itself.
    relay.SetEnabled(false);
    particles.ReportParticleCollision(target);
    EXPECT_TRUE(Take().empty());
}

TEST_F(ContactRelayTest, CachedColliderIsLookedUpAgainOnceDestroyed)
{
    auto& o = scene.CreateObject("o");
    auto& relay = o.AddComponent<durnhold::Trigger>();
    // Finding nothing must not be remembered as the answer: the collider added below is found by a
    // later call.
    EXPECT_EQ(relay.Collider(), nullptr);
    relay.SetState(false); // no collider: only the relay switches
    EXPECT_FALSE(relay.Enabled());
    auto& first = o.AddComponent<engine::BoxCollider>();
    ASSERT_EQ(relay.Collider(), &first);
    auto& second = o.AddComponent<engine::CircleCollider>();
    // No EndOfFrame follows, so the relay must already pass over a collider that is marked for
    // destruction and look up the second one.
    scene.Destroy(first);
    EXPECT_EQ(relay.Collider(), &second);
}

TEST(LayerMaskExtensions, ContainsTestsTheLayerBit)
{
    using durnhold::LayerMaskExtensions;
    struct Case {
        engine::LayerMask mask;
        int layer;
        bool expected;
    };
    // Layers 32 and -1 give false even with a full mask: shifting a 32-bit value by such an amount
    // is undefined in C++, so the range must be checked before the shift. Layer 31 tests the top
    // bit, and 0x300 holds bits 8 and 9.
    const Case cases[] = {
        {0x1u, 0, true}, {0x1u, 1, false}, {0x1u, 31, false}, {0u, 0, false}, {0u, 31, false},
        {0x80000000u, 31, true}, {0xFFFFFFFFu, 32, false}, {0xFFFFFFFFu, -1, false}, {0x300u, 9, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LayerMaskExtensions::Contains(c.mask, c.layer), c.expected) << c.mask << " layer " << c.layer;

    engine::Scene scene{"Masks", 0};
    auto& o = scene.CreateObject("o");
    o.SetLayer(9);
    auto& collider = o.AddComponent<engine::BoxCollider>();
    // The overload for a collider takes the layer from its object: layer 9 is bit 0x200, while
    // 0x100 is layer 8.
    EXPECT_TRUE(LayerMaskExtensions::Contains(0x200u, collider));
    EXPECT_FALSE(LayerMaskExtensions::Contains(0x100u, collider));
}

} // namespace
