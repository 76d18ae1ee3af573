// Projectiles on a firing range: penetration, dead receivers, the wall, the lifetime and its finish action,
// launches with talent parameters, and copies coming back from the pool.
#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/scene/TemplatePool.h"
#include "game/core/data/Tag.h"
#include "game/spider/attacks/IParamsProvider.h"
#include "game/spider/attacks/ITurretInputAction.h"
#include "game/spider/projectiles/Projectile.h"
#include "game/spider/projectiles/ProjectileDescription.h"
#include "game/units/health/HealthActions.h"
#include "tests/game/spider/CarriersTestSupport.h"

namespace durnhold {
namespace {

using carrierstest::Range;

// Records how often the finish action ran and with which numbers. The test keeps it on its stack
// and hands over its address, so it has to outlive the shot's flight.
class CountingAction final : public ITurretInputAction {
public:
    std::string_view TypeName() const override { return "CountingAction"; }
    void ReadFields(engine::assets::FieldReader&) override {}
    void Handle(IAttackProvider&, IParamsProvider*, std::span<const float> param) override
    {
        ++calls;
        // A span does not own its numbers, so they are copied to be read after the call.
        lastParams.assign(param.begin(), param.end());
    }
    int calls = 0;
    std::vector<float> lastParams;
};

// Doubles what the lifetime talent gets and adds a penetration of 2.4 (truncated to 2).
class Params final : public IParamsProvider {
public:
    const TalentParameterTag* lifetime = nullptr;
    const TalentParameterTag* penetration = nullptr;
    // The null test comes first: with penetration left unset, a null tag would otherwise equal it
    // and earn the bonus.
    float AccumulateParameter(const TalentParameterTag* tag) const override { return tag && tag == penetration ? 2.4f : 0.0f; }
    float ApplyParameter(const TalentParameterTag* tag, float value) const override
    {
        return tag && tag == lifetime ? value * 2.0f : value;
    }
    bool HasParameter(const TalentParameterTag* tag) const override { return tag && (tag == lifetime || tag == penetration); }
    // Takes the upper end of the range, without chance, so a damage of [7, 7] gives 7.
    float GetDamage(engine::Vec2 range, const TalentParameterTag*) const override { return range.y; }
};

// The extra text is pasted straight after the lifetime's number and before the closing brace, so
// it has to begin with a comma and hold whole JSON fields.
std::string Description(int penetration, float lifetime = 3.0f, const char* extra = "")
{
    return std::string(R"({"$type": "ProjectileDescription", "Prefab": "Templates/Shot", "Speed": [20, 20],
        "Damage": [7, 7], "Spreading": 0, "Layer": 512, "Gravity": [0, 0], "Penetration": )") +
           std::to_string(penetration) + R"(, "Lifetime": )" + std::to_string(lifetime) + extra + "}";
}

TEST(ProjectileTest, PenetrationAndSeveralReceiversAlongOneFlight)
{
    struct Case {
        const char* what;
        int penetration;
        bool canMultiple;
        bool secondDead;
        std::vector<float> lost; // per target, in flight order
        int hitsWithReceiver;    // OnHit(true) raised
    };
    // The lost column counts damage, the last one contacts. A shot of penetration 3 that may
    // damage one target still meets the other three, hence 5 lost once but four hits. A dead
    // receiver is a contact too, so the last row also has four.
    const Case cases[] = {
        {"penetration 1 goes with its first damaging hit", 1, false, false, {5, 0, 0, 0}, 1},
        {"penetration 3 that may damage several: three, gone at the third", 3, true, false, {5, 5, 5, 0}, 3},
        {"penetration 3 that may not: the first only, passing through the rest", 3, false, false, {5, 0, 0, 0}, 4},
        {"a dead receiver costs no penetration", 3, true, true, {5, 0, 5, 5}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Range range;
        range.Load<engine::templates::Template>("Templates/Shot", carrierstest::ShotTemplate(c.canMultiple));
        auto* description = range.Load<ProjectileDescription>("Data/Shot", Description(c.penetration));
        ASSERT_NE(description, nullptr);
        std::vector<carrierstest::Target*> targets;
        // The targets stand at x -8, -6, -4 and -2, before the wall at x 0, so a shot from -12
        // meets them in the order of their index.
        for (int i = 0; i < 4; ++i)
            targets.push_back(&range.AddTarget("T" + std::to_string(i), {-8.0f + 2.0f * i, 0.0f}, 10.0f));
        if (c.secondDead)
            HealthActions::Kill(nullptr, targets[1], {});
        Projectile* shot = description->Launch(range.scene, {-12.0f, 0.0f}, {1.0f, 0.0f}, 5.0f);
        ASSERT_NE(shot, nullptr);
        int withReceiver = 0;
        shot->OnHit.Add([&](bool receiver, Projectile*) { withReceiver += receiver ? 1 : 0; });
        range.Frames(40); // 16 units: past every target and into the wall
        // The target killed beforehand is left out of the comparison, since its health went by the
        // kill and not by the shot.
        for (size_t i = 0; i < targets.size(); ++i)
            EXPECT_FLOAT_EQ(c.secondDead && i == 1 ? 0.0f : targets[i]->Lost(), c.lost[i]) << "target " << i;
        EXPECT_EQ(withReceiver, c.hitsWithReceiver);
        EXPECT_FALSE(shot->IsFlying());
        EXPECT_EQ(range.Errors(), 0u);
    }
}

TEST(ProjectileTest, TheWallRemovesItWithoutTheFinishActionAndTheLifetimeRunsItOnce)
{
    struct Case {
        const char* what;
        engine::Vec2 from;
        float lifetime;
        int finishes;
        int framesUntilGone; // at most
    };
    // At 20 units a second a frame covers 0.4. From -0.5 the shot is at -0.1 and then at 0.3, past
    // the wall in two frames. From -40 it has flown 10 of the 40 units to the wall when its 0.5 s,
    // or 25 frames, are up. The limits leave a little slack.
    const Case cases[] = {
        {"crossing to x > 0", {-0.5f, 5.0f}, 3.0f, 0, 3},
        {"its lifetime ends in the air", {-40.0f, 5.0f}, 0.5f, 1, 27},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Range range;
        range.Load<engine::templates::Template>("Templates/Shot", carrierstest::ShotTemplate(false));
        auto* description = range.Load<ProjectileDescription>("Data/Shot", Description(1, c.lifetime));
        CountingAction finish;
        Projectile* shot = description->Launch(range.scene, c.from, {1.0f, 0.0f}, 5.0f);
        shot->SetFinishAction(&finish);
        int frames = 0;
        // The cap of 200 frames turns a shot that does not end into a failed expectation instead
        // of a hang.
        while (shot->IsFlying() && frames < 200) {
            range.Frame();
            ++frames;
        }
        EXPECT_LE(frames, c.framesUntilGone);
        EXPECT_EQ(finish.calls, c.finishes);
        EXPECT_TRUE(finish.lastParams.empty());
        EXPECT_FALSE(shot->Owner().ActiveSelf()); // back in its pool
        // Another 1.2 s in the pool: a timer still running there would show as an extra call.
        range.Frames(60);
        EXPECT_EQ(finish.calls, c.finishes);
    }
}

TEST(ProjectileTest, APausedGameHoldsTheLifetimeBackWhileRealTimeRunsOn)
{
    Range range;
    range.Load<engine::templates::Template>("Templates/Shot", carrierstest::ShotTemplate(false));
    auto* description = range.Load<ProjectileDescription>("Data/Shot", Description(1, 0.2f));
    // Straight up at x -100 the wall is out of reach, so the lifetime of 0.2 s, ten frames, is
    // what ends this flight.
    Projectile* shot = description->Launch(range.scene, {-100.0f, 0.0f}, {0.0f, 1.0f}, 5.0f);
    range.Frames(5); // 0.1 s of game time
    // The time scale is global and has to go back to 1. The check before that is an EXPECT, which
    // does not leave the test early and so cannot skip the reset.
    engine::Time::SetTimeScale(0.0f);
    range.Frames(100); // 2 s of real time, none of game time
    EXPECT_TRUE(shot->IsFlying());
    engine::Time::SetTimeScale(1.0f);
    // Five frames before the pause and seven after it make 0.24 s of game time, past the 0.2 s.
    range.Frames(7);
    EXPECT_FALSE(shot->IsFlying());
}

TEST(ProjectileTest, ALaunchWithParametersAppliesTheTalentsAndFallsUnderGravity)
{
    Range range;
    range.Load<engine::templates::Template>("Templates/Shot", carrierstest::ShotTemplate(true));
    auto* lifetimeTag = range.Load<TalentParameterTag>("Data/Lifetime", R"({"$type": "TalentParameterTag"})");
    auto* penetrationTag = range.Load<TalentParameterTag>("Data/Penetration", R"({"$type": "TalentParameterTag"})");
    auto* description = range.Load<ProjectileDescription>(
        "Data/Shot", Description(1, 0.4f, R"(, "LifetimeParam": "Data/Lifetime", "PenetrationParam": "Data/Penetration")"));
    Params params;
    params.lifetime = lifetimeTag;
    params.penetration = penetrationTag;
    EXPECT_FLOAT_EQ(description->GetLifetime(&params), 0.8f);
    EXPECT_FLOAT_EQ(description->GetLifetime(nullptr), 0.4f);

    Projectile* shot = description->Launch(range.scene, {-50.0f, 0.0f}, {0.0f, 1.0f}, params, 0.0f);
    EXPECT_FLOAT_EQ(shot->Damage(), 7.0f);
    // 1 from the description plus the talent's 2.4 cut to 2.
    EXPECT_EQ(shot->PenetrateCount(), 3);
    EXPECT_EQ(shot->ParamsProvider(), &params);
    EXPECT_FALSE(shot->IsBalistic()); // no gravity in this description
    range.Frames(30); // 0.6 s: beyond the plain lifetime, within the talent's
    EXPECT_TRUE(shot->IsFlying());
    // 42 frames in all are 0.84 s, just over the doubled lifetime of 0.8 s.
    range.Frames(12);
    EXPECT_FALSE(shot->IsFlying());

    // A fixed-damage launch ignores the talents; under gravity the path bends by ½·g·t².
    auto* falling = range.Load<ProjectileDescription>("Data/Falling", R"({"$type": "ProjectileDescription",
        "Prefab": "Templates/Shot", "Speed": [10, 10], "Spreading": 0, "Gravity": [0, 10], "Lifetime": 5})");
    Projectile* arc = falling->Launch(range.scene, {-50.0f, 0.0f}, {1.0f, 0.0f}, params, 1.0f);
    EXPECT_TRUE(arc->IsBalistic());
    range.Frames(50); // 1 s
    // After 1 s at speed 10 the shot is 10 further on and ½·10·1² = 5 lower. The margin on y is
    // wider because a path summed up frame by frame strays a little from the formula.
    EXPECT_NEAR(arc->Owner().Position().x, -40.0f, 0.05f);
    EXPECT_NEAR(arc->Owner().Position().y, -5.0f, 0.25f);
    // The velocity is then about (10, -10), an angle near -45 degrees.
    EXPECT_LT(arc->Owner().Rotation(), -30.0f); // turned along its velocity
}

TEST(ProjectileTest, ACopyBackFromThePoolFliesAfreshAndKeepsNoListener)
{
    Range range;
    range.Load<engine::templates::Template>("Templates/Shot", carrierstest::ShotTemplate(false));
    auto* description = range.Load<ProjectileDescription>("Data/Shot", Description(1));
    auto& target = range.AddTarget("T", {-5.0f, 0.0f}, 100.0f);
    Projectile* first = description->Launch(range.scene, {-8.0f, 0.0f}, {1.0f, 0.0f}, 5.0f);
    int heard = 0;
    first->OnHit.Add([&](bool, Projectile*) { ++heard; });
    range.Frames(20);
    EXPECT_FALSE(first->IsFlying());
    Projectile* second = description->Launch(range.scene, {-8.0f, 0.0f}, {1.0f, 0.0f}, 5.0f);
    EXPECT_EQ(second, first); // the same copy
    EXPECT_FALSE(second->IsHit());
    range.Frames(20);
    // Two hits of 5: the second flight damages the target, but the first flight's listener no
    // longer hears it, so heard stays at 1.
    EXPECT_FLOAT_EQ(target.Lost(), 10.0f);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(range.scene.Pools().For(*description->Prefab).Size(), 1u);
}

} // namespace
} // namespace durnhold

