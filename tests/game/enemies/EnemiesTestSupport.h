#pragma once
// Stand-ins for the enemies' tests: a unit over a real scene object, steps and a description kind that run
// what a test gives them (the real step kinds come later), and frames driven by hand in the engine's order.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/async/Scheduler.h"
#include "engine/async/Task.h"
#include "engine/async/Yield.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "game/enemies/ai/AiContext.h"
#include "game/enemies/ai/IUnitAbility.h"
#include "game/enemies/descriptions/UnitAbilityDescriptionBase.h"
#include "game/units/IUnitEntity.h"

namespace enemiestest {

using engine::async::Task;

// A unit over a scene object: its name and position are the object's; it records what scripts ask of it.
class FakeUnit final : public durnhold::IUnitEntity {
public:
    FakeUnit(engine::Scene& scene, const std::string& name, engine::Vec2 at = {}) : m_Scene(&scene)
    {
        engine::SceneObject& o = scene.CreateObject(name);
        o.SetPosition(at);
        object = &o;
        cached = at;
    }

    std::string_view Name() const override
    {
        const engine::SceneObject* o = object.Get();
        return o ? std::string_view(o->Name()) : std::string_view();
    }
    engine::Vec2 Position() const override { return object ? cached : engine::Vec2{}; }
    void SetPosition(engine::Vec2 position) override
    {
        if (engine::SceneObject* o = object.Get())
            o->SetPosition(position);
        cached = position;
    }
    bool IsDead() const override
    {
        ++deadQueries;
        return dead;
    }
    std::span<const engine::ContactPoint> Contacts() override
    {
        m_Contacts.clear();
        if (engine::SceneObject* o = object.Get()) {
            std::vector<engine::Collider*> colliders;
            o->GetComponentsInChildren(colliders, true);
            for (engine::Collider* c : colliders) {
                std::array<engine::ContactPoint, 16> points;
                const int n = c->GetContacts(points);
                m_Contacts.insert(m_Contacts.end(), points.begin(), points.begin() + n);
            }
        }
        return m_Contacts;
    }
    void Move(engine::Vec2 direction) override { moves.push_back(direction); }
    // The rest of the unit model, which the scripts of these tests do not use.
    engine::Vec2 MovingDirection() const override { return moves.empty() ? engine::Vec2{} : moves.back(); }
    std::span<const engine::Ref<durnhold::Waypoint>> UnitWaypoints() const override { return {}; }
    float MovingSpeedModifier() const override { return 0.0f; }
    engine::Vec2 Velocity() const override { return {}; }
    durnhold::CollisionTriggerBase* Collision() const override { return nullptr; }
    void RotateDirection(engine::Vec2) override {}
    void ReflectY(float) override {}
    void Stop() override {}
    void Slow(float) override {}
    void SetMovingSpeedModifier(float) override {}
    void Push(engine::Vec2, float, float, engine::AnimationCurve) override {}
    void SetActive(bool) override {}
    void SetState(std::string_view trigger) override { states.push_back(fmt::format("{} fired", trigger)); }
    void SetState(std::string_view state, bool isState) override
    {
        states.push_back(fmt::format("{} {}", state, isState ? "on" : "off"));
    }
    void Tick() override
    {
        ++ticks;
        const engine::SceneObject* o = object.Get();
        cached = o ? o->Position() : engine::Vec2{};
    }
    void Destroy() override
    {
        if (engine::SceneObject* o = object.Get())
            m_Scene->Destroy(*o);
        dead = true;
    }

    engine::Ref<engine::SceneObject> object;
    engine::Vec2 cached;
    bool dead = false;
    mutable int deadQueries = 0;
    int ticks = 0;
    std::vector<engine::Vec2> moves;
    std::vector<std::string> states;

private:
    engine::Scene* m_Scene;
    std::vector<engine::ContactPoint> m_Contacts;
};

inline Task<void> Done() { co_return; }

// A step that runs what the test gives it.
class ScriptedStep final : public durnhold::IUnitAbility {
public:
    DURN_DESCRIBABLE(ScriptedStep)

    ScriptedStep() = default;
    explicit ScriptedStep(std::function<Task<void>(durnhold::AiContext&)> body) : body(std::move(body)) {}

    Task<void> Execute(durnhold::AiContext& context) override
    {
        ++runs;
        return body ? body(context) : Done();
    }
    void Inject(durnhold::InjectedCreatingPrefabsFactory&) override { ++injections; }

    template <class V>
    void Describe(V&)
    {
    }

    std::function<Task<void>(durnhold::AiContext&)> body;
    int runs = 0;
    int injections = 0;
};

// A description kind whose action records each execution (and the real time it came at).
template <class T>
class RecordingDescription final : public durnhold::UnitAbilityDescriptionBase<T> {
public:
    DURN_ASSET(RecordingDescription)
    using durnhold::UnitAbilityDescriptionBase<T>::Execute;

    bool Execute(durnhold::IUnitEntity* owner, durnhold::UnitDescription*, const T& value, durnhold::AiContext&,
                 std::string_view) override
    {
        actedAt.push_back(engine::Time::RealTime());
        values.push_back(value);
        if (onAction)
            onAction();
        return true;
    }
    void OnEndExecute() override { ++ends; }

    std::vector<double> actedAt;
    std::vector<T> values;
    std::function<void()> onAction;
    int ends = 0;
};

// Frames by hand: clocks, then the routine pass (task polls and frame yields), then the end of the frame.
// Units and runners a test makes through the fixture go before the scheduler is cleared, so their tasks end
// as cancellations instead of waiting on into the next test.
class BehaviourTest : public ::testing::Test {
protected:
    BehaviourTest() { engine::Time::Reset(); }
    ~BehaviourTest() override
    {
        m_Before.clear();
        m_Units.clear();
        engine::async::Scheduler::Main().StopAll();
        engine::Time::Reset();
    }

    FakeUnit& MakeUnit(const std::string& name = "Crawler", engine::Vec2 at = {})
    {
        m_Units.push_back(std::make_unique<FakeUnit>(m_Scene, name, at));
        return *m_Units.back();
    }
    // Something to drop before the units (runners).
    template <class T>
    T& Keep(std::unique_ptr<T> object)
    {
        T& ref = *object;
        m_Before.push_back(std::shared_ptr<void>(std::move(object)));
        return ref;
    }

    void Frame(float dt = 0.02f)
    {
        engine::Time::BeginFrame(dt);
        engine::Time::AdvanceRealTime(dt);
        engine::async::Scheduler::Main().Update();
        m_Scene.EndOfFrame();
    }
    void Frames(int count, float dt = 0.02f)
    {
        for (int i = 0; i < count; ++i)
            Frame(dt);
    }
    // Frames until done() or the limit; the number of frames it took.
    template <class Done>
    int FramesUntil(Done done, int limit = 1000, float dt = 0.02f)
    {
        int frames = 0;
        while (!done() && frames < limit) {
            Frame(dt);
            ++frames;
        }
        return frames;
    }

    engine::Scene m_Scene{"Game", 3};

private:
    std::vector<std::shared_ptr<void>> m_Before;
    std::vector<std::unique_ptr<FakeUnit>> m_Units;
};

// A context for one unit, as a runner makes it.
inline durnhold::AiContext ContextFor(durnhold::IUnitEntity& unit, const std::stop_source& source = std::stop_source())
{
    durnhold::AiContext context;
    context.Unit = &unit;
    context.Token = durnhold::CancellationToken(source.get_token());
    return context;
}

} // namespace enemiestest
