// Lasers through rows of targets, explosion zones that close, and the explosion effect's scatter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/TemplatePool.h"
#include "game/spider/effects/FxExplosion.h"
#include "game/spider/projectiles/Explosion.h"
#include "game/spider/projectiles/ExplosionDescription.h"
#include "game/spider/projectiles/Laser.h"
#include "game/spider/projectiles/LaserDescription.h"
#include "game/units/health/HealthActions.h"
#include "tests/game/spider/CarriersTestSupport.h"

namespace durnhold {
namespace {

using carrierstest::Range;

// Holds no collider or body: the laser finds its targets with a ray and needs only a sprite to
// stretch.
constexpr const char* LaserTemplate = R"({"$type": "Template", "Components": [
    {"$type": "SpriteRenderer"}, {"$type": "Laser"}]})";
// Layer is a bit mask: 512 is 1 << 9, the bit of TargetLayer, where AddTarget puts targets by
// default.
constexpr const char* LaserData = R"({"$type": "LaserDescription", "Prefab": "Templates/Laser", "Distance": 15,
    "Layer": 512, "BlinkLifetime": 0.05, "BlinkDelay": 0.04, "Lifetime": 0.2})";

// Each case gets a fresh Range, so health, pools and captured errors do not carry over from one to
// the next.
TEST(LaserTest, DamagesTheNearestLivingReceiversUpToItsPenetrationAndStopsAtTheLast)
{
    struct Case {
        const char* what;
        int penetration;
        bool instantKill;
        bool firstDead;
        std::vector<float> lost;
        float length;
    };
    // Targets stand 2, 4 and 6 units away; their boxes are 0.5 wide, so the ray meets them 0.25 earlier.
    const Case cases[] = {
        {"penetration 2 through three: the two nearest, drawn to the second", 2, false, false, {3, 3, 0}, 3.75f},
        {"penetration 5 through three: all, drawn to its full reach", 5, false, false, {3, 3, 3}, 15.0f},
        {"a dead receiver does not count", 2, false, true, {0, 3, 3}, 5.75f},
        {"instant kill: killable ones die, the others take the damage", 3, true, false, {10, 3, 10}, 5.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Range range;
        range.Load<engine::templates::Template>("Templates/Laser", LaserTemplate);
        auto* description = range.Load<LaserDescription>("Data/Laser", LaserData);
        std::vector<carrierstest::Target*> targets;
        // Places the targets at x -18, -16 and -14 with 10 health each. Only the middle one cannot
        // be killed instantly, which is why the last case expects losses of 10, 3 and 10.
        for (int i = 0; i < 3; ++i)
            targets.push_back(&range.AddTarget("T" + std::to_string(i), {-20.0f + 2.0f * (i + 1), 0.0f}, 10.0f, i != 1));
        if (c.firstDead)
            HealthActions::Kill(nullptr, targets[0], {});
        range.Frames(1); // the targets' shapes join the world
        // The direction is three units long, yet the expected lengths stay in world units, so its
        // magnitude must not scale the reach. No frame runs between this call and the checks:
        // damage and length have to be settled when Show returns.
        Laser* laser = description->Show(range.scene, {-20.0f, 0.0f}, {3.0f, 0.0f}, 3.0f, 0.5f, c.penetration, c.instantKill);
        ASSERT_NE(laser, nullptr);
        // A target killed beforehand has already lost its health, so 0 stands in for its loss.
        // That it used up no penetration shows in the other two being hurt and in the length of
        // 5.75.
        for (size_t i = 0; i < targets.size(); ++i)
            EXPECT_FLOAT_EQ(c.firstDead && i == 0 ? 0.0f : targets[i]->Lost(), c.lost[i]) << "target " << i;
        // Penetration 2 ends the beam at the second box, 4 - 0.25 = 3.75. With penetration 5 and
        // three targets some is left over, so the beam keeps its full 15.
        EXPECT_NEAR(laser->Length(), c.length, 1e-3f);
        EXPECT_EQ(range.Errors(), 0u);
    }
}

// Follows the beam through its three phases: shown for 0.05 s, hidden for 0.04 s, then shown again
// for 0.2 s, which adds up to 0.29 s.
TEST(LaserTest, BlinksOnceAndGoesInRealTimeEvenWhilePaused)
{
    Range range;
    range.Load<engine::templates::Template>("Templates/Laser", LaserTemplate);
    auto* description = range.Load<LaserDescription>("Data/Laser", LaserData);
    Laser* laser = description->Show(range.scene, {-20.0f, 0.0f}, {1.0f, 0.0f}, 3.0f, 0.5f, 1, false);
    auto* view = laser->Owner().GetComponent<engine::SpriteRenderer>();
    EXPECT_FLOAT_EQ(view->Size().x, 15.0f); // nothing hit: its full reach
    EXPECT_FLOAT_EQ(view->Size().y, 0.5f);
    // At scale 0 Range::Frame skips the fixed update and the physics step but still advances real
    // time, so the laser's timing may depend on neither.
    engine::Time::SetTimeScale(0.0f);
    std::vector<bool> shown;
    // Samples fall at the end of each 0.02 s frame: 0.02 and 0.04 are shown, 0.06 and 0.08 hidden,
    // 0.10 to 0.16 shown again.
    for (int i = 0; i < 8; ++i) {
        range.Frame();
        shown.push_back(laser->Owner().ActiveSelf() && view->Enabled());
    }
    // Hidden from 0.05 s to 0.09 s, gone after 0.29 s.
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false, true, true, true, true}));
    // Brings the total to 16 frames, 0.32 s, just past the 0.29 s at which the laser goes.
    range.Frames(8);
    EXPECT_FALSE(laser->Owner().ActiveSelf());
}

