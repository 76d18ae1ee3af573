/*
 * Keeps a list of descriptions sorted by priority and steers the camera by its last entry. Trigger
 * events insert and erase entries, and a change of the current one restarts the zoom from the
 * camera's present size. PostInit places the camera at once and lets FrameTick start working. Each
 * tick first advances the running move, then blends the size, then starts a new move if the camera
 * is too far from its point.
 */
#include "game/core/camera/CameraEntity.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/core/camera/CameraDescriptionBase.h"
#include "game/core/camera/ICameraTrigger.h"
#include "game/core/log/Log.h"

namespace durnhold {

CameraEntity::CameraEntity(engine::Camera* camera) : m_Camera(camera ? camera : engine::Camera::Current()), m_FollowsMain(!camera)
{
    m_CurrentDescriptions.reserve(8);
}

// The stored camera comes first; the main camera is asked for only when that reference is empty
// and none was given explicitly.
engine::Camera* CameraEntity::Camera() const
{
    if (engine::Camera* camera = m_Camera.Get())
        return camera;
    return m_FollowsMain ? engine::Camera::Main() : nullptr;
}

CameraEntity::~CameraEntity()
{
    // The views are plain pointers used here, so a trigger must outlive this object or be taken
    // out with RemoveTrigger first.
    for (ICameraTrigger* view : m_Views) {
        view->OnTriggerStart().Remove(this, &CameraEntity::OnTrigger);
        view->OnTriggerEnd().Remove(this, &CameraEntity::OnTriggerEnd);
    }
}

CameraDescriptionBase* CameraEntity::CurrentDescription() const
{
    return m_CurrentDescriptions.empty() ? nullptr : m_CurrentDescriptions.back();
}

void CameraEntity::AddTrigger(ICameraTrigger* trigger)
{
    if (!trigger)
        return;
    m_Views.push_back(trigger);
    trigger->OnTriggerStart().Add(this, &CameraEntity::OnTrigger);
    trigger->OnTriggerEnd().Add(this, &CameraEntity::OnTriggerEnd);
}

void CameraEntity::RemoveTrigger(ICameraTrigger* trigger)
{
    auto it = std::find(m_Views.begin(), m_Views.end(), trigger);
    if (it == m_Views.end())
        return;
    m_Views.erase(it);
    trigger->OnTriggerStart().Remove(this, &CameraEntity::OnTrigger);
    trigger->OnTriggerEnd().Remove(this, &CameraEntity::OnTriggerEnd);
}

void CameraEntity::OnTrigger(CameraDescriptionBase* description)
{
    if (!description || description == CurrentDescription())
        return;
    CameraDescriptionBase* current = CurrentDescription();
    if (current && current->Priority >= description->Priority) {
        // Into its place by priority, without a new zoom; an equal priority to the current one goes on top.
        auto& list = m_CurrentDescriptions;
        for (size_t i = list.size(); i-- > 0;) {
            if (list[i] == description)
                return;
            // Walking down from the top passes the higher priorities. With priorities 1 and 3
            // listed, a new 2 passes the 3, stops at the 1 and goes in right above it.
            if (list[i]->Priority > description->Priority)
                continue;
            list.insert(list.begin() + static_cast<std::ptrdiff_t>(i) + 1, description);
            return;
        }
        // Reached when all entries have a higher priority: the new one becomes the bottom.
        list.insert(list.begin(), description);
        return;
    }
    // A higher priority takes over at once: the zoom starts again from the present size, and the
    // old move is dropped so the next tick can aim at the new point.
    m_CurrentDescriptions.push_back(description);
    if (engine::Camera* camera = Camera())
        m_Size = camera->OrthographicSize();
    m_Move.active = false;
    m_SizeT = 0.0f;
}

void CameraEntity::OnTriggerEnd(CameraDescriptionBase* description)
{
    engine::Camera* camera = Camera();
    if (!camera)
        return;
    // Checked before the erase, because afterwards the current entry is a different one. Ending an
    // entry further down leaves the zoom alone.
    if (description && description == CurrentDescription()) {
        m_Size = camera->OrthographicSize();
        m_SizeT = 0.0f;
    }
    auto& list = m_CurrentDescriptions;
    // Removes all occurrences, since a description can be listed twice among others of equal
    // priority.
    list.erase(std::remove(list.begin(), list.end(), description), list.end());
}

void CameraEntity::PostInit()
{
    SessionEntityBase::PostInit();
    engine::Camera* camera = Camera();
    CameraDescriptionBase* current = CurrentDescription();
    if (!camera)
        Log::w("CameraEntity: no camera to drive");
    else if (!current)
        Log::w("CameraEntity: no camera description was pushed before the run came up; the camera waits for one");
    if (camera && current) {
        // The camera itself refuses a size of 0 or less and keeps the one it has.
        camera->SetOrthographicSize(static_cast<float>(current->Size));
        m_CachedPositionVector = current->CameraPosition();
        camera->SetPosition(m_CachedPositionVector);
    }
    // A finished blend: the first tick gives the target size whatever m_Size holds.
    m_SizeT = 1.0f;
    m_IsPrepared = true;
}

void CameraEntity::Deinit(Callback callback)
{
    for (ICameraTrigger* view : m_Views)
        view->OnTriggerEnd().Remove(this, &CameraEntity::OnTriggerEnd);
    for (ICameraTrigger* view : m_Views)
        view->OnTriggerStart().Remove(this, &CameraEntity::OnTrigger);
    m_Move.active = false;
    SessionEntityBase::Deinit(std::move(callback));
}

void CameraEntity::FrameTick()
{
    // The move started by an earlier tick takes its step first.
    StepMove();
    if (!m_IsPrepared || m_CurrentDescriptions.empty())
        return;
    engine::Camera* camera = Camera();
    if (!camera)
        return;
    const size_t n = m_CurrentDescriptions.size();
    const CameraDescriptionBase& current = *m_CurrentDescriptions[n - 1];
    const CameraDescriptionBase* below = n >= 2 ? m_CurrentDescriptions[n - 2] : nullptr;
    // A size of 0 borrows from the next entry only: 0 above 12 gives 12, while 0 above 0 gives 0
    // and skips the zoom below.
    const float targetSize = current.Size > 0 ? static_cast<float>(current.Size) : (below ? static_cast<float>(below->Size) : 0.0f);
    const float zoomSpeed = current.ChangeCameraSizeSpeed > 0.0f ? current.ChangeCameraSizeSpeed : (below ? below->ChangeCameraSizeSpeed : 0.0f);
    m_CachedPositionVector = current.CameraPosition();
    if (targetSize > 0.0f) {
        // With m_Size 10, a target of 20 and m_SizeT 0.25 the size is 12.5. The clamp holds the
        // target once m_SizeT has grown past 1.
        camera->SetOrthographicSize(m_Size + (targetSize - m_Size) * engine::Clamp01(m_SizeT));
        m_SizeT += zoomSpeed * engine::Time::UnscaledDeltaTime();
    }
    const float distance = engine::Vec2::Distance(camera->Position(), m_CachedPositionVector);
    // While the camera is too far away, each tick restarts the move, so its progress is a single
    // frame's worth at every step. At speed 5 and 0.02 s per frame the camera covers a tenth of
    // the remaining distance each time and slows as it nears.
    if (distance > current.StoppingDistance) {
        AddMove(current.ChangeCameraDataSpeed, m_CachedPositionVector);
        return;
    }
    // Within the stopping distance a shake would otherwise start no move; five times the speed
    // lets the camera keep up with the offset.
    if (m_AdditivePosition.SqrLength() >= 1e-10f)
        AddMove(current.ChangeCameraDataSpeed * 5.0f, m_CachedPositionVector);
}

void CameraEntity::AddMove(float speed, engine::Vec2 target)
{
    engine::Camera* camera = Camera();
    if (!camera)
        return;
    // Written as a negation so that a NaN speed also snaps.
    if (!(speed > 0.0f)) {
        m_Move.active = false;
        camera->SetPosition(target + m_AdditivePosition);
        return;
    }
    m_Move.active = true;
    m_Move.speed = speed;
    m_Move.t = 0.0f;
    m_Move.target = target;
}

void CameraEntity::StepMove()
{
    if (!m_Move.active)
        return;
    engine::Camera* camera = Camera();
    if (!camera) {
        m_Move.active = false;
        return;
    }
    m_Move.t += engine::Time::UnscaledDeltaTime() * m_Move.speed;
    if (m_Move.t >= 1.0f) {
        m_Move.active = false;
        return;
    }
    const engine::Vec2 p = camera->Position();
    // The fraction applies to the distance still left, not to the whole way: with 10 left,
    // progress 0.1 moves 1, then 0.2 of the remaining 9 moves 1.8. The offset is read at each
    // step, so a shake that changes during a move takes effect.
    camera->SetPosition(p + ((m_Move.target + m_AdditivePosition) - p) * m_Move.t);
}

} // namespace durnhold
