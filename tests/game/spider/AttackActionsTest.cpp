// Attack trees read from designer data and fired from a still turret: fans, rings, the railgun's ray,
// explosions and their fragments, lists of nodes, and the lists a node cannot fire with.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <vector>

#include "engine/core/SceneObject.h"
#include "game/core/data/Tag.h"
#include "game/spider/attacks/IAttackProvider.h"
#include "game/spider/attacks/IParamsProvider.h"
#include "game/spider/attacks/ITurretInputAction.h"
#include "engine/templates/Template.h"
#include "game/spider/projectiles/Explosion.h"
#include "game/spider/projectiles/ExplosionDescription.h"
#include "game/spider/projectiles/LaserDescription.h"
#include "game/spider/projectiles/ProjectileDescription.h"
#include "game/spider/projectiles/Laser.h"
#include "game/spider/projectiles/Projectile.h"
#include "tests/game/spider/CarriersTestSupport.h"

namespace durnhold {
namespace {

using carrierstest::Range;

// A barrel that never moves: shots start at x = -20 and face +x. A flight angle of 0 therefore
// means straight ahead, and the angles below read directly as deviation from the aim.
class Barrel final : public IAttackProvider {
public:
    engine::Vec2 AttackPoint() const override { return {-20.0f, 0.0f}; }
    engine::Vec2 AttackDirection() const override { return {1.0f, 0.0f}; }
};

// One value per tag: accumulate gives it, apply compounds it once.
class Talents final : public IParamsProvider {
public:
    std::map<const TalentParameterTag*, float> values;
    float AccumulateParameter(const TalentParameterTag* tag) const override
    {
        // A tag without a value adds nothing, and neither does a null tag, which is simply a key
        // that is not found.
        auto it = values.find(tag);
        return it == values.end() ? 0.0f : it->second;
    }
    // Compounds the value as a share of itself: 4 with a talent of 0.5 gives 4 + 4 * 0.5 = 6, and
    // without a talent it stays 4.
    float ApplyParameter(const TalentParameterTag* tag, float value) const override { return value + value * AccumulateParameter(tag); }
    // Asks whether the tag is present, not how large it is: a stored 0 still counts. The
    // fragmentation case relies on that.
    bool HasParameter(const TalentParameterTag* tag) const override { return values.contains(tag); }
    // Takes the upper end of the range instead of a random value, so the expected damage is exact.
    float GetDamage(engine::Vec2 range, const TalentParameterTag* tag) const override { return ApplyParameter(tag, range.y); }
};

// A range with one shot, one laser and one explosion description, and an asset holding the tree under test.
struct Turret {
    // The tags below point at assets loaded through range. As the first member it is destroyed
    // last.
    Range range;
    Barrel barrel;
    Talents talents;
    TalentParameterTag* quantity = nullptr;
    TalentParameterTag* penetration = nullptr;
    TalentParameterTag* instantKill = nullptr;
    TalentParameterTag* fragmentation = nullptr;

