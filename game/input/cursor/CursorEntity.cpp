/*
 * Drives the aim cursor: a marker on a canvas carries the picture, while aim input, pause, input
 * mode and spider status decide where it stands and whether it shows. Aim events reach
 * UpdateCursor, which works out a screen position, passes it to UpdatePosition for the world point
 * and the marker, then lets UpdateVisible decide on showing. The other changes store their value
 * and run UpdateVisible again. Set and Reset swap the picture under the marker and keep the stored
 * screen position.
 */
#include "game/input/cursor/CursorEntity.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/camera/CameraEntity.h"
#include "game/core/log/Log.h"
#include "game/core/time/TimeEntity.h"
#include "game/core/utils/CanvasExtentions.h"
#include "game/input/cursor/CursorSettings.h"
#include "game/input/interfaces/IAimInput.h"
#include "game/input/mode/InputModeEnumExtension.h"
#include "game/input/mode/InputModeUtil.h"
#include "game/porting/mobile/MobilePlatform.h"

namespace durnhold {
namespace {
using Self = CursorEntity;

engine::Scene* SceneOrActive(engine::Scene* scene)
{
    if (scene)
        return scene;
    engine::Application* app = engine::Application::Current();
    return app ? app->Scenes().Active() : nullptr;
}

// Touch counts as a pad here: both send a direction that moves the cursor, where other modes send
// the position itself.
bool IsPadMode(InputMode mode) { return InputModeEnumExtension::IsGamepad(mode) || InputModeEnumExtension::IsTouch(mode); }
} // namespace

CursorEntity::CursorEntity(CameraEntity& cameraEntity, CursorSettings& settings, TimeEntity& timeEntity, IAimInput& aimInput,
                           engine::Scene* scene)
    : m_CameraEntity(&cameraEntity), m_Settings(&settings), m_TimeEntity(&timeEntity), m_AimInput(&aimInput)
{
    // The same three pairs are removed in Deinit and in the destructor, so a subscription added
    // here needs its removal in both.
    m_AimInput->OnAimInput().Add(this, &Self::UpdateCursor);
    m_TimeEntity->OnPauseStateChanged.Add(this, &Self::OnPauseStateChanged);
    InputModeUtil::OnInputModeChanged().Add(this, &Self::OnInputModeChanged);
    m_Subscribed = true;
    m_InputMode = InputModeUtil::CurrentInputMode();

    if (engine::Scene* target = SceneOrActive(scene)) {
        engine::SceneObject* root = nullptr;
        if (m_Settings->CursorCanvas)
            root = &engine::templates::Instantiate(*m_Settings->CursorCanvas, *target);
        else if (!m_Settings->AssetPath().empty()) // settings that are missing altogether were reported where they were asked for
            Log::e(m_Settings->AssetPath() + ": field 'CursorCanvas': missing, the cursor draws on a plain canvas");
        engine::ui::Canvas* canvas = root ? root->GetComponent<engine::ui::Canvas>() : nullptr;
        if (!canvas) {
            if (root)
                Log::e(m_Settings->CursorCanvas->File() + ": no Canvas on the root, the cursor draws on a plain canvas");
            root = &target->CreateObject("CursorCanvas");
            root->AddComponent<engine::ui::RectTransform>();
            canvas = &root->AddComponent<engine::ui::Canvas>();
            canvas->SortingOrder = 100;
        }
        canvas->SetWorldCamera(m_CameraEntity->Camera());
        m_Canvas = canvas;

        engine::SceneObject& marker = target->CreateObject("Cursor", root);
        auto& rect = marker.AddComponent<engine::ui::RectTransform>();
        // Pinned to the canvas's bottom-left, so its anchored position is the canvas point under the screen point.
        rect.AnchorMin = rect.AnchorMax = {0.0f, 0.0f};
        rect.SizeDelta = {0.0f, 0.0f};
        marker.SetLocalScale({1.0f, 1.0f});
        marker.SetLocalPosition({0.0f, 0.0f});
        m_Marker = &marker;
        m_MarkerRect = &rect;
    } else {
        Log::e("CursorEntity: no scene to draw the cursor in");
    }

    // Pad input adds to this position, so it needs a starting point before the first event;
    // pointer input overwrites it.
    m_CursorPosition = {static_cast<float>(engine::Screen::Width() / 2), static_cast<float>(engine::Screen::Height() / 2)};
    EnableCustom(m_Settings->Get(m_Settings->DefaultCursor));
    // EnableCustom has just asked for visible; this puts the picture away until a later call shows
    // it.
    SetVisible(false);
    engine::Screen::SetCursorVisible(false);
}

CursorEntity::~CursorEntity()
{
    // Still true only when Deinit has not run, so nothing is removed twice.
    if (m_Subscribed) {
        m_AimInput->OnAimInput().Remove(this, &Self::UpdateCursor);
        m_TimeEntity->OnPauseStateChanged.Remove(this, &Self::OnPauseStateChanged);
        InputModeUtil::OnInputModeChanged().Remove(this, &Self::OnInputModeChanged);
        engine::Screen::SetCursorVisible(true);
    }
}

void CursorEntity::Deinit(Callback callback)
{
    SessionEntityBase::Deinit(std::move(callback));
    if (m_Subscribed) {
        m_Subscribed = false;
        m_AimInput->OnAimInput().Remove(this, &Self::UpdateCursor);
        m_TimeEntity->OnPauseStateChanged.Remove(this, &Self::OnPauseStateChanged);
        InputModeUtil::OnInputModeChanged().Remove(this, &Self::OnInputModeChanged);
    }
    engine::Screen::SetCursorVisible(true);
}

engine::SceneObject* CursorEntity::Marker() const { return m_Marker.Get(); }
engine::SceneObject* CursorEntity::CursorView() const { return m_CursorView.Get(); }
engine::ui::Canvas* CursorEntity::Canvas() const { return m_Canvas.Get(); }

void CursorEntity::UpdateCursor(engine::Vec2 value)
{
    // Without a view the event is dropped whole: position, aim direction and visibility keep their
    // last values.
    if (!m_CursorView)
        return;
    if (IsPadMode(m_InputMode)) {
        // The input is a speed here; scaling by frame time ties the distance to how long it is
        // held, not to the number of frames.
        m_CursorPosition = m_CursorPosition + value * (GamepadSensivity * engine::Time::DeltaTime());
        const float width = static_cast<float>(engine::Screen::Width());
        const float height = static_cast<float>(engine::Screen::Height());
        float minX = 0.0f, maxX = width, minY = 0.0f, maxY = height;
        if (MobilePlatform::IsMobile()) {
            if (height > 0.0f && width / height > 1.7777778f) {
                // On screens wider than 16:9 the cursor stays within a centred 16:9 area. At 2400
                // by 1080 that area is 1920 wide, half is 240 and x runs from 240 to 2160, then
                // from 267 to 2133 once the margins below are taken off.
                const float half = (width - static_cast<float>(static_cast<int>(height * 16.0f / 9.0f))) * 0.5f;
                minX = half;
                maxX = width - half;
            }
            minX += 27.0f;
            maxX -= 27.0f;
            minY = 20.0f;
            maxY = height - 20.0f;
        }
        // Lower bound first, as a band narrower than its margins still gives one answer.
        auto clamp = [](float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); };
        m_CursorPosition = {clamp(m_CursorPosition.x, minX, maxX), clamp(m_CursorPosition.y, minY, maxY)};
        // The raw input, not the distance moved, so it still points outward while the position is
        // held at an edge.
        m_AimDirection = value;
        UpdatePosition(m_CursorPosition);
    } else {
        m_CursorPosition = value;
        UpdatePosition(value);
    }
    UpdateVisible();
}

