#pragma once
// A scene with a navigation controller fed by a hand-driven navigation input, and helpers that build groups
// and elements at given positions. Frames run at 50 per second of real time.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/async/Scheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputCallbackContext.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/input/mode/InputModeUtil.h"
#include "game/ui/gamepad/GamepadSelectable.h"
#include "game/ui/gamepad/GamepadSelectableGroup.h"
#include "game/ui/gamepad/GamepadSelectableGroupController.h"
#include "tests/game/ui/FakeNavigation.h"

namespace durnhold::gamepadtest {

using testing::FakeNavigation;

class GamepadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Time::Reset();
        engine::input::InputSystem::Main().Reset();
        InputModeUtil::Reset();
        GamepadSelectableGroup::ResetInputPause();
        scene = std::make_unique<engine::Scene>(SceneName(), 3);
        controller = std::make_unique<GamepadSelectableGroupController>();
        controller->Inject(&navigation, nullptr);
    }
    void TearDown() override
    {
        scene.reset();
        controller.reset();
        engine::async::Scheduler::Main().StopAll();
        engine::Time::Reset();
        InputModeUtil::Reset();
    }
    virtual std::string SceneName() const { return "Game"; }

    // The mode the phone's first navigation input switches to, which counts as a pad.
    static void PadMode() { InputModeUtil::SwitchTo(InputMode::Touch); }

    // A group on a new object, set up by the caller before it is enabled.
    template <class G = GamepadSelectableGroup, class Setup>
    G& Group(const std::string& name, Setup setup, engine::SceneObject* parent = nullptr)
    {
        engine::SceneObject& o = scene->CreateObject(name, parent);
        o.SetActive(false);
        G& group = o.AddComponent<G>();
        group.Inject(controller.get());
        setup(group);
        o.SetActive(true);
        return group;
    }
    GamepadSelectableGroup& Group(const std::string& name, int priority = 0)
    {
        return Group(name, [priority](GamepadSelectableGroup& g) { g.priority = priority; });
    }

    // An element of a kind under a group, at a local position.
    template <class T = GamepadSelectable, class Setup>
    T& Element(GamepadSelectableGroup& group, const std::string& name, engine::Vec2 at, Setup setup)
    {
        engine::SceneObject& o = scene->CreateObject(name, &group.Owner());
        o.SetLocalPosition(at);
        o.SetActive(false);
        setup(o);
        T& element = o.AddComponent<T>();
        o.SetActive(true);
        return element;
    }
    template <class T = GamepadSelectable>
    T& Element(GamepadSelectableGroup& group, const std::string& name, engine::Vec2 at)
    {
        return Element<T>(group, name, at, [](engine::SceneObject&) {});
    }
    // A column of plain elements, top first, one unit apart.
    std::vector<GamepadSelectable*> Column(GamepadSelectableGroup& group, int count)
    {
        std::vector<GamepadSelectable*> out;
        for (int i = 0; i < count; ++i)
            out.push_back(&Element(group, "e" + std::to_string(i), {0.0f, -static_cast<float>(i)}));
        return out;
    }
    // A button that counts its clicks.
    engine::ui::Button& CountingButton(engine::SceneObject& parent, const std::string& name, int& clicks)
    {
        engine::SceneObject& o = scene->CreateObject(name, &parent);
        auto& button = o.AddComponent<engine::ui::Button>();
        button.OnClick.Add([&clicks] { ++clicks; });
        return button;
    }

    void Frame()
    {
        engine::Time::BeginFrame(0.02f);
        engine::Time::AdvanceRealTime(0.02);
        scene->Update();
        engine::async::Scheduler::Main().Update();
        scene->LateUpdate();
        engine::async::Scheduler::Main().EndOfFrame();
        scene->EndOfFrame();
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            Frame();
    }

    FakeNavigation navigation;
    std::unique_ptr<GamepadSelectableGroupController> controller;
    std::unique_ptr<engine::Scene> scene;
};

} // namespace durnhold::gamepadtest
