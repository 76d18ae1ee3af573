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
    EXPECT_EQ(ps.ParticleCount(), 5);
    const auto* pool = ps.Particles().data();
    ps.Simulate(0.3f); // the burst still lives, three more were born
    EXPECT_EQ(ps.ParticleCount(), 8);
    ps.Simulate(0.7f); // the cycle ends: emission stops, the last ones still live
    EXPECT_FALSE(ps.IsEmitting());
    EXPECT_TRUE(ps.IsPlaying());
    ps.Simulate(0.6f);
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_FALSE(ps.IsPlaying());
    EXPECT_EQ(ps.Particles().data(), pool) << "the pool is made once";
    EXPECT_FLOAT_EQ(ps.Duration(), 1.0f);

    // Stop lets live particles finish; Stop with clear ends at once.
    ps.Play();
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
    s.StartLifetime = 10.0f;
    s.MaxParticles = 32;
    s.PlayOnAwake = true;
    auto& ps = scene.CreateObject("Fx").AddComponent<engine::ParticleSystem>(s);
    EXPECT_TRUE(ps.IsPlaying());
    for (int i = 0; i < 100; ++i)
        ps.Simulate(0.05f);
    EXPECT_TRUE(ps.IsEmitting());
    EXPECT_EQ(ps.ParticleCount(), 32);

    engine::ParticleSystemSettings bad;
    bad.Duration = std::nanf("");
    bad.Looping = true;
    ps.SetSettings(bad);
    ps.Play();
    ps.Simulate(0.1f); // must return
    EXPECT_FALSE(ps.IsEmitting());
}

} // namespace
