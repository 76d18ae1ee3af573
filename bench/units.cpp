// Per-frame cost of the unit model for a crowd: 256 units on bodies, each moved with its start and stop
// curves (walking and coming to rest in turn), ticked and asked for its contacts every frame, against its
// budget; also counts heap allocations per frame of that work (it must be 0 once the crowd has met). Two
// crowds: one packed shoulder to shoulder in a pen (every unit touching its neighbours, the worst case for
// the contact query) and one spread out over the pen, bumping now and then.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/AnimationCurve.h"
#include "engine/scene/Scene.h"
#include "game/units/UnitDescription.h"
#include "game/units/UnitEntity.h"
#include "game/units/UnitView.h"
#include "tests/support/AllocationCounter.h"

namespace {

// Budget: a night's crowd moved in under 0.05 ms of a 16.7 ms frame.
constexpr double FrameBudgetUs = 50.0;
constexpr int Units = 256;
constexpr int WarmUpFrames = 240;
constexpr float FrameTime = 1.0f / 60.0f;

// Unit i walks for 40 frames along its own direction, then rests 20, shifted by i so that some start, some
// walk and some stop in every frame.
engine::Vec2 Input(const std::vector<engine::Vec2>& ways, int unit, long long frame)
{
    return (frame + unit * 7) % 60 >= 40 ? engine::Vec2{} : ways[static_cast<size_t>(unit)];
}

void BM_UnitsFrame(benchmark::State& state)
{
    engine::Time::Reset();
    engine::PhysicsWorld physics;
    physics.SetGravity({0.0f, 0.0f});
    engine::Scene scene("Crowd", 3);
    durnhold::UnitDescription description;
    description.MovementSpeed = 2.0f;
    description.IsUsedAcceleration = true;
    description.StartMovingAcceleration = engine::AnimationCurve::Linear(0.0f, 0.2f, 0.5f, 1.0f);
    description.EndMovingAcceleration = engine::AnimationCurve::Linear(0.0f, 0.0f, 0.3f, 1.0f);

    // A square of units inside a walled pen, so the crowd keeps its density.
    const bool packed = state.range(0) != 0;
    const float spacing = packed ? 0.5f : 1.0f;
    std::vector<std::unique_ptr<durnhold::UnitEntity>> units;
    std::vector<engine::Vec2> ways;
    for (int i = 0; i < Units; ++i) {
        const float angle = static_cast<float>(i) * 0.7f;
        ways.push_back({std::cos(angle), std::sin(angle)});
        engine::SceneObject& object = scene.CreateObject("Unit");
        object.SetPosition({static_cast<float>(i % 16) * spacing, static_cast<float>(i / 16) * spacing});
        object.AddComponent<engine::Rigidbody>(engine::BodyType::Dynamic).SetGravityScale(0.0f);
        object.AddComponent<engine::BoxCollider>(engine::Vec2{0.48f, 0.48f});
        auto& view = object.AddComponent<durnhold::UnitView>();
        units.push_back(std::make_unique<durnhold::UnitEntity>(description, &view));
    }
    const float middle = 7.5f * spacing, side = 16.0f * spacing + 1.0f, off = middle + side / 2.0f;
    for (auto [at, size] : {std::pair{engine::Vec2{middle, middle - off}, engine::Vec2{side, 1}}, {{middle, middle + off}, {side, 1}},
                            {{middle - off, middle}, {1, side}}, {{middle + off, middle}, {1, side}}}) {
        engine::SceneObject& wall = scene.CreateObject("Pen");
        wall.SetPosition(at);
        wall.AddComponent<engine::BoxCollider>(size);
    }

    long long frame = 0;
    size_t touching = 0;
    const auto unitWork = [&] {
        for (int i = 0; i < Units; ++i) {
            durnhold::UnitEntity& unit = *units[static_cast<size_t>(i)];
            unit.Move(Input(ways, i, frame));
            unit.Tick();
            touching += unit.Contacts().size();
        }
    };
    for (; frame < WarmUpFrames; ++frame) {
        engine::Time::BeginFrame(FrameTime);
        unitWork();
        physics.Step(engine::Time::FixedDeltaTime);
    }

    double totalUs = 0.0;
    unsigned long long allocations = 0;
    touching = 0;
    for (auto _ : state) {
        engine::Time::BeginFrame(FrameTime);
        const testsupport::AllocationWindow window;
        const auto start = std::chrono::steady_clock::now();
        unitWork();
        totalUs += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        allocations += window.Count();
        physics.Step(engine::Time::FixedDeltaTime); // outside the figure: the engine's, not the units'
        ++frame;
    }
    const double frames = static_cast<double>(state.iterations());
    const double perFrame = frames > 0 ? totalUs / frames : 0.0;
    state.counters["us_per_frame"] = perFrame;
    state.counters["budget_us"] = FrameBudgetUs;
    state.counters["ratio"] = perFrame / FrameBudgetUs;
    state.counters["allocs_per_frame"] = frames > 0 ? static_cast<double>(allocations) / frames : 0.0;
    state.counters["contacts_per_frame"] = frames > 0 ? static_cast<double>(touching) / frames : 0.0;
    if (allocations != 0)
        state.SkipWithError("a frame of unit work allocated on the heap");
    state.SetLabel(packed ? "packed crowd" : "spread crowd");
    units.clear();
    engine::Time::Reset();
}
BENCHMARK(BM_UnitsFrame)->ArgName("packed")->Arg(1)->Arg(0);

} // namespace

BENCHMARK_MAIN();
