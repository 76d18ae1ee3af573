// The zone that stops the game while the hero stands in it, fed by a contact relay on real bodies.
#include <gtest/gtest.h>

#include <memory>

#include "engine/async/Scheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "game/core/contacts/Trigger.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/core/time/TimeEntity.h"
#include "game/core/time/TimeSettings.h"
#include "game/hero/PlayerEntity.h"
#include "game/hero/triggers/UnsubscribePlayerTriggerView.h"
#include "tests/game/hero/HeroTestSupport.h"

namespace durnhold {
namespace {

// Places a trigger zone, a hero and a crate in a physics scene and checks that the hero's presence
// alone pauses the clock and blocks its movement. Contacts travel from the physics step to the
// relay component, then to the zone, which holds the clock and the player entity until the hero
// leaves or the zone is disabled or destroyed. Tests move a body by setting its position, run the
// physics steps and then read the clock, the list of holds and the effect of one input.
constexpr int HeroLayer = 8;

class UnsubscribePlayerTriggerViewTest : public ::testing::Test, public unitstest::UnitRig {
protected:
    // Runs after all members are built, so the scene exists by the time the player is initialised.
    // The hero starts ten units to the left, outside the area around the origin.
    UnsubscribePlayerTriggerViewTest()
    {
        description.MovementSpeed = 1.0f;
        clock.Start();
        player->Init([] {});
        hero().SetLayer(HeroLayer);
        hero().SetPosition({-10, 0});
    }
    // The main scheduler is shared by the whole process; tasks still running would otherwise carry
    // over into the next test and touch destroyed objects.
    ~UnsubscribePlayerTriggerViewTest() override { engine::async::Scheduler::Main().StopAll(); }

    engine::SceneObject& hero() { return static_cast<UnitEntity*>(player->HeroEntity())->View()->Owner(); }
    // A zone around the origin, its relay beside it on the same object, started as the scene starts it.
    UnsubscribePlayerTriggerView& Zone()
    {
        engine::SceneObject& area = scene.CreateObject("Area");
        area.AddComponent<engine::BoxCollider>(engine::Vec2{2, 2}).SetIsTrigger(true);
        area.AddComponent<Trigger>();
        auto& zone = area.AddComponent<UnsubscribePlayerTriggerView>();
        // The field is a mask of layers, not a layer number: layer 8 becomes bit 8, which is 256.
        zone.PlayerLayer = 1u << HeroLayer;
        zone.Inject(&clock, player.get());
        return zone;
    }
    void Step()
    {
        physics.Step(engine::Time::FixedDeltaTime);
        physics.Step(engine::Time::FixedDeltaTime);
    }
    // Raises one input and counts the velocities the view receives. The result is 1 while the
    // player listens, 0 while it is held and 2 if it had been hooked twice.
    size_t MovesPerInput()
    {
        auto& view = ViewOf(static_cast<UnitEntity&>(*player->HeroEntity()));
        const size_t before = view.velocities.size();
        input.OnInput().Raise({0, 1});
        return view.velocities.size() - before;
    }

    // The scene is declared further down and is not constructed yet at this point, so the factory
    // may bind the reference here but must not use it.
    herotest::RigFactory factory{*this, scene};
    herotest::FakeMovementInput input;
    InjectedCreatingPrefabsFactory prefabs;
    TimeSettings settings;
    TimeEntity clock{settings};
    std::unique_ptr<PlayerEntity> player = std::make_unique<PlayerEntity>(factory, input, prefabs, PlayerAbilityTable{});
    // Closed first, as a scene's objects go before its services: a zone disabled then still reaches them.
    engine::Scene scene{"Zones", 3};
};

// The crate enters first as a control: it has a body and a collider but not the hero's layer. Then
// the hero enters and leaves, and both the clock and the input must follow.
TEST_F(UnsubscribePlayerTriggerViewTest, TheHeroInsidePausesTheClockAndHoldsTheHeroUntilItLeaves)
{
    auto& zone = Zone();
    engine::SceneObject& crate = scene.CreateObject("Crate");
    crate.SetPosition({10, 0});
    // Without gravity the crate stays where the test puts it instead of falling during the steps.
    crate.AddComponent<engine::Rigidbody>().SetGravityScale(0);
    crate.AddComponent<engine::BoxCollider>(engine::Vec2{0.5f, 0.5f});
    Step();

    crate.SetPosition({0, 0});
    Step();
    EXPECT_FALSE(clock.IsPaused()) << "only the hero's layer counts";
    EXPECT_EQ(MovesPerInput(), 1u);

    hero().SetPosition({0, 0});
    Step();
    EXPECT_TRUE(clock.IsPaused());
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    // A hold is identified by the address of whoever asked for it, here the zone itself.
    EXPECT_EQ(player->Restricted(), std::vector<const void*>{&zone});
    EXPECT_EQ(MovesPerInput(), 0u);
    EXPECT_EQ(player->HeroEntity()->Velocity(), (engine::Vec2{})) << "stopped";

    hero().SetPosition({-10, 0});
    Step();
    EXPECT_FALSE(clock.IsPaused());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(player->Restricted().empty());
    EXPECT_EQ(MovesPerInput(), 1u);
}

// Disabling has to undo the zone's own hold without waiting for an exit contact, and must do
// nothing when it holds nothing.
TEST_F(UnsubscribePlayerTriggerViewTest, DisablingTheZoneReleasesWhatItHeldAndNothingElse)
{
    auto& zone = Zone();
    Step();
    hero().SetPosition({0, 0});
    Step();
    ASSERT_TRUE(clock.IsPaused());
    zone.SetEnabled(false);
    EXPECT_FALSE(clock.IsPaused()) << "the hero is still inside, yet released";
    EXPECT_TRUE(player->Restricted().empty());
    EXPECT_EQ(MovesPerInput(), 1u);

    // Disabled again with the hero outside: its release must not hook the hero a second time.
    zone.SetEnabled(true);
    hero().SetPosition({-10, 0});
    Step();
    zone.SetEnabled(false);
    zone.SetEnabled(true);
    zone.SetEnabled(false);
    EXPECT_EQ(MovesPerInput(), 1u);
    // Any address can serve as the key of a hold; this local stands for another holder. Were the
    // hero hooked twice, one hold could leave a listener behind and the count would not drop to 0.
    const int window = 0;
    player->Unsubscribe(&window);
    EXPECT_EQ(MovesPerInput(), 0u) << "a later hold still stops the hero";
}

// The zone's two handlers must leave the relay with it, since the relay lives on and would call
// into a destroyed object at the next contact.
TEST_F(UnsubscribePlayerTriggerViewTest, ADestroyedZoneLeavesItsRelay)
{
    auto& zone = Zone();
    Trigger& relay = *zone.Owner().GetComponent<Trigger>();
    ASSERT_EQ(relay.HandlerEnter().size(), 1u);
    ASSERT_EQ(relay.HandlerExit().size(), 1u);
    scene.Destroy(zone);
    // Destruction takes effect at the end of the frame, so the handler lists are read only after
    // this call.
    scene.EndOfFrame();
    EXPECT_TRUE(relay.HandlerEnter().empty());
    EXPECT_TRUE(relay.HandlerExit().empty());
    hero().SetPosition({0, 0});
    Step();
    EXPECT_FALSE(clock.IsPaused());
    EXPECT_EQ(MovesPerInput(), 1u);
}

} // namespace
} // namespace durnhold
