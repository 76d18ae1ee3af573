#pragma once
// Drives the game scene's main camera from a list of camera descriptions ordered by priority; the last entry
// is current and decides where the camera looks, how far it is zoomed and how fast it gets there. Triggers
// push and pop descriptions through their events. Ticked every frame on unscaled time, so the camera keeps
// following while the game is paused. A shake adds its offset through AdditivePosition.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/di/Lifecycle.h"
#include "engine/render/Camera.h"
#include "game/core/session/SessionEntityBase.h"

namespace durnhold {

class CameraDescriptionBase;
class ICameraTrigger;

class CameraEntity : public SessionEntityBase, public engine::di::ITickable, public engine::Object {
public:
    // Null: the main camera, else the camera drawing now.
    explicit CameraEntity(engine::Camera* camera = nullptr);
    ~CameraEntity() override;

    // Made without a camera, it drives the main camera of the moment: the run's scene is made behind the
    // loading screen, whose camera goes before the run is played.
    engine::Camera* Camera() const;
    void SetCamera(engine::Camera* camera)
    {
        m_Camera = camera;
        m_FollowsMain = false;
    }
    // The last entry of the list, or null.
    CameraDescriptionBase* CurrentDescription() const;
    const std::vector<CameraDescriptionBase*>& CurrentDescriptions() const { return m_CurrentDescriptions; }
    const std::vector<ICameraTrigger*>& Views() const { return m_Views; }
    engine::Vec2 AdditivePosition() const { return m_AdditivePosition; }
    void SetAdditivePosition(engine::Vec2 offset) { m_AdditivePosition = offset; }
    bool IsPrepared() const { return m_IsPrepared; }
    float SizeT() const { return m_SizeT; }
    engine::Vec2 CachedPositionVector() const { return m_CachedPositionVector; }

    void AddTrigger(ICameraTrigger* trigger);
    void RemoveTrigger(ICameraTrigger* trigger);
    // Push and pop.
    void OnTrigger(CameraDescriptionBase* description);
    void OnTriggerEnd(CameraDescriptionBase* description);

    void PostInit() override;
    void Deinit(Callback callback) override;
    // The per-frame step, from the scene container's tick list (not the session tick).
    void FrameTick() override;

    // Moves the camera toward target + AdditivePosition, a fraction more each frame over 1/speed seconds of
    // unscaled time. It replaces the move that is running; a speed of 0 or less puts the camera there at once.
    void AddMove(float speed, engine::Vec2 target);
    bool IsMoving() const { return m_Move.active; }
    void CancelMove() { m_Move.active = false; }

private:
    struct Move {
        bool active = false;
        float speed = 0.0f;
        float t = 0.0f;
        engine::Vec2 target;
    };
    void StepMove();

    engine::Ref<engine::Camera> m_Camera;
    bool m_FollowsMain = false;
    std::vector<ICameraTrigger*> m_Views;
    std::vector<CameraDescriptionBase*> m_CurrentDescriptions;
    engine::Vec2 m_CachedPositionVector;
    engine::Vec2 m_AdditivePosition;
    float m_SizeT = 0.0f;
    float m_Size = 0.0f;
    bool m_IsPrepared = false;
    Move m_Move;
};

} // namespace durnhold
