// A hook that throws is reported by name and contained: the component's other hooks, the other components,
// the destructions of the frame and the scene's close all go on.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"

namespace {

std::vector<std::string> g_Calls;

// Notes every hook as "tag:hook"; the hook named by breaksIn throws after noting itself.
class Recorder : public engine::Component {
public:
    Recorder(std::string tag, std::string breaksIn = {}) : m_Tag(std::move(tag)), m_BreaksIn(std::move(breaksIn)) {}

protected:
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStarted() override { Note("started"); }
    void OnUpdate() override { Note("update"); }
    void OnFixedUpdate() override { Note("fixed"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }

private:
    void Note(const std::string& hook)
    {
        g_Calls.push_back(m_Tag + ":" + hook);
        if (hook == m_BreaksIn)
            throw std::runtime_error(hook + " broke");
    }

    std::string m_Tag;
    std::string m_BreaksIn;
};

class HookFailureTest : public ::testing::Test {
protected:
    void SetUp() override { g_Calls.clear(); }
};

TEST_F(HookFailureTest, AThrowingHookIsLoggedWithItsComponentAndNothingElseOfTheFrameIsSkipped)
{
    struct Case {
        const char* hook;     // as Recorder notes it
        const char* hookName; // as the error line names it
    };
    const Case cases[] = {{"created", "OnCreated"}, {"enabled", "OnEnabled"},     {"started", "OnStarted"},
                          {"update", "OnUpdate"},   {"fixed", "OnFixedUpdate"},   {"late", "OnLateUpdate"},
                          {"disabled", "OnDisabled"}, {"destroyed", "OnDestroyed"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hookName);
        g_Calls.clear();
        engine::ScopedCapture log;
        engine::Scene scene("Test", 0);
        std::vector<engine::Ref<engine::SceneObject>> objects;
        for (const char* tag : {"a", "bad", "b"}) {
            engine::SceneObject& object = scene.CreateObject(std::string("object ") + tag);
            object.AddComponent<Recorder>(tag, tag == std::string("bad") ? c.hook : "");
            objects.emplace_back(&object);
        }
        scene.Update();
        scene.FixedUpdate();
        scene.LateUpdate();
        for (auto& object : objects)
            scene.Destroy(*object);
        scene.EndOfFrame();

        EXPECT_EQ(log->Count(std::string(c.hookName) + " of (anonymous namespace)::Recorder on \"object bad\" failed: std::runtime_error: "
                             + c.hook + " broke"),
                  1u);
        EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 1u);
        // Every hook of all three ran once, the faulty component's later hooks included.
        for (const char* tag : {"a", "bad", "b"})
            for (const Case& hook : cases) {
                const std::string call = std::string(tag) + ":" + hook.hook;
                EXPECT_EQ(std::count(g_Calls.begin(), g_Calls.end(), call), 1) << call;
            }
        EXPECT_EQ(g_Calls.size(), 3 * std::size(cases));
        for (auto& object : objects)
            EXPECT_FALSE(object) << "every object destroyed in the frame is gone";
        EXPECT_EQ(scene.ObjectCount(), 0u);
    }
}

// A dispose that threw left Close before any OnDestroyed ran: the components were freed with their
// subscriptions to longer-lived events still in place.
TEST_F(HookFailureTest, CloseRunsEveryOnDestroyedWhenADisposeThrows)
{
    struct Broken : engine::di::IDisposable {
        void Dispose() override { throw std::logic_error("still busy"); }
    };
    struct Tidy : engine::di::IDisposable {
        void Dispose() override { g_Calls.push_back("tidy:disposed"); }
    };
    // Listens to an event that outlives the scene, as a component listening to a project service does.
    class Listener : public engine::Component {
    public:
        Listener(engine::Event<>& event, std::string tag) : m_Event(event), m_Tag(std::move(tag)) {}

    protected:
        void OnCreated() override { m_Connection = m_Event.Add([this] { g_Calls.push_back(m_Tag + ":heard"); }); }
        void OnDestroyed() override
        {
            m_Event.Remove(m_Connection);
            g_Calls.push_back(m_Tag + ":destroyed");
        }

    private:
        engine::Event<>& m_Event;
        std::string m_Tag;
        engine::EventConnection m_Connection;
    };

    engine::Event<> projectEvent;
    engine::ScopedCapture log;
    {
        auto context = std::make_unique<engine::di::Container>("Game");
        context->Bind<Broken>();
        context->Bind<Tidy>();
        context->Initialize();
        engine::Scene scene("Game", 3);
        scene.AdoptContext(std::move(context));
        engine::SceneObject& parent = scene.CreateObject("parent");
        parent.AddComponent<Listener>(projectEvent, "parent");
        scene.CreateObject("child", &parent).AddComponent<Listener>(projectEvent, "child");
        scene.CreateObject("other").AddComponent<Listener>(projectEvent, "other");
        projectEvent.Raise();
        scene.Close();
    }
    EXPECT_EQ(log->CountContaining("::Broken in container \"Game\" failed: std::logic_error: still busy"), 1u);
    EXPECT_EQ(log->CountContaining("Dispose of "), 1u);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"parent:heard", "child:heard", "other:heard", "tidy:disposed", "other:destroyed",
                                                 "child:destroyed", "parent:destroyed"}));
    EXPECT_TRUE(projectEvent.Empty());
    projectEvent.Raise(); // reached freed components before
}

} // namespace
