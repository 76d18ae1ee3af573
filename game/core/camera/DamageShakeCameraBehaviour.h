#pragma once
// Jolts the camera when the Spider takes damage: a short shake along a random direction, scaled by a curve
// and damped the further the camera is zoomed out. Follows whichever health (shield, then hull) the Spider
// reports now. A new hit within the cooldown is ignored; a finished or cancelled shake leaves no offset.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "game/core/camera/ICameraTargets.h"

namespace durnhold {

class CameraEntity;
class ShakeCameraDescription;

class DamageShakeCameraBehaviour : public engine::Component {
public:
    engine::Ref<engine::Camera> Camera;                   // null: the main camera
    ShakeCameraDescription* ShakeDescription = nullptr;

    void Inject(ISpiderCameraTarget* spider, CameraEntity& cameraEntity);

    void OnChangeSpiderHealth(const HealthChangeContext& context);
    bool IsShaking() const { return m_Shaking; }
    void CancelShake();
    float StartSize() const { return m_StartSize; }
    float LastStartedShakingTime() const { return m_LastStartedShakingTime; }
    // The health it listens to, or null.
    IHealthChangeSource* Subscribed() const { return m_Health.Get(); }

protected:
    void OnStarted() override;
    void OnUpdate() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void FollowHealth();
    void WriteOffset();
    float Damping() const;

    ISpiderCameraTarget* m_Spider = nullptr;
    engine::Ref<CameraEntity> m_CameraEntity;
    engine::Ref<IHealthChangeSource> m_Health;
    engine::EventConnection m_Connection;
    float m_StartSize = 0.0f;
    double m_LastStartedShakingTime = -1e300; // the first hit always shakes
    bool m_Shaking = false;
    float m_T = 0.0f;
    float m_Length = 0.0f;
    double m_Wait = 0.0;
    double m_LastRealTime = 0.0;
    engine::Vec2 m_Direction;
};

} // namespace durnhold