    Turret()
    {
        // The templates are loaded before the descriptions that name them as their Prefab.
        range.Load<engine::templates::Template>("Templates/Shot", carrierstest::ShotTemplate(false));
        range.Load<engine::templates::Template>("Templates/Laser", R"({"$type": "Template", "Components": [{"$type": "Laser"}]})");
        range.Load<engine::templates::Template>("Templates/Explosion", R"({"$type": "Template", "Components": [{"$type": "Explosion"}]})");
        range.Load<ProjectileDescription>("Data/Shot", R"({"$type": "ProjectileDescription", "Prefab": "Templates/Shot",
            "Speed": [10, 10], "Damage": [3, 3], "Spreading": 0, "Gravity": [0, 0], "Layer": 512})");
        range.Load<LaserDescription>("Data/Laser", R"({"$type": "LaserDescription", "Prefab": "Templates/Laser",
            "Damage": [2, 2], "Penetration": 1, "Width": 2, "Distance": 30, "Layer": 512})");
        range.Load<ExplosionDescription>("Data/Explosion", R"({"$type": "ExplosionDescription", "Prefab": "Templates/Explosion",
            "Damage": [5, 5], "Radius": 2, "Layer": 512})");
        // The path made here is the one the trees name in their JSON, so the pointer used as a key
        // in Talents is meant to be the same tag the node asks about.
        const auto tag = [&](const char* name) {
            return range.Load<TalentParameterTag>(std::string("Data/") + name, R"({"$type": "TalentParameterTag"})");
        };
        quantity = tag("Quantity");
        penetration = tag("Penetration");
        instantKill = tag("InstantKill");
        fragmentation = tag("Fragmentation");
    }

    // The tree under test, inside an asset of its own as a turret description holds one.
    ITurretInputAction* Tree(const std::string& node)
    {
        // Wraps the node's JSON as the Action of a new holder. The counter gives each tree its own
        // path, starting at Data/Tree1. The holder keeps ownership of the returned action, and the
        // result is null if the holder did not load. The test has to register Holder with the
        // assets before calling this.
        auto* holder = range.Load<Holder>("Data/Tree" + std::to_string(++m_Trees), R"({"$type": "TestAttackHolder", "Action": )" + node + "}");
        return holder ? holder->Action.get() : nullptr;
    }

    // The list is taken by value, so each shot starts from the caller's numbers whatever the tree
    // does with its copy.
    void Fire(ITurretInputAction& tree, std::vector<float> list = {}) { tree.Handle(barrel, &talents, list); }

    // Looks only at components on the scene's root objects, and returns them in root order, which
    // the ring test reads as the order of launch.
    std::vector<Projectile*> Flying() const
    {
        std::vector<Projectile*> out;
        for (engine::SceneObject* root : range.scene.Roots())
            if (auto* p = root->GetComponent<Projectile>(); p && p->IsFlying())
                out.push_back(p);
        return out;
    }
    // Counts only roots that are switched on; one that is still in the scene but inactive is left
    // out.
    template <class T>
    std::vector<T*> Active() const
    {
        std::vector<T*> out;
        for (engine::SceneObject* root : range.scene.Roots())
            if (auto* t = root->GetComponent<T>(); t && root->ActiveSelf())
                out.push_back(t);
        return out;
    }

    // A minimal asset with a single polymorphic action. The name given to DURN_ASSET is the
    // "$type" that Tree writes, so the two have to change together.
    class Holder : public BalanceObject {
    public:
        DURN_ASSET(TestAttackHolder)
        std::unique_ptr<ITurretInputAction> Action;
        // The visitor binds the JSON key "Action" to the member; Tree writes the same key.
        template <class V>
        void Describe(V& v)
        {
            v("Action", Action);
        }
    };

private:
    int m_Trees = 0;
};

// Degrees counterclockwise from +x, between -180 and 180. Directions near the seam can differ by
// almost 360 although they are close.
float Degrees(engine::Vec2 v) { return std::atan2(v.y, v.x) * 180.0f / std::numbers::pi_v<float>; }

TEST(AttackActionsTest, AFanCountsItsProjectilesAsFloatsAndKeepsThemWithinItsAngle)
{
    struct Case {
        const char* what;
        float talent;
        size_t launched;
    };
    // The quantity and the accumulated talent are added, not compounded: 3 + 1 gives 4. With 3 +
    // 0.5 = 3.5, shots 0, 1, 2 and 3 all lie below the limit, so four are launched.
    const Case cases[] = {
        {"3 and a quantity talent of 1", 1.0f, 4},
        {"3 and a talent of 0.5: one more than the whole part", 0.5f, 4},
        {"3 without a talent", 0.0f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Turret t;
        t.range.assets.RegisterType<Turret::Holder>();
        t.talents.values[t.quantity] = c.talent;
        auto* fan = t.Tree(R"({"$type": "InputActions.ThrowProjectileAtAngle", "Projectile": "Data/Shot",
            "QuantityParam": "Data/Quantity", "Quantity": 3, "MaxAngle": 10})");
        ASSERT_NE(fan, nullptr);
        t.Fire(*fan);
        const auto shots = t.Flying();
        EXPECT_EQ(shots.size(), c.launched);
        for (const Projectile* p : shots) {
            EXPECT_LE(std::abs(Degrees(p->FlyDirection())), 10.0f + 1e-3f);
            // No frame has run since the shot, so the projectiles still stand at the barrel.
            EXPECT_NEAR(p->Owner().Position().x, -20.0f, 1e-4f);
        }
    }
}

