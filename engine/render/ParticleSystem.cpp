/*
 * Simulates particles in a fixed pool and draws them as untextured quads. A step first ages, moves
 * and collides the live particles, then spends the same time on emission. Emit adds at the m_Alive
 * boundary, and a death copies the last live entry over the dead one, so the order of particles
 * isn't kept.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/ParticleCollisionSource.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderView.h"

namespace engine {
namespace {
constexpr int MaxPool = 4096;
}

ParticleSystem::ParticleSystem() : ParticleSystem(ParticleSystemSettings{}) {}

ParticleSystem::ParticleSystem(const ParticleSystemSettings& settings) : m_Random(Random::Global().Derive()) { SetSettings(settings); }

void ParticleSystem::SetSettings(const ParticleSystemSettings& settings)
{
    m_Settings = settings;
    m_Settings.MaxParticles = std::clamp(m_Settings.MaxParticles, 0, MaxPool);
    // A NaN Duration would never pass the end-of-cycle test in Simulate, and its loop would not
    // end. With 0, Play still emits its burst and the first step ends emission.
    if (!std::isfinite(m_Settings.Duration) || m_Settings.Duration < 0.0f)
        m_Settings.Duration = 0.0f;
    // An infinite rate would reach the float-to-int cast in Simulate, which is undefined for it.
    // Negative rates are left here and count as 0 there.
    if (!std::isfinite(m_Settings.EmissionRate))
        m_Settings.EmissionRate = 0.0f;
    m_Pool.assign(static_cast<size_t>(m_Settings.MaxParticles), Particle{});
    m_Alive = 0;
}

void ParticleSystem::Play()
{
    // A repeated call while emitting neither restarts the cycle nor adds a burst. After Stop, a
    // new cycle starts beside the particles still in flight.
    if (m_Emitting)
        return;
    m_Playing = true;
    m_Emitting = true;
    m_CycleTime = 0.0f;
    m_EmitCarry = 0.0f;
    Emit(m_Settings.Burst);
}

void ParticleSystem::Stop(bool clear)
{
    m_Emitting = false;
    if (clear)
        Clear();
    m_Playing = m_Alive > 0;
}

void ParticleSystem::Clear() { m_Alive = 0; }

void ParticleSystem::OnEnabled()
{
    Renderer::OnEnabled();
    // Runs on the first enable only, so switching the object off and on doesn't replay the effect.
    if (!m_Awoken) {
        m_Awoken = true;
        if (m_Settings.PlayOnAwake)
            Play();
    }
}

void ParticleSystem::OnUpdate() { Simulate(m_Settings.UseUnscaledTime ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime()); }

void ParticleSystem::Emit(int count)
{
    const Vec2 origin = Owner().Position();
    const float base = m_Settings.Direction * std::numbers::pi_v<float> / 180.0f;
    const float spread = m_Settings.Spread * std::numbers::pi_v<float> / 180.0f;
    // A full pool drops the remaining births instead of growing.
    for (int i = 0; i < count && m_Alive < static_cast<int>(m_Pool.size()); ++i) {
        Particle& p = m_Pool[static_cast<size_t>(m_Alive++)];
        // Half the spread goes to each side: Direction 90 with Spread 60 gives 60 to 120 degrees.
        const float angle = base + m_Random.Range(-0.5f, 0.5f) * spread;
        p.position = origin;
        p.velocity = Vec2{std::cos(angle), std::sin(angle)} * m_Settings.StartSpeed;
        p.age = 0.0f;
        // The floor keeps the division by lifetime in Draw away from zero.
        p.lifetime = std::max(m_Settings.StartLifetime, 1e-3f);
    }
}

void ParticleSystem::Simulate(float dt)
{
    if (!(dt > 0.0f))
        return;
    PhysicsWorld* world = m_Settings.Collision ? PhysicsWorld::Current() : nullptr;
    ParticleCollisionSource* source = world ? Owner().GetComponent<ParticleCollisionSource>() : nullptr;
    // Live particles first, so ones born this step start at their origin.
    for (int i = 0; i < m_Alive;) {
        Particle& p = m_Pool[static_cast<size_t>(i)];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last live particle takes this slot and i stays, so the moved one still gets its
            // turn in this step.
            p = m_Pool[static_cast<size_t>(--m_Alive)];
            continue;
        }
        p.velocity.y -= m_Settings.Gravity * dt;
        const Vec2 step = p.velocity * dt;
        const float length = step.Length();
        RaycastHit hit;
        // The ray covers this step's whole path, so it finds thin colliders that a test of the end
        // point would miss. The length check comes first because the direction divides by it.
        if (world && length > 0.0f && world->Raycast(p.position, step / length, length, hit, m_Settings.CollidesWith, false)) {
            SceneObject& hitObject = hit.collider->Owner();
            // The particle leaves the pool before listeners run, so one that reads the count sees
            // it already gone.
            p = m_Pool[static_cast<size_t>(--m_Alive)];
            if (source)
                source->ReportParticleCollision(hitObject);
            continue;
        }
        p.position += step;
        ++i;
    }
    if (m_Emitting) {
        float step = dt;
        // Spends the step in slices that end at cycle boundaries. When looping with Duration 1,
        // cycle time 0.9 and dt 0.3, the first slice is 0.1; then a new cycle bursts and takes the
        // other 0.2.
        while (step > 0.0f && m_Emitting) {
            const float left = std::max(0.0f, m_Settings.Duration - m_CycleTime);
            const float used = std::min(step, left);
            m_EmitCarry += used * std::max(0.0f, m_Settings.EmissionRate);
            // The fraction waits for the next step: at 10 per second and dt 0.25 the carry is 2.5,
            // so 2 are born, and the next step makes 0.5 + 2.5 = 3.
            const int count = static_cast<int>(m_EmitCarry);
            m_EmitCarry -= static_cast<float>(count);
            Emit(count);
            m_CycleTime += used;
            step -= used;
            if (m_CycleTime >= m_Settings.Duration) {
                // A looping cycle of zero length would use up no time and keep this loop running,
                // so it ends emission instead.
                if (m_Settings.Looping && m_Settings.Duration > 0.0f) {
                    m_CycleTime = 0.0f;
                    Emit(m_Settings.Burst);
                } else {
                    m_Emitting = false;
                }
            }
        }
    }
    if (!m_Emitting && m_Alive == 0)
        m_Playing = false;
}

Rect ParticleSystem::Bounds() const
{
    const Vec2 o = Owner().Position();
    if (m_Alive == 0)
        return {o.x, o.y, 0.0f, 0.0f};
    float x0 = o.x, x1 = o.x, y0 = o.y, y1 = o.y;
    for (int i = 0; i < m_Alive; ++i) {
        const Vec2 p = m_Pool[static_cast<size_t>(i)].position;
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // The box includes the object's position as well as the particles. One particle at x 2 with
    // the object at x 0 and size 1 gives x -0.5 and width 3.
    const float h = m_Settings.StartSize * 0.5f;
    return {x0 - h, y0 - h, x1 - x0 + 2 * h, y1 - y0 + 2 * h};
}

void ParticleSystem::Draw(const RenderView& view, RenderBackend& backend) const
{
    const float h = m_Settings.StartSize * 0.5f;
    for (int i = 0; i < m_Alive; ++i) {
        const Particle& p = m_Pool[static_cast<size_t>(i)];
        const float t = Clamp01(p.age / p.lifetime);
        const Color a = m_Settings.StartColor, b = m_Settings.EndColor;
        ScreenQuad q;
        q.corners[0] = view.ToPixels({p.position.x - h, p.position.y - h});
        q.corners[1] = view.ToPixels({p.position.x + h, p.position.y - h});
        q.corners[2] = view.ToPixels({p.position.x + h, p.position.y + h});
        q.corners[3] = view.ToPixels({p.position.x - h, p.position.y + h});
        q.color = {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
        backend.DrawQuad(0, q);
    }
}

} // namespace engine