void CursorEntity::UpdatePosition(engine::Vec2 position)
{
    if (!m_CursorView || !m_Canvas)
        return;
    m_WorldPosition = CanvasExtentions::GetWorldPositionFromScreen(*m_Canvas, position);
    if (m_MarkerRect)
        m_MarkerRect->AnchoredPosition = m_Canvas->ScreenToCanvas(position);
}

void CursorEntity::UpdateVisible()
{
    if (IsPadMode(m_InputMode)) {
        if (m_IsPaused) {
            SetVisible(false);
            return;
        }
        const int status = static_cast<int>(m_SpiderStatus);
        // Outside 0 to 6 the visibility stays as it was; the check also keeps the shift below in
        // range.
        if (status < 0 || status > 6)
            return;
        // One bit per status: 0x5E is 1011110 in binary, so 1, 2, 3, 4 and 6 show the cursor while
        // 0 and 5 hide it. For 5, 0x5E >> 5 is 2, whose lowest bit is 0.
        SetVisible(((0x5E >> status) & 1) != 0);
    } else if (!m_IsVisible) {
        // Pointer modes show the cursor whatever the pause state or spider status.
        SetVisible(true);
    }
}

void CursorEntity::SetVisible(bool state)
{
    const bool changed = state != m_IsVisible;
    m_IsVisible = state;
    // Checks the view itself, as a freshly made one may not match a state that has not changed.
    if (engine::SceneObject* view = m_CursorView.Get(); view && view->ActiveSelf() != state)
        view->SetActive(state);
    // One wait per change, not per frame: the flag still ends as the last change asked.
    if (changed)
        FollowVisibility(state).Forget();
}

