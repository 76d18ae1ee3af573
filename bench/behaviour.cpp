// Behaviour work per frame for 200 enemies: each runner ticked and the scheduler's pass over their runs.
// The scripts mix a While over a step description, a timed wait (an animation wait) and a Check on a contact,
// in rotated orders so the runners stand at different steps; the step kinds are stand-ins (the real ones come
// with the roster). Measured over 600 frames once every script has passed once: ms per frame against its
// budget, and heap allocations per frame, which must be 0.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Scheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "game/enemies/EnemyDescription.h"
#include "game/enemies/ai/AiBehaviour.h"
#include "game/enemies/ai/AiContext.h"
#include "game/enemies/ai/EnemyAi.h"
#include "game/enemies/conditions/CheckConditionExecutor.h"
#include "game/enemies/conditions/CollisionTarget.h"
#include "game/enemies/conditions/TimeTarget.h"
#include "game/enemies/conditions/WhileConditionExecutor.h"
#include "game/enemies/descriptions/UnitAbilityDescriptionBase.h"
#include "game/units/IUnitEntity.h"
#include "tests/support/AllocationCounter.h"

namespace {

using namespace durnhold;
using engine::async::Task;

constexpr int Runners = 200;
constexpr int MeasuredFrames = 600;
constexpr double BudgetMs = 0.1;
constexpr float FrameTime = 1.0f / 60.0f;

class BenchUnit final : public IUnitEntity {
public:
    std::string_view Name() const override { return "Enemy"; }
    engine::Vec2 Position() const override { return m_Position; }
    void SetPosition(engine::Vec2 p) override { m_Position = p; }
    bool IsDead() const override { return false; }
    std::span<const engine::ContactPoint> Contacts() override { return {m_Contacts.data(), m_Count}; }
    void Move(engine::Vec2) override {}
    void SetState(std::string_view, bool) override {}
    void Tick() override {}
    void Destroy() override {}
    // The rest of the unit model, which the benchmark's scripts do not use.
    engine::Vec2 MovingDirection() const override { return {}; }
    std::span<const engine::Ref<Waypoint>> UnitWaypoints() const override { return {}; }
    float MovingSpeedModifier() const override { return 0.0f; }
    engine::Vec2 Velocity() const override { return {}; }
    CollisionTriggerBase* Collision() const override { return nullptr; }
    void RotateDirection(engine::Vec2) override {}
    void ReflectY(float) override {}
    void Stop() override {}
    void Slow(float) override {}
    void SetMovingSpeedModifier(float) override {}
    void Push(engine::Vec2, float, float, engine::AnimationCurve) override {}
    void SetActive(bool) override {}
    void SetState(std::string_view) override {}

