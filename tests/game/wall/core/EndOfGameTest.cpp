// The milestones, the scene changes after the end, the mirrored tier weather, the parallax zones, the push
// zones and the hubs' contact receivers.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/AssetRegistry.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/templates/Template.h"
#include "game/GameAssetTypes.h"
#include "game/core/background/ParallaxBehaviour.h"
#include "game/core/background/TierParallax.h"
#include "game/core/background/TierParallaxPart.h"
#include "game/core/health/IHealthReceiver.h"
#include "game/wall/contacts/HubContactReceiver.h"
#include "game/wall/contacts/PushTrigger.h"
#include "game/wall/core/ChangeWeatherHandler.h"
#include "game/wall/core/CoreFindingTrigger.h"
#include "game/wall/core/EndGameDisableTrigger.h"
#include "game/wall/core/EndgameComponentRemove.h"
#include "game/wall/core/EndgameLayerChange.h"
#include "game/wall/core/EndgameTrigger.h"
#include "game/wall/core/ResetAllParallaxView.h"
#include "tests/game/wall/core/CoreTestSupport.h"

namespace {

using namespace coretest;
using durnhold::WeatherType;

class EndOfGameTest : public CoreFixture {
protected:
    EndOfGameTest()
    {
        // The layer names are registered before any component starts, since EndgameLayerChange
        // turns a name into a number at its start.
        physics.SetLayerName(20, "EndLayer");
        physics.SetLayerName(21, "PlayLayer");
    }
    // Makes a new object on each call. It gets no position because the tests hand its collider to
    // a relay themselves; what counts is its layer.
    engine::Collider& Toucher(int layer)
    {
        engine::SceneObject& o = scene.CreateObject("Toucher");
        o.SetLayer(layer);
        return o.AddComponent<engine::BoxCollider>(engine::Vec2{1.0f, 1.0f});
    }
};

// --- Milestones --------------------------------------------------------------------------------------------

TEST_F(EndOfGameTest, TheFindingAndEndAreasMarkTheProfileForTheirLayersOnly)
{
    engine::SceneObject& o = scene.CreateObject("Areas");
    // Both areas listen to this one relay, so every contact reaches both and their layer masks
    // alone decide which flag is set.
    auto& relay = o.AddComponent<durnhold::Trigger>();
    auto& finding = o.AddComponent<durnhold::CoreFindingTrigger>();
    finding.Layer = engine::LayerMask{1} << SpiderLayer;
    finding.Inject(&profiles);
    auto& end = o.AddComponent<durnhold::EndgameTrigger>();
    end.LayerMaskValue = engine::LayerMask{1} << OtherLayer;
    end.Inject(&profiles);
    Frames(1);
    ASSERT_TRUE(finding.IsRegistered() && end.IsRegistered());
    relay.InvokeEnter(Toucher(SpiderLayer));
    EXPECT_TRUE(profiles.ChooseEntity->IsCoreFind);
    EXPECT_FALSE(profiles.ChooseEntity->IsEndGame);
    relay.InvokeEnter(Toucher(OtherLayer));
    EXPECT_TRUE(profiles.ChooseEntity->IsEndGame);
    scene.Destroy(o);
    Frames(1);
}

// --- The scene after the end -------------------------------------------------------------------------------

class EndComponentsTest : public EndOfGameTest, public ::testing::WithParamInterface<bool> {};

TEST_P(EndComponentsTest, EachActsOnceAtStartByTheProfilesEnd)
{
    const bool isEndGame = GetParam();
    // Set before the components are added, because they read the profile once, at their start.
    profiles.ChooseEntity->IsEndGame = isEndGame;
    engine::ScopedCapture log;
    engine::SceneObject& root = scene.CreateObject("Scenery");
    engine::SceneObject& removed = scene.CreateObject("Removed", &root);
    removed.AddComponent<durnhold::Trigger>();
    engine::SceneObject& gate = scene.CreateObject("Gate", &root);
    // The body sits on the gate and the collider on its child. This split lets the test see that a
    // layer change reaches the object of the body as well as that of the collider.
    gate.AddComponent<engine::Rigidbody>(engine::BodyType::Kinematic);
    engine::SceneObject& gateShape = scene.CreateObject("Shape", &gate);
    gateShape.SetLayer(5);
    gate.SetLayer(5);
    gateShape.AddComponent<engine::BoxCollider>(engine::Vec2{1.0f, 1.0f});
    engine::SceneObject& door = scene.CreateObject("Door", &root);
    door.AddComponent<engine::BoxCollider>(engine::Vec2{1.0f, 1.0f});

    auto& remove = root.AddComponent<durnhold::EndgameComponentRemove>();
    // The second entry names an object that does not exist. The first must still be removed, and
    // the report must carry the index of the bad one, Components[1]. Before the end of the game
    // neither entry is looked at, so nothing is reported.
    remove.Components = {{"Removed", "Trigger"}, {"Nowhere", "Trigger"}};
    remove.Inject(&profiles);
    auto& disable = root.AddComponent<durnhold::EndGameDisableTrigger>();
    disable.Collider = "Door";
    disable.Inject(&profiles);
    auto& layer = root.AddComponent<durnhold::EndgameLayerChange>();
    layer.Collider = "Gate/Shape";
    layer.IsEndgameMaskName = "EndLayer";
    layer.IsNotEndgameMaskName = "PlayLayer";
    layer.Inject(&profiles);
    Frames(2);

    EXPECT_EQ(removed.GetComponent<durnhold::Trigger>() == nullptr, isEndGame);
    EXPECT_EQ(log->Contains("EndgameComponentRemove on \"Scenery\": field 'Components[1]'"), isEndGame) << "a missing entry is skipped";
    // Before the end the door is a trigger and can be passed; afterwards it is solid.
    EXPECT_EQ(door.GetComponent<engine::Collider>()->IsTrigger(), !isEndGame);
    EXPECT_EQ(gateShape.Layer(), isEndGame ? 20 : 21);
    EXPECT_EQ(gate.Layer(), isEndGame ? 20 : 21) << "the body's object gets the layer too";
}

INSTANTIATE_TEST_SUITE_P(End, EndComponentsTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "AfterTheEnd" : "BeforeTheEnd"; });

