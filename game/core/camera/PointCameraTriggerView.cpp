/*
 * Adds day and night to the base zone's push and pop. Contacts and nightfall both go through
 * StartTrigger, and pops go through Exit, which decides whether the object still counts as inside.
 * Inject must supply the time before OnStarted, or the day events are never subscribed.
 */
#include "game/core/camera/PointCameraTriggerView.h"

#include "game/core/time/TimeEntity.h"

namespace durnhold {

void PointCameraTriggerView::Inject(CameraEntity& entity, TimeEntity* time)
{
    m_Time = time;
    CameraTriggerViewBase::Inject(entity);
}

PointCameraDescription* PointCameraTriggerView::Setting(PointCameraDescription* description)
{
    description->CurrentHub = Point;
    return description;
}

void PointCameraTriggerView::StartTrigger()
{
    // Set before the night test so that a daytime entry is remembered for OnEndDay.
    SetContains(true);
    if (!IsNightOnly || (m_Time && m_Time->IsNight())) {
        // Arms OnStartDay to pop this view once when day comes.
        m_IsDayStarted = false;
        CameraTriggerViewBase::StartTrigger();
    }
}

void PointCameraTriggerView::Exit(bool isTrigger)
{
    const bool wasInside = IsContains();
    CameraTriggerViewBase::EndTrigger();
    // A pop that comes with the day keeps the object counted, so the next nightfall pushes again; an object
    // that already left stays gone.
    if (!isTrigger)
        SetContains(wasInside);
}

void PointCameraTriggerView::OnEndDay(int)
{
    if (IsContains() && IsNightOnly)
        StartTrigger();
}

void PointCameraTriggerView::OnStartDay(float progress)
{
    // A tick with progress 0 does not pop; the first later one does, and m_IsDayStarted keeps
    // further ticks from repeating it.
    if (m_Time && !m_Time->IsNight() && progress != 0.0f && !m_IsDayStarted && IsNightOnly) {
        m_IsDayStarted = true;
        Exit(false);
    }
}

void PointCameraTriggerView::OnStarted()
{
    if (!m_Time || m_Subscribed)
        return;
    m_Subscribed = true;
    m_Time->OnDayTick.Add(this, &PointCameraTriggerView::OnStartDay);
    m_Time->OnDayEnded.Add(this, &PointCameraTriggerView::OnEndDay);
}

void PointCameraTriggerView::OnDestroyed()
{
    CameraTriggerViewBase::OnDestroyed();
    if (m_Time && m_Subscribed) {
        m_Time->OnDayTick.Remove(this, &PointCameraTriggerView::OnStartDay);
        m_Time->OnDayEnded.Remove(this, &PointCameraTriggerView::OnEndDay);
        m_Subscribed = false;
    }
}

} // namespace durnhold