// Layer 10 is ShotLayer, which Range stops from colliding with itself; the targets on layer 9
// still meet the trigger.
constexpr const char* ExplosionTemplate = R"({"$type": "Template", "Layer": 10, "Components": [
    {"$type": "Rigidbody2D", "BodyType": "Kinematic"},
    {"$type": "CircleCollider2D", "Radius": 1, "IsTrigger": true},
    {"$type": "Trigger"}, {"$type": "Explosion"}]})";

// Three targets tell the cases apart: one inside from the start, one that stays outside, and one
// moved in once the short zone has closed.
TEST(ExplosionTest, TheZoneHurtsWhatEntersUntilItClosesAndTheExplosionGoesAfterItsLifetime)
{
    struct Case {
        const char* what;
        float zone;
        float lostByLate; // a target that walks in after 0.3 s
    };
    const Case cases[] = {
        {"a zone of 0.2 s: the late one is spared", 0.2f, 0.0f},
        {"a zone of 0: open for the explosion's whole life", 0.0f, 4.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Range range;
        range.Load<engine::templates::Template>("Templates/Explosion", ExplosionTemplate);
        // std::to_string writes 0.2 as 0.200000, which is still a valid JSON number.
        auto* description = range.Load<ExplosionDescription>("Data/Explosion",
            R"({"$type": "ExplosionDescription", "Prefab": "Templates/Explosion", "Layer": 512, "Lifetime": 1,
                "LifetimeDamageZone": )" + std::to_string(c.zone) + "}");
        auto& near = range.AddTarget("Near", {-9.0f, 0.0f}, 10.0f);
        auto& far = range.AddTarget("Far", {-30.0f, 0.0f}, 10.0f);
        auto& late = range.AddTarget("Late", {-30.0f, 5.0f}, 10.0f);
        // The damage is 4 and the radius 2. Near stands 1 unit from the centre and is inside,
        // while Far is 20 units away.
        Explosion* explosion = description->Show(range.scene, {-10.0f, 0.0f}, 4.0f, 2.0f, 1.0f);
        ASSERT_NE(explosion, nullptr);
        EXPECT_FLOAT_EQ(explosion->Radius(), 2.0f);
        // Unlike the laser, the zone hurts through trigger contacts, so physics steps have to run
        // before a loss can be seen.
        range.Frames(2);
        EXPECT_FLOAT_EQ(near.Lost(), 4.0f);
        EXPECT_FLOAT_EQ(far.Lost(), 0.0f);
        range.Frames(13); // 0.3 s
        // A Target holds only a name and health, so its scene object is looked up by name. The new
        // place is 1 unit from the centre, well inside the radius of 2.
        range.scene.Find("Late")->SetPosition({-10.0f, 1.0f});
        range.Frames(3);
        EXPECT_FLOAT_EQ(late.Lost(), c.lostByLate);
        EXPECT_FLOAT_EQ(near.Lost(), 4.0f); // once per entry
        // 58 frames have now run, 1.16 s against a lifetime of 1 s.
        range.Frames(40);
        EXPECT_FALSE(explosion->Owner().ActiveSelf()); // gone after its second
    }
}