// The profile has not reached its end, so the name for the unfinished game is the one looked up.
// When it cannot be resolved the object keeps layer 7 and is not moved to some default layer.
TEST_F(EndOfGameTest, AnUnknownLayerNameIsReportedAndTheLayerKept)
{
    engine::ScopedCapture log;
    engine::SceneObject& o = scene.CreateObject("Wall");
    o.SetLayer(7);
    o.AddComponent<engine::BoxCollider>(engine::Vec2{1.0f, 1.0f});
    auto& change = o.AddComponent<durnhold::EndgameLayerChange>();
    change.IsNotEndgameMaskName = "NoSuchLayer";
    change.Inject(&profiles);
    Frames(1);
    EXPECT_EQ(o.Layer(), 7);
    EXPECT_TRUE(log->Contains("EndgameLayerChange on \"Wall\": field 'IsNotEndgameMaskName': no layer named \"NoSuchLayer\""));
}

// --- Mirrored weather --------------------------------------------------------------------------------------

class WeatherHandlerTest : public EndOfGameTest {
protected:
    WeatherHandlerTest() : assets(std::filesystem::path(DURNHOLD_SOURCE_DIR) / "content")
    {
        // The asset types have to be known to the registry before it loads a template. The prefab
        // is a real one from the content folder, and its name is what the handler searches for.
        durnhold::RegisterGameAssetTypes(assets);
        prefab = assets.Load<engine::templates::Template>("Templates/Wall/Parallax/Up4Parallax");
    }
    // Builds the smallest background that can change its weather: a panel with one sprite part.
    // The object's name decides whether a handler takes it for the tier it should mirror.
    durnhold::TierParallax& Background(const std::string& name)
    {
        engine::SceneObject& o = scene.CreateObject(name);
        engine::SceneObject& panel = scene.CreateObject("Panel", &o);
        engine::SceneObject& part = scene.CreateObject("Sky", &panel);
        part.AddComponent<engine::SpriteRenderer>();
        part.AddComponent<durnhold::TierParallaxPart>();
        (void)part;
        auto& parallax = o.AddComponent<durnhold::TierParallax>();
        parallax.Weathers = {WeatherType::Day, WeatherType::Snow};
        parallax.Panel = &panel;
        return parallax;
    }
    durnhold::ChangeWeatherHandler& Handler(durnhold::TierParallax& self)
    {
        auto& handler = self.Owner().AddComponent<durnhold::ChangeWeatherHandler>();
        // The prefab must be set before the frame below, in which the handler starts and searches
        // for its background. Every background it is meant to find must therefore exist before
        // this call.
        handler.ParallaxPrefab = prefab;
        Frames(1);
        return handler;
    }
    engine::assets::AssetRegistry assets;
    const engine::templates::Template* prefab = nullptr;
};