engine::async::Task<void> CursorEntity::FollowVisibility(bool state)
{
    co_await engine::async::Delay(0.1);
    IsOtherCursorInteractionLocked = state;
}

void CursorEntity::UpdateSpiderStatus(SpiderStatus status)
{
    m_SpiderStatus = status;
    UpdateVisible();
}

void CursorEntity::OnPauseStateChanged(bool paused)
{
    m_IsPaused = paused;
    UpdateVisible();
}

void CursorEntity::OnInputModeChanged(InputMode mode)
{
    m_InputMode = mode;
    UpdateVisible();
}

// Moves only the stored position; the marker follows at the next UpdateCursor, which adds to it in
// pad mode and overwrites it in pointer mode.
void CursorEntity::SetCursorWorldPosition(engine::Vec2 position)
{
    engine::Camera* camera = m_CameraEntity->Camera();
    if (!camera)
        return;
    const engine::Vec2 screen = camera->WorldToScreenPoint(position - m_CursorPositionOffset);
    m_CursorPosition = {screen.x, screen.y};
}

void CursorEntity::EnableCustom(const CursorData& data)
{
    if (engine::SceneObject* old = m_CursorView.Get()) {
        old->SetActive(false);
        old->OwnerScene().Destroy(*old);
    }
    // Cleared before the new view is made: without a marker or a Prefab it stays empty, and
    // UpdateCursor then does nothing.
    m_CursorView.Reset();
    if (engine::SceneObject* marker = m_Marker.Get()) {
        marker->SetLocalScale({1.0f, 1.0f});
        marker->SetLocalPosition({0.0f, 0.0f});
        if (data.Prefab)
            m_CursorView = &engine::templates::Instantiate(*data.Prefab, marker->OwnerScene(), marker);
    }
    SetVisible(true);
}

void CursorEntity::EnableDefault()
{
    if (engine::SceneObject* old = m_CursorView.Get()) {
        old->SetActive(false);
        old->OwnerScene().Destroy(*old);
    }
    m_CursorView.Reset();
    SetVisible(false);
}

void CursorEntity::Set(const CursorTag* tag)
{
    // Compares with the tag in the data last taken from the settings, so asking again for the
    // current look does not rebuild the view.
    if (m_CursorType.Tag == tag)
        return;
    m_CursorType = m_Settings->Get(tag);
    if (m_CursorType.IsValid())
        EnableCustom(m_CursorType);
    else
        EnableDefault();
}

void CursorEntity::Reset()
{
    Set(nullptr);
    // Raised even when Set returned early because no tag was set.
    if (!OnReset.Empty())
        OnReset.Raise();
}

} // namespace durnhold