constexpr const char* BurstTemplate = R"({"$type": "Template", "Name": "Burst"})";

// The extra fields are pasted in after the View entry, so a non-empty string has to begin with a
// comma.
std::string EffectTemplate(const std::string& fields)
{
    return R"({"$type": "Template", "Name": "Fx", "Components": [{"$type": "FxExplosion", "View": "Templates/Burst")" +
           fields + "}]}";
}

// Covers both outcomes of BlowUp: scattered points plus a central burst, or the central burst
// alone when the radius does not exceed the burst size or the effect is set to explode once.
TEST(FxExplosionTest, ScattersBurstsInsideTheDiscOrShowsOnlyTheCentralOne)
{
    struct Case {
        const char* what;
        std::string fields;
        float radius;
        bool centralOnly;
        size_t errors;
    };
    const Case cases[] = {
        {"a radius of 3 with bursts of 0.5", R"(, "ExplosionSize": 0.5)", 3.0f, false, 0},
        {"a radius at the burst size", R"(, "ExplosionSize": 0.5)", 0.5f, true, 0},
        {"a radius below it", R"(, "ExplosionSize": 1)", 0.5f, true, 0},
        {"once explosion, whatever the radius", R"(, "OnceExplosion": true)", 5.0f, true, 0},
        {"a density of 0 is a content error and the default is used", R"(, "Density": 0)", 3.0f, false, 1},
        {"a density offset of 0 likewise", R"(, "DensityOffset": 0)", 3.0f, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Range range;
        // Written before the effect, whose View names this path.
        range.Load<engine::templates::Template>("Templates/Burst", BurstTemplate);
        auto* effect = range.Load<engine::templates::Template>("Templates/Fx", EffectTemplate(c.fields));
        engine::SceneObject& object = range.scene.Pools().Take(*effect, {-10.0f, 4.0f}, 0.0f);
        auto* fx = object.GetComponent<FxExplosion>();
        ASSERT_NE(fx, nullptr);
        fx->BlowUp(c.radius);
        // Points are compared with the effect's own position, so they are world positions. With
        // the central burst alone the list is empty and the loop checks nothing.
        for (const engine::Vec2 p : fx->Points()) {
            EXPECT_LT(engine::Vec2::Distance(p, {-10.0f, 4.0f}), c.radius);
        }
        EXPECT_EQ(fx->Points().empty(), c.centralOnly);
        if (!c.centralOnly) {
            EXPECT_GT(fx->Points().size(), 20u);
        }
        // 200 frames are 4 s, which leaves 2 s for the waits between bursts besides the 2 s the
        // effect stays afterwards.
        range.Frames(200); // every burst (each wait is at most 0.05 s) and then 2 s
        // The central burst is not among the points, hence the one added.
        EXPECT_EQ(fx->BurstCount(), fx->Points().size() + 1);
        EXPECT_FALSE(object.ActiveSelf()) << "gone after its destroy time";
        // The pool is found through its template, so the template is fetched again by its path.
        const engine::TemplatePool& bursts = range.scene.Pools().For(*range.assets.Load<engine::templates::Template>("Templates/Burst"));
        EXPECT_GE(bursts.Size(), fx->BurstCount()) << "made up front, for a few effects at once";
        EXPECT_EQ(bursts.Available(), bursts.Size()) << "every burst is back";
        EXPECT_EQ(range.Errors(), c.errors);
        if (c.errors) {
            // Among the cases with an error only the DensityOffset one has "Offset" in its fields,
            // which picks the message to look for.
            const bool offset = c.fields.find("Offset") != std::string::npos;
            EXPECT_TRUE(range.log->Contains(offset ? "FxExplosion.DensityOffset is 0" : "FxExplosion.Density is 0"));
        }
    }
}

// With a single burst the last burst is also the first, so the destroy time counts from BlowUp
// itself.
TEST(FxExplosionTest, TheEffectGoesDestroyTimeAfterItsLastBurst)
{
    Range range;
    range.Load<engine::templates::Template>("Templates/Burst", BurstTemplate);
    auto* effect = range.Load<engine::templates::Template>("Templates/Fx", EffectTemplate(R"(, "OnceExplosion": true, "DestroyTime": 0.5)"));
    engine::SceneObject& object = range.scene.Pools().Take(*effect, {0.0f, 0.0f}, 0.0f);
    object.GetComponent<FxExplosion>()->BlowUp(1.0f);
    // The central burst is shown within BlowUp, as a child of the effect, before any frame has
    // run.
    ASSERT_EQ(object.Children().size(), 1u);
    // 24 frames are 0.48 s and the two after them make 0.52 s. The checks stand on either side of
    // 0.5 s, so rounding in the summed time cannot decide them.
    range.Frames(24);
    EXPECT_TRUE(object.ActiveSelf());
    range.Frames(2);
    EXPECT_FALSE(object.ActiveSelf());
    // The burst must leave the effect as well, or a pooled effect would carry it into its next
    // use.
    EXPECT_TRUE(object.Children().empty());
}

} // namespace
} // namespace durnhold

