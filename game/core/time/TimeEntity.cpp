/*
 * Advances the day by the frame time and raises events as it ticks, ends and starts. Time moves
 * only while the list of pause owners is empty, and the clock itself is the first owner until
 * Start removes it. When progress passes its maximum the night begins, and the day stands still
 * until NextDay is called. Deinit puts the clock back into that held state, so Start is needed
 * again.
 */
#include "game/core/time/TimeEntity.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "game/core/time/TimeSettings.h"

namespace durnhold {

TimeEntity::TimeEntity(TimeSettings& settings, engine::SceneManager* sceneManager)
    : m_Settings(settings), m_SceneManager(sceneManager)
{
    // Held by itself until the whole run is up.
    m_MutexList.push_back(this);
    if (m_SceneManager)
        m_SceneManager->OnSceneLoaded.Add(this, &TimeEntity::OnSceneLoaded);
}

TimeEntity::~TimeEntity()
{
    // The scene manager must still be alive here, because the handler is removed through it.
    if (m_SceneManager)
        m_SceneManager->OnSceneLoaded.Remove(this, &TimeEntity::OnSceneLoaded);
}

float TimeEntity::TimeDayInSeconds() const { return m_Settings.TimeDayInSeconds; }

void TimeEntity::Start()
{
    m_MutexList.erase(std::remove(m_MutexList.begin(), m_MutexList.end(), static_cast<const void*>(this)), m_MutexList.end());
    m_TimeStart = true;
}

void TimeEntity::Pause(const void* owner)
{
    if (!m_TimeStart)
        return;
    // Only the first owner raises the event; it is raised before the owner is listed, so IsPaused
    // is still false for the handlers.
    if (m_MutexList.empty())
        OnPauseStateChanged.Raise(true);
    if (std::find(m_MutexList.begin(), m_MutexList.end(), owner) == m_MutexList.end())
        m_MutexList.push_back(owner);
    engine::Time::SetTimeScale(0.0f);
}

void TimeEntity::Play(const void* owner)
{
    if (!m_TimeStart)
        return;
    m_MutexList.erase(std::remove(m_MutexList.begin(), m_MutexList.end(), owner), m_MutexList.end());
    // Another owner still holds the pause, so time stays stopped.
    if (!m_MutexList.empty())
        return;
    OnPauseStateChanged.Raise(false);
    engine::Time::SetTimeScale(1.0f);
}

bool TimeEntity::IsTutorPause(const void* input) const { return m_MutexList.size() == 1 && m_MutexList.front() == input; }

void TimeEntity::FrameTick()
{
    if (IsPaused())
        return;
    OnTick.Raise();
    if (m_IsNight || m_IsFreezed)
        return;
    // Extra seconds lengthen the day: with 180 s plus 20 s, a frame of 0.5 s adds 0.5 / 200 =
    // 0.0025.
    if (!IsPauseProgress)
        m_TimeProgress += engine::Time::DeltaTime() / (TimeDayInSeconds() + m_AdditiveTime);
    if (m_TimeProgress > MaxTimeProgress)
        NextNight();
    OnDayTick.Raise(m_TimeProgress);
}

void TimeEntity::NextNight()
{
    m_TimeProgress = MaxTimeProgress;
    m_IsNight = true;
    // Handlers get the number of the day that ended, counted from 0, before the count goes up.
    OnDayEnded.Raise(m_DayProgress);
    ++m_DayProgress;
}

void TimeEntity::NextDay()
{
    m_TimeProgress = 0.0f;
    m_IsNight = false;
    OnDayStarted.Raise();
}

void TimeEntity::RefreshAdditiveTime()
{
    float sum = 0.0f;
    for (const IRelicBonusSource* relic : m_Settings.AdditiveRelics)
        if (relic)
            sum += relic->GetValue(m_Settings.TimeTag);
    // Replaces the old bonus, so repeated scene loads do not add it up.
    m_AdditiveTime = sum;
}

void TimeEntity::OnSceneLoaded(engine::Scene&) { RefreshAdditiveTime(); }

void TimeEntity::Deinit(Callback callback)
{
    engine::Time::SetTimeScale(1.0f);
    m_IsInited = false;
    // Runs before the fields are cleared, so the callback can still read the day count and
    // progress.
    if (callback)
        callback();
    m_TimeProgress = 0.0f;
    m_DayProgress = 0;
    m_AdditiveTime = 0.0f;
    m_IsFreezed = false;
    m_IsNight = false;
    IsPauseProgress = false;
    m_TimeStart = false;
    m_MutexList.clear();
    m_MutexList.push_back(this);
}

} // namespace durnhold
