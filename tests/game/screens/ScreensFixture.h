#pragma once
// A bare scene stepped by hand for the HUD widgets and screens: objects and components are made in code, and
// Frame advances scaled, unscaled and real time by one step.
#include <gtest/gtest.h>

#include <string>

#include "engine/async/Scheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

namespace durnhold::screenstest {

class ScreensTest : public ::testing::Test {
protected:
    ScreensTest() { engine::Time::Reset(); }
    ~ScreensTest() override
    {
        scene.reset();
        engine::async::Scheduler::Main().StopAll();
        engine::Time::Reset();
    }

    engine::SceneObject& Object(const std::string& name, engine::SceneObject* parent = nullptr)
    {
        return scene->CreateObject(name, parent);
    }
    engine::ui::RectTransform& Rect(const std::string& name, float height, engine::SceneObject* parent)
    {
        auto& r = Object(name, parent).AddComponent<engine::ui::RectTransform>();
        r.SizeDelta = {100.0f, height};
        return r;
    }
    void Frame(float dt = 0.02f)
    {
        engine::Time::BeginFrame(dt);
        engine::Time::AdvanceRealTime(dt);
        scene->Update();
        engine::async::Scheduler::Main().Update();
        scene->LateUpdate();
        engine::async::Scheduler::Main().EndOfFrame();
        scene->EndOfFrame();
    }
    void Frames(int n, float dt = 0.02f)
    {
        for (int i = 0; i < n; ++i)
            Frame(dt);
    }

    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>("Game", 3);
};

} // namespace durnhold::screenstest
