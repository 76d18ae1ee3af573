#pragma once
// The Spider as the boss and the ending see it: where it stands and moves, its status, its healths, and the
// few switches they flip on it. The run's Spider service answers through BossSpider; tests give their own.
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "game/porting/mobile/SpiderStatus.h"

namespace durnhold {

class HealthEntity;
class IHealthReceiver;
class ISpiderCameraTarget;

class IBossSpider {
public:
    virtual ~IBossSpider() = default;
    // (0, 0) while there is no machine.
    virtual engine::Vec2 Position() const = 0;
    // The docking-module point; the machine's position without one.
    virtual engine::Vec2 PlayerPointPosition() const = 0;
    virtual float MoveDirection() const = 0;
    virtual SpiderStatus CurrentStatus() const = 0;
    virtual engine::Event<SpiderStatus>& OnChangeStatus() = 0;
    // The receiver damage is dealt to, and the health it answers with now: the shield while it lives, else
    // the hull.
    virtual IHealthReceiver& Receiver() = 0;
    virtual HealthEntity* CurrentHealth() = 0;
    virtual HealthEntity& Hull() = 0;
    virtual void SetShieldOnDayStartedRefillLocked(bool isLocked) = 0;
    virtual void RefillShield() = 0;
    virtual void SetShowingDeathScreen(bool isShowing) = 0;
    virtual void StopForce() = 0;
    virtual void MoveInternal(float move) = 0;
    virtual ISpiderCameraTarget* CameraTarget() = 0;
};

} // namespace durnhold
