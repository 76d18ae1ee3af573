#pragma once
// The run's aim cursor: a marker on a canvas of its own that the turret aims at and the drill gun points to.
// With a mouse it sits under the pointer; in pad and touch modes the aim stick moves it at a fixed speed, inside
// the 16:9 band on a phone. It shows in pad and touch modes only while the Spider's status makes aiming
// sensible and the game is not paused; the system pointer is hidden for the whole run.
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/session/SessionEntityBase.h"
#include "game/input/cursor/CursorData.h"
#include "game/input/mode/InputMode.h"
#include "game/porting/mobile/SpiderStatus.h"

namespace engine {
class Scene;
class SceneObject;
namespace ui {
class Canvas;
class RectTransform;
} // namespace ui
} // namespace engine

namespace durnhold {

class CameraEntity;
class CursorSettings;
class IAimInput;
class TimeEntity;

class CursorEntity final : public SessionEntityBase, public engine::Object {
public:
    static constexpr float GamepadSensivity = 500.0f; // px per second at full stick deflection

    // The canvas and the marker are made in scene (null: the active scene).
    CursorEntity(CameraEntity& cameraEntity, CursorSettings& settings, TimeEntity& timeEntity, IAimInput& aimInput,
                 engine::Scene* scene = nullptr);
    ~CursorEntity() override;

    void Deinit(Callback callback) override;

    // Every frame, with the dispatcher's aim: the pointer in the keyboard-and-mouse mode, the stick otherwise.
    void UpdateCursor(engine::Vec2 value);
    // Puts the marker over a screen point (pixels from the bottom-left), when there is a look.
    void UpdatePosition(engine::Vec2 position);
    void UpdateVisible();
    // Shows or hides the look at once; IsOtherCursorInteractionLocked follows 100 ms of real time later.
    void SetVisible(bool state);
    void UpdateSpiderStatus(SpiderStatus status);
    void OnPauseStateChanged(bool paused);
    void OnInputModeChanged(InputMode mode);

    // The stick's next move starts from the screen point of this scene point less the cursor offset.
    void SetCursorWorldPosition(engine::Vec2 position);
    engine::Vec2 GetCursorWorldPosition() const { return m_WorldPosition; }
    engine::Vec2 GetAimDirection() const { return m_AimDirection; }
    engine::Vec2 CursorPosition() const { return m_CursorPosition; }

    void EnableCustom(const CursorData& data);
    void EnableDefault();
    void Set(const CursorTag* tag);
    void Reset();

    bool IsVisible() const { return m_IsVisible; }
    bool IsPointing = false;
    bool IsOtherCursorInteractionLocked = false;
    const CursorData& CursorType() const { return m_CursorType; }
    engine::SceneObject* Marker() const;
    engine::SceneObject* CursorView() const;
    engine::ui::Canvas* Canvas() const;

    engine::Event<> OnReset;

private:
    engine::async::Task<void> FollowVisibility(bool state);

    CameraEntity* m_CameraEntity;
    CursorSettings* m_Settings;
    TimeEntity* m_TimeEntity;
    IAimInput* m_AimInput;
    engine::Ref<engine::ui::Canvas> m_Canvas;
    CursorData m_CursorType;
    engine::Ref<engine::SceneObject> m_Marker;
    engine::Ref<engine::ui::RectTransform> m_MarkerRect;
    engine::Ref<engine::SceneObject> m_CursorView;
    bool m_IsVisible = false;
    SpiderStatus m_SpiderStatus = SpiderStatus::Waiting;
    bool m_IsPaused = false;
    InputMode m_InputMode = InputMode::KeyboardAndMouse;
    engine::Vec2 m_CursorPosition;
    engine::Vec2 m_AimDirection{1.0f, 0.0f};
    engine::Vec2 m_CursorPositionOffset{7.0f, 0.0f}; // scene units
    engine::Vec2 m_WorldPosition;
    bool m_Subscribed = false;
};

} // namespace durnhold
