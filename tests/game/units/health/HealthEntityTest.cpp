// The health rule: armour, clamping, the applied change written back, and which events a change raises.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "game/core/camera/ICameraTargets.h"
#include "game/core/health/HealthChangeContext.h"
#include "game/core/health/IHealthReceiver.h"
#include "game/core/health/IHealthTransmitter.h"
#include "game/units/health/HealthActions.h"
#include "game/units/health/HealthEntity.h"

namespace durnhold {
namespace {

// Puts HealthEntity through a table of changes and compares its value, the record handed in and
// the events raised. Each case builds a fresh health, prepares it, attaches an EventLog and then
// acts, so the log holds the events of the action alone. Two small stubs play the sides of a
// change, which lets HealthActions and the record's text be tested without units or a scene. The
// last test covers the interface the camera uses and references that outlive the health.
constexpr float Inf = std::numeric_limits<float>::infinity();
const float NaN = std::numeric_limits<float>::quiet_NaN();

struct Named : IHealthTransmitter {
    explicit Named(std::string n) : name(std::move(n)) {}
    // The stub owns its text because Name returns a view into it, which has to stay valid after
    // the call.
    std::string name;
    std::string_view Name() const override { return name; }
    TeamTag* Team() const override { return nullptr; }
};

struct Receiver : IHealthReceiver {
    Receiver(std::string n, HealthEntity* h) : name(std::move(n)), health(h) {}
    std::string name;
    // A plain pointer, not owned, so that a test can swap the health or set it to null between two
    // actions.
    HealthEntity* health;
    std::string_view Name() const override { return name; }
    TeamTag* Team() const override { return nullptr; }
    HealthEntity* Health() override { return health; }
};

// Every event of one health, in the order raised.
struct EventLog {
    // The handlers capture this, so the log must stay where it was built and exist for as long as
    // the health raises events.
    explicit EventLog(HealthEntity& h)
    {
        h.OnChanged.Add([this](const HealthChangeContext& c) { lines.push_back(fmt::format("Changed {}", c.Delta)); });
        h.OnDeath.Add([this](const HealthChangeContext& c) { lines.push_back(fmt::format("Death {}", c.Delta)); });
        // The new value comes first and the old one second: a heal from 90 to 100 reads "Stats 100
        // 90".
        h.OnStatsChanged.Add([this](float now, float old) { lines.push_back(fmt::format("Stats {} {}", now, old)); });
        h.OnUpdateMaxHp.Add([this] { lines.push_back("Update"); });
        // The record arrives as a pointer because a resurrection may have none; the two texts keep
        // the cases apart.
        h.OnResurrection.Add([this](const HealthChangeContext* c) { lines.push_back(c ? "Resurrection with a record" : "Resurrection"); });
    }
    std::vector<std::string> lines;
};

HealthChangeContext Record(float delta)
{
    HealthChangeContext c;
    c.Delta = delta;
    return c;
}

struct RuleCase {
    const char* name;
    // Damage is multiplied by 1 + armour, so a positive value makes it worse: 10 at armour 0.5
    // becomes 15, and at -1 becomes 0. Below -1 the factor stays at 0, or damage would heal.
    float max, current, armor;
    std::function<void(HealthEntity&)> setUp;                    // before the log listens
    std::function<bool(HealthEntity&, HealthChangeContext&)> act; // the record is the one handed in, if any
    bool applied;
    float expectedCurrent;
    float writtenDelta; // NaN: the record is left as it was
    bool alive;
    std::vector<std::string> events;
};

// Stores the amount as a negative delta in the caller's record, so the case can check afterwards
// what the health wrote back.
bool Damage(HealthEntity& h, HealthChangeContext& c, float amount)
{
    c.Delta = -amount;
    return h.Change(c);
}

TEST(HealthRule, EachCaseLeavesItsValueRecordAndEvents)
{
    const auto none = [](HealthEntity&) {};
    // Leaves the health dead before the log is attached. It works because the cases using it have
    // no armour; at -0.5 a kill on 70 takes 35 and the target lives.
    const auto kill = [](HealthEntity& h) { HealthChangeContext c = Record(0.0f); h.Kill(c); };
    // An applied change writes back what it really did: 50 damage on 10 becomes -10, a heal of 30
    // at 90 becomes 10. Reaching zero raises Death in place of Changed and Stats. A refused change
    // returns false, raises nothing and leaves the requested delta in the record, so a kill
    // refused by an immortal at 70 still shows -70.
    const std::vector<RuleCase> cases{
        {"50 damage on 10 of 100", 100, 10, 0, none, [](auto& h, auto& c) { return Damage(h, c, 50); }, true, 0, -10, false, {"Death -10"}},
        {"damage on a dead one", 100, 10, 0, [](HealthEntity& h) { HealthChangeContext c = Record(-50); h.Change(c); },
         [](auto& h, auto& c) { return Damage(h, c, 5); }, false, 0, -5, false, {}},
        {"heal 30 at 90", 100, 90, 0, none, [](auto& h, auto& c) { c.Delta = 30; return h.Change(c); }, true, 100, 10, true,
         {"Changed 10", "Stats 100 90"}},
        {"heal at full", 100, 100, 0, none, [](auto& h, auto& c) { c.Delta = 5; return h.Change(c); }, true, 100, 0, true,
         {"Changed 0", "Stats 100 100"}},
        {"armour 0.5 takes 15 of 10", 100, 100, 0.5f, none, [](auto& h, auto& c) { return Damage(h, c, 10); }, true, 85, -15, true,
         {"Changed -15", "Stats 85 100"}},
        {"armour -1 takes nothing", 100, 100, -1, none, [](auto& h, auto& c) { return Damage(h, c, 10); }, true, 100, 0, true,
         {"Changed 0", "Stats 100 100"}},
        {"armour -2 never heals", 100, 100, -2, none, [](auto& h, auto& c) { return Damage(h, c, 10); }, true, 100, 0, true,
         {"Changed 0", "Stats 100 100"}},
        {"kill with no armour", 100, 70, 0, none, [](auto& h, auto& c) { return h.Kill(c); }, true, 0, -70, false, {"Death -70"}},
        {"kill at armour -0.5 leaves half", 100, 70, -0.5f, none, [](auto& h, auto& c) { return h.Kill(c); }, true, 35, -35, true,
         {"Changed -35", "Stats 35 70"}},
        {"immortal refuses damage", 100, 70, 0, [](HealthEntity& h) { h.SetImmortal(true); },
         [](auto& h, auto& c) { return Damage(h, c, 10); }, false, 70, -10, true, {}},
        {"immortal refuses healing", 100, 70, 0, [](HealthEntity& h) { h.SetImmortal(true); },
         [](auto& h, auto& c) { c.Delta = 10; return h.Change(c); }, false, 70, 10, true, {}},
        {"immortal refuses a kill", 100, 70, 0, [](HealthEntity& h) { h.SetImmortal(true); },
         [](auto& h, auto& c) { return h.Kill(c); }, false, 70, -70, true, {}},
        {"immortal refuses a refill", 100, 70, 0, [](HealthEntity& h) { h.SetImmortal(true); },
         [](auto& h, auto&) { return h.Refill(nullptr); }, false, 70, NaN, true, {}},
        {"revive 0.5 of 200", 200, 50, 0, kill, [](auto& h, auto&) { return h.Revive(nullptr, 0.5f); }, true, 100, NaN, true,
         {"Changed 100", "Stats 100 0"}},
        {"revive 0 dies again", 200, 50, 0, kill, [](auto& h, auto&) { return h.Revive(nullptr, 0.0f); }, true, 0, NaN, false,
         {"Death 0"}},
        {"resurrect refills", 200, 50, 0, kill, [](auto& h, auto&) { h.Resurrect(); return true; }, true, 200, NaN, true,
         {"Changed 200", "Stats 200 0", "Resurrection"}},
        {"SetHealth(100, 0) dies silently", 100, 70, 0, none, [](auto& h, auto&) { h.SetHealth(100, 0); return true; }, true, 0,
         NaN, false, {"Update"}},
        {"Set(40) at 70", 100, 70, 0, none, [](auto& h, auto&) { h.Set(40, nullptr); return true; }, true, 40, NaN, true,
         {"Changed -30", "Stats 40 70"}},
        {"Set(40) at 70 lowers through the rule", 100, 70, 0.5f, none, [](auto& h, auto&) { h.Set(40, nullptr); return true; },
         true, 25, NaN, true, {"Changed -45", "Stats 25 70"}},
        {"a NaN change is refused", 100, 70, 0, none, [](auto& h, auto& c) { c.Delta = NaN; return h.Change(c); }, false, 70, NaN,
         true, {}},
        {"minus infinity at armour -1 is refused", 100, 70, -1, none, [](auto& h, auto& c) { return Damage(h, c, Inf); }, false, 70,
         -Inf, true, {}},
        {"minus infinity kills", 100, 70, 0, none, [](auto& h, auto& c) { return Damage(h, c, Inf); }, true, 0, -70, false,
         {"Death -70"}},
        {"plus infinity fills", 100, 70, 0, none, [](auto& h, auto& c) { c.Delta = Inf; return h.Change(c); }, true, 100, 30, true,
         {"Changed 30", "Stats 100 70"}},
    };
    // Calls that pass no record follow the same rule. Set(40) at 70 asks for -30, armour 0.5 turns
    // that into -45, and 25 is left. Revive(0.5) of 200 raises the value from 0 to 100, while
    // Revive(0) ends in another death.
    for (const RuleCase& rule : cases) {
        SCOPED_TRACE(rule.name);
        HealthEntity health(rule.max, rule.current, rule.armor, false);
        rule.setUp(health);
        EventLog log(health);
        HealthChangeContext record;
        // Rows whose call returns nothing answer true themselves, so for them this result says
        // nothing; the value and the events do the checking.
        const bool applied = rule.act(health, record);
        EXPECT_EQ(applied, rule.applied);
        EXPECT_FLOAT_EQ(health.Current(), rule.expectedCurrent);
        // NaN is unequal even to itself, so it can mark rows without a delta check but has to be
        // found with isnan.
        if (!std::isnan(rule.writtenDelta)) {
            EXPECT_EQ(record.Delta, rule.writtenDelta);
        }
        EXPECT_EQ(health.IsAlive(), rule.alive);
        // Comparing the whole list catches a wrong order and an extra event as well as a missing
        // one.
        EXPECT_EQ(log.lines, rule.events);
    }
}

TEST(HealthRule, ARefusedNotANumberIsReportedOnceWithTheRecord)
{
    engine::ScopedCapture capture;
    Named turret("Turret");
    // Armour -1 makes the damage factor 0, and minus infinity times 0 is NaN. Clamping cannot turn
    // that into a usable value, so the change is refused and 70 stays.
    HealthEntity hull(100, 70, -1, false);
    Receiver spider("Spider", &hull);
    HealthActions::Damage(&turret, &spider, Inf, {1, 2});
    // An assert, because the next check reads the first captured line for its message and needs
    // one to exist.
    ASSERT_EQ(capture->CountSeverity(engine::Severity::Error), 1u);
    // The text shows the requested -inf, not the NaN it turned into, so the report names the
    // change that caused it.
    EXPECT_TRUE(capture->Contains("Spider change health on -inf of Turret.")) << capture->Lines().front().text;
    EXPECT_FLOAT_EQ(hull.Current(), 70);
    EXPECT_TRUE(hull.IsAlive());
}

TEST(HealthRule, TheTextFormNamesNullUnitForAnAbsentSide)
{
    Named turret("Turret");
    HealthEntity hull(100, 100);
    Receiver spider("Spider", &hull);
    struct Row {
        IHealthTransmitter* changer;
        IHealthReceiver* victim;
        float delta;
        const char* text;
    };
    // The victim opens the sentence and the changer closes it; each falls back to "Null Unit"
    // independently of the other.
    for (const Row& row : {Row{&turret, &spider, -12.5f, "Spider change health on -12.5 of Turret."},
                           Row{nullptr, &spider, 3, "Spider change health on 3 of Null Unit."},
                           Row{&turret, nullptr, -1, "Null Unit change health on -1 of Turret."},
                           Row{nullptr, nullptr, 0, "Null Unit change health on 0 of Null Unit."}}) {
        HealthChangeContext c;
        c.Changer = row.changer;
        c.Victim = row.victim;
        c.Delta = row.delta;
        EXPECT_EQ(c.ToString(), row.text);
    }
}

TEST(HealthRule, RatioIsZeroForAnEmptyRange)
{
    EXPECT_FLOAT_EQ(HealthEntity(100, 25).Ratio(), 0.25f);
    // With a maximum of 0 the division would be 0 / 0, which is NaN; the ratio answers 0 instead.
    EXPECT_EQ(HealthEntity(0, 0).Ratio(), 0.0f);
    // Converting to float gives the current health, 25, and not the ratio.
    EXPECT_FLOAT_EQ(static_cast<float>(HealthEntity(100, 25)), 25.0f);
}

TEST(HealthActionsTest, ActionsBuildTheRecordForTheReceiversCurrentHealth)
{
    Named drone("Drone");
    // The two healths differ in armour and starting value, so the results show which of them an
    // action reached.
    HealthEntity shield(50, 50, 0, false), hull(100, 100, -0.5f, false);
    Receiver spider("Spider", &shield);
    HealthChangeContext last;
    // The record is copied inside the handler because the action builds it for its own call. Only
    // the shield is listened to.
    shield.OnChanged.Add([&](const HealthChangeContext& c) { last = c; });
    HealthActions::Damage(&drone, &spider, 20, {3, 4});
    EXPECT_FLOAT_EQ(shield.Current(), 30);
    EXPECT_EQ(last.Changer, &drone);
    EXPECT_EQ(last.Victim, &spider);
    EXPECT_EQ(last.Position, (engine::Vec2{3, 4}));
    EXPECT_EQ(last.Delta, -20);

    // The receiver answers with another health now: the actions follow it.
    spider.health = &hull;
    HealthActions::Heal(&drone, &spider, 10, {});
    EXPECT_FLOAT_EQ(hull.Current(), 100);
    HealthActions::Kill(nullptr, &spider, {});
    // Killing asks for the full 100, and armour -0.5 halves it to 50, so the hull survives.
    EXPECT_FLOAT_EQ(hull.Current(), 50) << "the killing amount is scaled by armour like any damage";
    // The cast selects the overload that takes a team in place of a transmitter. The same armour
    // halves 10 to 5, which leaves 45.
    HealthActions::Damage(static_cast<TeamTag*>(nullptr), &spider, 10, {});
    EXPECT_FLOAT_EQ(hull.Current(), 45);

    spider.health = nullptr; // nothing to change, nothing happens
    HealthActions::Damage(&drone, &spider, 10, {});
    // A missing receiver is accepted just like a receiver without health; the test passes if
    // neither call crashes.
    HealthActions::Kill(nullptr, nullptr, {});
}

TEST(HealthEntityTest, TheCameraSeesTheAppliedChangeThroughItsInterfaceAndARefLetsGo)
{
    // Held by a unique_ptr so that the test can destroy the health while references to it still
    // exist.
    auto health = std::make_unique<HealthEntity>(100, 10);
    IHealthChangeSource& source = *health;
    std::vector<float> seen;
    // Subscribing through the interface must reach the same event that the health raises for its
    // own listeners.
    source.OnChanged.Add([&](const HealthChangeContext& c) { seen.push_back(c.Delta); });
    // Healing 200 from 10 is cut off at the maximum of 100, so the listener sees 90; the hit of 50
    // then fits and arrives whole.
    HealthChangeContext heal = Record(200);
    health->Change(heal);
    HealthChangeContext hit = Record(-50);
    health->Change(hit);
    EXPECT_EQ(seen, (std::vector<float>{90, -50}));

    engine::Ref<HealthEntity> held(health.get());
    // A second reference of the interface type: both must turn null when the health goes,
    // whichever type they were made from.
    engine::Ref<IHealthChangeSource> asSource(&source);
    EXPECT_EQ(held.Get(), health.get());
    health.reset();
    EXPECT_EQ(held.Get(), nullptr);
    EXPECT_EQ(asSource.Get(), nullptr);
}

} // namespace
} // namespace durnhold