    void Touch(engine::Collider& other)
    {
        m_Contacts[0].collider = &other;
        m_Count = 1;
    }
    int passes = 0;

private:
    engine::Vec2 m_Position;
    std::array<engine::ContactPoint, 1> m_Contacts{};
    std::size_t m_Count = 0;
};

template <class T>
class CountingDescription final : public UnitAbilityDescriptionBase<T> {
public:
    DURN_ASSET(CountingDescription)
    using UnitAbilityDescriptionBase<T>::Execute;
    bool Execute(IUnitEntity*, UnitDescription*, const T&, AiContext&, std::string_view) override
    {
        ++actions;
        return true;
    }
    long long actions = 0;
};

// Hands its value and trigger to a description, as the real step kinds do.
template <class T>
class DescriptionStep final : public IUnitAbility {
public:
    DURN_DESCRIBABLE(DescriptionStep)
    DescriptionStep(UnitAbilityDescriptionBase<T>& description, T value, std::string trigger)
        : m_Description(&description), m_Value(value), m_Trigger(std::move(trigger))
    {
    }
    Task<void> Execute(AiContext& context) override { return m_Description->Execute(context, m_Value, m_Trigger); }
    template <class V>
    void Describe(V&)
    {
    }

private:
    UnitAbilityDescriptionBase<T>* m_Description;
    T m_Value;
    std::string m_Trigger;
};

Task<void> NoWait() { co_return; }

// Counts the unit's passes.
class PassStep final : public IUnitAbility {
public:
    DURN_DESCRIBABLE(PassStep)
    Task<void> Execute(AiContext& context) override
    {
        ++static_cast<BenchUnit*>(context.Unit)->passes;
        return NoWait();
    }
    template <class V>
    void Describe(V&)
    {
    }
};

void BM_BehaviourFrame(benchmark::State& state)
{
    engine::Time::Reset();
    engine::PhysicsWorld physics;
    engine::Scene scene("Game", 3);
    engine::SceneObject& wall = scene.CreateObject("Wall");
    wall.SetLayer(8);
    auto& wallCollider = wall.AddComponent<engine::BoxCollider>(engine::Vec2{1, 1});

    // A While until 0.3 s of game time have passed, its work every 100 ms.
    CountingDescription<float> repeated;
    auto whileExecutor = std::make_unique<WhileConditionExecutor<float>>();
    whileExecutor->IsNot = true;
    repeated.Executor = std::move(whileExecutor);
    repeated.Target.push_back(std::make_unique<TimeTarget>());
    // A timed wait: an animation wait of 0.25 s of real time, then the action.
    CountingDescription<float> timed;
    timed.AwaitingAnimationTime = 0.25f;
    // A Check on a contact with the wall's layer.
    CountingDescription<engine::LayerMask> touching;
    touching.Executor = std::make_unique<CheckConditionExecutor<engine::LayerMask>>();
    touching.Target.push_back(std::make_unique<CollisionTarget>());

    EnemyDescription kind;
    std::array<AiBehaviour, 3> scripts;
    for (std::size_t s = 0; s < scripts.size(); ++s) {
        std::vector<std::unique_ptr<IUnitAbility>> steps;
        steps.push_back(std::make_unique<DescriptionStep<float>>(repeated, 0.3f, "Walk"));
        steps.push_back(std::make_unique<DescriptionStep<float>>(timed, 0.0f, "Idle"));
        steps.push_back(std::make_unique<DescriptionStep<engine::LayerMask>>(touching, engine::LayerMask{1u << 8}, "Bite"));
        for (std::size_t i = 0; i < steps.size(); ++i)
            scripts[s].Abilities.push_back(std::move(steps[(i + s) % steps.size()]));
        scripts[s].Abilities.push_back(std::make_unique<PassStep>());
    }

    std::vector<std::unique_ptr<BenchUnit>> units;
    std::vector<std::unique_ptr<EnemyAi>> runners;
    for (int i = 0; i < Runners; ++i) {
        units.push_back(std::make_unique<BenchUnit>());
        if (i % 2 == 0)
            units.back()->Touch(wallCollider);
        runners.push_back(std::make_unique<EnemyAi>(*units.back(), &kind, &scripts[static_cast<std::size_t>(i) % scripts.size()],
                                                    nullptr, std::vector<engine::Vec3>{}));
    }
    const auto frame = [&] {
        engine::Time::BeginFrame(FrameTime);
        engine::Time::AdvanceRealTime(FrameTime);
        for (auto& runner : runners)
            runner->Tick();
        engine::async::Scheduler::Main().Update();
    };
    // Warm-up: until every script has passed once (and once more, so every wait has been seen twice).
    bool warm = false;
    for (int i = 0; i < 6000 && !warm; ++i) {
        frame();
        warm = true;
        for (auto& unit : units)
            warm = warm && unit->passes >= 2;
    }
    if (!warm) {
        state.SkipWithError("the scripts never completed their passes");
        return;
    }

    double totalNs = 0.0;
    long long actionsBefore = repeated.actions + timed.actions + touching.actions;
    const testsupport::AllocationWindow window;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        totalNs += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    }
    const unsigned long long allocations = window.Count();
    const double frames = static_cast<double>(state.iterations());
    const double msPerFrame = frames > 0 ? totalNs / frames / 1e6 : 0.0;
    state.counters["ms_per_frame"] = msPerFrame;
    state.counters["budget_ms"] = BudgetMs;
    state.counters["ratio"] = msPerFrame / BudgetMs;
    state.counters["allocs_per_frame"] = frames > 0 ? static_cast<double>(allocations) / frames : 0.0;
    state.counters["actions_per_frame"] =
        frames > 0 ? static_cast<double>(repeated.actions + timed.actions + touching.actions - actionsBefore) / frames : 0.0;
    state.SetLabel("200 runners: runner ticks and the scheduler pass");
    if (allocations != 0)
        state.SkipWithError("a frame allocated on the heap");

    runners.clear();
    units.clear();
    engine::async::Scheduler::Main().StopAll();
}
BENCHMARK(BM_BehaviourFrame)->Iterations(MeasuredFrames)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