namespace durnhold {
namespace {

TEST(ProjectileTest, FastShotsRelaunchedFromThePoolAllHitTheirTarget)
{
    Range range;
    range.Load<engine::templates::Template>("Templates/Shot", carrierstest::ShotTemplate(false));
    auto* description = range.Load<ProjectileDescription>("Data/Shot", R"({"$type": "ProjectileDescription",
        "Prefab": "Templates/Shot", "Speed": [30, 30], "Spreading": 0, "Layer": 512, "Gravity": [0, 0]})");
    auto& target = range.AddTarget("T", {-4.0f, 0.0f}, 1000.0f, false, {1.0f, 1.5f});
    int launched = 0;
    // The 29 launch points lie one unit apart while a frame covers 0.6, so the shots meet the
    // target at differing offsets within a step. The total is compared after each shot, so a
    // single miss shows together with the point it came from.
    for (int x = -34; x <= -6; ++x) {
        Projectile* shot = description->Launch(range.scene, {static_cast<float>(x), 0.0f}, {1.0f, 0.0f}, 1.0f);
        ++launched;
        int frames = 0;
        // 100 frames at 0.6 are 60 units, twice the longest flight of about 30.
        while (shot->IsFlying() && frames++ < 100)
            range.Frame();
        EXPECT_FLOAT_EQ(target.Lost(), static_cast<float>(launched)) << "from x " << x;
    }
}

} // namespace
} // namespace durnhold
