#pragma once
// A camera zone that frames a fixed point while an object is inside it: by day and night, or by night only.
// A night-only zone entered by day only remembers that the object is inside; nightfall pushes its view and
// the first tick of the next day pops it again while the object stays.
#include "game/core/camera/CameraTriggerViewBase.h"
#include "game/core/camera/PointCameraDescription.h"

namespace durnhold {

class TimeEntity;

class PointCameraTriggerView : public CameraTriggerViewBase<PointCameraDescription> {
public:
    engine::Ref<engine::SceneObject> Point;
    bool IsNightOnly = false;

    void Inject(CameraEntity& entity, TimeEntity* time);
    TimeEntity* Time() const { return m_Time; }
    bool IsDayStarted() const { return m_IsDayStarted; }

    PointCameraDescription* Setting(PointCameraDescription* description) override;
    void StartTrigger() override;
    void EndTrigger() override { Exit(true); }
    void Exit(bool isTrigger);

    void OnEndDay(int day);
    void OnStartDay(float progress);

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    TimeEntity* m_Time = nullptr;
    bool m_IsDayStarted = true;
    bool m_Subscribed = false;
};

} // namespace durnhold