TEST_F(WeatherHandlerTest, TheCurrentWeatherAndEveryLaterOneAreMirrored)
{
    ASSERT_NE(prefab, nullptr);
    durnhold::TierParallax& tier = Background("Up4Parallax");
    // The tier changes before the handler exists, so no event can tell the handler about the snow;
    // it has to copy the current weather at its start. The later change to night tests the event.
    tier.Change(WeatherType::Snow);
    durnhold::TierParallax& self = Background("CoreBackground");
    durnhold::ChangeWeatherHandler& handler = Handler(self);
    EXPECT_EQ(handler.SuchParallax(), &tier);
    EXPECT_EQ(self.CurrentWeather(), WeatherType::Snow) << "at once";
    tier.Change(WeatherType::Night);
    EXPECT_EQ(self.CurrentWeather(), WeatherType::Night);
}

TEST_F(WeatherHandlerTest, WithoutAMatchingBackgroundItSaysSoAndDoesNothing)
{
    engine::ScopedCapture log;
    // A background is present but under another tier's name, so the search runs over real
    // candidates and still has to end without a match.
    Background("Down1Parallax");
    durnhold::TierParallax& self = Background("CoreBackground");
    durnhold::ChangeWeatherHandler& handler = Handler(self);
    EXPECT_EQ(log->Count("Not finding parallax with name Up4Parallax"), 1u);
    EXPECT_EQ(handler.SuchParallax(), nullptr);
}

// The first half shows that a handler skips the background on its own object even when the name
// fits. The second half makes two backgrounds mirror each other, where a change that was passed on
// without a stop would recurse for ever.
TEST_F(WeatherHandlerTest, ItsOwnBackgroundNeverCountsAndTwoMirrorsStop)
{
    engine::ScopedCapture log;
    // A copy of the same template: the search finds it first, and would feed its own weather back for ever.
    durnhold::TierParallax& self = Background("Up4Parallax(Core)");
    durnhold::ChangeWeatherHandler& lone = Handler(self);
    EXPECT_EQ(lone.SuchParallax(), nullptr);
    EXPECT_EQ(log->Count("Not finding parallax with name Up4Parallax"), 1u);

    durnhold::TierParallax& tier = Background("Up4Parallax");
    // The handler on the tier skips the tier itself and finds the core's copy, while the new
    // handler on the copy finds the tier. The earlier lone handler stays on the copy without a
    // source, since it searched before the tier existed.
    durnhold::ChangeWeatherHandler& back = tier.Owner().AddComponent<durnhold::ChangeWeatherHandler>();
    back.ParallaxPrefab = prefab; // the tier mirrors the core's copy, which mirrors nothing yet
    auto& again = self.Owner().AddComponent<durnhold::ChangeWeatherHandler>();
    again.ParallaxPrefab = prefab;
    Frames(1);
    ASSERT_EQ(back.SuchParallax(), &self);
    ASSERT_EQ(again.SuchParallax(), &tier);
    // Snow goes from the tier to the copy and from there back to the tier, which already has it,
    // and the round must end there.
    tier.Change(WeatherType::Snow); // each mirrors the other: once round and no further
    EXPECT_EQ(self.CurrentWeather(), WeatherType::Snow);
    EXPECT_EQ(tier.CurrentWeather(), WeatherType::Snow);
}

