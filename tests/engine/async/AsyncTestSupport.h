#pragma once
// Shared set-up for the routine and task tests: a scene with owner objects, a clean clock, and frames
// driven by hand in the engine's order.
#include <gtest/gtest.h>

#include "engine/async/Scheduler.h"
#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

namespace engine::async::testing {

class Host final : public Component {};

class AsyncTest : public ::testing::Test {
protected:
    AsyncTest() { Time::Reset(); }
    ~AsyncTest() override
    {
        Scheduler::Main().StopAll();
        m_Scheduler.StopAll();
        Time::Reset();
    }

    Host& MakeOwner(const char* name = "owner") { return m_Scene.CreateObject(name).AddComponent<Host>(); }
    void DestroyOwner(Host& owner)
    {
        m_Scene.Destroy(owner.Owner());
        m_Scene.EndOfFrame();
    }

    // One frame: clocks, routine pass (tasks on the main scheduler too), physics steps, end of frame.
    void Frame(float dt = 0.02f, int fixedSteps = 1)
    {
        Time::BeginFrame(dt);
        Time::AdvanceRealTime(dt);
        Scheduler::Main().Update();
        if (&m_Scheduler != &Scheduler::Main())
            m_Scheduler.Update();
        for (int i = 0; i < fixedSteps; ++i)
            m_Scheduler.FixedStep();
        m_Scheduler.EndOfFrame();
    }

    Scene m_Scene{"Test", 0};
    Scheduler m_Scheduler;
};

} // namespace engine::async::testing
