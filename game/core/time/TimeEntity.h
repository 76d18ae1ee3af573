#pragma once
// The one game clock: owned pause driving the engine's time scale, day progress from 0 to 1, nights and the
// count of days. Its frame step raises the tick from which the session registry ticks the run services.
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "game/core/session/SessionEntityBase.h"

namespace engine {
class SceneManager;
class Scene;
} // namespace engine

namespace durnhold {

class TimeSettings;

class TimeEntity : public SessionEntityBase, public engine::di::ITickable {
public:
    static constexpr float MaxTimeProgress = 1.0f;

    // sceneManager may be null (tests); then the relic bonus is computed only through RefreshAdditiveTime.
    explicit TimeEntity(TimeSettings& settings, engine::SceneManager* sceneManager = nullptr);
    ~TimeEntity() override;

    // Session protocol: Init is the base one; the protocol's Tick does nothing.
    void PostInit() override { Start(); }
    void Deinit(Callback callback) override;

    // The frame step, driven by the project container every frame.
    void FrameTick() override;

    void Start();
    void Pause(const void* owner);
    void Play(const void* owner);
    bool IsTutorPause(const void* input) const;
    void NextNight();
    void NextDay();
    void ResetDayProgress() { m_TimeProgress = 0.0f; }
    void PauseProgress(bool isPause) { IsPauseProgress = isPause; }
    void Freeze(bool isFreezed) { m_IsFreezed = isFreezed; }
    // Sums the relic time bonus of the tiers bought so far; runs on every scene load.
    void RefreshAdditiveTime();

    bool IsPaused() const { return !m_MutexList.empty(); }
    bool IsNight() const { return m_IsNight; }
    bool IsFreezed() const { return m_IsFreezed; }
    bool TimeStart() const { return m_TimeStart; }
    float TimeProgress() const { return m_TimeProgress; }
    int DayProgress() const { return m_DayProgress; }
    float AdditiveTime() const { return m_AdditiveTime; }
    float TimeDayInSeconds() const;
    const TimeSettings& Settings() const { return m_Settings; }

    // Set by the boss, the end-game sequence and the core's boss death as well as through PauseProgress.
    bool IsPauseProgress = false;

    engine::Event<bool> OnPauseStateChanged;
    engine::Event<> OnTick;
    engine::Event<float> OnDayTick;
    engine::Event<int> OnDayEnded;
    engine::Event<> OnDayStarted;

private:
    void OnSceneLoaded(engine::Scene& scene);

    TimeSettings& m_Settings;
    engine::SceneManager* m_SceneManager;
    std::vector<const void*> m_MutexList; // pause owners, compared by identity
    bool m_TimeStart = false;
    float m_AdditiveTime = 0.0f;
    bool m_IsFreezed = false;
    bool m_IsNight = false;
    float m_TimeProgress = 0.0f;
    int m_DayProgress = 0;
};

} // namespace durnhold