// The mirrored background goes first and the handler must forget it. The handler then goes as
// well, and its own clean-up must not reach for the background that is already gone.
TEST_F(WeatherHandlerTest, ADisposedBackgroundLeavesTheHandlerSafe)
{
    durnhold::TierParallax& tier = Background("Up4Parallax");
    durnhold::TierParallax& self = Background("CoreBackground");
    durnhold::ChangeWeatherHandler& handler = Handler(self);
    scene.Destroy(tier.Owner());
    Frames(1);
    EXPECT_EQ(handler.SuchParallax(), nullptr);
    scene.Destroy(self.Owner());
    Frames(1);
}

// --- Parallax zones ----------------------------------------------------------------------------------------

class ParallaxZoneTest : public EndOfGameTest {
protected:
    ParallaxZoneTest()
    {
        // The token is shared by all zones through the class, so it is cleared here and in the
        // destructor. A slide left over from one test would otherwise meet the zones of the next.
        durnhold::ResetAllParallaxView::ResetToken();
        engine::SceneObject& cam = scene.CreateObject("Main Camera");
        // The camera is the target the parallaxes start with and return to. Its x of -10 is where
        // a clamp begins to slide and where an unclamp ends.
        cam.SetPosition({-10.0f, 30.0f});
        cam.AddComponent<engine::Camera>().IsMain = true;
        camera = &cam;
        for (int i = 0; i < 3; ++i) {
            engine::SceneObject& o = scene.CreateObject(fmt::format("Parallax{}", i));
            auto& p = o.AddComponent<durnhold::ParallaxBehaviour>();
            // The third parallax ignores change triggers. That is why the tests expect 2 pointed
            // at a zone's target but 3 pointed at the camera.
            p.IsIgnoreChangeTrigger = i == 2;
            parallaxes.push_back(&p);
        }
        Frames(1);
        // Init is called by hand after a frame with the main camera in place, and before any zone
        // is made.
        for (auto* p : parallaxes)
            p->Init();
    }
    ~ParallaxZoneTest() override { durnhold::ResetAllParallaxView::ResetToken(); }
    // Zones are made after the parallaxes, which they collect at their start in the frame below.
    // The slide lasts 1 / speed seconds, so the default of 2 gives 0.5 s or 30 frames.
    durnhold::ResetAllParallaxView& Zone(const char* name, float x, float speed = 2.0f)
    {
        engine::SceneObject& o = scene.CreateObject(name);
        o.AddComponent<durnhold::Trigger>();
        engine::SceneObject& target = scene.CreateObject("Target", &o);
        // The position is a world position, set before the zone starts, because the zone remembers
        // this x as the column to slide to.
        target.SetPosition({x, 30.0f});
        auto& zone = o.AddComponent<durnhold::ResetAllParallaxView>();
        zone.TargetPath = "Target";
        zone.Mask = engine::LayerMask{1} << SpiderLayer;
        zone.SpeedMultiplier = speed;
        Frames(1);
        return zone;
    }
    // Enter and Exit go through the zone's own relay, so the layer mask of the zone is tested as
    // well, without any physics overlap.
    static void Enter(durnhold::ResetAllParallaxView& zone, engine::Collider& c)
    {
        zone.Owner().GetComponent<durnhold::Trigger>()->InvokeEnter(c);
    }
    static void Exit(durnhold::ResetAllParallaxView& zone, engine::Collider& c)
    {
        zone.Owner().GetComponent<durnhold::Trigger>()->InvokeExit(c);
    }
    // Each comparison adds 0 or 1. Given the camera it counts the parallaxes at rest, given a
    // zone's target those that are clamped.
    int PointedAt(engine::SceneObject* target) const
    {
        int n = 0;
        for (auto* p : parallaxes)
            n += p->CurrentTarget() == target;
        return n;
    }
    engine::SceneObject* camera = nullptr;
    std::vector<durnhold::ParallaxBehaviour*> parallaxes;
};

