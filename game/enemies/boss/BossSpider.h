/*
 * Adapts the Spider service to the narrow interface the boss code works with, so that code needs
 * no knowledge of SpiderEntity.
 */
#pragma once
// The run's Spider service as the boss and the ending see it.
#include "game/enemies/boss/IBossSpider.h"

namespace durnhold {

class SpiderEntity;

class BossSpider final : public IBossSpider {
public:
    explicit BossSpider(SpiderEntity& spider) : m_Spider(spider) {}

    engine::Vec2 Position() const override;
    engine::Vec2 PlayerPointPosition() const override;
    float MoveDirection() const override;
    SpiderStatus CurrentStatus() const override;
    engine::Event<SpiderStatus>& OnChangeStatus() override;
    IHealthReceiver& Receiver() override;
    HealthEntity* CurrentHealth() override;
    HealthEntity& Hull() override;
    void SetShieldOnDayStartedRefillLocked(bool isLocked) override;
    void RefillShield() override;
    void SetShowingDeathScreen(bool isShowing) override;
    void StopForce() override;
    void MoveInternal(float move) override;
    ISpiderCameraTarget* CameraTarget() override;

private:
    // Held by reference and not owned: the service must outlive this adapter, as must the
    // references and pointers handed out from it.
    SpiderEntity& m_Spider;
};

} // namespace durnhold
