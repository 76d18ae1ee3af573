/*
 * Steps particle systems by hand with Simulate and counts what is alive, so births and deaths
 * follow from rate, burst, lifetime and elapsed time. The checks cover one cycle from Play to the
 * last death, looping against a full pool, and collisions with physics colliders. Emitting and
 * playing are kept apart: a system that has stopped emitting still plays while particles live.
 */
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"

namespace {

TEST(ParticleSystem, PlayStopAndThePlayingStateOverACycle)
{
    engine::Scene scene("Test", 0);
    engine::ParticleSystemSettings s;
    s.Duration = 1.0f;
    s.EmissionRate = 10.0f;
    s.Burst = 5;
    s.StartLifetime = 0.5f;
    s.MaxParticles = 64;
    auto& ps = scene.CreateObject("Fx").AddComponent<engine::ParticleSystem>(s);
    EXPECT_FALSE(ps.IsPlaying());
    ps.Play();
    EXPECT_TRUE(ps.IsPlaying());
    // The burst is born inside Play, before any time is simulated.
    EXPECT_EQ(ps.ParticleCount(), 5);
    const auto* pool = ps.Particles().data();
    // 0.3 s at 10 a second adds 3 to the burst of 5, and the lifetime of 0.5 s has not run out for
    // any of them.
    ps.Simulate(0.3f); // the burst still lives, three more were born
    EXPECT_EQ(ps.ParticleCount(), 8);
    // The total is now 1.0 s, the whole duration. The burst died at 0.5 s, but those born later
    // are still within their lifetime.
    ps.Simulate(0.7f); // the cycle ends: emission stops, the last ones still live
    EXPECT_FALSE(ps.IsEmitting());
    EXPECT_TRUE(ps.IsPlaying());
    // 0.6 s is longer than the lifetime, so even a particle born at the very end of the cycle is
    // gone.
    ps.Simulate(0.6f);
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_FALSE(ps.IsPlaying());
    EXPECT_EQ(ps.Particles().data(), pool) << "the pool is made once";
    EXPECT_FLOAT_EQ(ps.Duration(), 1.0f);

    // Stop lets live particles finish; Stop with clear ends at once.
    ps.Play();
    // Play has just made a new burst, so there are live particles to keep the system playing.
    ps.Stop();
    EXPECT_TRUE(ps.IsPlaying());
    ps.Stop(true);
    EXPECT_FALSE(ps.IsPlaying());
}

TEST(ParticleSystem, LoopingKeepsEmittingWithinItsPool)
{
    engine::Scene scene("Test", 0);
    engine::ParticleSystemSettings s;
    s.Looping = true;
    s.Duration = 0.5f;
    s.Burst = 10;
    s.EmissionRate = 100.0f;
    // The run below lasts 100 * 0.05 = 5 s, less than this lifetime, so nothing dies. The rate
    // alone asks for 500 particles, and the count must stop at the 32 of the pool.
    s.StartLifetime = 10.0f;
    s.MaxParticles = 32;
    // The system plays as soon as it is added, with no call to Play.
    s.PlayOnAwake = true;
    auto& ps = scene.CreateObject("Fx").AddComponent<engine::ParticleSystem>(s);
    EXPECT_TRUE(ps.IsPlaying());
    for (int i = 0; i < 100; ++i)
        ps.Simulate(0.05f);
    EXPECT_TRUE(ps.IsEmitting());
    EXPECT_EQ(ps.ParticleCount(), 32);

    engine::ParticleSystemSettings bad;
    // Looping over a cycle length that is not a number must neither hang Simulate nor count as
    // emitting.
    bad.Duration = std::nanf("");
    bad.Looping = true;
    ps.SetSettings(bad);
    ps.Play();
    ps.Simulate(0.1f); // must return
    EXPECT_FALSE(ps.IsEmitting());
}

} // namespace

#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/ParticleCollisionSource.h"

namespace {

TEST(ParticleSystem, ParticlesDieOnCollidersOfTheirLayersAndReportTheHitThroughTheCollisionSource)
{
    engine::PhysicsWorld physics; // before the scene, so its colliders leave a living world
    engine::Scene scene("Test", 0);
    engine::SceneObject& wall = scene.CreateObject("Wall");
    wall.SetPosition({2.0f, 0.0f});
    wall.SetLayer(4);
    wall.AddComponent<engine::BoxCollider>(engine::Vec2{1.0f, 4.0f});
    engine::SceneObject& ghost = scene.CreateObject("Ghost"); // a trigger in the way counts for nothing
    ghost.SetPosition({1.0f, 0.0f});
    ghost.SetLayer(4);
    ghost.AddComponent<engine::BoxCollider>(engine::Vec2{0.2f, 4.0f}).SetIsTrigger(true);
    physics.Step(engine::Time::FixedDeltaTime);

    engine::SceneObject& emitter = scene.CreateObject("Sparks");
    auto& source = emitter.AddComponent<engine::ParticleCollisionSource>();
    std::vector<std::string> hits;
    source.OnParticleCollision.Add([&](engine::SceneObject& o) { hits.push_back(o.Name()); });
    engine::ParticleSystemSettings s;
    s.Direction = 0.0f;
    s.Spread = 0.0f;
    // Each step of 0.05 s moves a particle 0.5 units, so five steps carry it 2.5 units to the
    // right, beyond the wall's centre at 2.
    s.StartSpeed = 10.0f;
    s.StartLifetime = 5.0f;
    // Without a rate the burst is the sole source, which fixes the number of hits at three.
    s.EmissionRate = 0.0f;
    s.Burst = 3;
    s.Collision = true;
    // A bit mask with one bit per layer: bit 4 matches the wall's SetLayer(4).
    s.CollidesWith = 1u << 4;
    auto& ps = emitter.AddComponent<engine::ParticleSystem>(s);
    ps.Play();
    for (int i = 0; i < 5; ++i)
        ps.Simulate(0.05f);
    EXPECT_EQ(hits, (std::vector<std::string>{"Wall", "Wall", "Wall"}));
    // A hit ends the particle despite its lifetime of 5 s, so each one reports a single collision.
    EXPECT_EQ(ps.ParticleCount(), 0);

    // Another layer is passed through.
    s.CollidesWith = 1u << 5;
    ps.SetSettings(s);
    // Clearing makes the count at the end hold nothing but the new burst.
    ps.Stop(true);
    ps.Play();
    for (int i = 0; i < 5; ++i)
        ps.Simulate(0.05f);
    EXPECT_EQ(hits.size(), 3u);
    EXPECT_EQ(ps.ParticleCount(), 3);
}

} // namespace