// The parallaxes are switched over in the second frame after the contact, and the slide moves in
// the third. It starts at the camera's x of -10 and has 14 units to go to 4, so one frame at speed
// 2 covers 14 * 2 / 60, about 0.47.
TEST_F(ParallaxZoneTest, TheClampPointsTheParallaxesAtTargetAfterTwoFramesAndSlidesIt)
{
    durnhold::ResetAllParallaxView& zone = Zone("Zone", 4.0f);
    EXPECT_EQ(zone.Parallaxes().size(), 3u);
    EXPECT_FLOAT_EQ(zone.StartXPosition(), 4.0f);
    engine::Collider& spider = Toucher(SpiderLayer);
    Enter(zone, spider);
    RunFrames(1);
    EXPECT_EQ(PointedAt(camera), 3);
    RunFrames(1);
    EXPECT_EQ(PointedAt(zone.Target()), 2) << "the one that ignores change triggers keeps the camera";
    // From where the parallaxes looked (the camera) toward the zone's column at the camera's height.
    RunFrames(1);
    EXPECT_NEAR(zone.Target()->Position().x, -10.0f + 14.0f * (2.0f / 60.0f), 1e-3f);
    // The slide needs 30 frames, so 40 more are certain to finish it.
    RunFrames(40);
    EXPECT_FALSE(zone.IsSliding());
}

// The exit comes one frame after the enter, before the clamp has pointed anything. The clamp still
// has to do so, or the unclamp would slide a target that no parallax follows.
TEST_F(ParallaxZoneTest, InAndOutQuicklyTheClampStillPointsAtTargetAndTheWholeUnclampResets)
{
    durnhold::ResetAllParallaxView& zone = Zone("Zone", 4.0f);
    engine::Collider& spider = Toucher(SpiderLayer);
    Enter(zone, spider);
    RunFrames(1);
    Exit(zone, spider);
    RunFrames(1);
    EXPECT_EQ(PointedAt(zone.Target()), 2) << "the cancelled clamp still points them";
    // 21 frames after the exit the 30 frames of the unclamp are not over, so the parallaxes still
    // follow the target. 15 frames later they are back at the camera.
    RunFrames(20);
    EXPECT_EQ(PointedAt(zone.Target()), 2);
    RunFrames(15);
    EXPECT_EQ(PointedAt(camera), 3) << "the unclamp ends in ResetTarget";
    EXPECT_LT(zone.Target()->Position().x, -9.0f) << "slid from the zone's column back to the camera";
}

// The reverse order: here an unclamp is interrupted, and its final reset must not arrive late and
// take the parallaxes away from the target again. The 40 frames reach beyond the 30 of the
// cancelled slide.
TEST_F(ParallaxZoneTest, OutAndInQuicklyEndsPointedAtTarget)
{
    durnhold::ResetAllParallaxView& zone = Zone("Zone", 4.0f);
    engine::Collider& spider = Toucher(SpiderLayer);
    Exit(zone, spider);
    RunFrames(1);
    Enter(zone, spider);
    RunFrames(3);
    EXPECT_EQ(PointedAt(zone.Target()), 2);
    RunFrames(40);
    EXPECT_EQ(PointedAt(zone.Target()), 2);
}

TEST_F(ParallaxZoneTest, ASecondZonesEnterStopsTheFirst)
{
    // A speed of 0.5 makes each slide last 2 s or 120 frames. After 10 frames the first one can
    // have stopped only because the second zone took over.
    durnhold::ResetAllParallaxView& first = Zone("First", 4.0f, 0.5f);
    durnhold::ResetAllParallaxView& second = Zone("Second", 8.0f, 0.5f);
    engine::Collider& spider = Toucher(SpiderLayer);
    Enter(first, spider);
    RunFrames(5);
    ASSERT_TRUE(first.IsSliding());
    // The position is copied, not referenced, so that it can be compared once the second zone has
    // run.
    const engine::Vec2 stopped = first.Target()->Position();
    Enter(second, spider);
    RunFrames(5);
    EXPECT_FALSE(first.IsSliding());
    EXPECT_FLOAT_EQ(first.Target()->Position().x, stopped.x) << "the first target stays where it was";
    EXPECT_TRUE(second.IsSliding());
}

