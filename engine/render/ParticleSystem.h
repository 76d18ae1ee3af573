#pragma once
// A small particle system: square particles emitted at a rate and in an optional burst from the object's
// position, flying out in a cone with gravity, fading from a start to an end colour over their life. Play
// starts a cycle of Duration seconds (repeated when looping), Stop ends emission and lets live particles
// finish; it counts as playing until the last particle is gone. With collision on, a particle that meets a
// collider of the chosen layers dies there and the object's ParticleCollisionSource reports the hit object. Particles live in a pool sized once, so a
// running system allocates nothing.
#include <cstdint>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"

namespace engine {

struct ParticleSystemSettings {
    float Duration = 1.0f;        // s, one cycle of emission
    bool Looping = false;
    bool PlayOnAwake = false;
    bool UseUnscaledTime = false;
    float StartLifetime = 1.0f;   // s
    float StartSpeed = 2.0f;      // world units per s
    float StartSize = 0.15f;      // world units, side of a particle
    Color StartColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color EndColor{1.0f, 1.0f, 1.0f, 0.0f};
    float EmissionRate = 10.0f;   // particles per s
    int Burst = 0;                // particles at the start of each cycle
    float Direction = 90.0f;      // degrees, counter-clockwise from +x
    float Spread = 360.0f;        // degrees, full width of the cone
    float Gravity = 0.0f;         // world units per s², downward
    int MaxParticles = 128;
    bool Collision = false;           // particles die on colliders and report the hit through the object's
                                      // ParticleCollisionSource
    std::uint32_t CollidesWith = 0xFFFFFFFFu; // layer mask of the colliders particles hit (triggers never)

    template <class V>
    void Describe(V& v)
    {
        v("Duration", Duration);
        v("Looping", Looping);
        v("PlayOnAwake", PlayOnAwake);
        v("UseUnscaledTime", UseUnscaledTime);
        v("StartLifetime", StartLifetime);
        v("StartSpeed", StartSpeed);
        v("StartSize", StartSize);
        v("StartColor", StartColor);
        v("EndColor", EndColor);
        v("EmissionRate", EmissionRate);
        v("Burst", Burst);
        v("Direction", Direction);
        v("Spread", Spread);
        v("Gravity", Gravity);
        v("MaxParticles", MaxParticles);
        v("Collision", Collision);
        v("CollidesWith", CollidesWith);
    }
};

class ParticleSystem : public Renderer, public assets::Describable {
public:
    DURN_DESCRIBABLE(ParticleSystem)

    ParticleSystem();
    explicit ParticleSystem(const ParticleSystemSettings& settings);

    const ParticleSystemSettings& Settings() const { return m_Settings; }
    // Takes effect at once; live particles are cleared.
    void SetSettings(const ParticleSystemSettings& settings);

    void Play();
    // Stops emitting; with clear, live particles go at once too.
    void Stop(bool clear = false);
    void Clear();
    bool IsPlaying() const { return m_Playing; }
    bool IsEmitting() const { return m_Emitting; }
    int ParticleCount() const { return m_Alive; }
    float Duration() const { return m_Settings.Duration; }
    // s into the current cycle.
    float Time() const { return m_CycleTime; }

    // Advances by dt seconds; the frame loop calls it with the frame time of the settings' clock.
    void Simulate(float dt);

    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
    };
    const std::vector<Particle>& Particles() const { return m_Pool; }

    Rect Bounds() const override;
    void Draw(const RenderView& view, RenderBackend& backend) const override;

    template <class V>
    void Describe(V& v)
    {
        DescribeRenderer(v);
        m_Settings.Describe(v);
    }

protected:
    // Settings read from data take the same checks as SetSettings, and the pool is sized for them.
    void OnCreated() override { SetSettings(m_Settings); }
    void OnEnabled() override;
    void OnUpdate() override;

private:
    void Emit(int count);

    ParticleSystemSettings m_Settings;
    std::vector<Particle> m_Pool; // the first m_Alive entries are alive
    int m_Alive = 0;
    bool m_Playing = false;
    bool m_Emitting = false;
    bool m_Awoken = false;
    float m_CycleTime = 0.0f;
    float m_EmitCarry = 0.0f;
    Random m_Random;
};

} // namespace engine
