/*
 * Drives the session registry by hand with a real clock and small services, and checks when a run
 * comes up, in what order its steps happen and how it goes down. Entities go in through
 * ImplementEntity, which starts them; once they have called back, the registry runs the queued
 * callbacks and then PostInit. From then on clock frames tick the services and day ends are passed
 * on, until RemoveEntity or Deinit ends the run. Services write to one shared log, so order can be
 * compared across them.
 */
#include "game/core/session/SessionEntitiesInitable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/core/session/IDayNotifier.h"
#include "game/core/session/SessionEntityBase.h"
#include "game/core/time/TimeEntity.h"
#include "game/core/time/TimeSettings.h"

namespace durnhold {
namespace {

std::vector<std::string> g_Log;

class Service : public SessionEntityBase {
public:
    explicit Service(std::string name) : m_Name(std::move(name)) {}
    void Init(Callback cb) override
    {
        // Logged before the base is called, because the base reports back at once and the last
        // service to do so brings the run up inside that call.
        g_Log.push_back(m_Name + ":init");
        SessionEntityBase::Init(std::move(cb));
    }
    void PostInit() override { g_Log.push_back(m_Name + ":post"); }
    void Tick() override { g_Log.push_back(m_Name + ":tick"); }

private:
    std::string m_Name;
};

// Calls back later, as world generation does.
class SlowService : public SessionEntityBase {
public:
    // Only stores the callback, so the run stays down until Finish. Finish therefore needs an Init
    // before it.
    void Init(Callback cb) override { m_Pending = std::move(cb); }
    void Finish()
    {
        // Set before the callback runs, so the service already counts as ready when the registry
        // hears from it.
        m_IsInited = true;
        auto cb = std::move(m_Pending);
        cb();
    }

private:
    Callback m_Pending;
};

// Is both a session entity and a day notifier. The tests hand it over only as an entity, so the
// registry has to find the second role by itself.
class Foe : public SessionEntityBase, public IDayNotifier {
public:
    void ResetDays(int) override {}
    void DayEnded(int day) override { days.push_back(day); }
    std::vector<int> days;
};

class SessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The log and engine time are global, so both are reset to keep tests independent of each
        // other.
        g_Log.clear();
        engine::Time::Reset();
    }
    void TearDown() override { engine::Time::Reset(); }
    TimeSettings settings;
    // Declaration order matters here: the clock is built from the settings and the registry from
    // the clock.
    TimeEntity clock{settings};
    SessionEntitiesInitable registry{clock};
};

TEST_F(SessionTest, ARegistryHoldingOnlyTheClockNeverComesUp)
{
    int queued = 0;
    registry.Init([&] { ++queued; });
    // Repeated rounds show that adding the clock again and again does not add up to a run.
    for (int i = 0; i < 3; ++i) {
        registry.ImplementEntity({&clock});
        registry.RemoveEntity({&clock});
    }
    registry.ImplementEntity({&clock});
    EXPECT_FALSE(registry.IsInited());
    EXPECT_EQ(queued, 0);
    EXPECT_TRUE(clock.IsPaused());
}

TEST_F(SessionTest, QueuedCallbacksRunOnceBeforeTheRunIsUpAndBeforePostInit)
{
    Service a("a"), b("b");
    bool upWhenCalled = true;
    registry.Init([&] {
        upWhenCalled = registry.IsInited();
        g_Log.push_back("queued");
    });
    // A null callback is accepted and leaves nothing in the queue to be called.
    registry.Init(nullptr);
    registry.ImplementEntity({&clock});
    registry.ImplementEntity({&clock, &a, &b});
    EXPECT_TRUE(registry.IsInited());
    EXPECT_FALSE(upWhenCalled);
    EXPECT_EQ(g_Log, (std::vector<std::string>{"a:init", "b:init", "queued", "a:post", "b:post"}));
    EXPECT_EQ(registry.Entities().size(), 3u); // the clock once

    // The clock's PostInit released its own pause: frames now tick the services in order.
    g_Log.clear();
    engine::Time::BeginFrame(0.1f);
    clock.FrameTick();
    EXPECT_EQ(g_Log, (std::vector<std::string>{"a:tick", "b:tick"}));

    // While up, Init runs the callback at once and queues nothing.
    int now = 0;
    registry.Init([&] { ++now; });
    EXPECT_EQ(now, 1);

    // The scene goes away: only the clock stays, and nothing ticks.
    registry.RemoveEntity({&clock, &a, &b});
    EXPECT_FALSE(registry.IsInited());
    ASSERT_EQ(registry.Entities().size(), 1u);
    EXPECT_EQ(registry.Entities()[0], &clock);
    g_Log.clear();
    clock.FrameTick();
    EXPECT_TRUE(g_Log.empty());

    // A later run does not replay the earlier queue.
    registry.ImplementEntity({&clock, &a});
    EXPECT_EQ(std::count(g_Log.begin(), g_Log.end(), "queued"), 0);
}

TEST_F(SessionTest, TheRunWaitsForALateServiceAndForwardsDayEnds)
{
    SlowService slow;
    Foe foe;
    registry.ImplementEntity({&clock, &slow, &foe});
    EXPECT_FALSE(registry.IsInited());
    foe.DayEnded(99); // direct call, to show the list below is the registry's doing
    foe.days.clear();
    slow.Finish();
    ASSERT_TRUE(registry.IsInited());
    clock.NextNight();
    // Day 0 is the one that ended, so the list holds 0, and the 99 from the direct call was
    // cleared before.
    EXPECT_EQ(foe.days, (std::vector<int>{0}));
    registry.RemoveEntity({&clock, &slow, &foe});
    EXPECT_TRUE(registry.DayNotifiers().empty());
    // With the entity removed, the registry has nobody to tell, so 5 does not reach the list.
    registry.DayEnded(5);
    EXPECT_EQ(foe.days, (std::vector<int>{0}));
}

TEST_F(SessionTest, DeinitWithNullDoesNothing)
{
    Service a("a");
    registry.ImplementEntity({&clock, &a});
    registry.Deinit(nullptr);
    EXPECT_TRUE(registry.IsInited());
    bool called = false;
    // Unlike the null call above, this one ends the run, and the callback has been called by the
    // time it returns.
    registry.Deinit([&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_FALSE(registry.IsInited());
}

} // namespace
} // namespace durnhold
