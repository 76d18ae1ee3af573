/*
 * Turns health losses reported by the Spider into a timed camera offset written to the
 * CameraEntity. FollowHealth keeps one subscription on the current health, OnChangeSpiderHealth
 * starts a shake, and OnUpdate advances it until CancelShake clears the offset. The cooldown
 * between shakes runs on game time, while the shake itself advances on real time.
 */
#include "game/core/camera/DamageShakeCameraBehaviour.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/core/camera/CameraDescriptionBase.h"
#include "game/core/camera/CameraEntity.h"
#include "game/core/camera/ShakeCameraDescription.h"

namespace durnhold {

void DamageShakeCameraBehaviour::Inject(ISpiderCameraTarget* spider, CameraEntity& cameraEntity)
{
    m_Spider = spider;
    m_CameraEntity = &cameraEntity;
}

void DamageShakeCameraBehaviour::OnStarted()
{
    if (!Camera)
        Camera = engine::Camera::Main();
    FollowHealth();
    const CameraEntity* entity = m_CameraEntity.Get();
    const CameraDescriptionBase* current = entity ? entity->CurrentDescription() : nullptr;
    m_StartSize = current ? static_cast<float>(current->Size) : 0.0f;
    m_LastRealTime = engine::Time::RealTime();
}

// Runs at start and on every update, so a switch to another health moves the subscription.
void DamageShakeCameraBehaviour::FollowHealth()
{
    IHealthChangeSource* now = m_Spider ? m_Spider->Health() : nullptr;
    // Both can be null while m_Connection is still set: the old health was destroyed. The early
    // return is skipped then, so the stale connection is cleared.
    IHealthChangeSource* old = m_Health.Get();
    if (now == old && (now || !m_Connection))
        return;
    if (old)
        old->OnChanged.Remove(m_Connection);
    m_Connection = {};
    m_Health = now;
    if (now)
        m_Connection = now->OnChanged.Add([this](const HealthChangeContext& c) { OnChangeSpiderHealth(c); });
}

void DamageShakeCameraBehaviour::OnChangeSpiderHealth(const HealthChangeContext& context)
{
    if (!(context.Delta < 0.0f) || !ShakeDescription)
        return;
    const double now = engine::Time::TimeSinceStart();
    if (!(now > m_LastStartedShakingTime + ShakeDescription->TimeBetweenStartShaking))
        return;
    m_LastStartedShakingTime = now;
    // Clears a shake still running before its state is overwritten, so no old offset stays if the
    // new curve has no length.
    CancelShake();
    auto& random = engine::Random::Global();
    m_Direction = {static_cast<float>(random.Range(-1, 2)), static_cast<float>(random.Range(-1, 2))};
    m_Length = ShakeDescription->Amplitide.Length();
    m_T = 0.0f;
    m_Wait = 0.0;
    m_LastRealTime = engine::Time::RealTime();
    if (!(m_T < m_Length))
        return;
    m_Shaking = true;
    WriteOffset();
}

float DamageShakeCameraBehaviour::Damping() const
{
    const engine::Camera* camera = Camera.Get();
    if (!camera || !ShakeDescription)
        return 1.0f;
    // Each started unit of zoom beyond the start size divides once by Coef: 2.5 units beyond with
    // Coef 3 divide three times, giving 1/27. At or below the start size the factor stays 1.
    const float beyond = camera->OrthographicSize() - m_StartSize;
    float m = 1.0f;
    // Bounded: a camera zoomed very far out damps the shake to nothing well before the limit.
    for (int k = 0; beyond > static_cast<float>(k) && k < 64; ++k)
        m /= ShakeDescription->Coef;
    return m;
}

void DamageShakeCameraBehaviour::WriteOffset()
{
    CameraEntity* entity = m_CameraEntity.Get();
    if (!entity || !ShakeDescription)
        return;
    const float scale = ShakeDescription->AmlitudeDistance * Damping() * ShakeDescription->Amplitide.Evaluate(m_T);
    entity->SetAdditivePosition(m_Direction * scale);
}

void DamageShakeCameraBehaviour::CancelShake()
{
    if (!m_Shaking)
        return;
    m_Shaking = false;
    if (CameraEntity* entity = m_CameraEntity.Get())
        entity->SetAdditivePosition({});
}

void DamageShakeCameraBehaviour::OnUpdate()
{
    FollowHealth();
    const double realNow = engine::Time::RealTime();
    const double elapsed = realNow - m_LastRealTime;
    // Updated even when idle, so idle time is never counted into a shake.
    m_LastRealTime = realNow;
    if (!m_Shaking)
        return;
    // One offset per physics step's worth of real time, as the game's other short waits run.
    const float step = engine::Time::FixedDeltaTime;
    m_Wait += elapsed;
    // A long frame takes several steps and the remainder carries over: 0.05 s at a step of 0.02 s
    // advances twice and leaves 0.01 s.
    while (m_Shaking && m_Wait >= step) {
        m_Wait -= step;
        m_T += step;
        if (!(m_T < m_Length)) {
            CancelShake();
            break;
        }
        WriteOffset();
    }
}

void DamageShakeCameraBehaviour::OnDisabled() { CancelShake(); }

void DamageShakeCameraBehaviour::OnDestroyed()
{
    if (IHealthChangeSource* health = m_Health.Get())
        health->OnChanged.Remove(m_Connection);
    m_Health.Reset();
    m_Connection = {};
    CancelShake();
}

} // namespace durnhold