namespace durnhold {
namespace {

TEST(ExplosionTest, OneThatWaitsForItsAnimationGoesAtTheEndOfTheTaggedStateEachTimeItIsTaken)
{
    carrierstest::Range range;
    // The tagged state lasts 0.3 s and, with an exit time of 1, passes to Done only when it has
    // played through.
    range.Load<engine::AnimatorController>("Animations/Blast", R"({"$type": "AnimatorController",
        "States": [{"Name": "Blast", "Tag": "Explosion", "Length": 0.3, "Loop": false,
                    "Transitions": [{"To": "Done", "HasExitTime": true, "ExitTime": 1}]},
                   {"Name": "Done"}],
        "DefaultState": "Blast"})");
    range.Load<engine::templates::Template>("Templates/Explosion", R"({"$type": "Template", "Components": [
        {"$type": "Animator", "Controller": "Animations/Blast"},
        {"$type": "Explosion", "DestroyAfterAnimationComplete": true}]})");
    // The lifetime of 0.1 s is shorter than the animation, so an explosion that went by its
    // lifetime would fail the first check below.
    auto* description = range.Load<ExplosionDescription>("Data/Explosion",
        R"({"$type": "ExplosionDescription", "Prefab": "Templates/Explosion", "Lifetime": 0.1, "Layer": 512})");
    // The second use passes only if the copy starts again from Blast: with the animator still in
    // Done it would go too early or not at all.
    for (int use = 0; use < 2; ++use) {
        SCOPED_TRACE(use == 0 ? "a fresh copy" : "the same copy again");
        Explosion* explosion = description->Show(range.scene, {-10.0f, 0.0f}, 1.0f, 1.0f, 0.0f);
        ASSERT_NE(explosion, nullptr);
        range.Frames(10); // 0.2 s: beyond its lifetime, within its animation
        EXPECT_TRUE(explosion->Owner().ActiveSelf());
        // 16 frames are 0.32 s, just past the end of the 0.3 s state.
        range.Frames(6);
        EXPECT_FALSE(explosion->Owner().ActiveSelf());
    }
    EXPECT_EQ(range.Errors(), 0u);
}

} // namespace
} // namespace durnhold