TEST_F(ParallaxZoneTest, OtherLayersDoNothingAndEveryParallaxIgnoringLeavesTargetStill)
{
    // The flags are set before the zone is made, so the zone meets no parallax that it may move.
    // Its target must then stay in its own column at x 4 and not jump to the camera.
    for (auto* p : parallaxes)
        p->IsIgnoreChangeTrigger = true;
    durnhold::ResetAllParallaxView& zone = Zone("Zone", 4.0f);
    Enter(zone, Toucher(OtherLayer));
    EXPECT_FALSE(zone.IsSliding());
    Enter(zone, Toucher(SpiderLayer));
    RunFrames(10);
    EXPECT_FLOAT_EQ(zone.Target()->Position().x, 4.0f);
    EXPECT_EQ(PointedAt(camera), 3);
}

TEST_F(ParallaxZoneTest, ASpeedAtOrBelowZeroIsReportedAndOneIsUsed)
{
    engine::ScopedCapture log;
    durnhold::ResetAllParallaxView& zone = Zone("Zone", 4.0f, 0.0f);
    engine::Collider& spider = Toucher(SpiderLayer);
    Exit(zone, spider);
    EXPECT_TRUE(log->Contains("ResetAllParallaxView on \"Zone\": field 'SpeedMultiplier' is 0"));
    // A speed of 1 gives a slide of 60 frames; the two extra ones cover its start and its end.
    RunFrames(62);
    EXPECT_FALSE(zone.IsSliding()) << "a slide of 1 s";
}

// One parallax goes right after the enter, before the clamp points it, and another right after the
// exit, while the unclamp is due. The third ignores change triggers and so keeps the camera
// throughout. Last the zone itself goes, three frames into a slide of 30, and must not touch the
// two that are gone.
TEST_F(ParallaxZoneTest, DestroyedParallaxesAreSkippedAlsoWhenTheZoneGoes)
{
    durnhold::ResetAllParallaxView& zone = Zone("Zone", 4.0f);
    engine::Collider& spider = Toucher(SpiderLayer);
    Enter(zone, spider);
    scene.Destroy(parallaxes[0]->Owner());
    RunFrames(3);
    Exit(zone, spider);
    scene.Destroy(parallaxes[1]->Owner());
    RunFrames(3);
    EXPECT_EQ(parallaxes[2]->CurrentTarget(), camera);
    scene.Destroy(zone.Owner());
    RunFrames(2);
}

// --- Push zones --------------------------------------------------------------------------------------------

class PushZoneTest : public EndOfGameTest {
protected:
    // A zone 4 wide and 1 high centred at (0, 10).
    durnhold::PushTrigger& PushZone(float push = 3.0f)
    {
        engine::SceneObject& o = scene.CreateObject("PushZone");
        o.SetPosition({0.0f, 10.0f});
        o.AddComponent<engine::BoxCollider>(engine::Vec2{4.0f, 1.0f}).SetIsTrigger(true);
        o.AddComponent<durnhold::Trigger>();
        auto& zone = o.AddComponent<durnhold::PushTrigger>();
        zone.PushMultiplier = push;
        return zone;
    }
    // A grandparent, a parent and the moving collider at an offset of (1, 0.5) from the grandparent.
    engine::SceneObject& Mover(engine::Vec2 at, engine::BodyType type = engine::BodyType::Dynamic, bool grandparent = true)
    {
        // PushTrigger moves the grandparent of the collider, so that chain is built here in full
        // or, on request, one level short.
        engine::SceneObject* top = grandparent ? &scene.CreateObject("Grandparent") : nullptr;
        engine::SceneObject& parent = scene.CreateObject("Parent", top);
        engine::SceneObject& body = scene.CreateObject("Body", &parent);
        // The offset tells the collider's place from the grandparent's: a grandparent at (-1, 9.5)
        // puts the collider at (0, 10). The grandparent is positioned before the body and collider
        // are added, so these appear in their final place.
        body.SetLocalPosition({1.0f, 0.5f});
        (top ? *top : parent).SetPosition(at);
        // A static mover gets no rigidbody at all, just the collider, as fixed scenery would.
        if (type != engine::BodyType::Static)
            body.AddComponent<engine::Rigidbody>(type);
        body.AddComponent<engine::BoxCollider>(engine::Vec2{0.5f, 0.5f});
        // Hands back the topmost object, the one whose position the tests check: the grandparent,
        // or the parent where there is none.
        return top ? *top : parent;
    }
};

