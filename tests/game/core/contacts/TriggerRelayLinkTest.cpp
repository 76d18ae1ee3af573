// A component's hold on its contact relay: where a path finds the relay, the handlers it hands over and takes
// back exactly once, and the line a missing relay is reported with.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "game/core/contacts/ICollisionTriggerEnter.h"
#include "game/core/contacts/ICollisionTriggerExit.h"
#include "game/core/contacts/Trigger.h"
#include "game/core/contacts/TriggerRelayLink.h"

namespace {

using durnhold::CollisionTriggerBase;
using durnhold::TriggerRelayLink;

// One object implements both the enter and the exit contract, so a test can pass the same pointer
// for either handler. The bodies stay empty because the tests look at a relay's handler lists and
// never at a call.
class Listener : public durnhold::ICollisionTriggerEnter, public durnhold::ICollisionTriggerExit {
public:
    void OnHandleTriggerEnter(CollisionTriggerBase&, engine::Collider&) override {}
    void OnHandleTriggerExit(CollisionTriggerBase&, engine::Collider&) override {}
};

class TriggerRelayLinkTest : public ::testing::Test {
protected:
    // Builds the chain Door, Area, Inner with a trigger on each object, so a path that stops one
    // step too early or too late finds a different relay and fails the comparison.
    TriggerRelayLinkTest()
    {
        area.SetParent(&owner);
        deep.SetParent(&area);
        own = &owner.AddComponent<durnhold::Trigger>();
        relay = &area.AddComponent<durnhold::Trigger>();
        deepRelay = &deep.AddComponent<durnhold::Trigger>();
    }

    // The scene has to stay above the three references, since members are initialised in
    // declaration order and each reference comes from a call on it.
    engine::Scene scene{"Relays", 0};
    engine::SceneObject& owner = scene.CreateObject("Door");
    engine::SceneObject& area = scene.CreateObject("Area");
    engine::SceneObject& deep = scene.CreateObject("Inner");
    CollisionTriggerBase* own = nullptr;
    CollisionTriggerBase* relay = nullptr;
    CollisionTriggerBase* deepRelay = nullptr;
    Listener listener;
};

TEST_F(TriggerRelayLinkTest, APathIsReadAsDataPathsAreAndAnEmptyOneIsTheOwnerItself)
{
    struct Case {
        const char* path;
        CollisionTriggerBase* expected;
    };
    // The last path goes down two steps and back up one: Area, Inner, then Area again, so it must
    // give the same relay as "Area" and "./Area".
    for (const Case c : {Case{"", own}, Case{"Area", relay}, Case{"Area/Inner", deepRelay}, Case{"./Area", relay},
                         Case{"Area/Inner/..", relay}}) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(TriggerRelayLink::Find(owner, c.path), c.expected);
    }
    EXPECT_EQ(TriggerRelayLink::Find(owner, "Nowhere"), nullptr);
    EXPECT_EQ(TriggerRelayLink::Find<durnhold::Trigger>(deep, ".."), relay) << "a relay of a given kind";
}

TEST_F(TriggerRelayLinkTest, TheHandlersGoOnceAndComeOffOnceAndListeningAgainLetsGoOfTheFirstRelay)
{
    TriggerRelayLink link;
    // The same listener goes in as enter and as exit handler, so each of the two lists must hold
    // exactly one entry.
    ASSERT_EQ(link.Listen(relay, &listener, &listener), relay);
    EXPECT_EQ(relay->HandlerEnter().size(), 1u);
    EXPECT_EQ(relay->HandlerExit().size(), 1u);

    // There is no Release before this second Listen: the link itself has to take both handlers off
    // the first relay, the exit one too, although only an enter handler is given now.
    link.Listen(own, &listener);
    EXPECT_TRUE(relay->HandlerEnter().empty());
    EXPECT_TRUE(relay->HandlerExit().empty());
    EXPECT_EQ(own->HandlerEnter().size(), 1u);
    EXPECT_TRUE(own->HandlerExit().empty()) << "no exit handler was given";

    // The second Release finds nothing held and must change nothing.
    link.Release();
    link.Release();
    EXPECT_TRUE(own->HandlerEnter().empty());
    EXPECT_EQ(link.Relay(), nullptr);
    {
        TriggerRelayLink scoped;
        scoped.Listen(relay, &listener);
    }
    EXPECT_TRUE(relay->HandlerEnter().empty()) << "a link that goes takes its handler with it";
}

TEST_F(TriggerRelayLinkTest, AMissingRelayIsReportedWithTheComponentTheObjectAndThePath)
{
    engine::ScopedCapture log;
    TriggerRelayLink link;
    EXPECT_EQ(link.ListenAt("PushTrigger", owner, "Nowhere", &listener), nullptr);
    EXPECT_EQ(log->CountContaining("PushTrigger on \"Door\": field 'Trigger': no contact relay at \"Nowhere\""), 1u);
    // This path resolves, so it adds no error line, and the count below stays at the one from
    // "Nowhere".
    EXPECT_EQ(link.ListenAt("PushTrigger", owner, "Area", &listener), relay);
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 1u) << "a relay found is not reported";
}

} // namespace