// The spacing comes from the base quantity alone: 360 / 4 = 90 degrees. The talent raises the
// count to 6 without narrowing the gaps, so shots 4 and 5 repeat the directions of shots 0 and 1.
TEST(AttackActionsTest, ARingSpacesItsQuantityEvenlyAndTheTalentsExtrasGoRoundAgain)
{
    Turret t;
    t.range.assets.RegisterType<Turret::Holder>();
    t.talents.values[t.quantity] = 2.0f;
    auto* ring = t.Tree(R"({"$type": "InputActions.ThrowProjectileAtCircle", "Projectile": "Data/Shot",
        "QuantityParam": "Data/Quantity", "Quantity": 4})");
    ASSERT_NE(ring, nullptr);
    t.Fire(*ring);
    const auto shots = t.Flying();
    ASSERT_EQ(shots.size(), 6u);
    // The ring's starting angle is left open; the other shots are measured from the first one.
    const float phase = Degrees(shots[0]->FlyDirection());
    for (size_t i = 0; i < shots.size(); ++i) {
        const float expected = std::remainder(phase + 90.0f * static_cast<float>(i % 4), 360.0f);
        // The remainder folds the difference into -180 to 180, so 179.99 against -180 counts as
        // 0.01 apart and not 359.99.
        EXPECT_NEAR(std::remainder(Degrees(shots[i]->FlyDirection()) - expected, 360.0f), 0.0f, 1e-2f) << "shot " << i;
    }
    EXPECT_EQ(t.range.Errors(), 0u);
}

TEST(AttackActionsTest, ARingOfNoneIsAContentErrorAndFiresNothing)
{
    Turret t;
    t.range.assets.RegisterType<Turret::Holder>();
    auto* ring = t.Tree(R"({"$type": "InputActions.ThrowProjectileAtCircle", "Projectile": "Data/Shot", "Quantity": 0})");
    // The node is still created despite its bad quantity. The single error has to name both the
    // asset and the field, so that a designer can find the entry.
    ASSERT_NE(ring, nullptr);
    t.Fire(*ring);
    EXPECT_TRUE(t.Flying().empty());
    EXPECT_EQ(t.range.Errors(), 1u);
    EXPECT_TRUE(t.range.log->Contains("Data/Tree1"));
    EXPECT_TRUE(t.range.log->Contains("Action.Quantity"));
}

TEST(AttackActionsTest, TheRailgunsRayGoesThroughEverythingOnlyAtFullCharge)
{
    struct Case {
        const char* what;
        float charge, maximum, instantKillTalent;
        std::vector<float> lost; // three targets in a row, the middle one not instant-killable
        float width;
    };
    // The width follows the charge with a floor of 0.5: a laser width of 2 gives 2 * 3 = 6, 2 * 2
    // = 4, and for a charge of 0.1 it is 2 * 0.5 = 1. The damage does not follow it: the weak
    // charge still takes 2.
    const Case cases[] = {
        {"full charge with a kill chance of 1: through all, killable ones die", 3, 3, 1.0f, {10, 2, 10}, 6.0f},
        {"full charge without the talent: through all, damage only", 3, 3, 0.0f, {2, 2, 2}, 6.0f},
        {"one below: the laser's penetration and its talent (1 + 1), no kill", 2, 3, 1.0f, {2, 2, 0}, 4.0f},
        {"a weak charge is drawn at half the width at least", 0.1f, 3, 0.0f, {2, 2, 0}, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Turret t;
        t.range.assets.RegisterType<Turret::Holder>();
        // Added to the laser's penetration of 1 this makes 2.4, of which the whole part counts:
        // two targets are hit and the third is spared. At full charge the limit does not apply.
        t.talents.values[t.penetration] = 1.4f;
        t.talents.values[t.instantKill] = c.instantKillTalent;
        std::vector<carrierstest::Target*> targets;
        // Targets stand at x = -16, -13 and -10 with 10 health each, all within the ray's 30 units
        // from -20. A loss of 10 therefore means killed. The last argument makes the middle one
        // immune to the instant kill.
        for (int i = 0; i < 3; ++i)
            targets.push_back(&t.range.AddTarget("T" + std::to_string(i), {-16.0f + 3.0f * i, 0.0f}, 10.0f, i != 1));
        t.range.Frames(1);
        auto* ray = t.Tree(R"({"$type": "InputActions.CastRay", "Laser": "Data/Laser", "PenetrationParam": "Data/Penetration",
            "InstantKillParam": "Data/InstantKill"})");
        ASSERT_NE(ray, nullptr);
        // The order matters: the charge comes first, then its maximum. Full charge means that the
        // two are equal.
        t.Fire(*ray, {c.charge, c.maximum});
        for (size_t i = 0; i < targets.size(); ++i)
            EXPECT_FLOAT_EQ(targets[i]->Lost(), c.lost[i]) << "target " << i;
        const auto lasers = t.Active<Laser>();
        ASSERT_EQ(lasers.size(), 1u);
        EXPECT_FLOAT_EQ(lasers[0]->Width(), c.width);
    }
}