// Equal heights count as coming from above, so the push goes up: 10 + 3 = 13. The grandparent is
// set to the collider's position and not shifted by the push, which is why its x goes from -1 to
// 0.
TEST_F(PushZoneTest, AtTheZonesExactHeightTheGrandparentGoesUpFromTheCollidersPosition)
{
    PushZone();
    // The zone gets a frame to start before the mover appears, so the overlap arrives as an enter
    // that it is already listening for.
    Frames(1);
    engine::SceneObject& top = Mover({-1.0f, 9.5f}); // the collider at (0, 10)
    Frames(3);
    EXPECT_FLOAT_EQ(top.Position().x, 0.0f) << "placed at the collider's x";
    EXPECT_FLOAT_EQ(top.Position().y, 13.0f) << "the collider's y + PushMultiplier";
}

TEST_F(PushZoneTest, EnteringFromBelowIsSetBackDown)
{
    PushZone();
    Frames(1);
    // The collider spans 9.25 to 9.75 and the zone 9.5 to 10.5, so they overlap although the
    // collider's centre is below the zone's. The push then goes down, to 9.5 - 3 = 6.5.
    engine::SceneObject& top = Mover({-1.0f, 9.0f}, engine::BodyType::Kinematic); // the collider at (0, 9.5)
    Frames(3);
    EXPECT_FLOAT_EQ(top.Position().y, 6.5f);
}

// Each half removes one condition for a push. The scenery has a grandparent but no rigidbody and
// overlaps from the first frame; the second mover has a dynamic body but no grandparent to move.
TEST_F(PushZoneTest, NoGrandparentOrARestingColliderStays)
{
    PushZone();
    engine::SceneObject& scenery = Mover({-1.0f, 9.5f}, engine::BodyType::Static);
    Frames(3);
    EXPECT_FLOAT_EQ(scenery.Position().y, 9.5f) << "a static collider overlapping at start";
    // Without gravity the dynamic body does not fall, so an unchanged y of 9.5 means that the zone
    // left it alone.
    engine::SceneObject& parent = Mover({-1.0f, 9.5f}, engine::BodyType::Dynamic, false);
    Frames(3);
    EXPECT_FLOAT_EQ(parent.Position().y, 9.5f);
}

// A hub without a function answers null and does not fail. Once given one, it passes on the point
// it was asked about and returns the answer unchanged.
TEST(HubContactReceiver, NoneBeforeInitThenTheFunctionsAnswerThere)
{
    engine::Scene scene("Hub", 3);
    auto& hub = scene.CreateObject("Hub").AddComponent<durnhold::HubContactReceiver>();
    EXPECT_EQ(hub.GetReceiver({1.0f, 2.0f, 0.0f}), nullptr);
    // The smallest receiver that compiles. Its methods are not used here; the test compares its
    // address.
    struct Part final : durnhold::IHealthReceiver {
        std::string_view Name() const override { return "Part"; }
        durnhold::TeamTag* Team() const override { return nullptr; }
        durnhold::HealthEntity* Health() override { return nullptr; }
    } part;
    durnhold::IHealthReceiver* answer = &part;
    engine::Vec3 asked{};
    // The lambda holds references to locals of this test, so the hub must not be asked again after
    // they are gone.
    hub.Init([&](engine::Vec3 at) {
        asked = at;
        return answer;
    });
    EXPECT_EQ(hub.GetReceiver({1.0f, 2.0f, 0.0f}), answer);
    EXPECT_FLOAT_EQ(asked.y, 2.0f);
}

} // namespace
