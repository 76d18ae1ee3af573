/*
 * Forwards each call to the Spider service it wraps and keeps no state of its own, so every answer
 * is the service's current one. Most calls pass straight through; two switches are written as
 * plain fields, and the player point adds a fallback.
 */
#include "game/enemies/boss/BossSpider.h"

#include "engine/core/SceneObject.h"
#include "game/spider/machine/Spider.h"
#include "game/spider/machine/SpiderEntity.h"

namespace durnhold {

engine::Vec2 BossSpider::Position() const { return m_Spider.Position(); }
engine::Vec2 BossSpider::PlayerPointPosition() const
{
    // Either a missing machine or a machine without the point leads to the service's own position.
    const Spider* machine = m_Spider.Spider();
    const engine::SceneObject* point = machine ? machine->PlayerModulePoint() : nullptr;
    return point ? point->Position() : m_Spider.Position();
}
float BossSpider::MoveDirection() const { return m_Spider.MoveDirection(); }
SpiderStatus BossSpider::CurrentStatus() const { return m_Spider.CurrentStatus(); }
engine::Event<SpiderStatus>& BossSpider::OnChangeStatus() { return m_Spider.OnChangeStatus(); }
IHealthReceiver& BossSpider::Receiver() { return m_Spider; }
// The cast asks through the receiver interface, whereas Hull returns the internal health directly.
HealthEntity* BossSpider::CurrentHealth() { return static_cast<IHealthReceiver&>(m_Spider).Health(); }
HealthEntity& BossSpider::Hull() { return m_Spider.HealthInternal(); }
void BossSpider::SetShieldOnDayStartedRefillLocked(bool isLocked) { m_Spider.IsShieldOnDayStartedRefillLocked = isLocked; }
void BossSpider::RefillShield() { m_Spider.RefillShield(); }
void BossSpider::SetShowingDeathScreen(bool isShowing) { m_Spider.IsShowingDeathScreen = isShowing; }
void BossSpider::StopForce() { m_Spider.StopForce(); }
void BossSpider::MoveInternal(float move) { m_Spider.MoveInternal(move); }
ISpiderCameraTarget* BossSpider::CameraTarget() { return &m_Spider; }

} // namespace durnhold