// Each node states how many values it needs and checks the list when it is fired. Too short a list
// stops the shot before a projectile or laser appears.
TEST(AttackActionsTest, ANodeFedAShorterListFiresNothingAndSaysSoOnce)
{
    struct Case {
        const char* what;
        const char* node;
        std::vector<float> list;
        const char* line;
    };
    const Case cases[] = {
        {"a ballistic throw without its gravity power",
         R"({"$type": "InputActions.ThrowBalisticProjectile", "Projectile": "Data/Shot"})", {},
         "InputActions.ThrowBalisticProjectile needs 1 value in its list, got 0; it fires nothing"},
        {"a ray with the charge but not its maximum", R"({"$type": "InputActions.CastRay", "Laser": "Data/Laser"})", {3},
         "InputActions.CastRay needs 2 values in its list, got 1; it fires nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Turret t;
        t.range.assets.RegisterType<Turret::Holder>();
        auto* node = t.Tree(c.node);
        ASSERT_NE(node, nullptr);
        t.Fire(*node, c.list);
        // The second shot fails in the same way but adds no error, so the count below stays at 1
        // and a held trigger would not flood the log.
        t.Fire(*node, c.list);
        EXPECT_TRUE(t.Flying().empty());
        EXPECT_TRUE(t.Active<Laser>().empty());
        EXPECT_EQ(t.range.Errors(), 1u);
        EXPECT_TRUE(t.range.log->Contains(c.line));
    }
}

TEST(AttackActionsTest, ExplosionsFragmentOnlyWithTheTalentAndListsRunInOrderFromOnePoint)
{
    struct Case {
        const char* what;
        bool talent;
        size_t fragments;
    };
    const Case cases[] = {{"with the fragmentation talent", true, 1}, {"without it", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Turret t;
        t.range.assets.RegisterType<Turret::Holder>();
        // The value is 0 on purpose: having the tag is what enables fragments, not its size.
        if (c.talent)
            t.talents.values[t.fragmentation] = 0.0f;
        // The fragments are whatever OnExplodeAction fires. Here that is a single throw, so one
        // projectile is expected with the talent and none without it, while the explosion itself
        // appears in both cases.
        auto* blast = t.Tree(R"({"$type": "InputActions.Explode", "Explosion": "Data/Explosion", "CanFragmentate": true,
            "Fragmentation": "Data/Fragmentation", "OnExplodeAction": {"$type": "InputActions.ThrowProjectile", "Projectile": "Data/Shot"}})");
        ASSERT_NE(blast, nullptr);
        t.Fire(*blast);
        ASSERT_EQ(t.Active<Explosion>().size(), 1u);
        EXPECT_FLOAT_EQ(t.Active<Explosion>()[0]->Damage(), 5.0f);
        EXPECT_EQ(t.Flying().size(), c.fragments);
    }

    Turret t;
    t.range.assets.RegisterType<Turret::Holder>();
    auto* both = t.Tree(R"({"$type": "InputActions.And", "Actions": [
        {"$type": "InputActions.ThrowProjectile", "Projectile": "Data/Shot"},
        {"$type": "InputActions.ThrowProjectile", "Projectile": "Data/Shot"}]})");
    ASSERT_NE(both, nullptr);
    t.Fire(*both);
    const auto shots = t.Flying();
    ASSERT_EQ(shots.size(), 2u);
    // Exact equality holds because both shots copy the same barrel point and no frame has moved
    // them since.
    EXPECT_EQ(shots[0]->Owner().Position().x, shots[1]->Owner().Position().x);
    EXPECT_EQ(t.range.Errors(), 0u);
}

TEST(AttackActionsTest, AProjectileRunsItsHitActionWhereItHits)
{
    Turret t;
    t.range.assets.RegisterType<Turret::Holder>();
    // The target is 5 units ahead of the barrel, half a second at speed 10, and has 100 health,
    // far more than the shot and the blast take from it.
    t.range.AddTarget("T", {-15.0f, 0.0f}, 100.0f);
    auto* tree = t.Tree(R"({"$type": "InputActions.ThrowBalisticProjectile", "Projectile": "Data/Shot",
        "OnHitAction": {"$type": "InputActions.Explode", "Explosion": "Data/Explosion"}})");
    ASSERT_NE(tree, nullptr);
    // The one value in the list is the gravity power. At 0 the shot flies straight along y = 0
    // into the target.
    t.Fire(*tree, {0.0f});
    t.range.Frames(40);
    const auto blasts = t.Active<Explosion>();
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_NEAR(blasts[0]->Owner().Position().x, -15.0f, 0.4f); // at the target's box, where the shot was
}

} // namespace
} // namespace durnhold
